#include <array>
#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string bibliothek = std::string(KV_PROGRAMMORDNER) + "/libpelmor.so";

TEST(PelmorExporte, GenauDieFuenfRoutinen)
{
    const std::set<std::string> routinen{"gettyp2", "sround2", "sroundm1", "rundett1", "rundett2"};
    void* h = dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    for (const std::string& r : routinen)
        EXPECT_NE(dlsym(h, r.c_str()), nullptr) << r;
    for (const char* intern : {"gettyp", "bogenpaar", "richtwinkel", "rundung2p", "sround22x",
                               "bandhoehe", "kreistangente", "drehbogen"})
        EXPECT_EQ(dlsym(h, intern), nullptr) << intern;
    dlclose(h);

    // Every defined text symbol of the dynamic table.
    std::unique_ptr<FILE, int (*)(FILE*)> nm(
        popen(("nm -D --defined-only " + bibliothek).c_str(), "r"), pclose);
    ASSERT_TRUE(nm);
    std::set<std::string> text;
    std::array<char, 512> zeile;
    while (std::fgets(zeile.data(), zeile.size(), nm.get())) {
        std::istringstream in(zeile.data());
        std::string adresse, art, name;
        if (in >> adresse >> art >> name && (art == "T" || art == "W" || art == "i"))
            text.insert(name);
    }
    EXPECT_EQ(text, routinen);
}

}  // namespace
