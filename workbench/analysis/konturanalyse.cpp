// The chaining walks only near the current point: a grid of the end points
// shortlists the elements that could pass the distance tests, and those are
// then tested exactly as a scan over both tables would test them, in the
// scan's order (lines before arcs, lower index first, start before end).
// Where many ends share a point, only the first unnumbered element there is
// tested: the others are as near and come later.
#include "workbench/analysis/konturanalyse.h"

#include "common/zahltext.h"
#include "workbench/analysis/kettenlauf.h"
#include "workbench/analysis/knotensuche.h"
#include "workbench/analysis/nachbarn.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double knotend2 = 0.00000001;  // squared distance at which a point is a branch point
constexpr double nahd2 = 0.00000001;     // squared distance at which the walk goes on

struct Gang : Kettenlauf {
    std::optional<Nachbarn> nachbarn;  // nachbarsuche over ep's grid
    Punktgitter knoten;
    bool mitknoten = false;  // Check1: chains end at branch points
    const Lauf* lauf = nullptr;
};

// istknoten with d2 = 1e-08 over the grid of the branch points.
bool amknoten(const Gang& l, double x, double y)
{
    return l.knoten.suche(x - 0.0002, y - 0.0002, x + 0.0002, y + 0.0002,
                          [&](std::int32_t k) {
                              return (x - knotx[k]) * (x - knotx[k]) +
                                         (y - knoty[k]) * (y - knoty[k]) <
                                     knotend2;
                          });
}

// Walks one chain from (x, y). False when the pass must end at once.
bool kette(Gang& l, double x, double y, double startx, double starty)
{
    const std::int32_t linien = l.ep.linien;
    const Bogenenden& b = l.ep.b;
    for (;;) {
        if (l.p % 10 == 0) {
            l.lauf->statuszeile("Contour analysis....Element: " + zahlschreiben(l.p));
            if (l.p % 20 == 0)
                l.lauf->ereignisse();
            if (l.lauf->gestoppt())
                return false;
        }
        if (++l.s > l.grenze)
            return false;
        if (l.mitknoten && amknoten(l, x, y))
            return true;
        // Only ends closer than 1e-4 can pass; the grid is asked for twice that.
        // The ends at one point are equally near: only the first can win, or
        // turn its line.
        l.sammle(x, y, 0.0002, [&](std::int32_t k) {
            if (const std::int32_t e = l.erstes(k); e >= 0)
                l.kandidaten.push_back(e);
        });
        double best = 10000000, nx = 0, ny = 0;
        std::int32_t kandidat = -1;
        auto besser = [&](double d2) { return d2 < nahd2 && d2 < best; };
        for (std::int32_t e : l.kandidaten) {
            double d2;
            if (e < linien) {
                abstand2(x, y, linx1[e], liny1[e], d2);
                if (besser(d2)) {
                    best = d2;
                    kandidat = e;
                    nx = linx2[e];
                    ny = liny2[e];
                }
                abstand2(x, y, linx2[e], liny2[e], d2);
                if (besser(d2)) {
                    // Turned at once, even when a later element wins.
                    best = d2;
                    kandidat = e;
                    tausche(linx1[e], linx2[e]);
                    tausche(liny1[e], liny2[e]);
                    nx = linx2[e];
                    ny = liny2[e];
                }
            } else {
                const std::int32_t j = e - linien;
                double sx = b.sx[j], sy = b.sy[j], ex = b.ex[j], ey = b.ey[j];
                abstand2(x, y, sx, sy, d2);
                if (besser(d2)) {
                    best = d2;
                    kandidat = bogencode + j;
                    nx = ex;
                    ny = ey;
                }
                abstand2(x, y, ex, ey, d2);
                if (besser(d2)) {
                    best = d2;
                    kandidat = bogencode + j;
                    nx = sx;
                    ny = sy;
                }
            }
        }
        if (kandidat < 0)
            return true;
        l.setze(kandidat);
        x = nx;
        y = ny;
        if (std::fabs(x - startx) < 0.000001 && std::fabs(y - starty) < 0.000001)
            return true;
        if (l.mitknoten && amknoten(l, x, y))
            ++l.n;
    }
}

// The next chain from the listed points, scanning on from point m: a point
// that found nothing finds nothing later either, since numbers are only ever
// given. False when no listed point is left.
bool listenstart(Gang& l, std::int32_t& m, double& ox, double& oy)
{
    for (; m < markcount; ++m) {
        std::int16_t art, gefunden;
        std::int32_t index;
        l.nachbarn->suche(markx[m], marky[m], ox, oy, art, index, gefunden);
        if (gefunden == 0)
            continue;
        if (art == 1 && gefunden == 2) {
            tausche(linx1[index], linx2[index]);
            tausche(liny1[index], liny2[index]);
        }
        l.setze(art == 2 ? bogencode + index : index);
        return true;
    }
    return false;
}

}  // namespace

void konturtoleranz(double& result)
{
    result = 1000000;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        double d;
        abstand(linx1[i], liny1[i], linx2[i], liny2[i], d);
        if (d > 0 && d < result)
            result = d;
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz, d;
        bogenlaenge(bogr[j], a1, a2, d);
        if (d > 0 && d < result)
            result = d;
    }
    result = result * 0.25;
    if (result < 0.0000001)
        result = 0.0000001;
}

void konturanalyse(const Lauf& lauf)
{
    konturanalyse(lauf, konturschritte);
}

void konturanalyse(const Lauf& lauf, std::int64_t schrittgrenze)
{
    if (anzlinien == 0 && anzboegen == 0)
        return;
    lauf.statuszeile("Contour analysis....");
    Gang l;
    l.lauf = &lauf;
    l.ep = Endpunkte::aufbauen();
    l.grenze = schrittgrenze;
    l.nachbarn.emplace(l.ep);
    for (std::int32_t i = 0; i < anzlinien; ++i)
        lintag[i] = -1;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        bogtag[j] = -1;
    knotcount = 0;
    l.mitknoten = lauf.optionen.teilen;
    if (l.mitknoten) {
        knotensuche(lauf, l.ep);
        if (lauf.gestoppt()) {
            restanhaengen(0);
            return;
        }
        l.knoten.bauen(knotcount, [](std::int32_t k, double& x, double& y) {
            x = knotx[k];
            y = knoty[k];
        });
    }
    markcount = 0;
    kinkhover = 0;
    offeneenden(lauf, 2, l.ep);
    if (lauf.gestoppt()) {
        restanhaengen(0);
        return;
    }
    for (std::int32_t k = 0; k < knotcount; ++k) {
        markx[markcount] = knotx[k];
        marky[markcount] = knoty[k];
        ++markcount;
    }

    // Chains from the listed points.
    double x, y;
    for (std::int32_t m = 0; listenstart(l, m, x, y); ++l.n)
        if (!kette(l, x, y, 1000000, 1000000)) {
            restanhaengen(l.p);
            return;
        }

    // The closed chains that are left.
    std::int32_t code;
    for (double sx, sy; l.reststart(sx, sy, x, y, code); ++l.n)
        if (!kette(l, x, y, sx, sy)) {
            restanhaengen(l.p);
            return;
        }

    lauf.statuszeile("");
    markcount = 0;
    kinkhover = 0;
}
