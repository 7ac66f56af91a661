// The greedy arc fit over one run of vertices: from each start vertex the
// longest remaining stretch is tried first and shortened one vertex at a time,
// from the longest one that can still be an arc at all.
#include "common/zahltext.h"
#include "workbench/model/lauf.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/bogenfit.h"
#include "workbench/reduction/bogenreichweite.h"
#include "workbench/reduction/konstanten.h"
#include "workbench/reduction/tabellevoll.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double endgenau = 0.0001;      // a stretch's ends on the arc's ends
constexpr double schnittgenau = 0.001;   // the single-segment arc's cut
constexpr std::int32_t fortschritt = 300;
constexpr std::int32_t sprung = 32;      // stretches refused together by their radius
// Below these lengths trying every stretch costs less than finding the reach
// along a strip, or in general.
constexpr std::int32_t kurzerlauf = 64, mittellauf = 256;

struct Kreis {
    double cx, cy, r, s, e;
};

double sweep(const Kreis& k)
{
    return k.s <= k.e ? k.e - k.s : fitvollkreis - k.s + k.e;
}

bool beipunkt(const Kreis& k, double w, double x, double y, double genau)
{
    return std::fabs(k.cx + k.r * std::cos(w) - x) < genau &&
           std::fabs(k.cy + k.r * std::sin(w) - y) < genau;
}

// The circle through P[a] and P[b] that passes P[m], arc from s to e over P[m].
Kreis kreis(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t b, std::int32_t m)
{
    double x1 = xs[a], y1 = ys[a], x2 = xs[b], y2 = ys[b], x3 = xs[m], y3 = ys[m];
    Kreis k{};
    drelkin::rech(x1, y1, x2, y2, k.cx, k.cy, k.s, k.e, k.r, x3, y3);
    return k;
}

bool imradius(const Kreis& k)
{
    return minradius <= k.r && k.r <= maxradius;
}

bool sehnepasst(Punktspalte& xs, Punktspalte& ys, std::int32_t k, Kreis& c, double& t)
{
    double x1 = xs[k], y1 = ys[k], x2 = xs[k + 1], y2 = ys[k + 1];
    std::int16_t ok;
    toleranztest(x1, y1, x2, y2, c.cx, c.cy, c.r, c.s, c.e, ok, t);
    return ok == 1;
}

void linie(Punktspalte& xs, Punktspalte& ys, std::int32_t k, std::int32_t tag)
{
    if (!neuelinie(xs[k], ys[k], xs[k + 1], ys[k + 1], tag))
        throw Tabellevoll(zuvielelinien);
}

// The arc in degrees; with the arc table full, the stretch a ... b stays as
// its lines, so no line is consumed without its replacement stored.
void bogen(const Kreis& k, Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t b,
           std::int32_t tag)
{
    if (anzboegen < maxboegen) {
        neuerbogen(k.cx, k.cy, k.r, k.s * radingrad, k.e * radingrad, tag);
        return;
    }
    ++bogenvoll;
    for (std::int32_t i = a; i < b; ++i)
        linie(xs, ys, i, tag);
}

// The vertex whose circle the stretch a ... b is fitted through.
std::int32_t mitte(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(std::nearbyint(a + (b - a) * 0.5));
}

// The stretch P[a] ... P[b] as one arc, the circle through P[m].
bool passt(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t b, std::int32_t m,
           Kreis& k, double& t)
{
    k = kreis(xs, ys, a, b, m);
    if (!imradius(k))
        return false;
    const double sw = sweep(k);
    if (!(k.r * sw >= minbogen && kleinstersweep <= sw && sw <= groessterfitsweep))
        return false;
    for (std::int32_t i = a; i < b; ++i)
        if (!sehnepasst(xs, ys, i, k, t))
            return false;
    auto amende = [&](std::int32_t i) {
        return beipunkt(k, k.s, xs[i], ys[i], endgenau) || beipunkt(k, k.e, xs[i], ys[i], endgenau);
    };
    return amende(a) && amende(b);
}

// The segment P[a] -> P[a+1] (a >= 1) as an arc cut from the circle through
// P[a-1], P[a] and P[a+1], or else as its line.
void einzelsegment(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t tag, double& t)
{
    Kreis k = kreis(xs, ys, a - 1, a + 1, a);
    double px = xs[a], py = ys[a], w;
    drelkin::winkelx(k.cx, k.cy, px, py, w);
    bool geschnitten = true;
    if (beipunkt(k, k.s, xs[a + 1], ys[a + 1], schnittgenau))
        k.e = w;
    else if (beipunkt(k, k.e, xs[a + 1], ys[a + 1], schnittgenau))
        k.s = w;
    else
        geschnitten = false;
    const double sw = sweep(k);
    const bool ok = imradius(k) && geschnitten && kleinstersweep <= sw &&
                    sw <= groesstersegmentsweep && k.r * sw >= minbogen &&
                    sehnepasst(xs, ys, a, k, t);
    if (ok)
        bogen(k, xs, ys, a, a + 1, tag);
    else
        linie(xs, ys, a, tag);
}

}  // namespace

std::int32_t bogenvoll = 0;

void bogenfit(const Lauf& lauf, std::int32_t& first, std::int32_t& last, Punktspalte& xs,
              Punktspalte& ys, std::int32_t& tag)
{
    double t = lauf.optionen.t;
    const std::int32_t n = last;
    std::int32_t a = first;
    Bogenreichweite reichweite;
    // gleichab[k]: the first of the vertices up to k that all equal P[k].
    std::vector<std::int32_t> gleichab(std::size_t(n) + 1);
    for (std::int32_t k = first; k <= n; ++k)
        gleichab[std::size_t(k)] = k > first && xs[k] == xs[k - 1] && ys[k] == ys[k - 1]
                                       ? gleichab[std::size_t(k - 1)]
                                       : k;
    // Stretches tried since the last progress step; a start vertex counts as
    // many when its reach is sought.
    std::int32_t arbeit = 0;
    auto weiter = [&](std::int32_t laenge) {
        arbeit = 0;
        lauf.label(5, zahlschreiben(laenge));
        lauf.ereignisse();
        return !lauf.gestoppt();
    };
    while (a < n) {
        if (n - a == 1) {
            if (a >= 1)
                einzelsegment(xs, ys, a, tag, t);
            else
                linie(xs, ys, a, tag);
            break;
        }
        // Longest stretch from a first; shortened until an arc fits or one
        // segment is left. Stretches beyond the reach, or whose circle must be
        // too wide, would be refused: they are passed over, and of their
        // progress steps only enough are kept to let the event loop run.
        bool bogengefunden = false;
        std::int32_t von = n - a > kurzerlauf ? reichweite.gerade(xs, ys, a, n, t) : -1;
        if (von < 0)
            von = n - a > mittellauf ? reichweite.bestimme(xs, ys, a, n, t) : n;
        arbeit += n - a > kurzerlauf ? 16 : 1;
        // The first progress step from a lies above the reach: the plain fit
        // takes it, so the fit may stop there too, once enough work is done.
        const std::int32_t erster = a + (n - a) / fortschritt * fortschritt;
        if (arbeit >= fortschritt && erster > von && erster - a >= 2 && !weiter(erster - a))
            return;
        // Passes over the stretches ending at unten ... b, all of them
        // refused; a progress step among them is one the plain fit takes
        // (b's own already taken when gezeigt). false: stopped.
        auto ueber = [&](std::int32_t& b, std::int32_t unten, bool gezeigt) {
            const std::int32_t schritt = b - (b - a) % fortschritt;
            if (++arbeit >= fortschritt && schritt >= unten && schritt - a >= 2 &&
                (!gezeigt || schritt < b) && !weiter(schritt - a))
                return false;
            b = unten;
            return true;
        };
        // The bounds weaken as the stretch shortens: once one lets a stretch
        // through, the shorter ones are left to the fit's own tests.
        bool bloecke = true, radien = true;
        for (std::int32_t b = von; b - a >= 2; --b) {
            const std::int32_t block = std::max(a + 2, b - std::max(sprung, (b - a) / 8) + 1);
            if (bloecke && reichweite.zuweit(xs, ys, a, block, b)) {
                if (!ueber(b, block, false))
                    return;
                continue;
            }
            bloecke = false;
            if ((a - b) % fortschritt == 0 && !weiter(b - a))
                return;
            ++arbeit;
            // rech has no circle through two equal points: such a stretch is
            // refused, and so are the shorter ones whose points stay equal.
            const auto m = mitte(a, b);
            if (xs[b] == xs[a] && ys[b] == ys[a]) {
                if (!ueber(b, std::max(a + 2, gleichab[std::size_t(b)]), true))
                    return;
                continue;
            }
            if (gleichab[std::size_t(m)] <= a) {  // P[a] ... P[m] all one point
                if (!ueber(b, a + 2, true))
                    return;
                continue;
            }
            if (gleichab[std::size_t(b)] <= m) {  // P[m] ... P[b] all one point
                std::int32_t unten = std::max(a + 2, 2 * gleichab[std::size_t(b)] - a - 1);
                while (mitte(a, unten) < gleichab[std::size_t(b)])
                    ++unten;
                if (!ueber(b, unten, true))
                    return;
                continue;
            }
            Kreis k;
            if (radien && radiusmoeglich(xs, ys, a, m, b))
                radien = false;
            else if (radien)
                continue;
            if (passt(xs, ys, a, b, m, k, t)) {
                bogen(k, xs, ys, a, b, tag);
                a = b;
                bogengefunden = true;
                break;
            }
        }
        if (!bogengefunden) {
            if (a >= 1)
                einzelsegment(xs, ys, a, tag, t);
            else
                linie(xs, ys, a, tag);
            ++a;
        }
    }
}
