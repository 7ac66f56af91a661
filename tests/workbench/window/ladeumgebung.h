#pragma once
// A temporary program folder with work/ and demo/, a stand-in `load` script,
// and the main window (not shown) with its modal boxes answered by the test.
#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/dxfladen.h"
#include "workbench/window/fensterzustand.h"
#include "testform16.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ladetest {

namespace fs = std::filesystem;

struct Umgebung : Modalprotokoll {
    QTemporaryDir tmp;
    std::string ordner;                    // the program folder, with "/"
    std::string& dialogpfad = dateiwahl;   // what the open dialog returns
    std::unique_ptr<Testform16> form;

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

        antwort = "J";
        form = std::make_unique<Testform16>(*this);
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

    // Form16's caption.
    std::string fenstertitel() const { return form->windowTitle().toStdString(); }
};

inline std::string lies(const std::string& datei)
{
    std::ifstream f(datei, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace ladetest
