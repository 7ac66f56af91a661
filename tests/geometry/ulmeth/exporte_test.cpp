// Each smoothing library exports exactly its routines.
#include "exporte.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Bibliothek {
    const char* name;
    std::set<std::string> routinen;
};

// Each entry names a library and the whole set of routines it must export; the set equality below
// fails on a missing routine and on an extra one.
const Bibliothek bibliotheken[] = {
    {"ulmeth2", {"runde2b", "runde1b"}},  {"ulmeth3", {"runde3bc", "runde3b"}},
    {"ulmeth4", {"runde4bc", "runde4b"}}, {"ulmeth5", {"getkl2", "klrund"}},
    {"sorvak", {"kliner"}},
};

TEST(UlmethExporte, EachLibraryExactlyItsRoutines)
{
    for (const auto& b : bibliotheken) {
        SCOPED_TRACE(b.name);
        const std::string datei = exporte::bibliothek(b.name);
        // A fatal failure here ends the whole test, so later libraries go unchecked.
        ASSERT_NO_FATAL_FAILURE(exporte::aufloesbar(datei, b.routinen));
        EXPECT_EQ(exporte::definiert(datei, false), b.routinen);
    }
}

}  // namespace
