// The segment routine against a literal copy of the version before its quick
// rejections: the same output bits for every input, on inputs chosen where
// a shortcut could differ (ends near the tolerance from the other segment,
// stars, shared ends, every order of magnitude, values that are not finite).
#include "aufruf.h"

#include <cfloat>
#include <functional>
#include <random>
#include <vector>

namespace tosvartest {
namespace {

// The routine as it was, word for word.
namespace vorher {

struct P {
    double x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double f, P a) { return {f * a.x, f * a.y}; }
double skalar(P a, P b) { return a.x * b.x + a.y * b.y; }
double kreuz(P a, P b) { return a.x * b.y - a.y * b.x; }
double abstand(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool endlich(P p) { return std::isfinite(p.x) && std::isfinite(p.y); }

template <class... W>
bool alleendlich(W... werte)
{
    return (std::isfinite(werte) && ...);
}

template <class... W>
double toleranz(W... werte)
{
    double groesste = 0;
    ((groesste = std::max(groesste, std::fabs(werte))), ...);
    return 1e-10 * groesste;
}

bool getrennt(double u1, double u2, double v1, double v2, double tol)
{
    return std::max(u1, u2) + tol < std::min(v1, v2) || std::min(u1, u2) - tol > std::max(v1, v2);
}

double abstandzurstrecke(P p, P a, P b)
{
    const P d = b - a;
    const double l2 = skalar(d, d);
    if (l2 == 0)
        return abstand(p, a);
    const double t = skalar(p - a, d) / l2;
    if (t <= 0)
        return abstand(p, a);
    if (t >= 1)
        return abstand(p, b);
    return std::fabs(kreuz(d, p - a)) / std::sqrt(l2);
}

P inbeidekaesten(P p, P a1, P a2, P b1, P b2)
{
    auto ziehe = [](double w, double u1, double u2, double v1, double v2) {
        const double unten = std::max(std::min(u1, u2), std::min(v1, v2));
        const double oben = std::min(std::max(u1, u2), std::max(v1, v2));
        return unten <= oben ? std::clamp(w, unten, oben) : w;
    };
    return {ziehe(p.x, a1.x, a2.x, b1.x, b2.x), ziehe(p.y, a1.y, a2.y, b1.y, b2.y)};
}

bool gemeinsamerpunkt(const P& a1, const P& a2, const P& b1, const P& b2, P& s)
{
    if (!alleendlich(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y))
        return false;
    const double tol = toleranz(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
    if (getrennt(a1.x, a2.x, b1.x, b2.x, tol) || getrennt(a1.y, a2.y, b1.y, b2.y, tol))
        return false;
    const struct {
        P p, von, bis;
    } enden[] = {{a1, b1, b2}, {a2, b1, b2}, {b1, a1, a2}, {b2, a1, a2}};
    for (const auto& e : enden)
        if (!getrennt(e.p.x, e.p.x, e.von.x, e.bis.x, tol) &&
            !getrennt(e.p.y, e.p.y, e.von.y, e.bis.y, tol) &&
            abstandzurstrecke(e.p, e.von, e.bis) <= tol) {
            s = inbeidekaesten(e.p, a1, a2, b1, b2);
            return true;
        }
    const double o1 = kreuz(a2 - a1, b1 - a1), o2 = kreuz(a2 - a1, b2 - a1);
    const double o3 = kreuz(b2 - b1, a1 - b1), o4 = kreuz(b2 - b1, a2 - b1);
    const bool atrennt = (o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0);
    const bool btrennt = (o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0);
    if (!atrennt || !btrennt)
        return false;
    const double t = o3 / (o3 - o4);
    s = inbeidekaesten(a1 + t * (a2 - a1), a1, a2, b1, b2);
    return endlich(s);
}

void lschnittpunktn(const std::array<double, 8>& q, double& xs, double& ys, std::int16_t& found)
{
    P s{0, 0};
    const bool ja = gemeinsamerpunkt({q[0], q[1]}, {q[2], q[3]}, {q[4], q[5]}, {q[6], q[7]}, s);
    xs = ja ? s.x : 0;
    ys = ja ? s.y : 0;
    found = ja ? 1 : 0;
}

}  // namespace vorher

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

class WieBisher : public testing::Test {
protected:
    std::mt19937_64 zahl{20261217};
    double gleichverteilt(double a, double b) { return std::uniform_real_distribution<double>(a, b)(zahl); }
    int ganz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(zahl); }

    // n cases from `fall`; stops at the first difference.
    void pruefe(int n, const std::function<std::array<double, 8>()>& fall)
    {
        for (int k = 0; k < n; ++k)
            if (!gleich(fall()))
                return;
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

}  // namespace
}  // namespace tosvartest
