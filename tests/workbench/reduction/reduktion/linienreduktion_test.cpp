// Line merging: chords over runs of lines within T.
#include "tests/workbench/reduction/reduktionshilfe.h"
#include "tests/workbench/reduction/woertlich.h"
#include "workbench/model/drelkin.h"
#include "workbench/reduction/linienreduktion.h"
#include "workbench/reduction/tabellevoll.h"

namespace {

// Fixture over Reduktion: linien() reads the live line table back, and zusammen() merges one run
// of points through linienzusammen into the tables that SetUp emptied.
class Linienreduktion : public Reduktion {
protected:
    // The live lines as (x1, y1, x2, y2).
    static std::vector<std::vector<double>> linien()
    {
        // Rows of four let EXPECT_EQ compare the table against literal line lists, coordinate by
        // coordinate.
        std::vector<std::vector<double>> v;
        for (std::int32_t i = 0; i < anzlinien; ++i)
            v.push_back({linx1[i], liny1[i], linx2[i], liny2[i]});
        return v;
    }
    std::vector<std::vector<double>> zusammen(const std::vector<Punkt>& p)
    {
        // Point k becomes marker k, so the run spans markers 0 to p.size() - 1; marker entries
        // past that are left as they were.
        for (std::size_t k = 0; k < p.size(); ++k) {
            markx[k] = p[k].first;
            marky[k] = p[k].second;
        }
        // For three points the pass is handed first 0 and last 2, the whole run.
        std::int32_t first = 0, last = std::int32_t(p.size()) - 1;
        linienzusammen(testlauf(), first, last, markx, marky);
        // Reads the line table back after the pass, so chords follow any lines the test put there
        // first.
        return linien();
    }
};

using Linien = std::vector<std::vector<double>>;

TEST_F(Linienreduktion, KollinearerLaufWirdEineLinie)
{
    // Four lines along y = 0; with umgedreht the line for k = 1 is stored from (2,0) to (1,0), so
    // the chaining must reverse it before merging.
    polylinie({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {7, 0}}, true);
    // The arc is no part of the line run; the checks below show it survives the pass and heads the
    // rebuilt order list.
    neuerbogen(20, 20, 1, 0, 90, 5);
    linienreduktion(testlauf());
    // Every vertex lies on y = 0, so the whole run collapses to one chord from the first point to
    // the last.
    EXPECT_EQ(linien(), (Linien{{0, 0, 7, 0}}));
    ASSERT_EQ(anzboegen, 1);
    // Order list rebuilt: arcs first, all numbers 0.
    EXPECT_EQ(reihenfolge[0], bogencode);
    // The one line follows the arc as entry 0.
    EXPECT_EQ(reihenfolge[1], 0);
    EXPECT_EQ(lintag[0], 0);
    EXPECT_EQ(bogtag[0], 0);
}

TEST_F(Linienreduktion, GeschlossenerLaufBehaeltSeinenErstenPunkt)
{
    // A closed square of side 10 with a midpoint on each side: seven lines, of which only the four
    // corners must stay.
    polylinie({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}, {0, 5}, {0, 0}});
    linienreduktion(testlauf());
    const auto l = linien();
    ASSERT_EQ(l.size(), 4u);
    // A chain of chords from the run's first vertex back to it.
    EXPECT_EQ(l.front()[0], l.back()[2]);
    EXPECT_EQ(l.front()[1], l.back()[3]);
    // Each chord starts bit for bit where the one before ends, so the chain stays connected.
    for (std::size_t k = 1; k < l.size(); ++k) {
        EXPECT_EQ(l[k][0], l[k - 1][2]);
        EXPECT_EQ(l[k][1], l[k - 1][3]);
    }
}

TEST_F(Linienreduktion, PunktGenauImAbstandTWirdAngenommen)
{
    // The vertex's distance from the chord computed as the helper computes it.
    double x1 = 0, y1 = 0, x2 = 2, y2 = 0, px = 1, py = 0.25, w, v, d;
    drelkin::winkelx(x1, y1, x2, y2, w);
    drelkin::winkelx(x1, y1, px, py, v);
    abstand(x1, y1, px, py, d);
    // For the vertex (1, 0.25) over the chord from (0,0) to (2,0) this is nominally 0.25; taking
    // it from the same helpers keeps the comparison with T exact.
    const double q = std::fabs(d * std::sin(v - w));
    const std::vector<Punkt> p{{0, 0}, {1, 0.25}, {2, 0}};

    // T equal to the distance: the middle vertex is accepted and the three points become one
    // chord.
    optionen.t = q;
    EXPECT_EQ(zusammen(p), (Linien{{0, 0, 2, 0}}));
    // SetUp empties the tables and resets T to 0.2, so T is set again and the second call starts
    // clean.
    SetUp();
    // The largest double below q puts the vertex just outside T, so both original lines stay.
    optionen.t = std::nextafter(q, 0.0);
    EXPECT_EQ(zusammen(p), (Linien{{0, 0, 1, 0.25}, {1, 0.25, 2, 0}}));
}

TEST_F(Linienreduktion, FusspunktHinterDemEndeBeendetDieSehne)
{
    // A middle vertex 5e-7 beyond the chord's end in x still merges into one chord; at 1e-5
    // beyond, the chord ends at that vertex and a second line runs on to (2, 0.002).
    EXPECT_EQ(zusammen({{0, 0}, {2.0000005, 0.001}, {2, 0.002}}), (Linien{{0, 0, 2, 0.002}}));
    SetUp();
    EXPECT_EQ(zusammen({{0, 0}, {2.00001, 0.001}, {2, 0.002}}),
              (Linien{{0, 0, 2.00001, 0.001}, {2.00001, 0.001, 2, 0.002}}));
}

// The bend at (1,0) keeps two chords, and each chord the pass writes carries number 0.
TEST_F(Linienreduktion, SehnenTragenKonturnummerNull)
{
    zusammen({{0, 0}, {1, 0}, {2, 1}});
    ASSERT_EQ(anzlinien, 2);
    EXPECT_EQ(lintag[0], 0);
    EXPECT_EQ(lintag[1], 0);
}

TEST_F(Linienreduktion, VolleLinientabelleIstTabellevoll)
{
    // With the line table full the first chord cannot be added, and the pass throws Tabellevoll
    // instead.
    anzlinien = maxlinien;
    EXPECT_THROW(zusammen({{0, 0}, {1, 0}, {2, 0}}), Tabellevoll);
}

TEST_F(Linienreduktion, WieDasWoertlicheVerfahren)
{
    // 25 seeded drawings at three T values, T 0 included, each run once by the pass and once by
    // the literal procedure from identical state.
    for (std::uint32_t saat = 1; saat <= 25; ++saat) {
        for (double t : {0.2, 0.01, 0.0}) {
            SetUp();
            optionen.t = t;
            zufallszeichnung(saat);
            // SetUp leaves fake alone, so the yield counter is reset by hand before each pass.
            fake.yields = 0;
            linienreduktion(testlauf());
            const auto schnell = tabellenbild();
            const long yields = fake.yields;

            SetUp();
            optionen.t = t;
            zufallszeichnung(saat);
            fake.yields = 0;
            woertlich::linienreduktion(testlauf());
            EXPECT_EQ(schnell, tabellenbild()) << "saat " << saat << " T " << t;
            // Equal yield counts mean both passes give the stop flag the same number of chances.
            EXPECT_EQ(yields, fake.yields);
        }
    }
}

TEST_F(Linienreduktion, LangeLaeufeWieDasWoertlicheVerfahren)
{
    // At T 0.5 and 0.3 the zigzags' vertices lie exactly T off the chords
    // between their tips.
    for (const auto& [name, p] : langelaeufe(1500)) {
        // 0.5 is tried with the doubles just below and above it and 0.3 with the one just below,
        // since the zigzag vertices lie exactly that far off; 2.0 is the top of the T range.
        for (double t : {0.2, 0.01, 0.5, std::nextafter(0.5, 0.0), std::nextafter(0.5, 1.0), 0.3,
                         std::nextafter(0.3, 0.0), 2.0}) {
            SetUp();
            optionen.t = t;
            zusammen(p);
            const auto schnell = tabellenbild();  // bit for bit, a vertex may be no number
            SetUp();
            optionen.t = t;
            // Same loading as zusammen, but the literal linienzusammen merges the run.
            for (std::size_t k = 0; k < p.size(); ++k) {
                markx[k] = p[k].first;
                marky[k] = p[k].second;
            }
            std::int32_t first = 0, last = std::int32_t(p.size()) - 1;
            woertlich::linienzusammen(testlauf(), first, last, markx, marky);
            EXPECT_EQ(schnell, tabellenbild()) << name << " T " << t;
        }
    }
}

TEST_F(Linienreduktion, StoppAnJederStelleWieDasWoertlicheVerfahren)
{
    // Seed 7 with 40 contours gives one fixed drawing for every stop point.
    zufallszeichnung(7, 40);
    fake.yields = 0;
    linienreduktion(testlauf());
    const long alle = fake.yields;
    // With fewer yields there would be almost no stop points to compare.
    ASSERT_GT(alle, 2);
    // n runs through every yield of the full pass, so the stop is raised once at each of them in
    // turn.
    for (long n = 1; n <= alle; ++n) {
        // Rebuilds the drawing, arms the stop at yield n, runs the given pass and returns the
        // tables as they stand after the stop.
        auto lauf = [&](auto pass) {
            SetUp();
            zufallszeichnung(7, 40);
            fake.yields = 0;
            fake.beiyield = [&] {
                if (fake.yields == n)
                    stopflag = 1;
            };
            pass();
            // The hook captures n by reference, so it is cleared before the loop moves on.
            fake.beiyield = nullptr;
            return tabellenbild();
        };
        // Each lauf call rebuilds everything, so in whichever order the two arguments are
        // evaluated, both passes start from the same drawing.
        EXPECT_EQ(lauf([this] { linienreduktion(testlauf()); }), lauf([this] { woertlich::linienreduktion(testlauf()); }))
            << "stop at yield " << n;
    }
}

}  // namespace
