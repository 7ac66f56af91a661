/*
 * Keeps one process-wide folder string that ends in '/'. It is found once from the executable's
 * /proc link and can be replaced for tests, and every programmpfad result starts with it.
 */
#include "common/programmordner.h"

#include <filesystem>
#include <system_error>

namespace {

std::string& ordner()
{
    static std::string o = [] {
        std::error_code f;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", f);
        // When /proc/self/exe cannot be read, the current working directory is used instead.
        std::string pfad = f ? std::filesystem::current_path().string() : exe.parent_path().string();
        if (pfad.empty() || pfad.back() != '/')
            pfad.push_back('/');
        return pfad;
    }();
    return o;
}

}  // namespace

std::string programmordner() { return ordner(); }

void setzeprogrammordner(const std::string& neu)
{
    ordner() = neu;
    if (ordner().empty() || ordner().back() != '/')
        ordner().push_back('/');
}

std::string programmpfad(const std::string& relativ)
{
    std::string pfad = programmordner() + relativ;
    for (char& c : pfad)
        if (c == '\\')
            c = '/';
    return pfad;
}
