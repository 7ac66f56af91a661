// The sort walks only near the current point: the end-point grid shortlists
// the unnumbered elements that could pass the box test, and those are then
// tested as a scan over both tables would test them, in the scan's order
// (lines before arcs, lower index first, start before end; a later candidate
// wins only when strictly closer in direction). Where many ends share a
// point, only those of least change of direction there are tested.
#include "workbench/analysis/ecken.h"

#include "common/zahltext.h"
#include "workbench/analysis/eckwinkel.h"
#include "workbench/analysis/faecher.h"
#include "workbench/analysis/kettenlauf.h"
#include "workbench/analysis/nachbarn.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <bit>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

constexpr double benutzt = -1.111;   // a listed open end that has been tried
constexpr double endtol = 0.0001;    // an end this close (in x and y) continues the walk
constexpr double zutol = 0.000001;   // back at the chain's start: closed

// A point shared by more ends than this gets its ends ordered by direction.
constexpr std::int32_t wenigeenden = 16;

struct Gang : Kettenlauf {
    const Lauf* lauf = nullptr;
    std::unordered_map<std::int32_t, Faecher> faecher;  // by point, once asked
};

double richtung(double x1, double y1, double x2, double y2)
{
    double w;
    drelkin::winkelx(x1, y1, x2, y2, w);
    return w;
}

bool nah(double x, double y, double px, double py)
{
    return std::fabs(x - px) < endtol && std::fabs(y - py) < endtol;
}

// The ends at point k and the ways the sort leaves along them.
Faecher faecherbauen(const Gang& l, std::int32_t k)
{
    const Orte& o = *l.orte;
    const std::uint64_t px = std::bit_cast<std::uint64_t>(o.x[std::size_t(k)]),
                        py = std::bit_cast<std::uint64_t>(o.y[std::size_t(k)]);
    auto hier = [&](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == px && std::bit_cast<std::uint64_t>(y) == py;
    };
    const std::int32_t linien = l.ep.linien;
    const Bogenenden& b = l.ep.b;
    std::vector<Faecher::Ende> enden;
    for (std::int32_t i = o.anfang[std::size_t(k)]; i < o.anfang[std::size_t(k) + 1]; ++i) {
        const std::int32_t e = o.ids[std::size_t(i)] >> 1;
        if (i > o.anfang[std::size_t(k)] && e == o.ids[std::size_t(i) - 1] >> 1)
            continue;
        if (e < linien) {
            const double x1 = linx1[e], y1 = liny1[e], x2 = linx2[e], y2 = liny2[e];
            if (hier(x1, y1))
                enden.push_back({richtung(x1, y1, x2, y2), e});
            if (hier(x2, y2))
                enden.push_back({richtung(x2, y2, x1, y1), e});
        } else {
            const std::int32_t j = e - linien;
            if (hier(b.sx[j], b.sy[j]))
                enden.push_back({endausgang(boga2[j]), e});
            if (hier(b.ex[j], b.ey[j]))
                enden.push_back({startausgang(boga1[j]), e});
        }
    }
    return Faecher(std::move(enden), linien);
}

// The elements at point k that a step heading w could take: where few ends
// meet every unnumbered one, else those that change the direction least.
void waehle(Gang& l, std::int32_t k, double w)
{
    const Orte& o = *l.orte;
    const std::int32_t a = o.anfang[std::size_t(k)], z = o.anfang[std::size_t(k) + 1];
    if (z - a <= wenigeenden) {
        for (std::int32_t i = a; i < z; ++i)
            if (l.frei(o.ids[std::size_t(i)] >> 1))
                l.kandidaten.push_back(o.ids[std::size_t(i)] >> 1);
        return;
    }
    auto f = l.faecher.find(k);
    if (f == l.faecher.end())
        f = l.faecher.emplace(k, faecherbauen(l, k)).first;
    f->second.waehle(w, l.kandidaten);
}

// Walks one chain from (x, y) heading `w`. False when the sort must end at once.
bool kette(Gang& l, double x, double y, double w, double startx, double starty)
{
    const std::int32_t linien = l.ep.linien;
    const Bogenenden& b = l.ep.b;
    for (;;) {
        if (l.s % 100 == 0) {
            l.lauf->statuszeile(">Sortiere< Elemente: " + zahlschreiben(l.p));
            l.lauf->ereignisse();
        }
        if (l.lauf->gestoppt())
            return false;
        if (++l.s > l.grenze)
            return false;
        if (l.s % 1000 == 0) {
            l.lauf->ereignisse();
            if (l.lauf->gestoppt())
                return false;
        }
        l.sammle(x, y, 2 * endtol, [&](std::int32_t k) { waehle(l, k, w); });
        double best = 1000, neuw = 0, nx = 0, ny = 0;
        std::int32_t kandidat = -1;
        bool amende = false;
        auto pruefe = [&](std::int32_t code, double dw, double px, double py, bool ende) {
            // The change of direction, folded into 0 ... pi.
            double d;
            winkeldiff(dw, w, d);
            if (d < best) {
                best = d;
                kandidat = code;
                neuw = dw;
                nx = px;
                ny = py;
                amende = ende;
            }
        };
        for (std::int32_t e : l.kandidaten) {
            if (e < linien) {
                const double x1 = linx1[e], y1 = liny1[e], x2 = linx2[e], y2 = liny2[e];
                if (nah(x, y, x1, y1))
                    pruefe(e, richtung(x1, y1, x2, y2), x2, y2, false);
                if (nah(x, y, x2, y2))
                    pruefe(e, richtung(x2, y2, x1, y1), x1, y1, true);
            } else {
                const std::int32_t j = e - linien;
                if (nah(x, y, b.sx[j], b.sy[j]))
                    pruefe(bogencode + j, endausgang(boga2[j]), b.ex[j], b.ey[j], false);
                if (nah(x, y, b.ex[j], b.ey[j]))
                    pruefe(bogencode + j, startausgang(boga1[j]), b.sx[j], b.sy[j], true);
            }
        }
        if (kandidat < 0)
            return true;
        l.setze(kandidat);
        if (kandidat < bogencode && amende) {
            tausche(linx1[kandidat], linx2[kandidat]);
            tausche(liny1[kandidat], liny2[kandidat]);
        }
        w = neuw;
        x = nx;
        y = ny;
        if (std::fabs(x - startx) < zutol && std::fabs(y - starty) < zutol)
            return true;
    }
}

// The next chain from the listed open ends, trying them from marker m on: a
// tried end is used up, and ends before m are all used. False when none is left.
bool listenstart(Gang& l, Nachbarn& nb, std::int32_t& m, double& x, double& y, double& w)
{
    for (; m < markcount; ++m) {
        if (markx[m] == benutzt && marky[m] == benutzt)
            continue;
        double ox = 0, oy = 0;
        std::int16_t art, gefunden;
        std::int32_t index;
        nb.suche(markx[m], marky[m], ox, oy, art, index, gefunden);
        markx[m] = benutzt;
        marky[m] = benutzt;
        if (gefunden == 0)
            continue;
        if (art == 1) {
            if (gefunden == 2) {
                tausche(linx1[index], linx2[index]);
                tausche(liny1[index], liny2[index]);
            }
            w = richtung(linx1[index], liny1[index], linx2[index], liny2[index]);
            x = linx2[index];
            y = liny2[index];
            l.setze(index);
        } else {
            w = gefunden == 1 ? endausgang(boga2[index]) : startausgang(boga1[index]);
            x = ox;
            y = oy;
            l.setze(bogencode + index);
        }
        return true;
    }
    return false;
}

// The unnumbered arc of lowest index, else the line of lowest index.
bool restestart(Gang& l, double& sx, double& sy, double& x, double& y, double& w)
{
    std::int32_t code;
    if (!l.reststart(sx, sy, x, y, code))
        return false;
    w = code >= bogencode ? endausgang(boga2[code - bogencode]) : richtung(sx, sy, x, y);
    return true;
}

}  // namespace

void sortiere(const Lauf& lauf)
{
    sortiere(lauf, sortierschritte);
}

void sortiere(const Lauf& lauf, std::int64_t schrittgrenze)
{
    if (anzlinien == 0 && anzboegen == 0)
        return;
    Gang l;
    l.lauf = &lauf;
    l.ep = Endpunkte::aufbauen();
    l.grenze = schrittgrenze;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        lintag[i] = -1;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        bogtag[j] = -1;
    knotcount = 0;
    markcount = 0;
    kinkhover = 0;
    offeneenden(lauf, 0, l.ep);
    if (lauf.gestoppt()) {
        restanhaengen(0);
        return;
    }
    Nachbarn nb(l.ep);

    // Open contours from the listed ends.
    double x, y, w;
    for (std::int32_t m = 0; listenstart(l, nb, m, x, y, w); ++l.n)
        if (!kette(l, x, y, w, 1000000, 1000000)) {
            restanhaengen(l.p);
            return;
        }

    // Closed contours.
    for (double sx, sy; restestart(l, sx, sy, x, y, w); ++l.n)
        if (!kette(l, x, y, w, sx, sy)) {
            restanhaengen(l.p);
            return;
        }
}
