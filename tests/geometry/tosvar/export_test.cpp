// The library exports its three routines and nothing else.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string bibliothek = std::string(KV_PROGRAMMORDNER) + "/libtosvar.so";
const std::set<std::string> routinen = {"lschnittpunktn", "klschnittpunktneu", "kschnittpunkt"};

TEST(Export, TheThreeRoutinesResolveByName)
{
    void* griff = dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(griff, nullptr) << dlerror();
    for (const auto& name : routinen)
        EXPECT_NE(dlsym(griff, name.c_str()), nullptr) << name;
    dlclose(griff);
}

TEST(Export, NoOtherCodeIsExported)
{
    FILE* nm = popen(("nm -D --defined-only '" + bibliothek + "'").c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> code;
    char zeile[512];
    while (std::fgets(zeile, sizeof zeile, nm)) {
        std::istringstream felder(zeile);
        std::string adresse, art, name;
        if (felder >> adresse >> art >> name && (art == "T" || art == "W" || art == "i"))
            code.insert(name);
    }
    ASSERT_EQ(pclose(nm), 0);
    EXPECT_EQ(code, routinen);
}

}  // namespace
