/*
 * Picks the settings file for "Laden" and "Speichern" through the dialog hooks of anzeige(), then
 * applies the ".pro" ending rule. savelwahl asks through frage before it overwrites a file whose
 * name exists only because of the appended extension.
 */
#include "workbench/window/einstellungen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "workbench/model/anzeige.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/pfade.h"

namespace {

bool endetaufpro(const std::string& pfad)
{
    if (pfad.size() < 4)
        return false;
    std::string ende = pfad.substr(pfad.size() - 4);
    std::transform(ende.begin(), ende.end(), ende.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ende == ".pro";
}

}  // namespace

std::string proname(const std::string& pfad)
{
    // Example: "a.pro" stays as it is; "a.txt" becomes "a.txt.PRO"; ".pro" has exactly four
    // characters, so it becomes ".pro.PRO".
    if (pfad.size() <= 4 || !endetaufpro(pfad))
        return pfad + ".PRO";
    return pfad;
}

bool istproname(const std::string& pfad) { return endetaufpro(pfad); }

std::string ladeeinwahl()
{
    const std::string pfad = anzeige().oeffnen("Öffnen...", "", "", "Einstellungen |*.PRO");
    // A name with another ending gives "" just like a cancelled dialog, so the caller cannot tell
    // the two apart.
    return istproname(pfad) ? pfad : std::string();
}

std::string savelwahl()
{
    std::string pfad =
        anzeige().speichern("Speichern...", "", "", "Einstellungen (*.PRO)|*.PRO");
    stringnull(pfad);
    if (pfad.empty())
        return "";
    const std::string ziel = proname(pfad);
    // The dialog asked about the name it returned; the appended extension
    // names another file, which must not be overwritten unasked.
    std::error_code f;
    if (ziel != pfad && std::filesystem::exists(ziel, f)) {
        jntitel = "Speichern...";
        jntext = std::filesystem::path(ziel).filename().string() +
                 " existiert bereits. Überschreiben ?";
        frage(jntitel, jntext, jnantwort);
        if (jnantwort != "J")
            return "";
    }
    return ziel;
}
