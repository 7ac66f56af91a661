// The greedy chord search of "Linien reduzieren".
//
// A chord P[i] -> P[i+k] holds when every vertex i ... i + k passes
// punktaufstrecke. Re-testing all of them for every k costs k^2 / 2 tests
// per chord; here the vertices between the ends are known to pass as long as
// the chord's direction lies in the cone that keeps each of them well inside
// the tolerance (seen from P[i], vertex j at distance rho allows directions
// within asin(T / rho) of its own, and less than a right angle so that its
// foot lies on the chord) and no vertex lies farther from P[i] than the
// chord's end. The margins stand far above the rounding of either side;
// whatever falls outside them, and every chord's two ends, is tested by
// punktaufstrecke itself, so every decision is that of the plain search.
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/linienreduktion.h"
#include "workbench/reduction/tabellevoll.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double marge = 4e-9;      // relative to the run's coordinates
constexpr double rechtwinkel = 1.5707963267948966 - 0.01;  // widest angle to a vertex
constexpr double pi = 3.141592653589793;

void sehne(Punktspalte& xs, Punktspalte& ys, std::int32_t von, std::int32_t bis)
{
    if (!neuelinie(xs[von], ys[von], xs[bis], ys[bis], 0))
        throw Tabellevoll(zuvielelinien);
}

bool haelt(Punktspalte& xs, Punktspalte& ys, std::int32_t i, std::int32_t e, std::int32_t j,
           double& t)
{
    double x1 = xs[i], y1 = ys[i], x2 = xs[e], y2 = ys[e], px = xs[j], py = ys[j];
    std::int16_t flag;
    punktaufstrecke(x1, y1, x2, y2, px, py, t, flag);
    return flag == 1;
}

double winkelab(double w, double bezug)
{
    double d = w - bezug;
    if (d > pi)
        d -= 2 * pi;
    else if (d <= -pi)
        d += 2 * pi;
    return d;
}

// The vertices between the ends of the chords from one start vertex.
class Kegel {
public:
    Kegel(double xi, double yi, double t, double eta) : xi_(xi), yi_(yi), tc_(t - eta), eta_(eta)
    {
    }

    // Vertex j comes to lie between the ends.
    void dazu(std::int32_t j, double x, double y)
    {
        const double px = x - xi_, py = y - yi_;
        if (px == 0 && py == 0)
            return;  // the start vertex again: it passes on every chord
        if (letzte_ && x == letztx_ && y == letzty_) {
            if (letzteunsicher_)
                unsicher_.push_back(j);
            return;  // the last vertex again: nothing new
        }
        rhovor_ = std::max(rhovor_, rholetzt_);
        letzte_ = true;
        letztx_ = x;
        letzty_ = y;
        rholetzt_ = 0;
        const double rho = std::sqrt(px * px + py * py);
        letzteunsicher_ = rho < 100 * eta_;
        if (letzteunsicher_) {
            unsicher_.push_back(j);
            return;
        }
        rholetzt_ = rho;
        const double w = std::atan2(py, px);
        const double h = rho <= tc_ ? rechtwinkel : std::min(std::asin(tc_ / rho), rechtwinkel);
        if (!bezug_) {
            bezug_ = true;
            richtung_ = w;
            lo_ = -h;
            hi_ = h;
            return;
        }
        const double d = winkelab(w, richtung_);
        lo_ = std::max(lo_, d - h);
        hi_ = std::min(hi_, d + h);
    }

    // All vertices between pass on the chord to (x, y), but those in
    // unsicher(), which are left to the test itself.
    bool sicher(double x, double y) const
    {
        if (!bezug_)
            return true;  // nothing between but the start vertex again
        const double px = x - xi_, py = y - yi_;
        const double laenge = std::sqrt(px * px + py * py);
        // Vertices on the chord's end pass however far it lies.
        const bool amende = letzte_ && x == letztx_ && y == letzty_;
        if ((amende ? rhovor_ : std::max(rhovor_, rholetzt_)) > laenge - eta_)
            return false;
        const double d = winkelab(std::atan2(py, px), richtung_);
        return lo_ <= d && d <= hi_;
    }

    const std::vector<std::int32_t>& unsicher() const { return unsicher_; }

private:
    double xi_, yi_, tc_, eta_;
    bool bezug_ = false;
    double richtung_ = 0, lo_ = 0, hi_ = 0;
    // The latest vertex that differs from the one before it, and the largest
    // distance from P[i] of those before its repeats and of it.
    bool letzte_ = false, letzteunsicher_ = false;
    double letztx_ = 0, letzty_ = 0, rhovor_ = 0, rholetzt_ = 0;
    std::vector<std::int32_t> unsicher_;
};

// The chord P[i] -> P[e] holds: every vertex i ... e passes.
bool sehnehaelt(Punktspalte& xs, Punktspalte& ys, std::int32_t i, std::int32_t e, double& t,
                const Kegel* kegel)
{
    if (!haelt(xs, ys, i, e, i, t) || !haelt(xs, ys, i, e, e, t))
        return false;
    if (kegel && kegel->sicher(xs[e], ys[e])) {
        for (std::int32_t j : kegel->unsicher())
            if (!haelt(xs, ys, i, e, j, t))
                return false;
        return true;
    }
    for (std::int32_t j = i + 1; j < e; ++j)
        if (!haelt(xs, ys, i, e, j, t))
            return false;
    return true;
}

}  // namespace

void linienzusammen(const Lauf& lauf, std::int32_t& first, std::int32_t& last, Punktspalte& xs,
                    Punktspalte& ys)
{
    double t = lauf.optionen.t;
    // The cone needs finite input and a tolerance above its margin.
    double skala = 1;
    for (std::int32_t j = first; j <= last; ++j)
        skala = std::max({skala, std::fabs(xs[j]), std::fabs(ys[j])});
    const double eta = marge * (1 + skala);
    const bool kegelrecht = std::isfinite(skala) && std::isfinite(t) && t > 2 * eta;

    std::int32_t i = first;
    while (i + 1 <= last) {
        Kegel kegel(xs[i], ys[i], t, eta);
        std::int32_t ende = -1;  // end vertex of the longest chord that held
        std::int32_t k = 1;
        while (i + k <= last && sehnehaelt(xs, ys, i, i + k, t, kegelrecht ? &kegel : nullptr)) {
            ende = i + k;
            if (kegelrecht)
                kegel.dazu(ende, xs[ende], ys[ende]);
            ++k;
        }
        if (ende < 0) {
            sehne(xs, ys, i, i + 1);
            ++i;
        } else {
            sehne(xs, ys, i, ende);
            i = ende;
        }
    }
}
