// "DXF speichern": what is written reads back equal through an independent
// reader (ezdxf under the system python), in the order list's order, with
// the load offset added back, whatever the locale.
#include "workbench/model/dxfspeichern.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/tabellen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Gelesen {
    std::string art;
    std::vector<double> werte;
};

// The entities of a DXF as ezdxf reads them; fehler := the audit's error count.
std::vector<Gelesen> zuruecklesen(const std::string& datei, int& fehler)
{
    std::string befehl = "/usr/bin/python3 '" KV_QUELLORDNER "/tests/workbench/model/dxfzurueck.py' '" +
                         datei + "' 2>&1";
    std::FILE* p = popen(befehl.c_str(), "r");
    std::string text;
    char puffer[4096];
    for (std::size_t n; p && (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
        text.append(puffer, n);
    if (p)
        pclose(p);
    std::vector<Gelesen> aus;
    std::istringstream zeilen(text);
    fehler = -1;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream woerter(zeile);
        std::string art, schicht, wort;
        woerter >> art;
        if (art == "FEHLER") {
            woerter >> fehler;
            continue;
        }
        woerter >> schicht;
        Gelesen g{art, {}};
        while (woerter >> wort) {
            double w = 0;
            std::from_chars(wort.data(), wort.data() + wort.size(), w);
            g.werte.push_back(w);
        }
        EXPECT_EQ(schicht, "0") << zeile;
        aus.push_back(g);
    }
    EXPECT_EQ(fehler, 0) << text;
    return aus;
}

bool ezdxfda()
{
    return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// The recording port: messages as "title: text", the save dialog's
// arguments checked and counted.
struct Speicheranzeige : FalscheAnzeige {
    void meldung(const std::string& t, const std::string& titel, Symbol) override
    {
        texte.push_back(titel + ": " + t);
    }
    std::string speichern(const std::string& titel, const std::string& start, const std::string& name,
                          const std::string& filter) override
    {
        ++dialoge;
        EXPECT_EQ(titel, "DXF speichern");
        vorschlag = start + "|" + name;
        EXPECT_EQ(filter, "DXF-File (*.dxf)|*.dxf");
        return dateiwahl;
    }
    std::vector<std::string> texte;
    int dialoge = 0;
    std::string vorschlag;  // start folder and suggested name of the last dialog
};

class DxfSpeichern : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = fs::temp_directory_path() / ("dxfspeichern_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        anzlinien = 0;
        anzboegen = 0;
        offsetx = 0;
        offsety = 0;
    }
    void TearDown() override { fs::remove_all(ordner); }

    void linie(double x1, double y1, double x2, double y2)
    {
        linx1[anzlinien] = x1, liny1[anzlinien] = y1, linx2[anzlinien] = x2, liny2[anzlinien] = y2;
        reihenfolge[anzlinien + anzboegen] = anzlinien;
        ++anzlinien;
    }
    void bogen(double cx, double cy, double r, double a1, double a2)
    {
        bogcx[anzboegen] = cx, bogcy[anzboegen] = cy, bogr[anzboegen] = r;
        boga1[anzboegen] = a1, boga2[anzboegen] = a2;
        reihenfolge[anzlinien + anzboegen] = bogencode + anzboegen;
        ++anzboegen;
    }
    // What the reader must give for element code c, in file coordinates.
    Gelesen erwartet(std::int32_t c)
    {
        if (c < bogencode)
            return {"LINE", {linx1[c] + offsetx, liny1[c] + offsety, linx2[c] + offsetx, liny2[c] + offsety}};
        std::int32_t j = c - bogencode;
        if (boga1[j] == boga2[j] || boga2[j] - boga1[j] == 360.0)
            return {"CIRCLE", {bogcx[j] + offsetx, bogcy[j] + offsety, bogr[j]}};
        return {"ARC", {bogcx[j] + offsetx, bogcy[j] + offsety, bogr[j], boga1[j], boga2[j]}};
    }
    void vergleiche(const std::vector<Gelesen>& ist, const std::vector<std::int32_t>& codes)
    {
        ASSERT_EQ(ist.size(), codes.size());
        for (std::size_t k = 0; k < codes.size(); ++k) {
            Gelesen soll = erwartet(codes[k]);
            ASSERT_EQ(ist[k].art, soll.art) << "entity " << k;
            ASSERT_EQ(ist[k].werte.size(), soll.werte.size());
            for (std::size_t w = 0; w < soll.werte.size(); ++w)
                EXPECT_NEAR(ist[k].werte[w], soll.werte[w], 1e-9) << "entity " << k << " value " << w;
        }
    }
    std::vector<std::int32_t> ordnung()
    {
        return {reihenfolge.daten(), reihenfolge.daten() + anzlinien + anzboegen};
    }
    void zeichnung()
    {
        offsetx = 10.5;
        offsety = -1234567.125;
        bogen(5, 5, 2, 350, 10);   // across 0 degrees
        linie(0, 0, 1.0 / 3.0, 2.0 / 3.0);
        linie(123456.789012345, 1e-7, 0.1, 987654321.5);
        bogen(0.25, 1e5, 1e-3, 0, 360);   // full circle
        bogen(-7.5, 3, 0.7071067811865476, 12.345678901234, 359.999999);
        linie(-1e-12, 5, 5, -1e-12);
        bogen(1, 1, 1, 90, 90);   // equal angles: a full turn
    }

    fs::path ordner;
    Speicheranzeige fenster;
    std::vector<std::string>& meldungen = fenster.texte;
};

TEST_F(DxfSpeichern, LiestZurueckGleichInReihenfolgeMitVersatz)
{
    if (!ezdxfda())
        GTEST_SKIP() << "/usr/bin/python3 with ezdxf missing";
    zeichnung();
    std::string datei = (ordner / "aus.dxf").string();
    ASSERT_EQ(dxfschreiben(datei), Dxfergebnis::geschrieben);
    int fehler = 0;
    vergleiche(zuruecklesen(datei, fehler), ordnung());
}

// Numbers use "." and group codes have no digit grouping even when the
// program's C++ locale says otherwise.
TEST_F(DxfSpeichern, PunktInJederLocale)
{
    if (!ezdxfda())
        GTEST_SKIP() << "/usr/bin/python3 with ezdxf missing";
    struct Komma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\1"; }
    };
    std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Komma));
    zeichnung();
    std::string datei = (ordner / "komma.dxf").string();
    Dxfergebnis e = dxfschreiben(datei);
    std::locale::global(vorher);
    ASSERT_EQ(e, Dxfergebnis::geschrieben);

    std::ifstream f(datei);
    std::string inhalt((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(inhalt.find(','), std::string::npos);
    int fehler = 0;
    vergleiche(zuruecklesen(datei, fehler), ordnung());
}

// Saving leaves the process locale as the window set it.
TEST_F(DxfSpeichern, LaesstDieCLocale)
{
    std::string vorher = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "C.UTF-8"))
        GTEST_SKIP() << "no C.UTF-8 locale";
    linie(0, 0, 1, 1);
    EXPECT_EQ(dxfschreiben((ordner / "c.dxf").string()), Dxfergebnis::geschrieben);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C.UTF-8");
    std::setlocale(LC_ALL, vorher.c_str());
}

// A stale order list (a code twice, one missing, one out of range) still
// saves every element exactly once.
TEST_F(DxfSpeichern, VeralteteReihenfolgeSpeichertJedesElementEinmal)
{
    if (!ezdxfda())
        GTEST_SKIP() << "/usr/bin/python3 with ezdxf missing";
    linie(0, 0, 1, 0);
    linie(1, 0, 1, 1);
    bogen(0, 0, 1, 0, 90);
    reihenfolge[0] = 1;
    reihenfolge[1] = 1;
    reihenfolge[2] = 999;
    std::string datei = (ordner / "alt.dxf").string();
    ASSERT_EQ(dxfschreiben(datei), Dxfergebnis::geschrieben);
    int fehler = 0;
    vergleiche(zuruecklesen(datei, fehler), {1, 0, bogencode});
}

TEST_F(DxfSpeichern, Befehl)
{
    const int& dialoge = fenster.dialoge;
    std::string& antwort = fenster.dateiwahl;

    savedxfm("/start/zeichnung.dxf");   // empty drawing: no dialog
    EXPECT_EQ(dialoge, 0);
    EXPECT_EQ(meldungen, std::vector<std::string>{"Exit: Keine Elemente vorhanden !"});

    linie(0, 0, 1, 1);
    meldungen.clear();
    savedxfm("/start/zeichnung.dxf");   // cancelled
    EXPECT_EQ(dialoge, 1);
    EXPECT_TRUE(meldungen.empty());
    // The dialog opens in the drawing's folder with a new name suggested.
    EXPECT_EQ(fenster.vorschlag, "/start/|c-zeichnung.dxf");
    savedxfm("");   // no drawing loaded from a file
    EXPECT_EQ(fenster.vorschlag, "|");

    antwort = (ordner / "fehlt" / "x.dxf").string();   // folder missing
    savedxfm("/start/zeichnung.dxf");
    EXPECT_EQ(meldungen, std::vector<std::string>{"Error: File access error !"});
    EXPECT_FALSE(fs::exists(antwort));

    antwort = (ordner / "gut.dxf").string();
    meldungen.clear();
    savedxfm("/start/zeichnung.dxf");
    EXPECT_TRUE(meldungen.empty());
    EXPECT_GT(fs::file_size(antwort), 0u);

    // A name without extension gets ".dxf"; replacing that file is asked.
    const std::vector<std::string>& fragen = fenster.fragen;
    std::string& ja = fenster.antwort;
    ja = "N";
    antwort = (ordner / "gut").string();
    std::ofstream(antwort + ".dxf") << "alt";
    savedxfm("/start/zeichnung.dxf");
    EXPECT_EQ(fragen, std::vector<std::string>{"DXF speichern|" + antwort + ".dxf existiert bereits. Ersetzen ?"});
    EXPECT_EQ(fs::file_size(antwort + ".dxf"), 3u);
    ja = "J";
    savedxfm("/start/zeichnung.dxf");
    EXPECT_GT(fs::file_size(antwort + ".dxf"), 3u);
    EXPECT_FALSE(fs::exists(antwort));
    antwort = (ordner / "neu").string();
    savedxfm("/start/zeichnung.dxf");
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_TRUE(fs::exists(antwort + ".dxf"));
}

// The suggested name is never the file the drawing was loaded from, so
// that Enter in the save dialog cannot overwrite it.
TEST_F(DxfSpeichern, VorschlagNieDieQuelle)
{
    const struct {
        std::string zeichnung, vorschlag;
    } faelle[] = {
        {"/x/teil.dxf", "c-teil.dxf"},
        {"/x/c-teil.dxf", "c-c-teil.dxf"},
        {"teil.dxf", "c-teil.dxf"},
        {"C:\\x\\teil.DXF", "c-teil.DXF"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(dxfvorschlag(f.zeichnung), f.vorschlag) << f.zeichnung;

    // A name that reaches the drawing's file through a link is passed over.
    const std::string quelle = (ordner / "teil.dxf").string();
    std::ofstream(quelle) << "0\nEOF\n";
    fs::create_symlink(quelle, ordner / "c-teil.dxf");
    fs::create_hard_link(quelle, ordner / "c-c-teil.dxf");
    EXPECT_EQ(dxfvorschlag(quelle), "c-c-c-teil.dxf");
    std::ofstream((ordner / "c-c-c-teil.dxf").string()) << "anders";  // another file: asked in the dialog
    EXPECT_EQ(dxfvorschlag(quelle), "c-c-c-teil.dxf");
}

TEST_F(DxfSpeichern, NichtEndlicheWerteWerdenNichtGeschrieben)
{
    linie(0, 0, 1, 1);
    bogen(0, 0, std::numeric_limits<double>::quiet_NaN(), 0, 90);
    std::string datei = (ordner / "nan.dxf").string();
    EXPECT_EQ(dxfschreiben(datei), Dxfergebnis::ungueltig);
    EXPECT_FALSE(fs::exists(datei));
}

}  // namespace
