#pragma once
// The model's one port to the screen. Passes and model procedures reach the
// windows only through it: progress labels, the yield to the event loop,
// messages, the yes/no question, file dialogs, the desktop's opener and the
// refresh requests. The main window implements it; tests install a recording
// fake. Every member is pure, so a port that forgets one does not compile.
#include <cstdint>
#include <functional>
#include <string>

enum class Symbol { keins, information, frage, warnung, kritisch };

// Windows a progress label can belong to (the values of `aktivform`).
constexpr std::int16_t hauptfenster = 16;
constexpr std::int16_t bogenform = 35;    // "Polylinien zu Bögen"
constexpr std::int16_t glaettform = 36;   // "Elemente glätten"
constexpr std::int16_t reduzierform = 37; // "Linien reduzieren"

class Anzeige {
public:
    virtual ~Anzeige() = default;

    // Caption of label `nummer` of window `form` := text; the label is made
    // visible and redrawn at once. Form 16: Label20 (status line), Label3,
    // Label2. Forms 35, 36, 37: Label3 (title), Label4 (second text), Label5
    // (running index). A label of a window that is not open is ignored.
    virtual void label(std::int16_t form, int nummer, const std::string& text) = 0;

    // One turn of the event loop; the stop controls may set stopflag.
    virtual void ereignisse() = 0;
    // One turn in which user input is discarded (no second command can
    // start, and none is carried out afterwards).
    virtual void ereignisseohneeingabe() = 0;

    // Modal message box: text, title, icon.
    virtual void meldung(const std::string& text, const std::string& titel, Symbol) = 0;
    // The yes/no box form100 for jntitel/jntext; its buttons set jnantwort.
    virtual void janeinbox() = 0;
    // File dialogs: title, start folder, file name, filter ("|"-separated
    // pairs); the chosen full path or "" when cancelled.
    virtual std::string oeffnen(const std::string& titel, const std::string& startordner,
                                const std::string& dateiname, const std::string& filter) = 0;
    virtual std::string speichern(const std::string& titel, const std::string& startordner,
                                  const std::string& dateiname, const std::string& filter) = 0;

    // Hands a file to the desktop's default program; `antwort` learns once
    // whether a program took it. The answer may come later, from the event
    // loop: the window is not held up meanwhile.
    virtual void desktopoeffnen(const std::string& datei,
                                std::function<void(bool genommen)> antwort) = 0;

    // Value of the main window's check box Check`nummer` (1, 2, 3, 8).
    virtual std::int16_t check(int nummer) = 0;

    // Repaint of the drawing box from the tables (paint).
    virtual void neuzeichnen() = 0;
    // Clears the drawing box Bild1.
    virtual void bildloeschen() = 0;
    // The element counters of the main window from anzlinien and anzboegen.
    virtual void zaehler() = 0;
    // Enables or disables the menu item "Undo".
    virtual void undomenue(bool an) = 0;
    // Marker read-outs: Label3 caption "" and Label2 hidden.
    virtual void markeranzeigeaus() = 0;
};

// The installed port. Until one is installed a stand-in answers every call
// with nothing ("" / "N" / 0), so a model procedure run without a window
// (a build-time tool, a test that does not care) still works.
Anzeige& anzeige();
// Installs `a` (nullptr: the stand-in again). The caller keeps `a` alive.
void setzeanzeige(Anzeige* a);
