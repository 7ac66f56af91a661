/*
 * Gives every window hook a default that does nothing, so the model and the passes can run with no
 * window: messages vanish, the file dialogs answer "" as if cancelled, and frage answers "N".
 */
#include "workbench/model/oberflaeche.h"

namespace oberflaeche {

std::function<void(const std::string&, const std::string&, Symbol)> meldung =
    [](const std::string&, const std::string&, Symbol) {};
std::function<void()> janeinbox = [] {};
std::function<std::string(const std::string&, const std::string&, const std::string&,
                          const std::string&)>
    oeffnen = [](const std::string&, const std::string&, const std::string&,
                 const std::string&) { return std::string(); };
std::function<std::string(const std::string&, const std::string&, const std::string&,
                          const std::string&)>
    speichern = [](const std::string&, const std::string&, const std::string&,
                   const std::string&) { return std::string(); };
std::function<void()> ereignisse = [] {};
std::function<void()> ereignisseohneeingabe = [] {};
std::function<void(const std::string&)> status = [](const std::string&) {};
std::function<void()> bildloeschen = [] {};
std::function<void(bool)> undomenue = [](bool) {};
std::function<void()> markeranzeigeaus = [] {};

}  // namespace oberflaeche

std::string jntitel, jntext, jnantwort;

void frage(std::string&, std::string&, std::string&)
{
    // "N" is set before the box opens, so any way out but the box's "Ja" button leaves "N"; with
    // the default hook the answer is always "N".
    jnantwort = "N";
    oberflaeche::janeinbox();
}
