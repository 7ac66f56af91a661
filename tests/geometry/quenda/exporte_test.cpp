/*
 * Checks that the quenda library resolves sround22x together with its five listed helper symbols,
 * and that sround22x is the only symbol it defines.
 */
#include "exporte.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(QuendaExporte, GenauSround22x)
{
    const std::string bibliothek = exporte::bibliothek("quenda");
    ASSERT_NO_FATAL_FAILURE(exporte::aufloesbar(
        bibliothek, {"sround22x"},
        {"rundinnen", "rundaussenv", "kreisschnitt", "winkelq", "arccosq"}));
    EXPECT_EQ(exporte::definiert(bibliothek, true), std::set<std::string>{"sround22x"});
}

}  // namespace
