/*
 * Loads each geometry library as lib<name>.so from ordner() with dlopen, on the first adresse call
 * for that library. It keeps the handle in a map by library name and resolves each routine with
 * dlsym. Any failure throws Laufzeitfehler.
 */
#include "workbench/model/bindung.h"

#include "common/laufzeitfehler.h"
#include "common/programmordner.h"

#include <dlfcn.h>
#include <map>
#include <string>

namespace bindung {
namespace {

std::string& eigenerordner()
{
    static std::string o;
    return o;
}

std::map<std::string, void*>& geladen()
{
    static std::map<std::string, void*> g;
    return g;
}

}  // namespace

std::string ordner()
{
    return eigenerordner().empty() ? programmordner() : eigenerordner();
}

void setzeordner(const std::string& neu)
{
    eigenerordner() = neu;
    // A set folder gets a trailing '/' so that adresse can join it with "lib"; an empty one falls
    // back to programmordner.
    if (!neu.empty() && neu.back() != '/')
        eigenerordner().push_back('/');
}

void* adresse(const char* bibliothek, const char* name)
{
    void*& griff = geladen()[bibliothek];
    if (!griff) {
        const std::string datei = ordner() + "lib" + bibliothek + ".so";
        griff = dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!griff) {
            // operator[] created a null entry; erasing it lets a later call try the load again.
            geladen().erase(bibliothek);
            throw Laufzeitfehler(std::string("Bibliothek nicht gefunden: ") + datei);
        }
    }
    void* f = dlsym(griff, name);
    if (!f)
        throw Laufzeitfehler(std::string("Routine nicht gefunden: ") + bibliothek + "." + name);
    return f;
}

}  // namespace bindung
