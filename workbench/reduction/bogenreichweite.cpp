// The reach of an arc from a start vertex, and the radius bound of one
// stretch.
//
// An accepted stretch a ... b has a circle (C, r) with minradius <= r <=
// maxradius that passes within 1.5e-4 of P[a] (end test) and within t of
// every vertex a ... b (radial tests), all of them inside a sweep of at most
// 1.57 plus the angle slack. The concentric circle through P[a] has curvature
// k = 1 / |C P[a]|, and with n the direction from P[a] to C a vertex p
// (relative to P[a], |p| > t') lies within t' of it exactly when
//   k (|p|^2 - t'^2) / 2  lies in  [p.n - t', p.n + t'],
// t' being t plus the end slack and a rounding margin; on circles of radius
// below t' the lower bound falls away. The directions n are
// cut into cells; per cell the bounds of p.n give one interval of k per
// vertex, and a cell whose intervals no longer meet holds no circle. When no
// cell is left, or a vertex lies farther from P[a] than the widest sweep
// reaches on the largest circle still possible, no stretch up to that vertex
// or beyond can be an arc.
//
// Below the reach, long stretches of a nearly straight run are refused in
// blocks: P[a], P[m] and P[b] lie close to one line, and a circle near three
// such points is wider than maxradius, or than the radius on which their
// chord spans the fit's smallest sweep, once they are far enough apart.
#include "workbench/reduction/bogenreichweite.h"

#include "workbench/model/vorgaben.h"
#include "workbench/reduction/konstanten.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double endspiel = 2e-4;    // the end test's 1e-4 per coordinate, as a distance
constexpr double marge = 1e-9;       // relative margin over both sides' rounding
constexpr double halbsehne = 0.7072; // sin of half the widest sweep with slack, rounded up
constexpr double groesstradius = 1e15;  // beyond it the margins say nothing
constexpr std::int32_t dicht = 24;   // vertices taken one by one before thinning out
constexpr std::size_t hoechstzellen = 256;
constexpr int startzellen = 16;
constexpr double fernab = 64 * endspiel;  // vertices whose direction from P[a] counts
constexpr std::int32_t suchweite = 64;    // vertices searched for such a one

bool endlich(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

// The smallest circumradius of a triangle whose corners each move by up to d,
// from lower bounds of its sides and upper bounds of its area and half
// perimeter: the sides shrink by at most 2d, the area grows by at most d
// times the half perimeter and a little.
double kleinsterradius(double s1, double s2, double s3, double flaeche, double halbumfang,
                       double d)
{
    const double zaehler =
        std::max(0.0, s1 - 2 * d) * std::max(0.0, s2 - 2 * d) * std::max(0.0, s3 - 2 * d);
    return zaehler / (4 * (flaeche + d * halbumfang + 3 * d * d));
}

// The circle's radius is at least `radius` but at most maxradius, and, for
// the circle of a stretch whose ends lie between sehnelo and sehnehi apart
// (each within d of its arc's end, so not both at one end), at most the
// radius on which that chord spans the smallest sweep.
bool zuweitfuer(double radius, double d, double sehnelo = 0, double sehnehi = 0)
{
    static const double halbsinus = std::sin((kleinstersweep - 1e-9) / 2);
    double groesst = maxradius;
    if (sehnelo > 4 * d)
        groesst = std::min(groesst, (sehnehi + 2 * d) / (2 * halbsinus));
    return radius > groesst * (1 + marge) + d;
}

std::int32_t mitte(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(std::nearbyint(a + (b - a) * 0.5));
}

}  // namespace

std::int32_t Bogenreichweite::bestimme(Punktspalte& xs, Punktspalte& ys, std::int32_t a,
                                       std::int32_t n, double t)
{
    if (!(minradius <= maxradius) || !(maxradius > 0))
        return a + 1;  // no radius is admissible
    if (!(t >= 0) || !std::isfinite(t) || maxradius > groesstradius)
        return n;
    const double ax = xs[a], ay = ys[a];
    if (!endlich(ax, ay))
        return a + 1;  // the radial test of P[a] fails on every circle
    const double skala = 1 + std::max(std::fabs(ax), std::fabs(ay)) + maxradius;
    const double kmin = 1 / (maxradius + endspiel + marge * skala);
    const double innen = minradius - endspiel - marge * skala;
    const double kmax = innen > 0 ? 1 / innen : std::numeric_limits<double>::infinity();

    zellen_.clear();
    const double breite = 2 * 3.141592653589793 / startzellen;
    for (int j = 0; j < startzellen; ++j) {
        const double psi0 = j * breite, psi1 = j + 1 == startzellen ? 0 : psi0 + breite;
        zellen_.push_back({psi0, psi0 + breite, std::cos(psi0), std::sin(psi0), std::cos(psi1),
                           std::sin(psi1), kmin, kmax});
    }
    // No vertex of an arc lies farther from P[a] than the widest sweep
    // reaches on the largest circle still possible (curvature kklein).
    double grenze = 0;
    auto reichtbis = [&](double kklein) {
        grenze = (2 * halbsehne * (1 / kklein + endspiel) * (1 + marge) + t + endspiel +
                  marge * skala) /
                 (1 - marge);
    };
    reichtbis(kmin);
    // Above this curvature (radius below every vertex's tk) the circles need
    // only stay near enough, not far enough, from the vertices.
    double kgrenz = std::numeric_limits<double>::infinity();
    double zuletztx = 0, zuletzty = 0;
    auto moeglich = [](double lo, double hi) {
        return !(lo > hi + marge * (std::fabs(lo) + std::fabs(hi)));
    };

    // Each vertex taken narrows what is possible; leaving some out only
    // weakens the bound, so beyond the first few they thin out.
    for (std::int32_t k = a + 1; k <= n; k = k - a < dicht ? k + 1 : k + 1 + (k - a) / 8) {
        const double px = xs[k] - ax, py = ys[k] - ay;
        if (!endlich(px, py))
            return k - 1;  // its radial test fails on every circle
        const double rho = std::sqrt(px * px + py * py);
        if (rho > grenze)
            return k - 1;
        const double tk = t + endspiel + marge * (skala + rho);
        if (rho <= tk * (1 + 1e-3))
            continue;  // within tk of P[a], so of every circle through it
        // A vertex close to the last one taken adds little: left out.
        if (std::fabs(px - zuletztx) + std::fabs(py - zuletzty) < tk / 2)
            continue;
        zuletztx = px;
        zuletzty = py;
        // A vertex's lower bound holds only on circles of radius tk or more.
        kgrenz = std::min(kgrenz, 1 / tk);

        const double nenner = rho * rho - tk * tk;
        neu_.clear();
        for (std::size_t z = 0; z < zellen_.size(); ++z) {
            // Cells far wider than the tolerance seen from p are halved first.
            stapel_.assign(1, zellen_[z]);
            while (!stapel_.empty()) {
                Zelle c = stapel_.back();
                stapel_.pop_back();
                if ((c.psi1 - c.psi0) * rho > 2 * tk &&
                    zellen_.size() - z + neu_.size() + stapel_.size() < hoechstzellen) {
                    const double pm = c.psi0 + (c.psi1 - c.psi0) / 2;
                    // The bisector of the two directions (less than a half turn apart).
                    const double sx = c.x0 + c.x1, sy = c.y0 + c.y1;
                    const double betrag = std::sqrt(sx * sx + sy * sy);
                    const double xm = sx / betrag, ym = sy / betrag;
                    stapel_.push_back({pm, c.psi1, xm, ym, c.x1, c.y1, c.lo, c.hi});
                    stapel_.push_back({c.psi0, pm, c.x0, c.y0, xm, ym, c.lo, c.hi});
                    continue;
                }
                // The vertex's bounds of p.n over the cell, its curvatures.
                const double d0 = px * c.x0 + py * c.y0, d1 = px * c.x1 + py * c.y1;
                double dmin = std::min(d0, d1), dmax = std::max(d0, d1);
                const double eps = marge * rho;
                const double links = c.x0 * py - c.y0 * px, rechts = px * c.y1 - py * c.x1;
                if (links >= -eps && rechts >= -eps)
                    dmax = rho;
                if (-links >= -eps && -rechts >= -eps)
                    dmin = -rho;
                c.lo = std::max(c.lo, 2 * (dmin - tk) / nenner);
                c.hi = std::min(c.hi, 2 * (dmax + tk) / nenner);
                if (moeglich(c.lo, std::min(c.hi, kgrenz)) ||
                    moeglich(std::max(kgrenz, kmin), c.hi))
                    neu_.push_back(c);
            }
        }
        zellen_.swap(neu_);
        if (zellen_.empty())
            return k - 1;
        double kklein = kmax;
        for (const Zelle& c : zellen_)
            kklein = std::min({kklein, c.lo, kgrenz});
        reichtbis(std::max(kklein, kmin));
    }

    return n;
}

bool Bogenreichweite::streifen(Punktspalte& xs, Punktspalte& ys, std::int32_t basis,
                               std::int32_t bis)
{
    if (basis != basis_) {
        basis_ = basis;
        ox_ = xs[basis];
        oy_ = ys[basis];
        richtung_ = false;
        gerechnet_ = gleichlauf_ = basis;
        laengs_.assign(1, 0.0);
        quer_.assign(1, 0.0);
        if (!endlich(ox_, oy_))
            return false;
    }
    // The line runs through the first vertex far enough from P[basis], among
    // the next few.
    for (std::int32_t k = basis + 1; !richtung_ && k <= std::min(bis, basis + suchweite); ++k) {
        const double px = xs[k] - ox_, py = ys[k] - oy_;
        const double rho = std::sqrt(px * px + py * py);
        if (!std::isfinite(rho))
            return false;
        if (rho >= fernab) {
            richtung_ = true;
            ux_ = px / rho;
            uy_ = py / rho;
        }
    }
    if (!richtung_)
        return false;
    for (std::int32_t k = gerechnet_ + 1; k <= bis && gleichlauf_ == gerechnet_; ++k) {
        const double px = xs[k] - ox_, py = ys[k] - oy_;
        if (!endlich(px, py))
            return false;
        const double laengs = ux_ * px + uy_ * py;
        if (laengs < laengs_.back())
            break;
        laengs_.push_back(laengs);
        quer_.push_back(std::max(quer_.back(), std::fabs(ux_ * py - uy_ * px)));
        gerechnet_ = gleichlauf_ = k;
    }
    return bis <= gleichlauf_;
}

bool Bogenreichweite::streifenbis(Punktspalte& xs, Punktspalte& ys, std::int32_t a,
                                  std::int32_t hi)
{
    // A strip from an earlier start vertex serves while it holds; else one
    // from a itself.
    auto schmal = [&] { return quer_[std::size_t(hi - basis_)] <= endspiel; };
    if (basis_ >= 0 && basis_ <= a && streifen(xs, ys, basis_, hi) && schmal())
        return true;
    return basis_ != a && streifen(xs, ys, a, hi) && schmal();
}

std::int32_t Bogenreichweite::gerade(Punktspalte& xs, Punktspalte& ys, std::int32_t a,
                                     std::int32_t n, double t)
{
    // Along a strip, every circle within reach of P[a], of a vertex near the
    // middle and of a far vertex P[k] is wider than maxradius once k is far
    // enough: no stretch reaching k is an arc.
    if (!(t >= 0) || !std::isfinite(t) || !(maxradius <= groesstradius))
        return -1;
    for (std::int32_t schritt = 16;; schritt *= 2) {
        const std::int32_t k = std::min(n, a + schritt);
        if (k - a < 2 || !streifenbis(xs, ys, a, k))
            return -1;
        const auto anfang = laengs_.begin() + (a - basis_), ende = laengs_.begin() + (k - basis_);
        const double mittig = *anfang + (*ende - *anfang) / 2;
        const auto m = std::int32_t(std::lower_bound(anfang, ende, mittig) - laengs_.begin()) +
                       basis_;
        if (m > a && m < k && zuweitueber(a, m, m, k, k, t + endspiel, false))
            return k - 1;
        if (k == n)
            return n;  // the strip holds to the run's end
    }
}

bool Bogenreichweite::zuweit(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t lo,
                             std::int32_t hi)
{
    if (!(maxradius <= groesstradius) || lo < a + 2 || !streifenbis(xs, ys, a, hi))
        return false;
    return zuweitueber(a, mitte(a, lo), mitte(a, hi), lo, hi, endspiel, true);
}

bool Bogenreichweite::zuweitueber(std::int32_t a, std::int32_t mlo, std::int32_t mhi,
                                  std::int32_t lo, std::int32_t hi, double naehe,
                                  bool enden) const
{
    // Along the line the vertices keep their order, so each side of the
    // triangle P[a], P[m], P[b] is at least the difference of the positions
    // of its ends and at most that plus twice the strip's half width; all
    // three lie within that half width, so the area is at most the half
    // width times the positions' span.
    const auto l = [this](std::int32_t k) { return laengs_[std::size_t(k - basis_)]; };
    const double breite = quer_[std::size_t(hi - basis_)] * (1 + marge);
    const double spanne = l(hi) - l(a);
    const double skala = 1 + std::max(std::fabs(ox_), std::fabs(oy_)) + l(hi) + breite + maxradius;
    const double d = naehe + marge * skala;
    const double luft = marge * skala;  // the positions' own rounding
    const double radius =
        kleinsterradius(l(mlo) - l(a) - luft, l(lo) - l(mhi) - luft, l(lo) - l(a) - luft,
                        (breite + luft) * (spanne + luft), spanne + 3 * (breite + luft), d);
    if (!enden)
        return zuweitfuer(radius, d);
    return zuweitfuer(radius, d, l(lo) - l(a) - luft, spanne + 2 * (breite + luft));
}

bool radiusmoeglich(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t m,
                    std::int32_t b)
{
    // The circle passes within d of the three vertices; the triangle of its
    // nearest points is bounded by kleinsterradius.
    const double x1 = xs[a], y1 = ys[a], x2 = xs[m], y2 = ys[m], x3 = xs[b], y3 = ys[b];
    const double skala = 1 + std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2),
                                       std::fabs(y2), std::fabs(x3), std::fabs(y3)}) +
                         maxradius;
    const double d = endspiel + marge * skala;
    auto laenge = [](double dx, double dy) { return std::sqrt(dx * dx + dy * dy); };
    const double s1 = laenge(x2 - x1, y2 - y1), s2 = laenge(x3 - x2, y3 - y2),
                 s3 = laenge(x3 - x1, y3 - y1);
    const double flaeche = std::fabs((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / 2;
    return !zuweitfuer(kleinsterradius(s1, s2, s3, flaeche, (s1 + s2 + s3) / 2, d), d, s3, s3);
}
