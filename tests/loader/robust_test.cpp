// DXF texts as other writers (and broken files) give them: each case is a
// small file written here, with what work/tempd.dat must hold for it.
#include "ladehilfe.h"

#include "common/ladestatus.h"
#include "common/ladetexte.h"

#include <cmath>

namespace {

using namespace ladetest;

// Groups "code\nvalue\n..." from pairs.
std::string dxf(std::initializer_list<std::pair<int, const char*>> gruppen)
{
    std::string t;
    for (const auto& [code, wert] : gruppen)
        t += std::to_string(code) + "\n" + wert + "\n";
    return t;
}

std::string datei(const Programmordner& o, const std::string& name, const std::string& text)
{
    const auto pfad = (o.pfad / name).string();
    std::ofstream(pfad, std::ios::binary) << text;
    return pfad;
}

TEST(LaderRobust, PolylineWithoutSeqendEndsAtTheNextRecord)
{
    Programmordner o;
    // In a block the polyline ends at ENDBLK, in the entities at ENDSEC.
    const auto text = dxf({{0, "SECTION"}, {2, "BLOCKS"},
                           {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"},
                           {0, "POLYLINE"}, {66, "1"}, {70, "0"},
                           {0, "VERTEX"}, {10, "0"}, {20, "0"},
                           {0, "VERTEX"}, {10, "1"}, {20, "0"},
                           {0, "ENDBLK"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "INSERT"}, {2, "B"}, {10, "5"}, {20, "5"},
                           {0, "POLYLINE"}, {66, "1"}, {70, "0"},
                           {0, "VERTEX"}, {10, "0"}, {20, "2"},
                           {0, "VERTEX"}, {10, "0"}, {20, "3"},
                           {0, "ENDSEC"}, {0, "EOF"}});
    const auto e = laden(o, datei(o, "ohneseqend.dxf", text));
    ASSERT_EQ(e.code, ladeok);
    ASSERT_EQ(e.saetze.size(), 2u);
    EXPECT_EQ(e.saetze[0].w, (std::vector<double>{5, 5, 6, 5}));
    EXPECT_EQ(e.saetze[1].w, (std::vector<double>{0, 2, 0, 3}));
}

}  // namespace

namespace {

TEST(LaderRobust, SplineOfVeryHighDegreeIsDrawnWithoutHanging)
{
    // 1000 control points of degree 500: de Boor costs the degree squared
    // per point.
    Programmordner o;
    std::string text = dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "SPLINE"}, {70, "8"},
                            {71, "500"}, {73, "1000"}});
    for (int i = 0; i < 1000; ++i)
        text += "10\n" + std::to_string(i) + "\n20\n" + std::to_string(i % 5) + "\n";
    text += dxf({{0, "ENDSEC"}, {0, "EOF"}});
    const auto e = laden(o, datei(o, "hochgrad.dxf", text));
    ASSERT_EQ(e.code, ladeok);
    ASSERT_GE(e.saetze.size(), 2u);
    // Clamped uniform knots: the curve starts and ends at the end points.
    EXPECT_EQ(e.saetze.front().w[0], 0);
    EXPECT_EQ(e.saetze.back().w[2], 999);
}

}  // namespace

namespace {

TEST(LaderRobust, AnglesAtTheEndsOfTheNumberRangeAreTakenIntoOneTurn)
{
    // The difference of these angles is not a number; taken into one turn
    // first they give an arc and an ellipse like any other.
    Programmordner o;
    const auto text = dxf({{0, "SECTION"}, {2, "BLOCKS"},
                           {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"},
                           {0, "ARC"}, {10, "0"}, {20, "0"}, {40, "1"},
                           {50, "-1.7e308"}, {51, "1.7e308"},
                           {0, "ENDBLK"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "INSERT"}, {2, "B"}, {41, "2"}, {42, "1"},
                           {0, "ELLIPSE"}, {10, "0"}, {20, "0"}, {11, "2"}, {21, "0"},
                           {40, "0.5"}, {41, "-1.7e308"}, {42, "1.7e308"},
                           {0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                           {0, "ENDSEC"}, {0, "EOF"}});
    const auto e = laden(o, datei(o, "randwinkel.dxf", text));
    ASSERT_EQ(e.code, ladeok);
    ASSERT_GT(e.saetze.size(), 20u);  // chords of the scaled arc and of the ellipse
    for (const auto& s : e.saetze) {
        EXPECT_EQ(s.art, 1);
        for (double w : s.w)
            EXPECT_LE(std::fabs(w), 2);
    }
    EXPECT_EQ(e.saetze.back().w, (std::vector<double>{0, 0, 1, 0}));
}

}  // namespace

namespace {

TEST(LaderRobust, HugeArrayOfAnEmptyBlockIsNotWalkedCellByCell)
{
    Programmordner o;
    const auto text = dxf({{0, "SECTION"}, {2, "BLOCKS"},
                           {0, "BLOCK"}, {2, "LEER"}, {10, "0"}, {20, "0"},
                           {0, "ENDBLK"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "INSERT"}, {2, "LEER"}, {70, "100000"}, {71, "100000"},
                           {44, "1"}, {45, "1"},
                           {0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                           {0, "ENDSEC"}, {0, "EOF"}});
    const auto e = laden(o, datei(o, "leerfeld.dxf", text));
    ASSERT_EQ(e.code, ladeok);
    ASSERT_EQ(e.saetze.size(), 1u);
    EXPECT_EQ(e.saetze[0].w, (std::vector<double>{0, 0, 1, 0}));
}

}  // namespace

namespace {

TEST(LaderRobust, NegativeCountsAreABrokenFile)
{
    // dxflib sizes its arrays by these counts and, below zero, writes
    // through a null pointer (72 = -2147483648 followed by a knot).
    const std::pair<const char*, int> faelle[] = {
        {"SPLINE", 72}, {"SPLINE", 73}, {"SPLINE", 74}, {"LWPOLYLINE", 90}, {"LEADER", 76}};
    for (const auto& [art, code] : faelle)
        for (const char* wert : {"-2147483648", "-2147483649", "-1"}) {
            Programmordner o;
            std::string text = dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, art}});
            text += std::to_string(code) + "\n" + wert + "\n";
            text += dxf({{40, "0"}, {41, "1"}, {10, "1"}, {20, "2"}, {11, "3"}, {21, "4"},
                         {0, "ENDSEC"}, {0, "EOF"}});
            const auto e = laden(o, datei(o, "anzahl.dxf", text));
            EXPECT_EQ(e.code, ladegemeldet) << art << " " << code << " " << wert;
        }
}

}  // namespace

namespace {

TEST(LaderRobust, HugeArrayBehindABlockCycleIsRefused)
{
    // A holds a huge array and an insert of B; B holds an insert of A. Both
    // inserts reach the array: the drawing is too large, nothing is written.
    Programmordner o;
    const auto text = dxf({{0, "SECTION"}, {2, "BLOCKS"},
                           {0, "BLOCK"}, {2, "L"}, {10, "0"}, {20, "0"},
                           {0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"},
                           {0, "ENDBLK"},
                           {0, "BLOCK"}, {2, "A"}, {10, "0"}, {20, "0"},
                           {0, "INSERT"}, {2, "L"}, {70, "2000000"}, {71, "2000000"},
                           {0, "INSERT"}, {2, "B"},
                           {0, "ENDBLK"},
                           {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"},
                           {0, "INSERT"}, {2, "A"},
                           {0, "ENDBLK"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "INSERT"}, {2, "A"},
                           {0, "INSERT"}, {2, "B"},
                           {0, "LINE"}, {10, "5"}, {20, "5"}, {11, "6"}, {21, "5"},
                           {0, "ENDSEC"}, {0, "EOF"}});
    Fensterattrappe fenster;
    const auto e = laden(o, datei(o, "kreisfeld.dxf", text), fenster);
    EXPECT_EQ(e.code, ladegemeldet);
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{std::string("Error: ") + zugrosstext});
    EXPECT_FALSE(e.dateida);
}

TEST(LaderRobust, ArraysOfBlocksThatGiveNothingGoWithoutAWord)
{
    // LEER is empty; NUR holds only an insert of LEER; Z1 and Z2 insert each
    // other and nothing else. Huge arrays of them give no line at all.
    Programmordner o;
    const auto text = dxf({{0, "SECTION"}, {2, "BLOCKS"},
                           {0, "BLOCK"}, {2, "LEER"}, {10, "0"}, {20, "0"}, {0, "ENDBLK"},
                           {0, "BLOCK"}, {2, "NUR"}, {10, "0"}, {20, "0"},
                           {0, "INSERT"}, {2, "LEER"}, {70, "1000"}, {71, "1000"},
                           {0, "ENDBLK"},
                           {0, "BLOCK"}, {2, "Z1"}, {10, "0"}, {20, "0"},
                           {0, "INSERT"}, {2, "Z2"}, {0, "ENDBLK"},
                           {0, "BLOCK"}, {2, "Z2"}, {10, "0"}, {20, "0"},
                           {0, "INSERT"}, {2, "Z1"}, {0, "ENDBLK"},
                           {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "INSERT"}, {2, "NUR"}, {70, "100000"}, {71, "100000"},
                           {0, "INSERT"}, {2, "Z1"}, {70, "100000"}, {71, "100000"},
                           {0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                           {0, "ENDSEC"}, {0, "EOF"}});
    const auto e = laden(o, datei(o, "nichts.dxf", text));
    ASSERT_EQ(e.code, ladeok);
    ASSERT_EQ(e.saetze.size(), 1u);
    EXPECT_EQ(e.saetze[0].w, (std::vector<double>{0, 0, 1, 0}));
}

TEST(LaderRobust, ABlockThatGivesALineOnlyThroughACycleIsKept)
{
    // A holds an insert of B and a line; B holds only an insert of A. The
    // search from A meets B while A is still open; B must not be taken as
    // giving nothing afterwards: its insert gives A's line.
    Programmordner o;
    const auto text = dxf({{0, "SECTION"}, {2, "BLOCKS"},
                           {0, "BLOCK"}, {2, "A"}, {10, "0"}, {20, "0"},
                           {0, "INSERT"}, {2, "B"},
                           {0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"},
                           {0, "ENDBLK"},
                           {0, "BLOCK"}, {2, "B"}, {10, "0"}, {20, "0"},
                           {0, "INSERT"}, {2, "A"}, {0, "ENDBLK"},
                           {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "INSERT"}, {2, "A"}, {10, "10"}, {20, "0"},
                           {0, "INSERT"}, {2, "B"}, {10, "20"}, {20, "0"},
                           {0, "ENDSEC"}, {0, "EOF"}});
    const auto e = laden(o, datei(o, "kreislinie.dxf", text));
    ASSERT_EQ(e.code, ladeok);
    ASSERT_EQ(e.saetze.size(), 2u);
    EXPECT_EQ(e.saetze[0].w, (std::vector<double>{10, 0, 11, 0}));
    EXPECT_EQ(e.saetze[1].w, (std::vector<double>{20, 0, 21, 0}));
}

}  // namespace

namespace {

TEST(LaderRobust, ZeroLengthLinesAreWrittenFromModelSpaceAndFromBlocks)
{
    Programmordner o;
    const auto text = dxf({{0, "SECTION"}, {2, "BLOCKS"},
                           {0, "BLOCK"}, {2, "P"}, {10, "0"}, {20, "0"},
                           {0, "LINE"}, {10, "3"}, {20, "4"}, {11, "3"}, {21, "4"},
                           {0, "ENDBLK"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"},
                           {0, "LINE"}, {10, "1"}, {20, "2"}, {11, "1"}, {21, "2"},
                           {0, "INSERT"}, {2, "P"}, {10, "10"}, {20, "0"},
                           {0, "ENDSEC"}, {0, "EOF"}});
    const auto e = laden(o, datei(o, "punktlinien.dxf", text));
    ASSERT_EQ(e.code, ladeok);
    ASSERT_EQ(e.saetze.size(), 2u);
    EXPECT_EQ(e.saetze[0].w, (std::vector<double>{1, 2, 1, 2}));
    EXPECT_EQ(e.saetze[1].w, (std::vector<double>{13, 4, 13, 4}));
}

}  // namespace

namespace {

TEST(LaderRobust, LinesAreBoundedTo1022BytesWithTheirCr)
{
    // The line break counts: 1022 bytes and LF fit, 1021 bytes, CR and LF
    // fit, one byte more does not; the same for a code line.
    struct Fall {
        std::size_t laenge;
        const char* ende;
        bool gut;
    };
    const Fall faelle[] = {{1022, "\n", true}, {1021, "\r\n", true}, {1023, "\n", false},
                           {1022, "\r\n", false}, {5000, "\n", false}};
    for (const auto& [laenge, ende, gut] : faelle) {
        Programmordner o;
        const std::string kopf = "0\nSECTION\n2\nENTITIES\n";
        const std::string linie = "10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n";
        const std::string ebene = "0\nLINE\n8\n" + std::string(laenge, 'E') + ende + linie;
        const std::string code = "0\nLINE\n" + std::string(laenge - 1, ' ') + "8" + ende + "E\n" + linie;
        for (const auto& text : {ebene, code}) {
            const auto e = laden(o, datei(o, "zeilen.dxf", kopf + text));
            EXPECT_EQ(e.code, gut ? ladeok : ladegemeldet) << laenge << " " << (text == code);
            EXPECT_EQ(e.saetze.size(), gut ? 1u : 0u);
        }
    }
}

TEST(LaderRobust, ControlBytesAndGroupsAfterTheEndMarker)
{
    Programmordner o;
    const std::string kopf = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n";
    const std::string rest = "\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF";
    // A control byte in a line makes the file broken; after "0 EOF" nothing counts.
    EXPECT_EQ(laden(o, datei(o, "nul.dxf", kopf + std::string("A\0B", 3) + rest + "\n")).code,
              ladegemeldet);
    EXPECT_EQ(laden(o, datei(o, "steuer.dxf", kopf + "A\x01" + rest + "\n")).code, ladegemeldet);
    const auto e = laden(o, datei(o, "danach.dxf", kopf + "A" + rest + "\r\n\x01\0\xff" + std::string(3000, 'x')));
    EXPECT_EQ(e.code, ladeok);
    EXPECT_EQ(e.saetze.size(), 1u);
    // The last line without its line break, with or without CR.
    for (const char* schluss : {"", "\r"}) {
        const auto f = laden(o, datei(o, "ohneumbruch.dxf", kopf + "A" + rest + schluss));
        EXPECT_EQ(f.code, ladeok);
        EXPECT_EQ(f.saetze.size(), 1u);
    }
}

}  // namespace
