#pragma once
// Helpers of the loader tests: a temporary program folder, a fake window that
// records what the job shows, and work/tempd.dat read back into records.
#include "common/programmordner.h"
#include "common/zahltext.h"
#include "loader/ladejob.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ladetest {

namespace fs = std::filesystem;

inline std::string vorlage(const std::string& name) { return std::string(KV_LADEVORLAGEN) + "/" + name; }

// A fresh program folder with work/, made the program folder of the process.
class Programmordner {
public:
    Programmordner()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pfad = fs::temp_directory_path() /
               (std::string("kv_load_") + info->test_suite_name() + "_" + info->name());
        fs::remove_all(pfad);
        fs::create_directories(pfad / "work");
        setzeprogrammordner(pfad.string());
    }
    ~Programmordner() { fs::remove_all(pfad); }

    void pardat(const std::string& zeile1) const
    {
        std::ofstream f(pfad / "par.dat", std::ios::binary);
        f << zeile1 << "\r\n" << "Anzeige" << "\r\n";
    }

    fs::path pfad;
};

struct Fensterattrappe : Ladeanzeige {
    void status(const std::string& text) override { stati.push_back(text); }
    void ereignisse() override { ++ereignisaufrufe; }
    void meldung(const std::string& text, const std::string& titel) override
    {
        meldungen.push_back(titel + ": " + text);
    }
    std::vector<std::string> stati, meldungen;
    int ereignisaufrufe = 0;
};

struct Satz {
    int art;                  // 1 line, 2 arc
    std::vector<double> w;    // x1 y1 x2 y2 / cx cy r start end
};

struct Ergebnis {
    int code = -1;
    bool dateida = false, mitende = false;
    std::vector<std::string> zeilen;  // without CR LF
    std::vector<Satz> saetze;
};

// Reads work/tempd.dat; every line must end in CR LF.
inline void tempdlesen(const fs::path& ordner, Ergebnis& e)
{
    const auto pfad = ordner / "work" / "tempd.dat";
    e.dateida = fs::is_regular_file(pfad);
    if (!e.dateida)
        return;
    std::ifstream f(pfad, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const auto ende = text.find("\r\n", anfang);
        ASSERT_NE(ende, std::string::npos) << "line without CR LF";
        e.zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    for (std::size_t i = 0; i < e.zeilen.size();) {
        const std::string& art = e.zeilen[i];
        const int n = art == "1" ? 4 : art == "2" ? 5 : 0;
        if (n == 0) {
            e.mitende = art == "e" && i + 1 == e.zeilen.size();
            break;
        }
        Satz s{art == "1" ? 1 : 2, {}};
        for (int k = 1; k <= n && i + k < e.zeilen.size(); ++k)
            s.w.push_back(zahllesen(e.zeilen[i + k]));
        e.saetze.push_back(s);
        i += static_cast<std::size_t>(n) + 1;
    }
}

// The job as the program runs it after start-up, on one DXF file.
inline Ergebnis laden(const Programmordner& ordner, const std::string& dxf, Fensterattrappe& fenster)
{
    ordner.pardat(dxf);
    Ergebnis e;
    Lader l(fenster);
    if (!dateien(l))
        return e;
    zeichnunganlegen(l);
    e.code = works(l);
    tempdlesen(ordner.pfad, e);
    return e;
}

inline Ergebnis laden(const Programmordner& ordner, const std::string& dxf)
{
    Fensterattrappe fenster;
    return laden(ordner, dxf, fenster);
}

}  // namespace ladetest
