/*
 * Checks that the pelmor library exports five routines by name and no more. Internal routine names
 * must not resolve, and the defined code symbols must equal exactly that set of five.
 */
#include "exporte.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PelmorExporte, GenauDieFuenfRoutinen)
{
    const std::string bibliothek = exporte::bibliothek("pelmor");
    const std::set<std::string> routinen{"gettyp2", "sround2", "sroundm1", "rundett1", "rundett2"};
    ASSERT_NO_FATAL_FAILURE(exporte::aufloesbar(
        bibliothek, routinen,
        {"gettyp", "bogenpaar", "richtwinkel", "rundung2p", "sround22x", "bandhoehe",
         "kreistangente", "drehbogen"}));
    EXPECT_EQ(exporte::definiert(bibliothek, true), routinen);
}

}  // namespace
