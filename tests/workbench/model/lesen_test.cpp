// The exchange-file reader on small generated files in a temporary program
// folder: file order, the move to (0, 0), the copy as loaded, the caps, and
// malformed, truncated and CR LF files.
#include "modellhilfe.h"

#include "workbench/model/helfer.h"
#include "workbench/model/lesen.h"

#include <cmath>

namespace {

const char* const lesefehler = "Exit - Unknow DXF-Format ! Read only DXF Format 2007 or lower.";
const char* const zugross =
    "Zeichnung zu groß ! Laden nicht möglich. Reduzieren Sie die Anzahl der Elemente. !";

class Lesen : public Modell {
protected:
    // Writes work/tempd.dat from lines joined by CR LF.
    void datei(std::initializer_list<const char*> zeilen, const char* umbruch = "\r\n")
    {
        std::string s;
        for (const char* z : zeilen)
            (s += z) += umbruch;
        schreibe("work/tempd.dat", s);
    }
    void lesen() { extract("work\\tempd.dat"); }

    // The drawing on screen before a failing read: two lines and an arc as
    // loaded, one line edited, a snapshot, markers and a view of its own.
    void altezeichnung()
    {
        datei({"1", " 10", " 20", " 30", " 40", "2", " 5", " 5", " 1", " 0", " 90", "1", " 1",
               " 2", " 3", " 4", "e"});
        lesen();
        ASSERT_EQ(anzlinien, 2);
        linx1[1] = 77;
        undosichern();
        markermode = 2;
        viewxmin = -5;
        meldungen.clear();
        fenster.loeschungen = 0;
    }
    // A failed read: its one message, and the drawing of altezeichnung as it was.
    void erwarteAlteZeichnung(const char* text, const char* titel)
    {
        ASSERT_NO_FATAL_FAILURE(erwartefehler(text, titel));
        EXPECT_EQ(anzlinien, 2);
        EXPECT_EQ(anzboegen, 1);
        EXPECT_EQ(linx1[1], 77);
        EXPECT_EQ(bogcx[0], 4);
        EXPECT_EQ(reihenfolge[1], bogencode);
        EXPECT_EQ(origlinien, 2);
        EXPECT_EQ(origboegen, 1);
        EXPECT_EQ(origx1.groesse(), 3);
        EXPECT_EQ(origx1[1], 0);
        EXPECT_EQ(offsetx, 1);
        EXPECT_EQ(viewxmin, -5);
        EXPECT_EQ(undoda, 1);
        EXPECT_EQ(markermode, 2);
        EXPECT_EQ(fenster.loeschungen, 0);  // the picture was not cleared
    }
    void erwarteLesefehler() { erwarteAlteZeichnung(lesefehler, "Read error"); }
};

}  // namespace

TEST_F(Lesen, EineLinieWirdNachNullVerschoben)
{
    undosan = true;
    undoda = 1;
    markermode = 2;
    datei({"1", " 10", " 20", " 30", " 40", "e"});
    lesen();
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(anzlinien, 1);
    EXPECT_EQ(anzboegen, 0);
    EXPECT_EQ(linx1[0], 0);
    EXPECT_EQ(liny1[0], 0);
    EXPECT_EQ(linx2[0], 20);
    EXPECT_EQ(liny2[0], 20);
    EXPECT_EQ(offsetx, 10);
    EXPECT_EQ(offsety, 20);
    EXPECT_EQ(reihenfolge[0], 0);

    EXPECT_EQ(origlinien, 1);
    EXPECT_EQ(origx1.groesse(), 2);
    EXPECT_EQ(origcx.groesse(), 1);
    EXPECT_EQ(origx2[0], 20);
    EXPECT_EQ(origy2[0], 20);

    // Fitted view of the moved drawing.
    double xmin, ymin, xmax, ymax;
    fitfenster(xmin, ymin, xmax, ymax, 0);
    EXPECT_EQ(viewxmin, 0);  // fitfenster cleared it; the reader had stored the same
    lesen();
    EXPECT_EQ(viewxmin, xmin);
    EXPECT_EQ(viewymin, ymin);
    EXPECT_EQ(viewxmax, xmax);
    EXPECT_EQ(viewymax, ymax);

    // Markers off, no undo, one yield after the status line was set.
    EXPECT_EQ(markermode, 0);
    EXPECT_EQ(undoda, 0);
    EXPECT_FALSE(undosan);
    EXPECT_FALSE(fenster.undomenues.empty());
    EXPECT_FALSE(fenster.undomenues.back());
    EXPECT_EQ(fenster.ruhigeyields, 2);  // one per read, user input held back
    EXPECT_EQ(fenster.yields, 2);        // and no other
    EXPECT_EQ(fenster.text(hauptfenster, 20), "Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<");
}

TEST_F(Lesen, GeliefertBevorGelesenWird)
{
    datei({"e"});
    fenster.beiyield = [this] {
        datei({"1", " 0", " 0", " 1", " 1", "e"});  // the file is opened only after the yield
    };
    lesen();
    EXPECT_EQ(fenster.ruhigeyields, 1);
    EXPECT_EQ(anzlinien, 1);
}

TEST_F(Lesen, DateireihenfolgeUndBogenboxImMinimum)
{
    // An arc of radius 2 around (5, 50) crossing 180 degrees: x minimum 3.
    datei({"1", " 10", " 60", " 20", " 70", "2", " 5", " 50", " 2", " 90", " 270", "1", " 20",
           " 70", " 30", " 80", "e"});
    lesen();
    ASSERT_EQ(anzlinien, 2);
    ASSERT_EQ(anzboegen, 1);
    EXPECT_EQ(offsetx, 3);
    EXPECT_EQ(offsety, 48);
    EXPECT_EQ(bogcx[0], 2);
    EXPECT_EQ(bogcy[0], 2);
    EXPECT_EQ(linx1[0], 7);
    EXPECT_EQ(reihenfolge[0], 0);
    EXPECT_EQ(reihenfolge[1], 1000000);
    EXPECT_EQ(reihenfolge[2], 1);
    EXPECT_EQ(origboegen, 1);
    EXPECT_EQ(origa2[0], 270);
    EXPECT_EQ(origcx[0], 2);
}

TEST_F(Lesen, WinkelWerdenNormiert)
{
    datei({"2", " 0", " 0", " 1", " 370", "-90", "2", " 0", " 0", " 1", " 0", " 360", "2", " 0",
           " 0", " 1", " 1E+300", "-1E+300", "e"});
    lesen();
    ASSERT_EQ(anzboegen, 3);
    EXPECT_EQ(boga1[0], 10);
    EXPECT_EQ(boga2[0], 270);
    EXPECT_EQ(boga2[1], 360);
    for (double a : {boga1[2], boga2[2]}) {
        EXPECT_GE(a, 0);
        EXPECT_LE(a, 360);
    }
}

TEST_F(Lesen, CrLfUndLfGebenDasGleiche)
{
    for (const char* umbruch : {"\r\n", "\n"}) {
        meldungen.clear();
        datei({"1", " 1.5", "-2", " .25", " 1E-05", "e"}, umbruch);
        lesen();
        EXPECT_TRUE(meldungen.empty());
        ASSERT_EQ(anzlinien, 1);
        EXPECT_EQ(offsetx, 0.25);
        EXPECT_EQ(offsety, -2);
        EXPECT_EQ(linx1[0], 1.25);
        EXPECT_EQ(liny2[0], 1E-05 + 2);
    }
    // The end marker without a line break, and an unterminated last value.
    schreibe("work/tempd.dat", "1\n1\n2\n3\n4\ne");
    lesen();
    EXPECT_EQ(anzlinien, 1);
}

TEST_F(Lesen, AndereArtzeileBeendetDieDaten)
{
    // A blank line, blanks around the kind digit: the data ends there, what
    // came before is kept and shown.
    for (const char* ende : {"", " 1", "1 ", "3", "E"}) {
        meldungen.clear();
        datei({"1", " 0", " 0", " 1", " 1", ende, "1", " 5", " 5", " 6", " 6", "e"});
        lesen();
        EXPECT_TRUE(meldungen.empty()) << '"' << ende << '"';
        EXPECT_EQ(anzlinien, 1) << '"' << ende << '"';
    }
}

TEST_F(Lesen, BuchstabenStattZahlLesenNull)
{
    datei({"1", "abc", " 7", "12,5", "", "e"});
    lesen();
    ASSERT_EQ(anzlinien, 1);
    EXPECT_EQ(linx1[0], 0);
    EXPECT_EQ(liny1[0], 7);
    EXPECT_EQ(linx2[0], 12);
    EXPECT_EQ(liny2[0], 0);
    EXPECT_EQ(offsety, 0);
}

TEST_F(Lesen, NurEndeIstUnbekanntesFormat)
{
    ASSERT_NO_FATAL_FAILURE(altezeichnung());
    datei({"e"});
    lesen();
    erwarteLesefehler();
}

TEST_F(Lesen, KaputteDateien)
{
    struct Fall {
        const char* name;
        std::string inhalt;
    } faelle[] = {
        {"leer", ""},
        {"ohne Ende", "1\r\n 0\r\n 0\r\n 1\r\n 1\r\n"},
        {"mitten im Satz", "1\r\n 0\r\n 0\r\n 1\r\n"},
        {"mitten im Bogen", "2\r\n 0\r\n 0\r\n 1\r\n 0\r\n"},
        {"Überlauf", "1\r\n 0\r\n 1E999\r\n 1\r\n 1\r\ne\r\n"},
        {"NaN", "2\r\n 0\r\n 0\r\n NaN\r\n 0\r\n 90\r\ne\r\n"},
        {"Inf", "1\r\n-Inf\r\n 0\r\n 1\r\n 1\r\ne\r\n"},
        {"Windows-Unendlich", "1\r\n 0\r\n 1.#INF\r\n 1\r\n 1\r\ne\r\n"},
        {"Winkel unendlich", "2\r\n 0\r\n 0\r\n 1\r\n-1e400\r\n 90\r\ne\r\n"},
        {"Spanne läuft über", "1\r\n-1E+308\r\n 0\r\n 1E+308\r\n 0\r\ne\r\n"},
        {"Ansicht läuft über", "1\r\n 0\r\n 0\r\n 1.7E+308\r\n 0\r\ne\r\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NO_FATAL_FAILURE(altezeichnung());
        schreibe("work/tempd.dat", f.inhalt);
        lesen();
        erwarteLesefehler();
    }
}

TEST_F(Lesen, FehlendeDatei)
{
    ASSERT_NO_FATAL_FAILURE(altezeichnung());
    std::filesystem::remove(pfad("work/tempd.dat"));
    lesen();
    erwarteLesefehler();
}

TEST_F(Lesen, UeberlangeZeileOhneUmbruch)
{
    // A value line of 3 MB without any line break: cut, never held whole.
    ASSERT_NO_FATAL_FAILURE(altezeichnung());
    std::string s = "1\n 0\n 0\n 1\n";
    s.append(3u << 20, '7');
    schreibe("work/tempd.dat", s);
    lesen();
    erwarteLesefehler();  // the file ends inside the record
}

namespace {

// A file of n lines and m arcs (short records), then "e".
std::string grossedatei(std::int32_t n, std::int32_t m)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(n) * 14 + static_cast<std::size_t>(m) * 17 + 4);
    for (std::int32_t i = 0; i < n; ++i)
        s += "1\r\n1\r\n2\r\n3\r\n4\r\n";
    for (std::int32_t j = 0; j < m; ++j)
        s += "2\r\n5\r\n5\r\n1\r\n0\r\n90\r\n";
    return s + "e\r\n";
}

}  // namespace

TEST_F(Lesen, DeckelLaedtEinMehrIstZuGross)
{
    schreibe("work/tempd.dat", grossedatei(maxlinien, maxboegen));
    lesen();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(anzlinien, maxlinien);
    EXPECT_EQ(anzboegen, maxboegen);
    EXPECT_EQ(origlinien, maxlinien);
    EXPECT_EQ(reihenfolge[maxlinien + maxboegen - 1], bogencode + maxboegen - 1);

    for (auto [n, m] : {std::pair{maxlinien + 1, 0}, std::pair{0, maxboegen + 1}}) {
        ASSERT_NO_FATAL_FAILURE(altezeichnung());
        schreibe("work/tempd.dat", grossedatei(n, m));
        lesen();
        erwarteAlteZeichnung(zugross, "Error");
    }
}

TEST_F(Lesen, KeineUndoKopieUeberlebtDasLaden)
{
    datei({"1", " 0", " 0", " 1", " 1", "e"});
    lesen();
    undosichern();
    datei({"1", " 5", " 5", " 9", " 9", "1", " 1", " 1", " 2", " 2", "e"});
    lesen();
    EXPECT_EQ(undoda, 0);
    EXPECT_FALSE(undosan);
    stopflag = 1;  // a stopped operation's rollback must not bring back the old drawing
    undoholen();
    EXPECT_EQ(anzlinien, 2);
    EXPECT_EQ(linx2[0], 8);
}

// A valid drawing too fine to be told apart from a point gets a view the
// paint draws in, with the drawing inside it.
TEST_F(Lesen, FeinsteZeichnungWirdGezeigt)
{
    datei({"1", " 3", " 0", " 3", " 4.94065645841247E-324", "e"});
    lesen();
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(anzlinien, 1);
    EXPECT_GE(viewxmax - viewxmin, 0.01);
    EXPECT_LE(viewxmin, 0);
    EXPECT_GE(viewxmax, 0);
    EXPECT_LE(viewymin, 0);
    EXPECT_GE(viewymax, liny2[0]);
    EXPECT_GT(liny2[0], 0);
}
