#pragma once
// Checks that a geometry library of the program folder exports exactly its
// routines: they resolve by name, the internal names do not, and the dynamic
// symbol table holds nothing else.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace exporte {

// lib<name>.so of the program folder.
inline std::string bibliothek(const std::string& name)
{
    return std::string(KV_PROGRAMMORDNER) + "/lib" + name + ".so";
}

// Output lines of a command, split into blank-separated fields.
inline std::vector<std::vector<std::string>> ausgabe(const std::string& befehl)
{
    std::vector<std::vector<std::string>> zeilen;
    FILE* p = popen(befehl.c_str(), "r");
    if (!p) {
        ADD_FAILURE() << befehl;
        return zeilen;
    }
    char zeile[1024];
    while (std::fgets(zeile, sizeof zeile, p)) {
        std::istringstream felder(zeile);
        std::vector<std::string> z;
        for (std::string f; felder >> f;)
            z.push_back(f);
        zeilen.push_back(z);
    }
    EXPECT_EQ(pclose(p), 0) << befehl;
    return zeilen;
}

// Names of the defined dynamic symbols; with nurcode only those of code
// (types T, W and i), so that data symbols are not counted.
inline std::set<std::string> definiert(const std::string& bibliothek, bool nurcode)
{
    std::set<std::string> namen;
    for (const auto& z : ausgabe("nm -D --defined-only '" + bibliothek + "'"))
        if (z.size() == 3 && (!nurcode || z[1] == "T" || z[1] == "W" || z[1] == "i"))
            namen.insert(z[2]);
    return namen;
}

// Every routine resolves by name, none of the internal names does.
inline void aufloesbar(const std::string& bibliothek, const std::set<std::string>& routinen,
                       std::initializer_list<const char*> intern = {})
{
    void* griff = dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(griff, nullptr) << dlerror();
    for (const auto& name : routinen)
        EXPECT_NE(dlsym(griff, name.c_str()), nullptr) << name;
    for (const char* name : intern)
        EXPECT_EQ(dlsym(griff, name), nullptr) << name;
    dlclose(griff);
}

}  // namespace exporte
