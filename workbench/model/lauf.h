#pragma once
// One run of passes: the options it was started with, where its progress
// goes, the yield to the event loop and the stop request. The operation that
// starts a run builds it from its dialog and the main window's check boxes
// and hands it to every pass, so a pass reads its inputs here and nowhere
// else; the port keeps only what the window alone can do.
#include <cstdint>
#include <string>

// What a run was started with; fixed for the whole run.
struct Laufoptionen {
    double t = 0;                       // the dialog's tolerance
    double knickmin = 0, knickmax = 0;  // turning-angle window of a corner pass (degrees)
    double minbogen = 0;                // shortest chord of a new arc
    bool nurauswahl = false;            // scope: only the selected contours
    bool teilen = false;                // main window's Check1: split at crossings first
    bool doppelt = false;               // Check2: remove repeated elements
    bool schneller = false;             // Check3: smaller cells for large drawings
    bool linien = false;                // the dialog's "Linien - Linien"
};

// Where a run's progress is shown: the labels of the window that started it.
class Laufanzeige {
public:
    virtual ~Laufanzeige() = default;
    // The window: hauptfenster or one of the dialogs (bogenform, glaettform,
    // reduzierform).
    virtual std::int16_t fenster() const = 0;
    // Caption of the window's label `nummer` := text, shown at once.
    virtual void label(int nummer, const std::string& text) = 0;
};

// The labels of window `form` (bogenform, glaettform, reduzierform,
// hauptfenster) through the port; one sink per window, for the whole program.
Laufanzeige& formlabels(std::int16_t form);

class Lauf {
public:
    // `anzeige` null: the run shows no progress (it still yields).
    explicit Lauf(const Laufoptionen& optionen = {}, Laufanzeige* anzeige = nullptr)
        : optionen(optionen), anzeige_(anzeige)
    {
    }

    Laufoptionen optionen;

    // Progress is shown.
    bool zeigt() const { return anzeige_ != nullptr; }
    // The window that shows it (0: none). Passes show progress differently
    // in the main window and in the dialogs.
    std::int16_t fenster() const;
    // It is one of the three dialogs (Label3 ... Label5 there).
    bool imdialog() const;
    // Label `nummer` of the run's window; nothing when progress is not shown.
    void label(int nummer, const std::string& text) const;
    // The main window's status line (Label20): some passes report there in
    // every run, whichever window (or none) shows the rest.
    void statuszeile(const std::string& text) const;
    // One turn of the event loop, in which the stop controls may ask to stop.
    void ereignisse() const;
    // A stop was asked for.
    bool gestoppt() const;
    // Ends the run as a stop does (a pass that cannot go on).
    void stoppen() const;

private:
    Laufanzeige* anzeige_;
};

// The options the main window gives a run started now with tolerance t and
// the dialog's "Linien - Linien": its check boxes (asked through the port),
// the scope in allekonturen and the settings' minimum arc.
Laufoptionen laufoptionen(double t, bool linien = false);
