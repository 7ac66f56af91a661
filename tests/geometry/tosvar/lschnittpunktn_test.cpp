// Segment and segment: found exactly when the segments share a point, in
// every orientation of the pair.
#include "aufruf.h"

#include <limits>
#include <optional>
#include <string>

namespace tosvartest {
namespace {

// One segment pair. gefunden says whether the segments share any point at all. punkt, when set, is
// the single point expected.
struct Fall {
    std::string name;
    std::array<double, 8> ab;
    bool gefunden;
    std::optional<Punkt> punkt;  // the one common point, when there is only one
    bool exakt = false;          // the point comes back bit for bit
};

// Returns the point at fraction t of the way from a to b. With t = 0.3 this gives p03, the rounded
// value that the routine must return bit for bit.
Punkt auf(Punkt a, Punkt b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

const Punkt p03 = auf({0.1, 0.2}, {7.3, 9.1}, 0.3);  // rounded onto a slanted segment

// The overlap cases leave punkt empty. Any shared point passes for them, as long as it lies on
// both segments.
const Fall faelle[] = {
    {"X crossing", {0, 0, 10, 10, 0, 10, 10, 0}, true, Punkt{5, 5}},
    {"horizontal and vertical", {0, 0, 10, 0, 5, -5, 5, 5}, true, Punkt{5, 0}, true},
    {"horizontal and vertical, thirds", {0.1, 1.0 / 3, 7.7, 1.0 / 3, 2.0 / 3, -5, 2.0 / 3, 5},
     true, Punkt{2.0 / 3, 1.0 / 3}, true},
    {"crossing 0.004 from an end", {0, 0, 10, 0, 9.996, -1, 9.996, 1}, true, Punkt{9.996, 0}, true},
    {"lines cross outside the segments", {0, 0, 1, 1, 3, 0, 2, 1}, false, {}},
    {"T: end on the middle", {0, 0, 10, 0, 4, 0, 4, 8}, true, Punkt{4, 0}, true},
    {"T on a vertical", {3, -2, 3, 6, -4, 1.5, 3, 1.5}, true, Punkt{3, 1.5}, true},
    {"T on a slanted segment, rounded", {0.1, 0.2, 7.3, 9.1, p03.x, p03.y, p03.x + 1, p03.y - 1},
     true, p03, true},
    {"ends meet at a corner", {0, 0, 10, 0, 10, 0, 10, 10}, true, Punkt{10, 0}, true},
    {"ends meet in line", {0, 0, 5, 0, 5, 0, 9, 0}, true, Punkt{5, 0}, true},
    {"ends meet, slanted", {1, 2, 4, 7, 4, 7, 9, 1}, true, Punkt{4, 7}, true},
    {"overlap, horizontal", {0, 0, 10, 0, 5, 0, 20, 0}, true, {}},
    {"overlap, vertical", {3, 0, 3, 10, 3, 5, 3, 20}, true, {}},
    {"overlap, slanted", {0, 0, 4, 4, 2, 2, 6, 6}, true, {}},
    {"one inside the other", {0, 0, 10, 0, 2, 0, 3, 0}, true, {}},
    {"the same segment", {1, 1, 4, 3, 1, 1, 4, 3}, true, {}},
    {"in line, apart", {0, 0, 1, 0, 2, 0, 3, 0}, false, {}},
    {"in line, apart, slanted", {0, 0, 1, 1, 2, 2, 3, 3}, false, {}},
    {"parallel horizontals", {0, 0, 10, 0, 0, 1, 10, 1}, false, {}},
    {"parallel verticals", {0, 0, 0, 10, 1, 0, 1, 10}, false, {}},
    {"parallel slanted", {0, 0, 10, 5, 0, 1, 10, 6}, false, {}},
    {"end 1e-6 short of the other", {0, 0, 10, 0, 5, 1e-6, 5, 10}, false, {}},
    {"zero length on a segment", {4, 0, 4, 0, 0, 0, 10, 0}, true, Punkt{4, 0}, true},
    {"zero length off a segment", {4, 1, 4, 1, 0, 0, 10, 0}, false, {}},
    {"two equal points", {2, 3, 2, 3, 2, 3, 2, 3}, true, Punkt{2, 3}, true},
    {"two different points", {2, 3, 2, 3, 2, 4, 2, 4}, false, {}},
    {"far from the origin",
     {1e6, 1e6, 1e6 + 10, 1e6 + 10, 1e6, 1e6 + 10, 1e6 + 10, 1e6}, true, Punkt{1e6 + 5, 1e6 + 5}},
    {"tiny drawing, crossing", {0, 0, 1e-6, 0, 5e-7, -1e-6, 5e-7, 1e-6}, true, Punkt{5e-7, 0}, true},
    {"tiny drawing, gap of 1e-13", {0, 0, 1e-6, 0, 5e-7, 1e-13, 5e-7, 1e-6}, false, {}},
    {"not a number", {0, 0, 10, 0, std::numeric_limits<double>::quiet_NaN(), -5, 5, 5}, false, {}},
    {"infinite", {0, 0, 10, 0, 5, -std::numeric_limits<double>::infinity(), 5, 5}, false, {}},
};

class Strecken : public testing::TestWithParam<Fall> {};

TEST_P(Strecken, InEveryOrientation)
{
    const Fall& f = GetParam();
    const auto& q = f.ab;
    const Punkt a1{q[0], q[1]}, a2{q[2], q[3]}, b1{q[4], q[5]}, b2{q[6], q[7]};
    // The tolerance scales with the start coordinates of A and B. The far case gives nah ≈ 1e-12 ·
    // (1 + 1e6) ≈ 1e-6.
    const double nah = 1e-12 * (1 + std::max({std::fabs(a1.x), std::fabs(a1.y), std::fabs(b1.x),
                                              std::fabs(b1.y)}));
    // The loops run through eight orientations: swapping A and B, and reversing either segment,
    // must not change whether a point is found.
    for (bool tausch : {false, true})
        for (bool umkehra : {false, true})
            for (bool umkehrb : {false, true}) {
                SCOPED_TRACE(testing::Message() << "swapped " << tausch << ", A reversed "
                                                << umkehra << ", B reversed " << umkehrb);
                Punkt p1 = umkehra ? a2 : a1, p2 = umkehra ? a1 : a2;
                Punkt p3 = umkehrb ? b2 : b1, p4 = umkehrb ? b1 : b2;
                if (tausch) {
                    std::swap(p1, p3);
                    std::swap(p2, p4);
                }
                const Einer e = strecken({p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y});
                ASSERT_EQ(e.ja, f.gefunden);
                if (!e.ja)
                    continue;
                // Whatever the orientation, the point found must lie within nah of both of the
                // original segments.
                EXPECT_LE(abstandzurstrecke(e.p, a1, a2), nah);
                EXPECT_LE(abstandzurstrecke(e.p, b1, b2), nah);
                if (f.punkt)
                    gleicherpunkt(e.p, *f.punkt, f.exakt, nah);
            }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Strecken, testing::ValuesIn(faelle),
                         [](const auto& info) { return fallname(info.param.name); });

// Every pair of segments with end points on a 4 × 4 grid, against an exact
// integer test: the grid is dense in touches, overlaps and collinear pairs.
TEST(Strecken, AllPairsOnASmallGrid)
{
    using P = std::array<long, 2>;
    // Returns the exact sign of the cross product in long arithmetic: +1 for a left turn, -1 for a
    // right turn, 0 when the points are collinear.
    auto orient = [](P a, P b, P c) {
        const long o = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        return (o > 0) - (o < 0);
    };
    // Tests whether c lies inside the bounding box of a and b. Combined with orient == 0, this
    // means c lies on the segment.
    auto imkasten = [](P a, P b, P c) {
        return std::min(a[0], b[0]) <= c[0] && c[0] <= std::max(a[0], b[0]) &&
               std::min(a[1], b[1]) <= c[1] && c[1] <= std::max(a[1], b[1]);
    };
    // A proper crossing needs each segment's ends strictly on opposite sides of the other segment.
    // Otherwise, a shared point requires some end that is collinear with the other segment and
    // inside its box.
    auto schneiden = [&](P a1, P a2, P b1, P b2) {
        const int o1 = orient(a1, a2, b1), o2 = orient(a1, a2, b2);
        const int o3 = orient(b1, b2, a1), o4 = orient(b1, b2, a2);
        if (o1 * o2 < 0 && o3 * o4 < 0)
            return true;
        return (o1 == 0 && imkasten(a1, a2, b1)) || (o2 == 0 && imkasten(a1, a2, b2)) ||
               (o3 == 0 && imkasten(b1, b2, a1)) || (o4 == 0 && imkasten(b1, b2, a2));
    };
    int fehler = 0;
    // k runs through all 4^8 = 65536 choices of eight coordinates in 0..3. The loop stops after
    // five failures to keep the report short.
    for (int k = 0; k < 1 << 16 && fehler < 5; ++k) {
        std::array<long, 8> q;
        // Each coordinate takes two bits of k. For example, k = 9 gives q[0] = 1, q[1] = 2, and
        // all the others 0.
        for (int i = 0; i < 8; ++i)
            q[i] = (k >> (2 * i)) & 3;
        const P a1{q[0], q[1]}, a2{q[2], q[3]}, b1{q[4], q[5]}, b2{q[6], q[7]};
        const Einer e = strecken({double(q[0]), double(q[1]), double(q[2]), double(q[3]),
                                  double(q[4]), double(q[5]), double(q[6]), double(q[7])});
        const bool soll = schneiden(a1, a2, b1, b2);
        // A found point must also lie on both segments within 1e-14, which is a tight bound
        // because grid coordinates are at most 3.
        const bool auf = e.ja && abstandzurstrecke(e.p, {double(q[0]), double(q[1])},
                                                   {double(q[2]), double(q[3])}) <= 1e-14 &&
                         abstandzurstrecke(e.p, {double(q[4]), double(q[5])},
                                           {double(q[6]), double(q[7])}) <= 1e-14;
        if (e.ja != soll || (e.ja && !auf)) {
            ++fehler;
            ADD_FAILURE() << "(" << q[0] << "," << q[1] << ")-(" << q[2] << "," << q[3] << ") and ("
                          << q[4] << "," << q[5] << ")-(" << q[6] << "," << q[7]
                          << "): found " << e.ja << ", expected " << soll;
        }
    }
}

// Overlaps report an end point that lies on the other segment, the first in
// the order A start, A end, B start, B end: a point the caller already knows.
TEST(Strecken, OverlapReportsTheFirstEndOnTheOther)
{
    // B runs backward from 20 to 5. A's start (0, 0) is not on B, but A's end (10, 0) is, so that
    // end comes back.
    const Einer e = strecken({0, 0, 10, 0, 20, 0, 5, 0});
    ASSERT_TRUE(e.ja);
    EXPECT_EQ(e.p.x, 10);
    EXPECT_EQ(e.p.y, 0);
}

}  // namespace
}  // namespace tosvartest
