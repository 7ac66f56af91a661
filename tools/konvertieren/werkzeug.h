#pragma once
// The pieces of konvertieren: its command line, a temporary program folder,
// the port that answers for the main window, reading the input and writing
// the result.
#include "workbench/model/anzeige.h"

#include <filesystem>
#include <functional>
#include <string>

struct Auftrag {
    std::string operation;  // "bogen", "reduzieren" or "glaetten"
    double t = 0;
    bool check1 = false, check2 = false, check3 = false;
    bool linien = false;    // form36's "Linien - Linien"
    std::string dxfver;     // settings file of the arc limits, "" for none
    std::string eingabe, ausgabe;
};

// The command line; false with a message in `fehler`.
bool auftraglesen(int argc, char** argv, Auftrag& a, std::string& fehler);
extern const char* const gebrauch;

// A program folder with work/ below /tmp, removed with the object.
class Ordner {
public:
    Ordner();
    ~Ordner();
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// The main window as a headless run sees it: the check boxes of the
// command line, messages on stderr, every question answered "N".
// Installed as the port for its lifetime.
class Werkzeuganzeige final : public Anzeige {
public:
    explicit Werkzeuganzeige(const Auftrag& a) : a_(a) { setzeanzeige(this); }
    ~Werkzeuganzeige() override { setzeanzeige(nullptr); }
    Werkzeuganzeige(const Werkzeuganzeige&) = delete;
    Werkzeuganzeige& operator=(const Werkzeuganzeige&) = delete;
    void label(std::int16_t, int, const std::string&) override {}
    void ereignisse() override {}
    void ereignisseohneeingabe() override {}
    void meldung(const std::string& text, const std::string& titel, Symbol) override;
    void janeinbox() override;
    std::string oeffnen(const std::string&, const std::string&, const std::string&,
                        const std::string&) override
    {
        return {};
    }
    std::string speichern(const std::string&, const std::string&, const std::string&,
                          const std::string&) override
    {
        return {};
    }
    void desktopoeffnen(const std::string&, std::function<void(bool)> antwort) override
    {
        antwort(false);
    }
    std::int16_t check(int nummer) override;
    void neuzeichnen() override {}
    void bildloeschen() override {}
    void zaehler() override {}
    void undomenue(bool) override {}
    void markeranzeigeaus() override {}

    int meldungen = 0;

private:
    const Auftrag& a_;
};

// Fills the tables from the input (an exchange file, or a DXF through the
// loader run in the program folder `o`); false with a message in `fehler`.
bool einlesen(const Auftrag& a, const Ordner& o, std::string& fehler);
// Writes the tables: a DXF, or an exchange file (lines, then arcs, in table
// order) in the input's coordinates; false with a message in `fehler`.
bool ausgeben(const std::string& pfad, std::string& fehler);
