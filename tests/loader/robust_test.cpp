// DXF texts as other writers (and broken files) give them: each case is a
// small file written here, with what work/tempd.dat must hold for it.
#include "ladehilfe.h"

#include "common/ladestatus.h"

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
    // A holds a huge array and an insert of B; B holds an insert of A. The
    // insert of A is refused; the insert of B must not reach the array.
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
    const auto e = laden(o, datei(o, "kreisfeld.dxf", text));
    ASSERT_EQ(e.code, ladeok);
    ASSERT_EQ(e.saetze.size(), 1u);
    EXPECT_EQ(e.saetze[0].w, (std::vector<double>{5, 5, 6, 5}));
}

}  // namespace
