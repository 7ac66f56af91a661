#pragma once
// A temporary program folder with work/ and demo/, a stand-in `load` script,
// and recording fakes of the window hooks a load uses.
#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/oberflaeche.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/dxfladen.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ladetest {

namespace fs = std::filesystem;

struct Umgebung {
    QTemporaryDir tmp;
    std::string ordner;                  // the program folder, with "/"
    std::vector<std::string> meldungen;  // "title: text"
    std::vector<std::string> aufrufe;    // window hooks in call order
    std::vector<std::string> fragen;     // "title: text" of the yes/no box
    std::string dialogpfad;              // what the open dialog returns
    std::string dialogstart;             // the start folder it was given
    std::string antwort = "J";           // the answer of the yes/no box
    std::string fenstertitel;            // Form16's caption

    Umgebung()
    {
        ordner = tmp.path().toStdString() + "/";
        fs::create_directories(ordner + "work");
        fs::create_directories(ordner + "demo");
        setzeprogrammordner(ordner);
        bindung::setzeordner(KV_PROGRAMMORDNER);
        dxfdatei.clear();
        dxfgeladen = 0;
        dxfverz.clear();
        anzlinien = 0;
        anzboegen = 0;

        oberflaeche::meldung = [this](const std::string& t, const std::string& ti, Symbol) {
            meldungen.push_back(ti + ": " + t);
        };
        oberflaeche::janeinbox = [this] {
            fragen.push_back(jntitel + ": " + jntext);
            jnantwort = antwort;
        };
        oberflaeche::oeffnen = [this](const std::string& ti, const std::string& start,
                                      const std::string&, const std::string& filter) {
            aufrufe.push_back("dialog " + ti + " " + filter);
            dialogstart = start;
            return dialogpfad;
        };
        using namespace ladefenster;
        auto merke = [this](const char* name) { return [this, name] { aufrufe.push_back(name); }; };
        zoommodus = merke("zoommodus");
        mausaus = merke("mausaus");
        mausanr = merke("mausanr");
        formrefresh = merke("formrefresh");
        picture19 = merke("picture19");
        getmima = merke("getmima");
        pic9 = merke("pic9");
        check8 = [this](bool an) { aufrufe.push_back(an ? "check8 an" : "check8 aus"); };
        reloadmenue = [this](bool an) { aufrufe.push_back(an ? "reload an" : "reload aus"); };
        ladefenster::titel = [this](const std::string& t) { fenstertitel = t; };
        zaehler = [this](const std::string& a, const std::string& b) {
            aufrufe.push_back("zaehler " + a + "|" + b);
        };
    }

    std::string pfad(const std::string& relativ) const { return ordner + relativ; }

    // A DXF file for the loader to be given (the stand-in does not read it).
    std::string dxf(const std::string& relativ) const
    {
        fs::create_directories(fs::path(pfad(relativ)).parent_path());
        std::ofstream(pfad(relativ)) << "0\nEOF\n";
        return pfad(relativ);
    }

    // The stand-in loader: a shell script run as program folder/load.
    void lader(const std::string& rumpf) const
    {
        std::ofstream(pfad("load")) << "#!/bin/sh\n" << rumpf << "\n";
        fs::permissions(pfad("load"), fs::perms::owner_all);
    }

    // An exchange file holding one line record per entry of linien.
    void tempd(const std::string& name, const std::vector<std::vector<double>>& linien) const
    {
        std::ofstream f(pfad(name), std::ios::binary);
        for (const auto& l : linien) {
            f << "1\r\n";
            for (double w : l)
                f << w << "\r\n";
        }
        f << "e\r\n";
    }

    bool hat(const std::string& aufruf) const
    {
        for (const auto& a : aufrufe)
            if (a == aufruf)
                return true;
        return false;
    }
};

inline std::string lies(const std::string& datei)
{
    std::ifstream f(datei, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace ladetest
