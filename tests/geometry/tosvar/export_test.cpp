// The library exports its three routines and nothing else.
#include "exporte.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string bibliothek = exporte::bibliothek("tosvar");
const std::set<std::string> routinen = {"lschnittpunktn", "klschnittpunktneu", "kschnittpunkt"};

TEST(Export, TheThreeRoutinesResolveByName)
{
    exporte::aufloesbar(bibliothek, routinen);
}

TEST(Export, NoOtherCodeIsExported)
{
    EXPECT_EQ(exporte::definiert(bibliothek, true), routinen);
}

}  // namespace
