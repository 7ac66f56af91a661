// Segment and arc: points in order along the segment, flags for the segment
// and the arc's counter-clockwise span, both slots written on every call.
#include "aufruf.h"

#include <string>

namespace tosvartest {
namespace {

// One segment-and-arc case: the inputs in the routine's argument order, the expected A and B, and
// whether flagged points must match bit for bit or only within the scaled tolerance.
struct Fall {
    std::string name;
    std::array<double, 9> e;  // x1, y1, x2, y2, cx, cy, r, a1, a2
    Einer a, b;               // expected; a point is checked only when flagged
    bool exakt = false;
};

// For a unit circle cut at 0.5 from its centre, the half-chord is √0.75. For example, the line x =
// 0.5 meets the circle at y = ±w75.
const double w75 = std::sqrt(0.75);
const double voll = 2 * pi;
const double grad360 = 360 * 0.0174532925199433;  // a full circle from the tables
const double kurz360 = 360 * 0.01745329251994;     // the same, 1.4e-12 short of 2π
const Punkt t06{std::cos(0.6), std::sin(0.6)};     // a tangent contact, rounded
const Punkt e12{std::cos(1.2), std::sin(1.2)};     // an arc end, rounded
const Punkt r05{std::cos(0.5), std::sin(0.5)};
const Punkt n05{(1 + 1e-12) * r05.x, (1 + 1e-12) * r05.y};  // just outside the circle

// A is the first crossing met when going along the segment from (x1, y1), and B is the second.
// kein marks a slot that must stay unflagged, and a tangent reports its contact point in both
// slots.
const Fall faelle[] = {
    {"horizontal through a circle", {-2, 0, 2, 0, 0, 0, 1, 0, voll}, {true, {-1, 0}},
     {true, {1, 0}}, true},
    {"the same, reversed", {2, 0, -2, 0, 0, 0, 1, 0, voll}, {true, {1, 0}}, {true, {-1, 0}}, true},
    {"vertical through a circle", {0.5, -2, 0.5, 2, 0, 0, 1, 0, voll}, {true, {0.5, -w75}},
     {true, {0.5, w75}}},
    {"full circle from degrees", {-2, 0, 2, 0, 0, 0, 1, 0, grad360}, {true, {-1, 0}},
     {true, {1, 0}}, true},
    {"just below angle 0 of a full circle", {-2, -1e-9, 2, -1e-9, 0, 0, 1, 0, grad360},
     {true, {-1, -1e-9}}, {true, {1, -1e-9}}},
    {"in the gap of a full circle from degrees", {-2, -1e-13, 2, -1e-13, 0, 0, 1, 0, kurz360},
     {true, {-1, -1e-13}}, {true, {1, -1e-13}}},
    {"upper half, line above the centre", {-2, 0.5, 2, 0.5, 0, 0, 1, 0, pi}, {true, {-w75, 0.5}},
     {true, {w75, 0.5}}},
    {"upper half, line below the centre", {-2, -0.5, 2, -0.5, 0, 0, 1, 0, pi}, kein, kein},
    {"left half", {-2, 0, 2, 0, 0, 0, 1, pi / 2, 1.5 * pi}, {true, {-1, 0}}, kein, true},
    {"right half, passing 0", {-2, 0, 2, 0, 0, 0, 1, 1.5 * pi, pi / 2}, kein, {true, {1, 0}}, true},
    {"quarter passing 0", {0.9, -2, 0.9, 2, 0, 0, 1, 1.75 * pi, 0.25 * pi},
     {true, {0.9, -std::sqrt(0.19)}}, {true, {0.9, std::sqrt(0.19)}}},
    {"quarter passing 0, missed", {-0.9, -2, -0.9, 2, 0, 0, 1, 1.75 * pi, 0.25 * pi}, kein, kein},
    {"negative start", {-2, 0, 2, 0, 0, 0, 1, -pi / 2, pi / 2}, kein, {true, {1, 0}}, true},
    {"angles beyond one turn", {-2, 0, 2, 0, 0, 0, 1, voll + pi / 2, voll + pi}, {true, {-1, 0}},
     kein, true},
    {"point at the arc's start", {-2, 0, 2, 0, 0, 0, 1, 0, pi / 2}, kein, {true, {1, 0}}, true},
    {"point at the arc's end", {-2, 0, 2, 0, 0, 0, 1, pi / 2, pi}, {true, {-1, 0}}, kein, true},
    {"radial probe through a rounded arc end", {0, 0, 2 * e12.x, 2 * e12.y, 0, 0, 1, 0.3, 1.2},
     kein, {true, e12}},
    {"segment starts inside", {0, 0, 2, 0, 0, 0, 1, 0, voll}, kein, {true, {1, 0}}, true},
    {"segment stops 1e-12 short of the circle", {3 * r05.x, 3 * r05.y, n05.x, n05.y, 0, 0, 1, 0, pi},
     {true, n05}, kein, true},
    {"segment wholly inside", {-0.5, 0, 0.5, 0, 0, 0, 1, 0, voll}, kein, kein},
    {"segment ends on the circle", {3, 0, 1, 0, 0, 0, 1, 0, voll}, {true, {1, 0}}, kein, true},
    {"tangent", {-2, 1, 2, 1, 0, 0, 1, 0, voll}, {true, {0, 1}}, {true, {0, 1}}, true},
    {"tangent, vertical", {-1, 5, -1, -5, 0, 0, 1, 0, voll}, {true, {-1, 0}}, {true, {-1, 0}}, true},
    {"tangent off the span", {-2, 1, 2, 1, 0, 0, 1, pi, voll}, kein, kein},
    {"tangent, rounded",
     {t06.x + 2 * t06.y, t06.y - 2 * t06.x, t06.x - 2 * t06.y, t06.y + 2 * t06.x, 0, 0, 1, 0, voll},
     {true, t06}, {true, t06}},
    {"line misses", {-2, 2, 2, 2, 0, 0, 1, 0, voll}, kein, kein},
    {"line misses by 1e-6", {-2, 1 + 1e-6, 2, 1 + 1e-6, 0, 0, 1, 0, voll}, kein, kein},
    {"start equals end: the point only", {0, 0, 0, 2, 0, 0, 1, pi / 2, pi / 2}, kein,
     {true, {0, 1}}},
    {"start equals end: elsewhere", {-2, 0.5, 2, 0.5, 0, 0, 1, pi / 2, pi / 2}, kein, kein},
    {"2 pi to 0: the point at 0", {-2, 0, 2, 0, 0, 0, 1, voll, 0}, kein, {true, {1, 0}}, true},
    {"zero-length segment on the arc", {0, 1, 0, 1, 0, 0, 1, 0, pi}, {true, {0, 1}}, kein, true},
    {"zero-length segment off the arc", {0, 1, 0, 1, 0, 0, 1, pi, voll}, kein, kein},
    {"far from the origin", {1e5 - 20, 1e5, 1e5 + 20, 1e5, 1e5, 1e5, 10, 0, voll},
     {true, {1e5 - 10, 1e5}}, {true, {1e5 + 10, 1e5}}, true},
    {"radius 0", {-2, 0, 2, 0, 0, 0, 0, 0, voll}, kein, kein},
    {"negative radius", {-2, 0, 2, 0, 0, 0, -1, 0, voll}, kein, kein},
    {"not a number", {-2, 0, 2, 0, 0, 0, 1, nichts, voll}, kein, kein},
};

class StreckeBogen : public testing::TestWithParam<Fall> {};

TEST_P(StreckeBogen, Points)
{
    const Fall& f = GetParam();
    const Zweier z = streckebogen(f.e);
    // The tolerance grows with the arc's centre and radius. For the far case (centre 1e5, r 10),
    // nah = 1e-12 · (1 + 1e5 + 1e5 + 10) ≈ 2e-7.
    const double nah = 1e-12 * (1 + std::fabs(f.e[4]) + std::fabs(f.e[5]) + f.e[6]);
    for (auto [ist, soll] : {std::pair{z.a, f.a}, std::pair{z.b, f.b}}) {
        // Flags must agree before any point is compared. An unflagged slot is skipped here,
        // because streckebogen has already checked that its coordinates are zero.
        ASSERT_EQ(ist.ja, soll.ja);
        if (!ist.ja)
            continue;
        gleicherpunkt(ist.p, soll.p, f.exakt, nah);
    }
}

// Each case becomes its own named test, with every character of its description that is not a
// letter or digit turned into an underscore.
INSTANTIATE_TEST_SUITE_P(Faelle, StreckeBogen, testing::ValuesIn(faelle),
                         [](const auto& info) { return fallname(info.param.name); });

// The tolerance band's probes: a radial probe across an arc finds the arc's
// own sample point, for samples spread over a span that passes 0.
TEST(StreckeBogen, RadialProbesFindTheirSamplePoint)
{
    // The span runs from 5.9 through angle 0 up to 0.4. spanne = 2π − 5.9 + 0.4 ≈ 0.78 rad, so the
    // samples cross angle 0.
    const double cx = 12.5, cy = -3.25, r = 7.75, a1 = 5.9, a2 = 0.4, d = 0.05;
    const double spanne = 2 * pi - a1 + a2;
    // There are 101 samples, and i = 0 and i = 100 land on the two ends of the arc.
    for (int i = 0; i <= 100; ++i) {
        const double t = a1 + spanne * i / 100;
        const Punkt p{cx + r * std::cos(t), cy + r * std::sin(t)};
        // The probe runs from the centre to d + 1 beyond the circle. The line's first crossing
        // lies behind the probe's start, so only B, the far crossing, can be flagged.
        const Zweier z = streckebogen({cx, cy, cx + (r + d + 1) * std::cos(t),
                                       cy + (r + d + 1) * std::sin(t), cx, cy, r, a1, a2});
        EXPECT_FALSE(z.a.ja) << i;
        ASSERT_TRUE(z.b.ja) << i;
        EXPECT_LT(abstand(z.b.p, p), 1e-12) << i;
    }
}

}  // namespace
}  // namespace tosvartest
