// Arc and arc: A right of the line from centre 1 to centre 2, B left of it,
// each flagged when on both counter-clockwise spans.
#include "aufruf.h"

#include <string>

namespace tosvartest {
namespace {

// One arc-pair case. The expected points follow the rule that A lies right of the line from centre
// 1 to centre 2, and B left of it. For example, with centres (0, 0) and (1, 1), A is (1, 0).
struct Fall {
    std::string name;
    std::array<double, 10> k;  // cx1, cy1, r1, s1, e1, cx2, cy2, r2, s2, e2
    Einer a, b;                // expected; a point is checked only when flagged
    bool exakt = false;
};

const double w75 = std::sqrt(0.75);
const double voll = 2 * pi;

const Fall faelle[] = {
    {"two crossings", {0, 0, 1, 0, voll, 1, 1, 1, 0, voll}, {true, {1, 0}}, {true, {0, 1}}},
    {"centres on a horizontal", {0, 0, 1, 0, voll, 1, 0, 1, 0, voll}, {true, {0.5, -w75}},
     {true, {0.5, w75}}, true},
    {"centres on a vertical", {0, 0, 1, 0, voll, 0, 1, 1, 0, voll}, {true, {w75, 0.5}},
     {true, {-w75, 0.5}}, true},
    {"touching from outside", {0, 0, 1, 0, voll, 2, 0, 1, 0, voll}, {true, {1, 0}},
     {true, {1, 0}}, true},
    {"touching from outside, vertical", {0, 0, 1, 0, voll, 0, 3, 2, 0, voll}, {true, {0, 1}},
     {true, {0, 1}}, true},
    {"touching from inside", {0, 0, 2, 0, voll, 1, 0, 1, 0, voll}, {true, {2, 0}},
     {true, {2, 0}}, true},
    {"touching from inside, small first", {1, 0, 1, 0, voll, 0, 0, 2, 0, voll}, {true, {2, 0}},
     {true, {2, 0}}, true},
    {"touching circles, arcs elsewhere", {0, 0, 1, pi / 2, pi, 2, 0, 1, 0, voll}, kein, kein},
    {"ends meet where the circles touch", {0, 0, 1, 0, pi / 2, 2, 0, 1, pi / 2, pi},
     {true, {1, 0}}, {true, {1, 0}}, true},
    {"concentric", {0, 0, 1, 0, voll, 0, 0, 2, 0, voll}, kein, kein},
    {"equal circles", {3, 4, 1, 0, voll, 3, 4, 1, 0, pi}, kein, kein},
    {"apart", {0, 0, 1, 0, voll, 3, 0, 1, 0, voll}, kein, kein},
    {"apart by 1e-6", {0, 0, 1, 0, voll, 2 + 1e-6, 0, 1, 0, voll}, kein, kein},
    {"one inside the other", {0, 0, 5, 0, voll, 1, 0, 1, 0, voll}, kein, kein},
    {"upper half", {0, 0, 1, 0, pi, 1, 0, 1, 0, voll}, kein, {true, {0.5, w75}}, true},
    {"spans passing 0 and not", {0, 0, 1, 1.5 * pi, pi / 2, 1, 0, 1, 0, pi}, kein,
     {true, {0.5, w75}}, true},
    {"both spans passing 0", {0, 0, 1, 1.5 * pi, pi / 2, 0, 1, 1, 1.8 * pi, 0.2 * pi},
     {true, {w75, 0.5}}, kein, true},
    {"start equals end: the point", {0, 0, 1, pi / 3, pi / 3, 1, 0, 1, 0, voll}, kein,
     {true, {0.5, w75}}},
    {"start equals end: elsewhere", {0, 0, 1, pi, pi, 1, 1, 1, 0, voll}, kein, kein},
    {"2 pi to 0: the point at 0", {0, 0, 1, voll, 0, 1, 1, 1, 0, voll}, {true, {1, 0}}, kein},
    {"rounded centres", {0.3, 0.1, 2.7, 0, voll, 2.9, 1.7, 1.9, 0, voll}, {true, {}}, {true, {}}},
    {"far from the origin", {1e6, 1e6, 1, 0, voll, 1e6 + 1, 1e6, 1, 0, voll},
     {true, {1e6 + 0.5, 1e6 - w75}}, {true, {1e6 + 0.5, 1e6 + w75}}},
    {"radius 0", {0, 0, 0, 0, voll, 0, 0, 1, 0, voll}, kein, kein},
    {"negative radius", {0, 0, 1, 0, voll, 1, 0, -1, 0, voll}, kein, kein},
    {"not a number", {0, 0, 1, 0, voll, 1, 0, 1, 0, nichts}, kein, kein},
};

class Boegen : public testing::TestWithParam<Fall> {};

TEST_P(Boegen, PointsInBothOrders)
{
    const Fall& f = GetParam();
    const auto& k = f.k;
    // The tolerance scales with the largest centre coordinate or radius. The far case gives nah ≈
    // 1e-12 · (1 + 1e6 + 1) ≈ 1e-6.
    const double nah = 1e-12 * (1 + std::max({std::fabs(k[0]), std::fabs(k[1]), k[2],
                                              std::fabs(k[5]), std::fabs(k[6]), k[7]}));
    const Zweier z = boegen(k);
    for (auto [ist, soll] : {std::pair{z.a, f.a}, std::pair{z.b, f.b}}) {
        ASSERT_EQ(ist.ja, soll.ja);
        if (!ist.ja)
            continue;
        // Every flagged point must sit on both circles, even in the case whose expected
        // coordinates are left empty.
        EXPECT_NEAR(abstand(ist.p, {k[0], k[1]}), k[2], nah);
        EXPECT_NEAR(abstand(ist.p, {k[5], k[6]}), k[7], nah);
        // The rounded-centres case gives no expected coordinates (its Einer points are zero), so
        // only the two circle checks apply to it.
        if (f.name == "rounded centres")
            continue;
        gleicherpunkt(ist.p, soll.p, f.exakt, nah);
    }
    // The other order sees the line of centres reversed: A and B exchange.
    const Zweier g = boegen({k[5], k[6], k[7], k[8], k[9], k[0], k[1], k[2], k[3], k[4]});
    for (auto [ist, soll] : {std::pair{g.a, z.b}, std::pair{g.b, z.a}}) {
        ASSERT_EQ(ist.ja, soll.ja);
        EXPECT_NEAR(ist.p.x, soll.p.x, nah);
        EXPECT_NEAR(ist.p.y, soll.p.y, nah);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Boegen, testing::ValuesIn(faelle),
                         [](const auto& info) { return fallname(info.param.name); });

}  // namespace
}  // namespace tosvartest
