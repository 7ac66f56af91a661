#pragma once
// What the model and the passes need of the window: message boxes, the yes/no
// box, file dialogs, yielding to the event loop and a few controls of the main
// window. The main window installs the real ones; tests install their own.
// Every hook is a no-op (or answers "" / "N") until it is set.
#include "workbench/model/anzeige.h"

#include <functional>
#include <string>

namespace oberflaeche {

// Modal message box: text, title, icon.
extern std::function<void(const std::string& text, const std::string& titel, Symbol)> meldung;
// Shows the yes/no box form100 for jntitel/jntext; its buttons set jnantwort.
extern std::function<void()> janeinbox;
// File dialogs: title, start folder, file name, filter ("|"-separated pairs);
// the chosen full path or "" when cancelled.
extern std::function<std::string(const std::string& titel, const std::string& startordner,
                                 const std::string& dateiname, const std::string& filter)>
    oeffnen;
extern std::function<std::string(const std::string& titel, const std::string& startordner,
                                 const std::string& dateiname, const std::string& filter)>
    speichern;
// Yield to the event loop.
extern std::function<void()> ereignisse;
// Yield with user input held back until later (no second command can start).
extern std::function<void()> ereignisseohneeingabe;
// The main window's status line Label20.
extern std::function<void(const std::string& text)> status;
// Clears the drawing box Bild1.
extern std::function<void()> bildloeschen;
// Enables or disables the menu item "Undo" (undos).
extern std::function<void(bool)> undomenue;
// Marker read-outs of the main window: Label3 caption "" and Label2 hidden.
extern std::function<void()> markeranzeigeaus;

}  // namespace oberflaeche

// jafrage: the question of the yes/no box and its answer ("J" or "N").
extern std::string jntitel, jntext, jnantwort;

// Asks the question held in jafrage. jnantwort is "N" unless "Ja" is pressed
// (closing the box counts as "Nein"). The arguments are not read.
void frage(std::string& titel, std::string& text, std::string& antwort);
