// Random segments and arcs against a reference in long double: every point
// the routines flag is a point of both elements, and none is missed. Cases
// within 1e-6 of a segment end, an arc end or a tangent are left out, where
// either answer would be right.
#include "aufruf.h"

#include <random>

namespace tosvartest {
namespace {

using L = long double;
constexpr L rand_ = 1e-6L;

struct Referenz {
    bool ja = false, zweifelhaft = false;
    Punkt p{0, 0};
};

// Whether angle v lies on the arc from a1 counter-clockwise to a2 (sweep
// below a full turn), and whether it lies too near an end to tell.
void spanne(L v, L a1, L a2, bool& drin, bool& knapp)
{
    const L zwei = 2 * std::numbers::pi_v<L>;
    auto red = [&](L w) { return std::fmod(std::fmod(w, zwei) + zwei, zwei); };
    const L s = red(a2 - a1), d = red(v - a1);
    drin = d <= s;
    knapp = std::fabs(d - s) < rand_ || d < rand_ || zwei - d < rand_;
}

// Both slots as the reference has them.
void wiereferenz(const Zweier& z, const Referenz (&ref)[2])
{
    for (auto [ist, soll] : {std::pair{z.a, ref[0]}, std::pair{z.b, ref[1]}}) {
        ASSERT_EQ(ist.ja, soll.ja);
        if (ist.ja) {
            ASSERT_LT(abstand(ist.p, soll.p), 1e-9);
        }
    }
}

TEST(Zufall, SegmentAndArc)
{
    std::mt19937_64 zahl(4711);
    std::uniform_real_distribution<double> ort(-10, 10), rad(0.5, 8), winkel(0, 2 * pi);
    int geprueft = 0;
    for (int n = 0; n < 4000; ++n) {
        const std::array<double, 9> e{ort(zahl), ort(zahl), ort(zahl), ort(zahl), ort(zahl),
                                      ort(zahl), rad(zahl), winkel(zahl), winkel(zahl)};
        // |p1 + t·d - c|² = r², t in [0, 1] on the segment.
        const L dx = L(e[2]) - e[0], dy = L(e[3]) - e[1], wx = L(e[0]) - e[4], wy = L(e[1]) - e[5];
        const L qa = dx * dx + dy * dy, qb = 2 * (dx * wx + dy * wy),
                qc = wx * wx + wy * wy - L(e[6]) * e[6];
        const L disc = qb * qb - 4 * qa * qc;
        if (std::fabs(disc) < rand_ * qa)
            continue;  // tangent, or nearly
        Referenz ref[2];
        if (disc > 0)
            for (int i = 0; i < 2; ++i) {
                const L t = (-qb + (i == 0 ? -1 : 1) * std::sqrt(disc)) / (2 * qa);
                const L x = e[0] + t * dx, y = e[1] + t * dy;
                bool drin, knapp;
                spanne(std::atan2(y - e[5], x - e[4]), e[7], e[8], drin, knapp);
                ref[i].ja = t >= 0 && t <= 1 && drin;
                ref[i].zweifelhaft = knapp || std::fabs(t) * std::sqrt(qa) < rand_ ||
                                     std::fabs(t - 1) * std::sqrt(qa) < rand_;
                ref[i].p = {double(x), double(y)};
            }
        if (ref[0].zweifelhaft || ref[1].zweifelhaft)
            continue;
        ++geprueft;
        ASSERT_NO_FATAL_FAILURE(wiereferenz(streckebogen(e), ref)) << n;
    }
    EXPECT_GT(geprueft, 3000);
}

TEST(Zufall, ArcAndArc)
{
    std::mt19937_64 zahl(815);
    std::uniform_real_distribution<double> ort(-10, 10), rad(0.5, 8), winkel(0, 2 * pi);
    int geprueft = 0;
    for (int n = 0; n < 4000; ++n) {
        const std::array<double, 10> k{ort(zahl), ort(zahl), rad(zahl), winkel(zahl), winkel(zahl),
                                       ort(zahl), ort(zahl), rad(zahl), winkel(zahl), winkel(zahl)};
        const L dx = L(k[5]) - k[0], dy = L(k[6]) - k[1], d = std::sqrt(dx * dx + dy * dy);
        const L r1 = k[2], r2 = k[7];
        if (std::fabs(d - (r1 + r2)) < rand_ || std::fabs(d - std::fabs(r1 - r2)) < rand_)
            continue;  // touching, or nearly
        Referenz ref[2];
        if (d < r1 + r2 && d > std::fabs(r1 - r2)) {
            const L f = (d * d + r1 * r1 - r2 * r2) / (2 * d), h = std::sqrt(r1 * r1 - f * f);
            const L mx = k[0] + f * dx / d, my = k[1] + f * dy / d;
            for (int i = 0; i < 2; ++i) {
                const L s = i == 0 ? 1 : -1;  // A right of centre 1 → centre 2
                const L x = mx + s * h * dy / d, y = my - s * h * dx / d;
                bool drin1, knapp1, drin2, knapp2;
                spanne(std::atan2(y - k[1], x - k[0]), k[3], k[4], drin1, knapp1);
                spanne(std::atan2(y - k[6], x - k[5]), k[8], k[9], drin2, knapp2);
                ref[i] = {drin1 && drin2, knapp1 || knapp2, {double(x), double(y)}};
            }
        }
        if (ref[0].zweifelhaft || ref[1].zweifelhaft)
            continue;
        ++geprueft;
        ASSERT_NO_FATAL_FAILURE(wiereferenz(boegen(k), ref)) << n;
    }
    EXPECT_GT(geprueft, 3000);
}

}  // namespace
}  // namespace tosvartest
