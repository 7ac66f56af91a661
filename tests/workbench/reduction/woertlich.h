/*
 * Runs plain reference versions of arc fitting and line merging over the global line and arc
 * tables. laeufeundverdichten calls konturanalyse and then walks reihenfolge, grouping consecutive
 * lines that share a lintag value into runs. It copies each run's vertices into markx/marky and
 * records the consumed line indices in markelem. It then hands the vertices to bogenfit, which
 * adds arcs through neuerbogen, or to linienzusammen, which adds chords through neuelinie. Finally
 * it rebuilds the line coordinate arrays from the lines markelem does not list. Either public
 * entry point may return early once the Lauf reports a stop; a full table throws Tabellevoll.
 */
#pragma once
// The arc fit and the line merging written as plainly as the text gives them:
// the greedy fits that try every stretch and re-test every vertex, run
// buffers, the state machine over the order list, and the compaction with a
// linear search over the consumed-line list. The oracle for the product.
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"
#include "workbench/reduction/bogenfit.h"
#include "workbench/reduction/linienreduktion.h"
#include "workbench/reduction/tabellevoll.h"
#include "common/zahltext.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/vorgaben.h"

#include <cmath>

#include <cstdint>
#include <functional>
#include <vector>

namespace woertlich {

// The arc fit, every stretch from the longest down.
namespace fit {

// A circle and an arc on it: centre, radius, and start and end angles in radians (sweep works on a
// full turn of 6.283185307), which are converted through radingrad only when stored.
struct Kreis {
    double cx, cy, r, s, e;
};

inline double sweep(const Kreis& k)
{
    // Sweep runs from s to e and wraps past the full turn when e < s; for example s = 6.0, e = 0.2
    // gives 6.283185307 - 6.0 + 0.2 = 0.483185307.
    return k.s <= k.e ? k.e - k.s : 6.283185307 - k.s + k.e;
}

inline bool beipunkt(const Kreis& k, double w, double x, double y, double genau)
{
    // Each coordinate is tested on its own against genau, so this is a square box around (x, y)
    // rather than a distance.
    return std::fabs(k.cx + k.r * std::cos(w) - x) < genau &&
           std::fabs(k.cy + k.r * std::sin(w) - y) < genau;
}

// Circle through vertices a and b as ends and m as the middle, computed by drelkin::rech.
inline Kreis kreis(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t b,
                   std::int32_t m)
{
    double x1 = xs[a], y1 = ys[a], x2 = xs[b], y2 = ys[b], x3 = xs[m], y3 = ys[m];
    Kreis k{};
    drelkin::rech(x1, y1, x2, y2, k.cx, k.cy, k.s, k.e, k.r, x3, y3);
    return k;
}

// Tests the single segment k to k+1 against the arc with tolerance t; only ok == 1 counts as a
// fit.
inline bool sehnepasst(Punktspalte& xs, Punktspalte& ys, std::int32_t k, Kreis& c, double& t)
{
    double x1 = xs[k], y1 = ys[k], x2 = xs[k + 1], y2 = ys[k + 1];
    std::int16_t ok;
    toleranztest(x1, y1, x2, y2, c.cx, c.cy, c.r, c.s, c.e, ok, t);
    return ok == 1;
}

inline void linie(Punktspalte& xs, Punktspalte& ys, std::int32_t k, std::int32_t tag)
{
    if (!neuelinie(xs[k], ys[k], xs[k + 1], ys[k + 1], tag))
        throw Tabellevoll(zuvielelinien);
}

// When the arc table is full, bogenvoll is counted and the covered segments a to b-1 are written
// as lines instead, so no geometry is lost.
inline void bogen(const Kreis& k, Punktspalte& xs, Punktspalte& ys, std::int32_t a,
                  std::int32_t b, std::int32_t tag)
{
    if (anzboegen < maxboegen) {
        neuerbogen(k.cx, k.cy, k.r, k.s * radingrad, k.e * radingrad, tag);
        return;
    }
    ++bogenvoll;
    for (std::int32_t i = a; i < b; ++i)
        linie(xs, ys, i, tag);
}

inline bool passt(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t b, Kreis& k,
                  double& t)
{
    // The middle vertex is rounded with nearbyint; under the default rounding mode a = 0, b = 5
    // gives 2.5 and then 2.
    const double m = std::nearbyint(a + (b - a) * 0.5);
    k = kreis(xs, ys, a, b, static_cast<std::int32_t>(m));
    // The negated form also rejects a NaN radius, because every comparison with NaN is false.
    if (!(minradius <= k.r && k.r <= maxradius))
        return false;
    const double sw = sweep(k);
    if (!(k.r * sw >= minbogen && 0.00174532925199433 <= sw && sw <= 1.57))
        return false;
    // Every segment between a and b must pass the tolerance test, not only the three vertices the
    // circle was built from.
    for (std::int32_t i = a; i < b; ++i)
        if (!sehnepasst(xs, ys, i, k, t))
            return false;
    auto amende = [&](std::int32_t i) {
        return beipunkt(k, k.s, xs[i], ys[i], 0.0001) || beipunkt(k, k.e, xs[i], ys[i], 0.0001);
    };
    // Both end vertices must lie within 0.0001 of one of the arc's end angles. k stays filled even
    // when this returns false.
    return amende(a) && amende(b);
}

// Fits the one segment a to a+1 to the circle through a-1, a and a+1, so it needs a >= 1. The arc
// end that sits at a+1 is kept and the other end is moved to vertex a's angle w, so the arc covers
// just that segment. If neither end sits at a+1, a line is written instead.
inline void einzelsegment(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t tag,
                          double& t)
{
    Kreis k = kreis(xs, ys, a - 1, a + 1, a);
    double px = xs[a], py = ys[a], w;
    drelkin::winkelx(k.cx, k.cy, px, py, w);
    bool geschnitten = true;
    if (beipunkt(k, k.s, xs[a + 1], ys[a + 1], 0.001))
        k.e = w;
    else if (beipunkt(k, k.e, xs[a + 1], ys[a + 1], 0.001))
        k.s = w;
    else
        geschnitten = false;
    const double sw = sweep(k);
    // This uses a tighter upper sweep limit (1.0) than a stretch fit in passt (1.57).
    const bool ok = minradius <= k.r && k.r <= maxradius && geschnitten &&
                    0.00174532925199433 <= sw && sw <= 1.0 && k.r * sw >= minbogen &&
                    sehnepasst(xs, ys, a, k, t);
    if (ok)
        bogen(k, xs, ys, a, a + 1, tag);
    else
        linie(xs, ys, a, tag);
}

}  // namespace fit

// Greedy fit. From a, it tries b from n downwards and takes the first stretch that passt accepts,
// then continues from b. If b drops to a+1, one segment is handled alone and a advances by one.
// For n = 3, a = 0 with no fits: the segment 0–1 becomes a line (a = 0 has no predecessor), then
// einzelsegment handles 1–2 and 2–3.
inline void bogenfit(const Lauf& lauf, std::int32_t& first, std::int32_t& last, Punktspalte& xs,
                     Punktspalte& ys, std::int32_t& tag)
{
    double t = lauf.optionen.t;
    const std::int32_t n = last;
    std::int32_t a = first;
    while (a < n) {
        if (n - a == 1) {
            if (a >= 1)
                fit::einzelsegment(xs, ys, a, tag, t);
            else
                fit::linie(xs, ys, a, tag);
            break;
        }
        std::int32_t b = n;
        for (;;) {
            // Progress and stop polling happen every 300 tries, starting with the first try, where
            // b = n.
            if ((a - b) % 300 == 0) {
                lauf.label(5, zahlschreiben(b - a));
                lauf.ereignisse();
                if (lauf.gestoppt())
                    return;
            }
            fit::Kreis k;
            if (fit::passt(xs, ys, a, b, k, t)) {
                fit::bogen(k, xs, ys, a, b, tag);
                a = b;
                break;
            }
            --b;
            if (b - a < 2) {
                if (a >= 1)
                    fit::einzelsegment(xs, ys, a, tag, t);
                else
                    fit::linie(xs, ys, a, tag);
                ++a;
                break;
            }
        }
    }
}

// The chord search, every chord re-testing all the vertices it covers.
inline void linienzusammen(const Lauf& lauf, std::int32_t& first, std::int32_t& last,
                           Punktspalte& xs, Punktspalte& ys)
{
    double t = lauf.optionen.t;
    // Chords carry tag 0, whatever the run's tag was.
    auto sehne = [&](std::int32_t von, std::int32_t bis) {
        if (!neuelinie(xs[von], ys[von], xs[bis], ys[bis], 0))
            throw Tabellevoll(zuvielelinien);
    };
    std::int32_t i = first;
    // From i, k grows while every vertex from i to i+k lies within t of the chord i → i+k. The
    // longest chord that holds is written, and the scan continues at its end.
    while (i + 1 <= last) {
        std::int32_t ende = -1;
        std::int32_t k = 1;
        for (;;) {
            double x1 = xs[i], y1 = ys[i], x2 = xs[i + k], y2 = ys[i + k];
            bool haelt = true;
            for (std::int32_t j = i; j <= i + k && haelt; ++j) {
                double px = xs[j], py = ys[j];
                std::int16_t flag;
                punktaufstrecke(x1, y1, x2, y2, px, py, t, flag);
                haelt = flag == 1;
            }
            if (!haelt)
                break;
            ende = i + k;
            ++k;
            // Stops at last, so i+k never indexes past the run's final vertex.
            if (i + k > last)
                break;
        }
        // If even the single segment fails its own test, it is still written unchanged, so i
        // always advances.
        if (ende < 0) {
            sehne(i, i + 1);
            ++i;
        } else {
            sehne(i, ende);
            i = ende;
        }
    }
}

// 1 = returned early because the run was stopped.
inline bool laeufeundverdichten(const Lauf& lauf, bool bogen)
{
    // Sized so that a run of every line plus arc still fits.
    std::vector<std::int32_t> laufliste(std::size_t(anzlinien + anzboegen + 3));
    std::vector<double> tmpx1(std::size_t(anzlinien + 2)), tmpy1(tmpx1.size()),
        tmpx2(tmpx1.size()), tmpy2(tmpx1.size());
    std::int32_t verbraucht = 0;
    // The run walk below reads reihenfolge and lintag only after konturanalyse has run.
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return true;

    std::int32_t laenge = 0;  // lines in the open run, 0: none open
    std::int32_t lauftag = 0;
    auto verarbeite = [&]() -> bool {  // true: stop
        // Runs of fewer than two lines are neither refitted nor marked consumed, so compaction
        // keeps them.
        if (laenge < 2)
            return false;
        if (bogen && lauf.zeigt()) {
            lauf.label(3, "Konvertiere...");
            lauf.label(4, "Linien in Bögen....");
            lauf.ereignisse();
        }
        for (std::int32_t k = 0; k < laenge; ++k) {
            markx[k] = linx1[laufliste[k]];
            marky[k] = liny1[laufliste[k]];
            markelem[verbraucht] = laufliste[k];
            ++verbraucht;
        }
        // A run of laenge lines yields laenge+1 vertices: every line's start point plus the last
        // line's end point. This takes consecutive lines to join end to start.
        markx[laenge] = linx2[laufliste[laenge - 1]];
        marky[laenge] = liny2[laufliste[laenge - 1]];
        std::int32_t first = 0, last = laenge;
        if (bogen) {
            woertlich::bogenfit(lauf, first, last, markx, marky, lauftag);
            if (lauf.gestoppt())
                return true;
        } else {
            woertlich::linienzusammen(lauf, first, last, markx, marky);
        }
        return false;
    };

    const std::int32_t n = anzlinien + anzboegen;
    for (std::int32_t p = 0; p < n; ++p) {
        if (p % 1000 == 0) {
            lauf.ereignisse();
            if (lauf.gestoppt())
                return true;
        }
        const std::int32_t code = reihenfolge[p];
        if (code >= 1000000) {
            if (laenge > 0 && verarbeite())
                return true;
            laenge = 0;
        } else if (laenge == 0) {
            laufliste[0] = code;
            laenge = 1;
            lauftag = lintag[code];
        } else if (lintag[code] != lauftag) {
            if (verarbeite())
                return true;
            laufliste[0] = code;
            laenge = 1;
            lauftag = lintag[code];
        } else {
            laufliste[laenge] = code;
            ++laenge;
            if (p == n - 1 && verarbeite())
                return true;
        }
    }

    std::int32_t tmpanzahl = 0;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (i % 1000 == 0) {
            lauf.ereignisse();
            if (lauf.gestoppt())
                return true;
        }
        bool gefunden = false;
        // Linear search over all consumed indices, so this costs anzlinien × verbraucht
        // comparisons. Survivors keep their order.
        for (std::int32_t k = 0; k < verbraucht; ++k)
            if (markelem[k] == i)
                gefunden = true;
        if (gefunden)
            continue;
        tmpx1[tmpanzahl] = linx1[i];
        tmpy1[tmpanzahl] = liny1[i];
        tmpx2[tmpanzahl] = linx2[i];
        tmpy2[tmpanzahl] = liny2[i];
        ++tmpanzahl;
    }
    for (std::int32_t i = 0; i < tmpanzahl; ++i) {
        linx1[i] = tmpx1[i];
        liny1[i] = tmpy1[i];
        linx2[i] = tmpx2[i];
        liny2[i] = tmpy2[i];
    }
    // Only the four coordinate arrays are compacted here before the count shrinks.
    anzlinien = tmpanzahl;
    return false;
}

inline void linienzubogen(const Lauf& lauf)
{
    // The stop result is not used here.
    laeufeundverdichten(lauf, true);
}

inline void linienreduktion(const Lauf& lauf)
{
    // ordnungneu runs only when the run was not stopped.
    if (!laeufeundverdichten(lauf, false))
        ordnungneu();
}

}  // namespace woertlich
