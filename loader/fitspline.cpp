// A spline given by fit points only (no control points): the cubic B-spline
// through them as CAD programs build it, by global interpolation with end
// derivatives, chord-length parameters and knots at the parameters.
#include "loader/cadinnen.h"

#include <cmath>

namespace cadschicht {

namespace {

Punkt richtungmal(Punkt v, double laenge)
{
    const double b = std::hypot(v.x, v.y);
    return b > 0 ? Punkt{v.x / b * laenge, v.y / b * laenge} : Punkt{};
}

// Tangent of the parabola through a, b, c at parameters 0, h1, h1 + h2
// (Bessel): at b when `mitte`, else at a.
Punkt bessel(Punkt a, Punkt b, Punkt c, double h1, double h2, bool mitte)
{
    const Punkt d1{(b.x - a.x) / h1, (b.y - a.y) / h1};
    const Punkt d2{(c.x - b.x) / h2, (c.y - b.y) / h2};
    if (mitte)
        return {(h2 * d1.x + h1 * d2.x) / (h1 + h2), (h2 * d1.y + h1 * d2.y) / (h1 + h2)};
    return {d1.x + (d1.x - d2.x) * h1 / (h1 + h2), d1.y + (d1.y - d2.y) * h1 / (h1 + h2)};
}

// The four cubic basis functions not zero in knot span s at u.
void basis(const std::vector<double>& t, std::size_t s, double u, double (&n)[4])
{
    double links[4], rechts[4];
    n[0] = 1;
    for (int j = 1; j <= 3; ++j) {
        links[j] = u - t[s + 1 - static_cast<std::size_t>(j)];
        rechts[j] = t[s + static_cast<std::size_t>(j)] - u;
        double rest = 0;
        for (int r = 0; r < j; ++r) {
            const double nenner = rechts[r + 1] + links[j - r];
            const double w = nenner != 0 ? n[r] / nenner : 0;
            n[r] = rest + rechts[r + 1] * w;
            rest = links[j - r] * w;
        }
        n[j] = rest;
    }
}

}  // namespace

bool fitinterpolieren(const Spline& ein, Spline& aus)
{
    std::vector<Punkt> q;
    for (const Punkt& p : ein.fitpunkte)
        if (q.empty() || p.x != q.back().x || p.y != q.back().y)
            q.push_back(p);
    if (ein.geschlossen && q.size() > 2 && (q.front().x != q.back().x || q.front().y != q.back().y))
        q.push_back(q.front());
    if (q.size() < 2)
        return false;
    const std::size_t n = q.size() - 1;
    std::vector<double> h(n + 1, 0), u(n + 1, 0);
    double l = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        h[k] = std::hypot(q[k].x - q[k - 1].x, q[k].y - q[k - 1].y);
        l += h[k];
    }
    if (!(l > 0) || !std::isfinite(l))
        return false;
    for (std::size_t k = 1; k < n; ++k)
        u[k] = u[k - 1] + h[k] / l;
    u[n] = 1;

    Punkt d0{q[1].x - q[0].x, q[1].y - q[0].y}, dn{q[n].x - q[n - 1].x, q[n].y - q[n - 1].y};
    const bool zu = q.front().x == q.back().x && q.front().y == q.back().y && n > 2;
    if (ein.mittangenten) {
        d0 = ein.anfangstangente;
        dn = ein.endtangente;
    } else if (zu) {
        d0 = dn = bessel(q[n - 1], q[0], q[1], h[n], h[1], true);
    } else if (n >= 2) {
        d0 = bessel(q[0], q[1], q[2], h[1], h[2], false);
        const Punkt e = bessel(q[n], q[n - 1], q[n - 2], h[n], h[n - 1], false);
        dn = {-e.x, -e.y};
    }
    // Derivatives over the parameter range 0 … 1: the chord length long.
    d0 = richtungmal(d0, l);
    dn = richtungmal(dn, l);

    std::vector<double> t(n + 7, 0);
    for (std::size_t k = 1; k < n; ++k)
        t[k + 3] = u[k];
    for (std::size_t i = n + 3; i < n + 7; ++i)
        t[i] = 1;

    std::vector<Punkt> p(n + 3);
    p[0] = q[0];
    p[1] = {q[0].x + t[4] / 3 * d0.x, q[0].y + t[4] / 3 * d0.y};
    p[n + 2] = q[n];
    p[n + 1] = {q[n].x - (1 - t[n + 2]) / 3 * dn.x, q[n].y - (1 - t[n + 2]) / 3 * dn.y};
    // At the inner parameter u[k] (a simple knot) only p[k], p[k+1], p[k+2]
    // count: a tridiagonal system for p[2] … p[n], solved by elimination.
    if (n >= 2) {
        const std::size_t m = n - 1;
        std::vector<double> a(m), b(m), c(m);
        std::vector<Punkt> r(m);
        for (std::size_t k = 1; k <= m; ++k) {
            double nb[4];
            basis(t, k + 3, u[k], nb);
            a[k - 1] = nb[0];
            b[k - 1] = nb[1];
            c[k - 1] = nb[2];
            r[k - 1] = q[k];
        }
        r[0].x -= a[0] * p[1].x;
        r[0].y -= a[0] * p[1].y;
        r[m - 1].x -= c[m - 1] * p[n + 1].x;
        r[m - 1].y -= c[m - 1] * p[n + 1].y;
        for (std::size_t i = 1; i < m; ++i) {
            if (b[i - 1] == 0)
                return false;
            const double f = a[i] / b[i - 1];
            b[i] -= f * c[i - 1];
            r[i].x -= f * r[i - 1].x;
            r[i].y -= f * r[i - 1].y;
        }
        if (b[m - 1] == 0)
            return false;
        for (std::size_t i = m; i-- > 0;) {
            const Punkt nach = i + 1 < m ? p[i + 3] : Punkt{};
            p[i + 2] = {(r[i].x - c[i] * nach.x) / b[i], (r[i].y - c[i] * nach.y) / b[i]};
        }
    }
    for (const Punkt& k : p)
        if (!std::isfinite(k.x) || !std::isfinite(k.y))
            return false;
    aus = Spline{};
    aus.grad = 3;
    aus.knoten = std::move(t);
    aus.kontrolle = std::move(p);
    return true;
}

}  // namespace cadschicht
