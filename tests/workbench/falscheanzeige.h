#pragma once
// A recording port for tests: keeps every label text, message and yield, and
// answers questions and check boxes as the test sets them. Installed for the
// lifetime of the object.
#include "workbench/model/anzeige.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/lauf.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class FalscheAnzeige : public Anzeige {
public:
    struct Labeltext {
        std::int16_t form;
        int nummer;
        std::string text;
    };
    struct Meldung {
        std::string text, titel;
        Symbol symbol;
    };

    FalscheAnzeige() { setzeanzeige(this); }
    ~FalscheAnzeige() override { setzeanzeige(nullptr); }
    FalscheAnzeige(const FalscheAnzeige&) = delete;
    FalscheAnzeige& operator=(const FalscheAnzeige&) = delete;

    void label(std::int16_t form, int nummer, const std::string& text) override
    {
        labels.push_back({form, nummer, text});
        stand[{form, nummer}] = text;
    }
    void ereignisse() override
    {
        ++yields;
        if (beiyield)
            beiyield();
    }
    void ereignisseohneeingabe() override
    {
        ++ruhigeyields;
        ereignisse();
    }
    void meldung(const std::string& text, const std::string& titel, Symbol s) override
    {
        meldungen.push_back({text, titel, s});
    }
    void janeinbox() override
    {
        fragen.push_back(jntitel + "|" + jntext);
        jnantwort = antwort;
    }
    std::string oeffnen(const std::string&, const std::string&, const std::string&,
                        const std::string&) override
    {
        return dateiwahl;
    }
    std::string speichern(const std::string&, const std::string&, const std::string&,
                          const std::string&) override
    {
        return dateiwahl;
    }
    void desktopoeffnen(const std::string& datei, std::function<void(bool)> antwort) override
    {
        geoeffnet.push_back(datei);
        antwort(desktopnimmt);
    }
    std::int16_t check(int nummer) override { return checks[nummer]; }
    void neuzeichnen() override { ++paints; }
    void bildloeschen() override { ++loeschungen; }
    void zaehler() override { ++zaehlerrufe; }
    void undomenue(bool an) override { undoan = an; }
    void markeranzeigeaus() override { ++markeraus; }

    // Last caption of a label ("" when never set).
    std::string text(std::int16_t form, int nummer) const
    {
        auto it = stand.find({form, nummer});
        return it == stand.end() ? std::string() : it->second;
    }

    std::vector<Labeltext> labels;
    std::map<std::pair<std::int16_t, int>, std::string> stand;
    std::vector<Meldung> meldungen;
    std::vector<std::string> fragen;
    std::map<int, std::int16_t> checks;
    std::string antwort = "N";
    std::string dateiwahl;
    std::vector<std::string> geoeffnet;  // files handed to the desktop
    bool desktopnimmt = true;            // its answer
    std::function<void()> beiyield;  // e.g. sets stopflag at the n-th yield
    long yields = 0;
    long ruhigeyields = 0;  // of them with user input held back
    int paints = 0, loeschungen = 0, zaehlerrufe = 0, markeraus = 0;
    bool undoan = false;
};

// The run the main window's check boxes give, as a test set them in the
// fake: what a pass started without a dialog is handed.
inline Lauf hauptlauf()
{
    return Lauf(laufoptionen(0));
}

// The same run with its progress in the labels of window `form` (0: none).
inline Lauf fensterlauf(std::int16_t form)
{
    return Lauf(laufoptionen(0), form ? &formlabels(form) : nullptr);
}
