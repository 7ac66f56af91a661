/*
 * Path helpers working on plain strings; only setappdir touches the file system, switching the
 * current folder to programmordner().
 */
#include "workbench/model/pfade.h"

#include "common/programmordner.h"
#include "workbench/model/anzeige.h"

#include <filesystem>
#include <system_error>

void apppfad(std::string& pfad) { pfad = programmordner(); }

void setappdir()
{
    std::error_code f;
    const std::string ziel = programmordner();
    // A '/' is appended so the current folder compares equal to programmordner(), which ends in a
    // separator; if it is already current, nothing changes.
    std::string hier = std::filesystem::current_path(f).string();
    if (!f && (hier.empty() || hier.back() != '/'))
        hier.push_back('/');
    if (!f && hier == ziel)
        return;
    std::filesystem::current_path(ziel, f);
    if (f)
        anzeige().meldung("LW - File access error !", "Error", Symbol::kritisch);
}

void laufwerk(std::string& lw, const std::string& pfad)
{
    const auto p = pfad.find(':');
    lw = p == std::string::npos ? std::string() : pfad.substr(0, p) + ":";
}

void pfadteil(const std::string& pfad, std::string& ordner)
{
    ordner.clear();
    if (pfad.size() < 2)
        return;
    // The backward search starts at size() - 2 to pass over a trailing separator: "/a/b/" finds
    // index 2 and gives "/a/".
    const auto p = pfad.find_last_of("/\\", pfad.size() - 2);
    if (p != std::string::npos)
        ordner = pfad.substr(0, p + 1);
}

void stringnull(std::string& text)
{
    const auto p = text.find('\0');
    if (p != std::string::npos)
        text.resize(p);
}
