// Junctions that are tangent already come back as they were, with the flag
// that says "done"; the kink of a tangent junction is 0.
#include "pruefstand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using namespace pruefstand;

constexpr double pi = 3.141592653589793;

// Compares the raw bytes with memcmp, not with ==, so any changed bit pattern counts as a change:
// 0.0 against -0.0, or one NaN against another.
template <std::size_t N>
void unveraendert(const std::array<double, N>& vorher, const std::array<double, N>& nachher)
{
    EXPECT_EQ(0, std::memcmp(vorher.data(), nachher.data(), sizeof(double) * N))
        << "the geometry was changed";
}

// The arc leaves the junction at direction w; the line continues it
// backwards, each end kind, at a few places, radii and sweeps. The line's
// junction end is the arc's end point as computed, or up to 0.00009 off.
TEST(Tangential, LineAndArcComeBackAsTheyWere)
{
    // The directions cover all four quadrants, from 0 up to 6.2, just under a full turn, so both
    // wrap-around sides of the angle range are met.
    const double w[] = {0, 0.7, pi / 2, 3.9, 6.2};
    const double r[] = {1, 37.5, 500};
    const double versatz[] = {0, 0.00009};
    for (int art = 1; art <= 4; ++art)
        for (double richtung : w)
            for (double radius : r)
                for (double v : versatz) {
                    SCOPED_TRACE(testing::Message() << "kind " << art << " w " << richtung
                                                    << " r " << radius << " off " << v);
                    // art packs two choices: 1 and 2 join at the arc's start, 3 and 4 at its end;
                    // 2 and 4 put the junction at the line's end point, 1 and 3 at its start. For
                    // example, art 3 gives amanfang false and linienende false.
                    const bool amanfang = art <= 2, linienende = art == 2 || art == 4;
                    // The last argument shrinks as the radius grows: 2 for r = 1, 0.04 for r = 50
                    // and 0.004 for r = 500.
                    const Bogen b = bogenan(3, -4, richtung, amanfang, radius, 2 / radius);
                    double jx, jy;
                    (amanfang ? anfang : ende)(b, jx, jy);
                    // Only x is shifted, by at most 0.00009, which stays below the 0.0001 offset
                    // that getkl2 turns down in its own cases.
                    jx += v;
                    // The far end lies 20 units back along -w, so the line points along w into the
                    // junction. With w = 0 it is (jx - 20, jy).
                    const double ox = jx - 20 * std::cos(richtung);
                    const double oy = jy - 20 * std::sin(richtung);
                    const Linie l = linienende ? Linie{ox, oy, jx, jy} : Linie{jx, jy, ox, oy};
                    std::array<double, 9> g = {b.cx, b.cy, b.r, b.a1, b.a2, l.x1, l.y1, l.x2, l.y2};
                    const auto vorher = g;

                    // The flag and kink start at values unlike the expected results, so a routine
                    // that never writes them fails the checks below.
                    std::int16_t flag = 0;
                    double kink = 9;
                    getkl2(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &flag,
                           &kink);
                    unveraendert(vorher, g);
                    EXPECT_EQ(flag, 1);
                    EXPECT_LE(kink, 1e-12);

                    // kliner must overwrite this start value with 0 and leave all nine values as
                    // they were.
                    std::int16_t bad = 7;
                    kliner(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &bad);
                    EXPECT_EQ(bad, 0);
                    unveraendert(vorher, g);

                    // No fillet turns by nothing.
                    double fcx = 1, fcy = 2, rf = 0.5, fa1 = 3, fa2 = 4;
                    // The fillet values are arbitrary markers. With no turn, klrund reports bad =
                    // 1 and must leave both the corner and these five values untouched.
                    klrund(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &fcx,
                           &fcy, &rf, &fa1, &fa2, &bad);
                    EXPECT_EQ(bad, 1);
                    unveraendert(vorher, g);
                    unveraendert(std::array<double, 5>{1, 2, 0.5, 3, 4},
                                 std::array<double, 5>{fcx, fcy, rf, fa1, fa2});
                }
}

TEST(Tangential, ArcPairsComeBackAsTheyWereFromEveryRoutine)
{
    for (int betrag = 1; betrag <= 4; ++betrag)
        for (double richtung : {0.0, 1.3, pi, 5.9})
            for (bool gegenlaeufig : {false, true}) {
                SCOPED_TRACE(testing::Message() << "code " << betrag << " w " << richtung
                                                << (gegenlaeufig ? " bent apart" : ""));
                // betrag says which ends meet. Code 1 joins a's end to b's start, 2 joins a's
                // start to b's end, 3 joins both starts and 4 joins both ends. Arc a leaves the
                // junction opposite to b, along richtung + pi.
                const bool aanf = betrag == 2 || betrag == 3, banf = betrag == 1 || betrag == 3;
                const Bogen a = bogenan(-2, 7, richtung + pi, aanf, gegenlaeufig ? 40 : 3, 0.6);
                const Bogen b = bogenan(-2, 7, richtung, banf, 12, gegenlaeufig ? 0.01 : 1.1);
                std::array<double, 10> g = {a.cx, a.cy, a.r, a.a1, a.a2,
                                            b.cx, b.cy, b.r, b.a1, b.a2};
                const auto vorher = g;
                std::int16_t typ = 0;
                double kink = 0;
                gettyp2(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9], &typ,
                        &kink);
                // Only the magnitude of typ is fixed by the setup; its sign is left to gettyp2.
                ASSERT_EQ(std::abs(typ), betrag);
                for (Runde* routine : {runde2b, runde1b, runde3bc, runde3b, runde4bc, runde4b}) {
                    // For codes 1 and 2 the routines in charge are runde2b and runde1b, for 3 they
                    // are runde3bc and runde3b, and for 4 runde4bc and runde4b. Those two give err
                    // 0 and the other four give err 1.
                    const bool zustaendig =
                        routine == (betrag <= 2 ? runde2b : betrag == 3 ? runde3bc : runde4bc) ||
                        routine == (betrag <= 2 ? runde1b : betrag == 3 ? runde3b : runde4b);
                    // err starts at a value no routine is expected to return. t is a copy, so each
                    // routine must hand typ back unchanged.
                    std::int16_t err = 5, t = typ;
                    routine(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9],
                            &err, &t);
                    EXPECT_EQ(err, zustaendig ? 0 : 1);
                    EXPECT_EQ(t, typ);
                    unveraendert(vorher, g);
                }
            }
}

}  // namespace
