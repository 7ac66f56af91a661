// The three routines against literal copies of the versions before their
// quick rejections (vorher.h): the same output bits for every input, on
// inputs chosen where a shortcut could differ (ends near the tolerance from
// the other element, arc ends near a common point, stars, shared ends, every
// order of magnitude, values that are not finite).
#include "aufruf.h"
#include "vorher.h"

#include <cfloat>
#include <sstream>
#include <random>
#include <vector>

namespace tosvartest {
namespace {

// Both routines on q and on its mirror images, bit for bit; false on the
// first difference.
bool gleich(const std::array<double, 8>& q)
{
    for (int spiegel = 0; spiegel < 4; ++spiegel) {
        std::array<double, 8> a = q;
        if (spiegel & 1)  // the segments swapped
            std::rotate(a.begin(), a.begin() + 4, a.end());
        if (spiegel & 2)  // x and y swapped
            for (int i = 0; i < 8; i += 2)
                std::swap(a[i], a[i + 1]);
        double xs = stale, ys = stale, xv, yv;
        std::int16_t f = 7, fv;
        auto e = a;
        lschnittpunktn(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6], &e[7], &xs, &ys, &f);
        vorher::lschnittpunktn(a, xv, yv, fv);
        if (f != fv || std::memcmp(&xs, &xv, sizeof xs) != 0 ||
            std::memcmp(&ys, &yv, sizeof ys) != 0) {
            ADD_FAILURE() << std::hexfloat << "segments (" << a[0] << ", " << a[1] << ")-(" << a[2]
                          << ", " << a[3] << ") and (" << a[4] << ", " << a[5] << ")-(" << a[6]
                          << ", " << a[7] << "): found " << f << " at (" << xs << ", " << ys
                          << "), before " << fv << " at (" << xv << ", " << yv << ")";
            return false;
        }
    }
    return true;
}

bool gleicheslot(double x, double y, std::int16_t f, double xv, double yv, std::int16_t fv)
{
    return f == fv && std::memcmp(&x, &xv, sizeof x) == 0 && std::memcmp(&y, &yv, sizeof y) == 0;
}

template <std::size_t N>
std::string werte(const std::array<double, N>& a)
{
    std::ostringstream o;
    o << std::hexfloat;
    for (double v : a)
        o << v << " ";
    return o.str();
}

// Arcs k[0..4] and k[5..9], both orders; false on the first difference.
bool gleich(const std::array<double, 10>& k)
{
    for (bool tausch : {false, true}) {
        std::array<double, 10> a = k;
        if (tausch)
            std::rotate(a.begin(), a.begin() + 5, a.end());
        auto e = a;
        double xa = stale, ya = stale, xb = stale, yb = stale;
        std::int16_t fa = 7, fb = 7;
        kschnittpunkt(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6], &e[7], &e[8], &e[9], &xa,
                      &ya, &fa, &xb, &yb, &fb);
        const vorher::Zwei v = vorher::kschnittpunkt(a);
        if (!gleicheslot(xa, ya, fa, v.xa, v.ya, v.fa) || !gleicheslot(xb, yb, fb, v.xb, v.yb, v.fb)) {
            ADD_FAILURE() << "arcs " << werte(a) << ": " << fa << " " << fb << ", before " << v.fa
                          << " " << v.fb;
            return false;
        }
    }
    return true;
}

// Segment e[0..3] and arc e[4..8], the segment both ways round.
bool gleich(const std::array<double, 9>& q)
{
    for (bool umkehr : {false, true}) {
        std::array<double, 9> a = q;
        if (umkehr) {
            std::swap(a[0], a[2]);
            std::swap(a[1], a[3]);
        }
        auto e = a;
        double xa = stale, ya = stale, xb = stale, yb = stale;
        std::int16_t fa = 7, fb = 7;
        klschnittpunktneu(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6], &e[7], &e[8], &xa, &ya,
                          &fa, &xb, &yb, &fb);
        const vorher::Zwei v = vorher::klschnittpunktneu(a);
        if (!gleicheslot(xa, ya, fa, v.xa, v.ya, v.fa) || !gleicheslot(xb, yb, fb, v.xb, v.yb, v.fb)) {
            ADD_FAILURE() << "segment and arc " << werte(a) << ": " << fa << " " << fb
                          << ", before " << v.fa << " " << v.fb;
            return false;
        }
    }
    return true;
}

class WieBisher : public testing::Test {
protected:
    std::mt19937_64 zahl{20261217};
    double gleichverteilt(double a, double b) { return std::uniform_real_distribution<double>(a, b)(zahl); }
    int ganz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(zahl); }

    // n cases from `fall`; stops at the first difference.
    template <class F>
    void pruefe(int n, F&& fall)
    {
        for (int k = 0; k < n; ++k)
            if (!gleich(fall()))
                return;
    }

    // An angle from the given one by a tiny offset, a multiple of the full
    // turn away or both: where an arc end meets a common point.
    double nahe(double w)
    {
        static constexpr double versatz[] = {0,     1e-16, -1e-16, 1e-15, -1e-15, 1e-14, -1e-14,
                                             1e-13, -1e-13, 1e-12, -1e-12, 1e-10, -1e-10, 1e-8,
                                             -1e-8, 1e-6,  -1e-6};
        static constexpr double runden[] = {0, 0, 0, 1, -1, 2, 1000, -1000, 1e6};
        return w + versatz[ganz(0, int(std::size(versatz)) - 1)] +
               6.283185307179586 * runden[ganz(0, int(std::size(runden)) - 1)];
    }
    // An arc of the circle (cx, cy, r) with one end at or near angle w.
    std::array<double, 5> bogenmitende(double cx, double cy, double r, double w)
    {
        const double andere = gleichverteilt(-7, 7);
        if (ganz(0, 1))
            return {cx, cy, r, nahe(w), andere};
        return {cx, cy, r, andere, nahe(w)};
    }
};

// Points on a small grid: shared ends, touches, collinear overlaps,
// zero-length segments.
TEST_F(WieBisher, Gitterpunkte)
{
    pruefe(200000, [&] {
        std::array<double, 8> q;
        for (double& v : q)
            v = ganz(-3, 3) * 0.5 * (ganz(0, 1) ? 1 : -1);  // -0 among them
        return q;
    });
}

// Segments through one point at random angles, some ending in it, as in a
// drawing of many lines through one point; anywhere from tiny to huge.
TEST_F(WieBisher, Sterne)
{
    pruefe(200000, [&] {
        const double s = std::ldexp(1.0, ganz(-60, 60));
        const double mx = gleichverteilt(-1, 1) * s * (ganz(0, 3) == 0 ? 0 : 1);
        const double my = gleichverteilt(-1, 1) * s;
        std::array<double, 8> q;
        for (int k = 0; k < 2; ++k) {
            const double w = gleichverteilt(0, 6.283185307179586);
            const double l1 = ganz(0, 4) == 0 ? 0 : gleichverteilt(0.1, 1) * s;
            const double l2 = gleichverteilt(0.1, 1) * s;
            q[4 * k] = mx - l1 * std::cos(w);
            q[4 * k + 1] = my - l1 * std::sin(w);
            q[4 * k + 2] = mx + l2 * std::cos(w);
            q[4 * k + 3] = my + l2 * std::sin(w);
        }
        return q;
    });
}

// An end of B at a multiple of the tolerance from A's line, beside A or
// beyond its ends, where the quick rejection's margin of twice the
// tolerance could decide otherwise than the distance itself.
TEST_F(WieBisher, EndenNaheDerToleranz)
{
    const double faktoren[] = {0, 0.25, 0.5, 0.9, 0.99, 1, 1.01, 1.1, 1.5, 1.9, 1.99,
                               2, 2.01, 2.1, 2.5, 3, 4, 10};
    pruefe(300000, [&] {
        const double s = std::ldexp(1.0, ganz(-40, 40));
        std::array<double, 8> q{};
        for (int i = 0; i < 4; ++i)
            q[i] = gleichverteilt(-1, 1) * s;
        if (ganz(0, 3) == 0)
            q[2 + ganz(0, 1)] = q[ganz(0, 1)];  // A axis-parallel
        const double dx = q[2] - q[0], dy = q[3] - q[1], l = std::hypot(dx, dy);
        const double tol = 1e-10 * s;
        const double t = ganz(0, 4) == 0 ? gleichverteilt(-0.01, 1.01) : gleichverteilt(0, 1);
        const double f = faktoren[ganz(0, int(std::size(faktoren)) - 1)] * (ganz(0, 1) ? 1 : -1);
        const double bx = q[0] + t * dx - f * tol * dy / l, by = q[1] + t * dy + f * tol * dx / l;
        const double w = gleichverteilt(0, 6.283185307179586), lb = gleichverteilt(0, 1) * s;
        q[4] = bx;
        q[5] = by;
        q[6] = bx + lb * std::cos(w);
        q[7] = by + lb * std::sin(w);
        if (ganz(0, 1))
            std::swap(q[4], q[6]), std::swap(q[5], q[7]);
        return q;
    });
}

// Coordinates of any magnitude, segments tiny beside their coordinates,
// subnormal and extreme values, and values that are not finite.
TEST_F(WieBisher, JedeGroessenordnung)
{
    const double besondere[] = {0.0, -0.0, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, 4.9e-320, DBL_MAX,
                                -DBL_MAX, 1e300, -1e200, INFINITY, -INFINITY, NAN};
    pruefe(300000, [&] {
        std::array<double, 8> q;
        const int e = ganz(-1074, 1023);
        const double s = std::ldexp(1.0, e);
        const double klein = std::ldexp(1.0, std::max(-1074, e - ganz(0, 80)));
        const double x0 = gleichverteilt(-1, 1) * s, y0 = gleichverteilt(-1, 1) * s;
        for (int i = 0; i < 8; i += 2) {
            const bool nah = ganz(0, 1) == 0;
            q[i] = nah ? x0 + gleichverteilt(-1, 1) * klein : gleichverteilt(-1, 1) * s;
            q[i + 1] = nah ? y0 + gleichverteilt(-1, 1) * klein : gleichverteilt(-1, 1) * s;
        }
        if (ganz(0, 9) == 0)
            q[ganz(0, 7)] = besondere[ganz(0, int(std::size(besondere)) - 1)];
        return q;
    });
}

// Two circles and their common points; each arc ends at or near one of
// them, or spans it, or misses it, now and then a multiple of the full turn
// off; of any size, touching or crossing.
TEST_F(WieBisher, BogenendenAmSchnittpunkt)
{
    pruefe(200000, [&] {
        const double s = std::ldexp(1.0, ganz(-30, 30));
        const double r1 = gleichverteilt(0.1, 1) * s, r2 = gleichverteilt(0.1, 1) * s;
        const double w = gleichverteilt(0, 6.283185307179586);
        // Centre distance from just inside to just outside touching.
        const double d = ganz(0, 4) == 0 ? (r1 + r2) * (1 + gleichverteilt(-1e-9, 1e-9))
                                         : gleichverteilt(std::fabs(r1 - r2), r1 + r2);
        const double cx1 = gleichverteilt(-1, 1) * s, cy1 = gleichverteilt(-1, 1) * s;
        const double cx2 = cx1 + d * std::cos(w), cy2 = cy1 + d * std::sin(w);
        // The common points' angles from each centre (law of cosines).
        const double f = (d * d + r1 * r1 - r2 * r2) / (2 * d * r1);
        const double g = (d * d + r2 * r2 - r1 * r1) / (2 * d * r2);
        const double al = std::acos(std::clamp(f, -1.0, 1.0)), be = std::acos(std::clamp(g, -1.0, 1.0));
        const double seite = ganz(0, 1) ? 1 : -1;
        const double w1 = w + seite * al, w2 = w + 3.141592653589793 - seite * be;
        const auto b1 = bogenmitende(cx1, cy1, r1, w1), b2 = bogenmitende(cx2, cy2, r2, w2);
        return std::array<double, 10>{b1[0], b1[1], b1[2], b1[3], b1[4],
                                      b2[0], b2[1], b2[2], b2[3], b2[4]};
    });
}

// A segment through or near a circle, the arc ending at or near the points
// where they meet; tangents and segments ending on the circle among them.
TEST_F(WieBisher, BogenendenAmStreckenpunkt)
{
    pruefe(200000, [&] {
        const double s = std::ldexp(1.0, ganz(-30, 30));
        const double r = gleichverteilt(0.1, 1) * s, cx = gleichverteilt(-1, 1) * s,
                     cy = gleichverteilt(-1, 1) * s;
        const double w = gleichverteilt(0, 6.283185307179586);
        // The segment's foot: inside the circle, or on it (a tangent).
        const double h = ganz(0, 4) == 0 ? r * (1 + gleichverteilt(-1e-10, 1e-10)) : gleichverteilt(0, r);
        const double fx = cx + h * std::cos(w), fy = cy + h * std::sin(w);
        const double halb = std::sqrt(std::max(0.0, r * r - h * h));
        const double l1 = ganz(0, 3) == 0 ? halb : gleichverteilt(0, 2) * r;
        const double l2 = gleichverteilt(0, 2) * r;
        const double ux = -std::sin(w), uy = std::cos(w);
        const double wb = w + (ganz(0, 1) ? 1 : -1) * std::atan2(halb, h);
        const auto b = bogenmitende(cx, cy, r, wb);
        return std::array<double, 9>{fx - l1 * ux, fy - l1 * uy, fx + l2 * ux, fy + l2 * uy,
                                     b[0],         b[1],         b[2],         b[3],
                                     b[4]};
    });
}

// Arcs through one point (the benchmark's star), and arcs of any magnitude
// and angles, with values that are not finite now and then.
TEST_F(WieBisher, BogensterneUndJedeGroessenordnung)
{
    pruefe(100000, [&] {
        const double g1 = gleichverteilt(0, 360), g2 = gleichverteilt(0, 360), l1 = 50 + ganz(0, 6),
                     l2 = 50 + ganz(0, 6);
        auto stern = [&](double g, double l) {
            const double rad = g * 0.017453292519943295, mitte = g + 180 > 360 ? g - 180 : g + 180;
            const double a1 = mitte - 30 < 0 ? mitte + 330 : mitte - 30;
            const double a2 = mitte + 30 > 360 ? mitte - 330 : mitte + 30;
            return std::array<double, 5>{l * std::cos(rad), l * std::sin(rad), l,
                                         a1 * 0.017453292519943295, a2 * 0.017453292519943295};
        };
        const auto b1 = stern(g1, l1), b2 = stern(g2, l2);
        return std::array<double, 10>{b1[0], b1[1], b1[2], b1[3], b1[4],
                                      b2[0], b2[1], b2[2], b2[3], b2[4]};
    });
    const double besondere[] = {0.0, -0.0, DBL_MIN, 4.9e-320, DBL_MAX, 1e300, -1e200, INFINITY, NAN};
    pruefe(100000, [&] {
        const double s = std::ldexp(1.0, ganz(-1000, 1000));
        std::array<double, 10> k;
        for (int i = 0; i < 10; i += 5) {
            k[i] = gleichverteilt(-1, 1) * s;
            k[i + 1] = gleichverteilt(-1, 1) * s;
            k[i + 2] = gleichverteilt(0, 1.5) * s;
            k[i + 3] = gleichverteilt(-1, 1) * std::ldexp(1.0, ganz(0, 60));
            k[i + 4] = gleichverteilt(-7, 7);
        }
        if (ganz(0, 9) == 0)
            k[ganz(0, 9)] = besondere[ganz(0, int(std::size(besondere)) - 1)];
        return k;
    });
}

}  // namespace
}  // namespace tosvartest
