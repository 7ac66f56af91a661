// DXF drawings through the whole job: what work/tempd.dat holds for each
// geometry case.
#include "ladehilfe.h"

#include "common/ladestatus.h"
#include "common/ladetexte.h"

#include <cmath>
#include <numbers>

namespace {

using namespace ladetest;

void gleich(const Satz& s, int art, std::vector<double> w, double tol = 1e-9)
{
    ASSERT_EQ(s.art, art);
    ASSERT_EQ(s.w.size(), w.size());
    for (std::size_t i = 0; i < w.size(); ++i)
        EXPECT_NEAR(s.w[i], w[i], tol) << "value " << i;
}

TEST(LaderGeometrie, LineInNumberTextForm)
{
    Programmordner o;
    const auto e = laden(o, vorlage("linie_r12.dxf"));
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.zeilen, (std::vector<std::string>{"1", " 0", " 0", " 10", " 5", "e"}));
}

TEST(LaderGeometrie, EmptyDrawingGivesOnlyTheEndLine)
{
    Programmordner o;
    const auto e = laden(o, vorlage("leer.dxf"));
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.zeilen, std::vector<std::string>{"e"});
}

TEST(LaderGeometrie, ArcsAndCircles)
{
    Programmordner o;
    const auto e = laden(o, vorlage("boegen.dxf"));
    ASSERT_TRUE(e.mitende);
    ASSERT_EQ(e.saetze.size(), 7u);
    gleich(e.saetze[0], 2, {1, 2, 3, 30, 120}, 0);
    gleich(e.saetze[1], 2, {0, 0, 1, 350, 90}, 0);
    gleich(e.saetze[2], 2, {0, 0, 1, 90, 190}, 0);
    gleich(e.saetze[3], 2, {5, 5, 2, 0, 180}, 0);
    gleich(e.saetze[4], 2, {5, 5, 2, 180, 360}, 0);
    // An arc with equal angles is the whole circle, written as the circle is.
    gleich(e.saetze[5], 2, {0, 0, 4, 0, 180}, 0);
    gleich(e.saetze[6], 2, {0, 0, 4, 180, 360}, 0);
}

// One entity of centre (1, 2) and radius 3, given by its groups after the
// layer, in a drawing of its own; what the loader writes for it.
std::vector<std::string> eingruppe(const Programmordner& o, const std::string& art,
                                   const std::string& gruppen)
{
    const auto pfad = o.pfad / "einzeln.dxf";
    {
        std::ofstream f(pfad, std::ios::binary);
        f << "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n" << art << "\r\n8\r\n0\r\n10\r\n1\r\n20\r\n2\r\n"
          << gruppen << "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    }
    return laden(o, pfad.string()).zeilen;
}

std::string winkel(const std::string& von, const std::string& bis)
{
    return "40\r\n3\r\n50\r\n" + von + "\r\n51\r\n" + bis + "\r\n";
}

TEST(LaderGeometrie, ArcsOfWholeTurnsAreWrittenAsTheCircle)
{
    Programmordner o;
    const std::vector<std::string> kreis = {"2", " 1", " 2", " 3", " 0",   " 180",
                                            "2", " 1", " 2", " 3", " 180", " 360", "e"};
    ASSERT_EQ(eingruppe(o, "CIRCLE", "40\r\n3\r\n"), kreis);
    // Start angles whose reduction by a turn leaves rounding below and above
    // the number text's 15 digits; the end a turn later, two turns later, a
    // turn earlier, or equal to the start.
    const std::pair<std::string, std::string> faelle[] = {
        {"0.1", "360.1"},     {"0.3", "360.3"},     {"9.9", "369.9"},
        {"10.1", "370.1"},    {"123.456", "483.456"}, {"359.9", "719.9"},
        {"0.1", "0.1"},       {"0.3", "0.3"},       {"9.9", "9.9"},
        {"10.1", "10.1"},     {"123.456", "123.456"}, {"359.9", "359.9"},
        {"0.1", "720.1"},     {"359.9", "-0.1"},    {"0", "360"},
        {"360.1", "0.1"},     {"1e-20", "360"},
    };
    for (const auto& [von, bis] : faelle)
        EXPECT_EQ(eingruppe(o, "ARC", winkel(von, bis)), kreis) << von << " -> " << bis;
    // A circular ellipse closing after a turn of its parameter, or with equal
    // parameters.
    for (const auto& [t0, t1] : {std::pair{"1", "7.283185307179586"}, std::pair{"0.5", "0.5"},
                                 std::pair{"0", "6.283185307179586"}}) {
        const std::string gruppen = std::string("11\r\n3\r\n21\r\n0\r\n40\r\n1\r\n41\r\n") + t0 +
                                    "\r\n42\r\n" + t1 + "\r\n";
        EXPECT_EQ(eingruppe(o, "ELLIPSE", gruppen), kreis) << t0 << " -> " << t1;
    }
    // Seen from below: the circle's centre mirrored, the halves as above.
    const std::string unten = "210\r\n0\r\n220\r\n0\r\n230\r\n-1\r\n";
    const auto gespiegelt = eingruppe(o, "CIRCLE", "40\r\n3\r\n" + unten);
    ASSERT_EQ(gespiegelt.size(), kreis.size());
    EXPECT_EQ(gespiegelt[1], "-1");
    EXPECT_EQ(eingruppe(o, "ARC", winkel("10.1", "370.1") + unten), gespiegelt);
    // A turn and a little more is an arc of that little, not the circle.
    const auto wenig = eingruppe(o, "ARC", winkel("0.1", "360.100001"));
    ASSERT_EQ(wenig.size(), 7u);
    EXPECT_EQ(wenig[4], " .1");
    EXPECT_NEAR(zahllesen(wenig[5]), 0.100001, 1e-12);
}

TEST(LaderGeometrie, LwpolylineFromBulgesClosedAndWithoutZeroSegments)
{
    Programmordner o;
    const auto e = laden(o, vorlage("lwpolylinie.dxf"));
    ASSERT_EQ(e.saetze.size(), 4u);
    gleich(e.saetze[0], 1, {0, 0, 10, 0});
    gleich(e.saetze[1], 2, {10, 5, 5, 270, 90}, 0);  // half circle bulging to the right
    gleich(e.saetze[2], 1, {10, 10, 0, 10});
    gleich(e.saetze[3], 1, {0, 10, 0, 0});            // the closing segment
}

TEST(LaderGeometrie, R12PolylinesCurveFitStaysUnwritten)
{
    Programmordner o;
    const auto e = laden(o, vorlage("polylinie_r12.dxf"));
    ASSERT_EQ(e.saetze.size(), 3u);
    gleich(e.saetze[0], 1, {0, 0, 4, 0});
    gleich(e.saetze[1], 2, {4, 2, 2, 90, 270}, 0);  // bulge -1: clockwise half circle
    gleich(e.saetze[2], 1, {50, 0, 60, 0});          // 3-D polyline
}

TEST(LaderGeometrie, InsertPlacesBlockWithBasePointScaleAndRotation)
{
    for (const char* name : {"einfuegung_r12.dxf", "einfuegung.dxf", "einfuegung_r2018.dxf"}) {
        Programmordner o;
        const auto e = laden(o, vorlage(name));
        ASSERT_EQ(e.saetze.size(), 2u) << name;  // the child on a frozen layer is erased
        gleich(e.saetze[0], 1, {10, 10, 10, 14});
        gleich(e.saetze[1], 2, {10, 10, 2, 90, 180});
    }
}

TEST(LaderGeometrie, MirroredInsertReversesArcs)
{
    Programmordner o;
    const auto e = laden(o, vorlage("spiegel.dxf"));
    ASSERT_EQ(e.saetze.size(), 2u);
    gleich(e.saetze[0], 1, {0, 0, -2, 0});
    gleich(e.saetze[1], 2, {0, 0, 1, 90, 180});
}

TEST(LaderGeometrie, NonUniformScaleTurnsCircleIntoLinesOnTheEllipse)
{
    Programmordner o;
    const auto e = laden(o, vorlage("ungleich.dxf"));
    ASSERT_GE(e.saetze.size(), 50u);
    for (const Satz& s : e.saetze) {
        ASSERT_EQ(s.art, 1);
        for (int p = 0; p < 4; p += 2)
            EXPECT_NEAR(std::pow(s.w[p] / 3, 2) + std::pow(s.w[p + 1], 2), 1, 1e-12);
    }
    // A closed chain: the last line ends where the first starts.
    EXPECT_NEAR(e.saetze.back().w[2], e.saetze.front().w[0], 1e-12);
    EXPECT_NEAR(e.saetze.back().w[3], e.saetze.front().w[1], 1e-12);
}

// n lines from record i whose end points satisfy the curve's equation
// (value 0); returns the index after them.
template <class Gleichung>
std::size_t linienauf(const std::vector<Satz>& s, std::size_t i, std::size_t n, Gleichung g)
{
    for (const std::size_t ende = i + n; i < ende; ++i) {
        if (i >= s.size() || s[i].art != 1) {
            ADD_FAILURE() << "record " << i << " is no line";
            return i;
        }
        EXPECT_NEAR(g(s[i].w[0], s[i].w[1]), 0, 1e-9) << "record " << i;
        EXPECT_NEAR(g(s[i].w[2], s[i].w[3]), 0, 1e-9) << "record " << i;
    }
    return i;
}

TEST(LaderGeometrie, BulgesAndEllipsesInMirroredTurnedAndUnevenInserts)
{
    Programmordner o;
    const auto e = laden(o, vorlage("blockformen.dxf"));
    const auto& s = e.saetze;
    ASSERT_TRUE(e.mitende);
    ASSERT_EQ(s.size(), 1 + 100 + 1 + 100 + 50 + 100u);  // 100 lines per turn
    // Mirrored: the half circle still runs below the axis, now around (9, 0).
    gleich(s[0], 2, {9, 0, 1, 180, 0});
    std::size_t i = linienauf(s, 1, 100, [](double x, double y) {
        return std::pow((x - 10) / 2, 2) + y * y - 1;
    });
    // Turned by 30°.
    const double c = std::cos(30 * std::numbers::pi / 180), n = std::sin(30 * std::numbers::pi / 180);
    gleich(s[i], 2, {20 + c, n, 1, 210, 30});
    i = linienauf(s, i + 1, 100, [&](double x, double y) {
        const double u = (x - 20) * c + y * n, v = -(x - 20) * n + y * c;
        return std::pow(u / 2, 2) + v * v - 1;
    });
    // Twice as wide: the half circle becomes half an ellipse of lines below
    // the axis, the ellipse a wider one.
    i = linienauf(s, i, 50, [](double x, double y) {
        return y > 20 + 1e-12 ? 1 : std::pow((x - 2) / 2, 2) + std::pow(y - 20, 2) - 1;
    });
    linienauf(s, i, 100, [](double x, double y) {
        return std::pow(x / 4, 2) + std::pow(y - 20, 2) - 1;
    });
}

TEST(LaderGeometrie, MinsertArrayTurnsWithTheInsert)
{
    Programmordner o;
    const auto e = laden(o, vorlage("minsert.dxf"));
    ASSERT_EQ(e.saetze.size(), 6u);
    std::vector<std::vector<double>> ist;
    for (const Satz& s : e.saetze)
        ist.push_back(s.w);
    const std::vector<std::vector<double>> erwartet = {
        {100, 0, 100, 1}, {100, 5, 100, 6}, {100, 10, 100, 11},
        {93, 0, 93, 1},   {93, 5, 93, 6},   {93, 10, 93, 11}};
    EXPECT_EQ(ist, erwartet);
}

TEST(LaderGeometrie, NestedInsertsAndBoundedCycles)
{
    Programmordner o;
    const auto e = laden(o, vorlage("verschachtelt.dxf"));
    EXPECT_EQ(e.code, 0);
    ASSERT_EQ(e.saetze.size(), 2u);
    gleich(e.saetze[0], 1, {1000, 110, 1000, 111});
    gleich(e.saetze[1], 1, {0, 0, 0, 1});  // the block that contains itself: once
}

TEST(LaderGeometrie, RunawayArraysMakeTheDrawingTooLarge)
{
    // Nothing is written and the user is told, so the main program keeps
    // the drawing it shows instead of loading part of this one.
    for (const char* name : {"riesig.dxf", "aufblaehen.dxf"}) {
        Programmordner o;
        Fensterattrappe fenster;
        const auto e = laden(o, vorlage(name), fenster);
        EXPECT_EQ(e.code, ladegemeldet) << name;
        EXPECT_EQ(fenster.meldungen, std::vector<std::string>{std::string("Error: ") + zugrosstext})
            << name;
        EXPECT_FALSE(e.dateida) << name;
        EXPECT_TRUE(fs::exists(o.pfad / "par.dat")) << name;
    }
}

TEST(LaderGeometrie, OverflowingScalesAreLeftOut)
{
    Programmordner o;
    const auto e = laden(o, vorlage("ueberlauf.dxf"));
    EXPECT_EQ(e.code, 0);
    ASSERT_EQ(e.saetze.size(), 1u);
    gleich(e.saetze[0], 1, {5, 5, 6, 5});
}

TEST(LaderGeometrie, InvisibleEntitiesAreErasedAlsoInsideBlocks)
{
    Programmordner o;
    const auto e = laden(o, vorlage("sichtbarkeit.dxf"));
    ASSERT_EQ(e.saetze.size(), 2u);
    gleich(e.saetze[0], 1, {0, 0, 1, 0});
    gleich(e.saetze[1], 1, {0, 5, 1, 5});
}

TEST(LaderGeometrie, ExtrusionDownwardsMirrorsIntoTheDrawingPlane)
{
    Programmordner o;
    const auto e = laden(o, vorlage("extrusion.dxf"));
    ASSERT_EQ(e.saetze.size(), 4u);
    gleich(e.saetze[0], 2, {-5, 0, 1, 90, 180}, 0);
    gleich(e.saetze[1], 2, {-3, 4, 2, 0, 180}, 0);
    gleich(e.saetze[2], 2, {-3, 4, 2, 180, 360}, 0);
    gleich(e.saetze[3], 2, {-2, 0, 1, 180, 0}, 0);  // seen from above it runs below the axis
}

TEST(LaderGeometrie, EllipsesAndSplinesBecomeShortLines)
{
    Programmordner o;
    const auto e = laden(o, vorlage("kurven.dxf"));
    ASSERT_TRUE(e.mitende);
    // Order: the ellipse's lines, the circular ellipse as an arc, the spline's lines.
    std::size_t i = 0;
    for (; i < e.saetze.size() && e.saetze[i].art == 1; ++i)
        for (int p = 0; p < 4; p += 2)
            EXPECT_NEAR(std::pow(e.saetze[i].w[p] / 10, 2) + std::pow(e.saetze[i].w[p + 1] / 5, 2),
                        1, 1e-12);
    EXPECT_EQ(i, 100u);  // twice the curve quality 50 per turn
    ASSERT_LT(i, e.saetze.size());
    gleich(e.saetze[i], 2, {0, 0, 3, 90, 180}, 1e-12);
    const std::vector<Satz> spline(e.saetze.begin() + static_cast<long>(i) + 1, e.saetze.end());
    ASSERT_GE(spline.size(), 8u);
    // Clamped: from the first to the last control point, one chain.
    gleich(spline.front(), 1, {0, 0, spline.front().w[2], spline.front().w[3]});
    EXPECT_NEAR(spline.back().w[2], 30, 1e-12);
    EXPECT_NEAR(spline.back().w[3], 0, 1e-12);
    for (std::size_t k = 1; k < spline.size(); ++k) {
        EXPECT_EQ(spline[k].w[0], spline[k - 1].w[2]);
        EXPECT_EQ(spline[k].w[1], spline[k - 1].w[3]);
    }
    // The curve passes through its point at parameter 1/2, (15, 0).
    bool getroffen = false;
    for (const Satz& s : spline)
        if (s.w[0] <= 15 && s.w[2] >= 15) {
            const double t = (15 - s.w[0]) / (s.w[2] - s.w[0]);
            getroffen = std::fabs(s.w[1] + t * (s.w[3] - s.w[1])) < 1e-3;
        }
    EXPECT_TRUE(getroffen);
}

TEST(LaderGeometrie, NonAsciiPathAndLayerName)
{
    Programmordner o;
    const auto e = laden(o, vorlage("Zeichnungen äöü/kontur ä.dxf"));
    EXPECT_EQ(e.code, 0);
    ASSERT_EQ(e.saetze.size(), 1u);
    gleich(e.saetze[0], 1, {0, 0, 2, 0});
}

}  // namespace
