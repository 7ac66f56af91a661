// The headless tool konvertieren: command line, inputs, outputs, failures.
#include "werkzeughilfe.h"

#include "common/zahltext.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the konvertieren tool through Werkzeugtest and adds a demo-file path and a parser for the
// "\r\n"-terminated exchange format.
class Konvertieren : public Werkzeugtest {
protected:
    static std::string demo(const std::string& name)
    {
        return std::string(KV_PROGRAMMORDNER) + "/demo/" + name;
    }

    // Records of an exchange file: kind and values; false when it is broken.
    static bool saetze(const std::string& inhalt, std::vector<std::vector<double>>& s)
    {
        // Every line must end in "\r\n"; trailing text without it makes the whole file count as
        // broken.
        std::vector<std::string> zeilen;
        std::size_t a = 0;
        while (a < inhalt.size()) {
            const std::size_t e = inhalt.find("\r\n", a);
            if (e == std::string::npos)
                return false;
            zeilen.push_back(inhalt.substr(a, e - a));
            a = e + 2;
        }
        for (std::size_t k = 0; k < zeilen.size();) {
            if (zeilen[k] == "e")
                return k + 1 == zeilen.size();
            // Kind "1" is followed by 4 values and kind "2" by 5. The stored record begins with
            // that count, so satz[0] == 4 marks a line and 5 marks an arc. For example,
            // "1\r\n0\r\n0\r\n1\r\n0\r\ne\r\n" gives {4, 0, 0, 1, 0}.
            const int n = zeilen[k] == "1" ? 4 : zeilen[k] == "2" ? 5 : -1;
            // There must be at least one line after the values; a record that ends the file
            // without the "e" terminator fails.
            if (n < 0 || k + n >= zeilen.size())
                return false;
            std::vector<double> satz{double(n)};
            for (int j = 1; j <= n; ++j)
                satz.push_back(zahllesen(zeilen[k + j]));
            s.push_back(satz);
            k += n + 1;
        }
        // Running out of lines without "e" counts as broken. Records already parsed stay in s,
        // which is appended to and never cleared.
        return false;
    }

};

TEST_F(Konvertieren, BeispielZuBoegenAlsDxfUndAlsAustauschdatei)
{
    ASSERT_EQ(starte("bogen 0.2 " + demo("engraving1.dxf") + " " + pfad("aus.dxf")), 0) << fehler;
    const std::string dxf = lies(pfad("aus.dxf"));
    EXPECT_NE(dxf.find("ARC"), std::string::npos);
    EXPECT_NE(dxf.find("EOF"), std::string::npos);

    ASSERT_EQ(starte("bogen 0.2 " + demo("engraving1.dxf") + " " + pfad("aus.dat")), 0) << fehler;
    std::vector<std::vector<double>> s;
    ASSERT_TRUE(saetze(lies(pfad("aus.dat")), s));
    std::size_t linien = 0, boegen = 0;
    for (const auto& satz : s) {
        // Any line record after the first arc record fails the check.
        if (satz[0] == 4) {
            EXPECT_EQ(boegen, 0u) << "lines come first";
            ++linien;
        } else {
            ++boegen;
        }
    }
    EXPECT_GT(boegen, 100u);

    // The same drawing reduced from the exchange file it was read into.
    ASSERT_EQ(starte("reduzieren 0.2 " + pfad("aus.dat") + " " + pfad("red.dat")), 0) << fehler;
    std::vector<std::vector<double>> r;
    ASSERT_TRUE(saetze(lies(pfad("red.dat")), r));
    std::size_t rboegen = 0;
    for (const auto& satz : r)
        rboegen += satz[0] == 5;
    EXPECT_EQ(rboegen, boegen);
    // Reduction may merge lines but never adds records.
    EXPECT_LE(r.size(), linien + boegen);
}

TEST_F(Konvertieren, MitAllenKontrollkaestchen)
{
    // Both operations must exit 0 with all three check options set together.
    for (const char* op : {"bogen", "reduzieren"})
        EXPECT_EQ(starte(std::string(op) + " 0.05 --check1 --check2 --check3 " +
                         demo("intersection.dxf") + " " + pfad("aus.dxf")),
                  0)
            << op << ": " << fehler;
}

TEST_F(Konvertieren, BogengrenzenAusDatei)
{
    // maxradius 0: no arc can be fitted, every run comes back as its lines.
    std::ofstream(pfad("dxfver.dat"), std::ios::binary) << " 0\r\n .02\r\n .02\r\n";
    ASSERT_EQ(starte("bogen 0.2 --dxfver " + pfad("dxfver.dat") + " " + demo("curves.dxf") + " " +
                     pfad("ohne.dat")),
              0)
        << fehler;
    ASSERT_EQ(starte("bogen 0.2 " + demo("curves.dxf") + " " + pfad("mit.dat")), 0) << fehler;
    std::vector<std::vector<double>> ohne, mit;
    ASSERT_TRUE(saetze(lies(pfad("ohne.dat")), ohne));
    ASSERT_TRUE(saetze(lies(pfad("mit.dat")), mit));
    auto boegen = [](const std::vector<std::vector<double>>& s) {
        std::size_t n = 0;
        for (const auto& satz : s)
            n += satz[0] == 5;
        return n;
    };
    // Without arcs, every run stays as lines, so there are fewer arc records and more records in
    // total.
    EXPECT_GT(boegen(mit), boegen(ohne));
    EXPECT_GT(ohne.size(), mit.size());
}

TEST_F(Konvertieren, KoordinatenDerEingabeBleiben)
{
    // A drawing far from the origin: the reader moves it, the output moves it back.
    std::string e;
    // Appends one value in the tool's number format, ending it with "\r\n" as saetze expects.
    auto z = [&](double v) { e += zahlschreiben(v) + "\r\n"; };
    // Three touching unit lines at y = -500: 1000→1001, 1001→1002 and 1002→1003.
    for (int k = 0; k < 3; ++k) {
        e += "1\r\n";
        z(1000 + k);
        z(-500);
        z(1001 + k);
        z(-500);
    }
    e += "e\r\n";
    std::ofstream(pfad("ein.dat"), std::ios::binary) << e;
    ASSERT_EQ(starte("reduzieren 0.5 --check2 " + pfad("ein.dat") + " " + pfad("aus.dat")), 0)
        << fehler;
    std::vector<std::vector<double>> s;
    ASSERT_TRUE(saetze(lies(pfad("aus.dat")), s));
    // Always a 2 x 2 grid: the first cell takes the first two lines and merges
    // them, the second cell the third line.
    ASSERT_EQ(s.size(), 2u);
    // Coordinates near 1000 and -500 come back as written, not moved towards the origin.
    EXPECT_EQ(s[0], (std::vector<double>{4, 1000, -500, 1002, -500}));
    EXPECT_EQ(s[1], (std::vector<double>{4, 1002, -500, 1003, -500}));
}

TEST_F(Konvertieren, FehlerGebenMeldungUndStatus)
{
    struct Fall {
        const char* name;
        std::string argumente;
        const char* text;
    } faelle[] = {
        {"zu wenige Argumente", "bogen 0.2", "usage"},
        {"unbekannte Operation", "glatt 0.2 a b", "unknown operation"},
        {"T keine Zahl", "bogen x " + demo("text.dxf") + " " + pfad("a.dxf"), "no number"},
        {"T ausserhalb", "bogen 2.0001 " + demo("text.dxf") + " " + pfad("a.dxf"),
         "T außerhalb Wertbereich (0.001 bis 2)"},
        {"Eingabe fehlt", "bogen 0.2 " + pfad("fehlt.dat") + " " + pfad("a.dxf"), "cannot open"},
        {"Eingabe unlesbar", "bogen 0.2 " + pfad("muell.dat") + " " + pfad("a.dxf"),
         "Read error"},
        {"DXF unlesbar", "bogen 0.2 " + pfad("muell.dxf") + " " + pfad("a.dxf"), "loader"},
        {"Ausgabe nicht schreibbar", "bogen 0.2 " + demo("text.dxf") + " " + pfad("nix/a.dat"),
         "cannot write"},
    };
    // The unreadable inputs are written before the loop so that both the exchange reader and the
    // DXF loader have a file to reject.
    std::ofstream(pfad("muell.dat"), std::ios::binary) << "kein Austausch\r\n";
    std::ofstream(pfad("muell.dxf"), std::ios::binary) << "kein DXF\r\n";
    // Each case must give a non-zero status and its text on stderr, and must not leave a.dxf
    // behind. The unwritable case targets a.dat in the folder nix, which is never created.
    for (const auto& f : faelle) {
        EXPECT_NE(starte(f.argumente), 0) << f.name;
        EXPECT_NE(fehler.find(f.text), std::string::npos) << f.name << ": " << fehler;
        EXPECT_FALSE(fs::exists(pfad("a.dxf"))) << f.name;
    }
}

}  // namespace
