// Collecting the crossings of all element pairs and splitting at them.
#include "workbench/analysis/kreuzanalyse.h"

#include "common/zahltext.h"
#include "workbench/analysis/teilen.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/tosvar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr double kreuzrand = 0.0001;   // shared ends, repeats
constexpr double entfernt = -10000;    // a removed point's coordinates

struct Punkt {
    double x, y;
};

struct Enden {
    Punkt a, b;
};

bool nah(Punkt p, Punkt q) { return nahe(p.x, p.y, q.x, q.y, kreuzrand); }

// A point at an end that the two elements share is where they meet, not a crossing.
bool anendpaar(Punkt p, const Enden& e1, const Enden& e2)
{
    for (Punkt u : {e1.a, e1.b})
        for (Punkt v : {e2.a, e2.b})
            if (nah(u, v) && nah(p, u))
                return true;
    return false;
}

struct Sammlung {
    std::vector<Punkt> punkte;

    void eins(Punkt p, const Enden& e1, const Enden& e2)
    {
        if (!anendpaar(p, e1, e2))
            punkte.push_back(p);
    }
    void zwei(bool ja, Punkt a, bool jb, Punkt b, const Enden& e1, const Enden& e2)
    {
        ja = ja && !anendpaar(a, e1, e2);
        jb = jb && !anendpaar(b, e1, e2);
        if (ja && jb && nah(a, b))
            jb = false;
        if (ja)
            punkte.push_back(a);
        if (jb)
            punkte.push_back(b);
    }
};

// Progress every 100 elements, in the dialogs only; true on stop.
bool fortschritt(std::int32_t i)
{
    if (i % 100 == 0 && imdialog()) {
        anzeige().label(aktivform, 5, zahlschreiben(i));
        anzeige().ereignisse();
    }
    return stopflag == 1;
}

// Arc j as the pair routines take it: angles in radians.
struct Bogen {
    double cx, cy, r, a1, a2;
};

Bogen bogen(std::int32_t j)
{
    return {bogcx[j], bogcy[j], bogr[j], boga1[j] * gradinradkurz, boga2[j] * gradinradkurz};
}

Enden bogenenden(const Bogen& b)
{
    return {{b.cx + b.r * std::cos(b.a1), b.cy + b.r * std::sin(b.a1)},
            {b.cx + b.r * std::cos(b.a2), b.cy + b.r * std::sin(b.a2)}};
}

Enden linienenden(std::int32_t i) { return {{linx1[i], liny1[i]}, {linx2[i], liny2[i]}}; }

// The pairs in the order of the full double loop; the grid leaves out only
// pairs whose boxes are apart, for which the routines find no point. False
// on stop.
bool paare(Teilraster& t, Sammlung& s)
{
    const std::int32_t nl = anzlinien, nb = anzboegen;
    std::vector<Enden> be(static_cast<std::size_t>(nb));
    for (std::int32_t j = 0; j < nb; ++j)
        be[std::size_t(j)] = bogenenden(bogen(j));

    for (std::int32_t i = 0; i <= nl - 2; ++i) {
        if (fortschritt(i))
            return false;
        const Enden ei = linienenden(i);
        for (std::int32_t j : t.linien(linienkasten(i), nl)) {
            if (j <= i)
                continue;
            if (t.takt())
                return false;
            double ax1 = linx1[i], ay1 = liny1[i], ax2 = linx2[i], ay2 = liny2[i];
            double bx1 = linx2[j], by1 = liny2[j], bx2 = linx1[j], by2 = liny1[j];
            double xs = 0, ys = 0;
            std::int16_t found = 0;
            tosvar::lschnittpunktn(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, xs, ys, found);
            if (found == 1)
                s.eins({xs, ys}, ei, linienenden(j));
        }
    }
    for (std::int32_t i = 0; i < nl; ++i) {
        if (fortschritt(i))
            return false;
        const Enden ei = linienenden(i);
        for (std::int32_t j : t.boegen(linienkasten(i), nb)) {
            if (t.takt())
                return false;
            double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
            Bogen b = bogen(j);
            double xa = 0, ya = 0, xb = 0, yb = 0;
            std::int16_t fa = 0, fb = 0;
            tosvar::klschnittpunktneu(x1, y1, x2, y2, b.cx, b.cy, b.r, b.a1, b.a2, xa, ya, fa, xb,
                                      yb, fb);
            s.zwei(fa == 1, {xa, ya}, fb == 1, {xb, yb}, ei, be[std::size_t(j)]);
        }
    }
    for (std::int32_t i = 0; i <= nb - 2; ++i) {
        if (fortschritt(i))
            return false;
        for (std::int32_t j : t.boegen(bogenkasten(i), nb)) {
            if (j <= i)
                continue;
            if (t.takt())
                return false;
            Bogen b1 = bogen(i), b2 = bogen(j);
            double xa = 0, ya = 0, xb = 0, yb = 0;
            std::int16_t fa = 0, fb = 0;
            tosvar::kschnittpunkt(b1.cx, b1.cy, b1.r, b1.a1, b1.a2, b2.cx, b2.cy, b2.r, b2.a1,
                                  b2.a2, xa, ya, fa, xb, yb, fb);
            s.zwei(fa == 1, {xa, ya}, fb == 1, {xb, yb}, be[std::size_t(i)],
                   be[std::size_t(j)]);
        }
    }
    return true;
}

bool weg(Punkt p) { return p.x == entfernt || p.y == entfernt; }

// Each point not yet removed removes every later point within 0.0001 of it.
// Cells twice that wide hold the points sorted by cell; a point's partners
// lie in its own and the eight neighbouring cells. A point that is not
// finite is near nothing.
void wiederholungenweg(std::vector<Punkt>& punkte)
{
    constexpr double zelle = 2 * kreuzrand;
    struct Eintrag {
        double cx, cy;  // cell (+ 0.0: no negative zero)
        std::size_t k;
        bool operator<(const Eintrag& o) const
        {
            return cx != o.cx ? cx < o.cx : cy != o.cy ? cy < o.cy : k < o.k;
        }
    };
    auto eintrag = [&](Punkt p, std::size_t k) {
        return Eintrag{std::floor(p.x / zelle) + 0.0, std::floor(p.y / zelle) + 0.0, k};
    };
    std::vector<Eintrag> zellen;
    zellen.reserve(punkte.size());
    for (std::size_t k = 0; k < punkte.size(); ++k)
        if (std::isfinite(punkte[k].x) && std::isfinite(punkte[k].y))
            zellen.push_back(eintrag(punkte[k], k));
    std::sort(zellen.begin(), zellen.end());

    const std::vector<Punkt> original = punkte;
    for (std::size_t k = 0; k < punkte.size(); ++k) {
        if (weg(punkte[k]) || !std::isfinite(punkte[k].x) || !std::isfinite(punkte[k].y))
            continue;
        const Eintrag e = eintrag(punkte[k], k);
        for (double dx : {-1.0, 0.0, 1.0}) {
            // The three cells of one column lie next to each other in the order.
            const Eintrag von{e.cx + dx, e.cy - 1, k + 1};
            for (auto it = std::lower_bound(zellen.begin(), zellen.end(), von);
                 it != zellen.end() && it->cx == von.cx && it->cy <= e.cy + 1; ++it)
                if (it->k > k && nah(original[it->k], punkte[k]))
                    punkte[it->k] = {entfernt, entfernt};
        }
    }
}

}  // namespace

void kreuzanalyse()
{
    if (!schnittbeginn())
        return;

    Teilraster t;
    if (stopflag == 1)
        return;
    Sammlung s;
    if (!paare(t, s))
        return;
    wiederholungenweg(s.punkte);
    // The tables grow from here on; the pairs above saw them as they were.
    for (const Punkt& p : s.punkte) {
        if (weg(p))
            continue;
        teileelemente(t, p.x, p.y);
        if (stopflag == 1)
            return;
    }
}
