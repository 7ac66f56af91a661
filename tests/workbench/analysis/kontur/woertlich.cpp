// The chaining passes as plain scans: every end point against every other,
// one scan of both tables per walk step, the list of start points from its
// first entry after every chain.
#include "woertlich.h"

#include "common/zahltext.h"
#include "workbench/analysis/knotensuche.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <cmath>
#include <vector>

namespace woertlich {

namespace {

// These are the end points of every arc, taken from centre, radius and the two angles scaled by
// gradinradkurz, so that index j of each vector matches arc j.
struct Bogenenden {
    std::vector<double> sx, sy, ex, ey;
};

Bogenenden bogenenden()
{
    Bogenenden b;
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
        const double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz;
        b.sx.push_back(cx + r * std::cos(a1));
        b.sy.push_back(cy + r * std::sin(a1));
        b.ex.push_back(cx + r * std::cos(a2));
        b.ey.push_back(cy + r * std::sin(a2));
    }
    return b;
}

}  // namespace

namespace {

// These are the main-window texts per pass: line starts, line ends, arc starts, arc ends. The long
// text goes out at every 200th element and the short one at the remaining multiples of 300, such
// as 300 and 900.
const char* const passtext[4] = {"Scan Line........", "Scan Lines........", "Scan arcs........",
                                 "Scan arcs........"};
const char* const kurztext[4] = {"Scan Line....", "Scan Lines....", "Scan arcs....",
                                 "Scan arcs...."};

}  // namespace

// Marks every line or arc end that has no end of another element within the box on both axes.
// Marks are appended behind the current markcount; type 1 is a start and type 2 an end.
void offeneenden(const Lauf& lauf, std::int16_t mode)
{
    // A gap of 0.00005 leaves two open ends in mode 0 but is joined in modes 1 and 2.
    const double tol = mode == 0 ? 0.00001 : 0.0001;
    const Bogenenden b = bogenenden();
    const std::int16_t af = lauf.fenster();
    // Only the dialogs get the element counter, and only the main windows get the pass text. Other
    // windows process events just once, before the arc-end pass, yet still check for a stop at
    // every element.
    const bool dialog = af == bogenform || af == reduzierform;
    const bool haupt = af == hauptfenster || af == glaettform;
    if (dialog) {
        lauf.label(3, "Scan element....");
        lauf.label(4, "Element:");
    }
    for (int pass = 0; pass < 4; ++pass) {
        if (pass == 3)
            lauf.ereignisse();
        const bool bogen = pass >= 2, ende = pass % 2 == 1;
        const std::int32_t n = bogen ? anzboegen : anzlinien;
        for (std::int32_t i = 0; i < n; ++i) {
            if (i % 100 == 0) {
                if (dialog) {
                    lauf.label(5, zahlschreiben(i));
                    lauf.ereignisse();
                } else if (haupt) {
                    lauf.ereignisse();
                    if (i % 200 == 0)
                        anzeige().label(hauptfenster, 20, passtext[pass]);
                    else if (i % 300 == 0)
                        anzeige().label(hauptfenster, 20, kurztext[pass]);
                }
            }
            // A stop empties the whole list, marks present on entry included, and skips the
            // closing text.
            if (lauf.gestoppt()) {
                markcount = 0;
                return;
            }
            double px, py;
            if (bogen) {
                // An arc whose ends lie within 0.001 on both axes counts as a full circle and has
                // no open end.
                if (std::fabs(b.sx[i] - b.ex[i]) < 0.001 && std::fabs(b.sy[i] - b.ey[i]) < 0.001)
                    continue;  // a full circle
                px = ende ? b.ex[i] : b.sx[i];
                py = ende ? b.ey[i] : b.sy[i];
            } else {
                px = ende ? linx2[i] : linx1[i];
                py = ende ? liny2[i] : liny1[i];
            }
            const double xa = px - tol, xb = px + tol, ya = py - tol, yb = py + tol;
            auto drin = [&](double x, double y) { return x >= xa && x <= xb && y >= ya && y <= yb; };
            // Element i is skipped in its own table, so its other end never counts as a partner.
            bool partner = false;
            for (std::int32_t k = 0; k < anzlinien && !partner; ++k)
                if ((bogen || k != i) && (drin(linx1[k], liny1[k]) || drin(linx2[k], liny2[k])))
                    partner = true;
            for (std::int32_t k = 0; k < anzboegen && !partner; ++k)
                if ((!bogen || k != i) && (drin(b.sx[k], b.sy[k]) || drin(b.ex[k], b.ey[k])))
                    partner = true;
            if (partner)
                continue;
            // The mark is written before the cap test, so at offeneendenkap the end lands in the
            // slot behind the counted ones and the scan stops there.
            markx[markcount] = px;
            marky[markcount] = py;
            markelem[markcount] = bogen ? bogencode + i : i;
            marktype[markcount] = ende ? 2 : 1;
            if (markcount >= offeneendenkap)
                return;
            ++markcount;
        }
    }
    if (dialog)
        lauf.label(3, "Preparation....");
}

// Records every element end that meets at least two ends of other elements within the box. Three
// ends in one point therefore give three entries, one per end.
void knotensuche(const Lauf& lauf)
{
    const Bogenenden b = bogenenden();
    knotcount = 0;
    // The box is 0.0001 unless konturtoleranz is smaller. For example, a shortest element of
    // length 0.0002 gives a box of 0.00005.
    double tol = 0.0001, t;
    konturtoleranz(t);
    if (t < 0.0001)
        tol = t;
    const std::int16_t af = lauf.fenster();
    const bool dialog = af == reduzierform || af == bogenform || af == glaettform;
    if (dialog)
        lauf.label(5, "");
    for (int pass = 0; pass < 4; ++pass) {
        const bool bogen = pass >= 2, ende = pass % 2 == 1, erster = pass == 0;
        const std::int32_t n = bogen ? anzboegen : anzlinien;
        for (std::int32_t i = 0; i < n; ++i) {
            if (dialog) {
                if (i % 300 == 0) {
                    lauf.label(4, "Search intersections... ");
                    lauf.ereignisse();
                } else if (i % 100 == 0) {
                    lauf.label(4, "Search intersections.......");
                    lauf.ereignisse();
                }
            }
            if (lauf.gestoppt())
                return;
            const double px = bogen ? (ende ? b.ex[i] : b.sx[i]) : (ende ? linx2[i] : linx1[i]);
            const double py = bogen ? (ende ? b.ey[i] : b.sy[i]) : (ende ? liny2[i] : liny1[i]);
            const double xa = px - tol, xb = px + tol, ya = py - tol, yb = py + tol;
            auto drin = [&](double x, double y) { return x >= xa && x <= xb && y >= ya && y <= yb; };
            std::int32_t zahl = 0;
            for (std::int32_t k = 0; k < anzlinien; ++k) {
                // Only the first pass processes events inside the inner scans, every 1000
                // elements, so a stop can also cut one long scan short.
                if (erster && k % 1000 == 0) {
                    lauf.ereignisse();
                    if (lauf.gestoppt())
                        return;
                }
                if (!bogen && k == i)
                    continue;
                zahl += drin(linx1[k], liny1[k]) + drin(linx2[k], liny2[k]);
            }
            for (std::int32_t k = 0; k < anzboegen; ++k) {
                if (erster && k % 1000 == 0) {
                    lauf.ereignisse();
                    if (lauf.gestoppt())
                        return;
                }
                if (bogen && k == i)
                    continue;
                zahl += drin(b.sx[k], b.sy[k]) + drin(b.ex[k], b.ey[k]);
            }
            if (zahl > 1) {
                knotx[knotcount] = px;
                knoty[knotcount] = py;
                // Past knotenmax each further branch point is still written to the uncounted slot
                // at knotcount, overwriting the one before.
                if (knotcount < knotenmax)
                    ++knotcount;
            }
        }
    }
}

// Sets flag to 1 for the first recorded branch point whose squared distance is strictly below d2;
// the arguments themselves are not changed.
void istknoten(double& x, double& y, std::int16_t& flag, double& d2)
{
    flag = 0;
    for (std::int32_t k = 0; k < knotcount; ++k)
        if ((x - knotx[k]) * (x - knotx[k]) + (y - knoty[k]) * (y - knoty[k]) < d2) {
            flag = 1;
            return;
        }
}

namespace {

constexpr double knotend2 = 0.00000001;  // squared distance at which a point is a branch point

// Holds the state shared by all chains of one run. p is the next free slot in reihenfolge, n the
// contour number given to the elements being placed, and s the count of steps taken against
// grenze.
struct Gang {
    Bogenenden b;
    bool knoten = false;  // Check1: chains end at branch points
    std::int32_t p = 0, n = 0;
    std::int64_t s = 0, grenze = 0;
    const Lauf* lauf = nullptr;
};

// A squared distance of knotend2 means a distance below 0.0001.
bool amknoten(double x, double y)
{
    std::int16_t flag;
    double d2 = knotend2;
    istknoten(x, y, flag, d2);
    return flag == 1;
}

// Once its tag is no longer -1, the element drops out of every later search.
void setze(Gang& l, std::int32_t code)
{
    if (code >= bogencode)
        bogtag[code - bogencode] = l.n;
    else
        lintag[code] = l.n;
    reihenfolge[l.p] = code;
    ++l.p;
}

// Walks one chain from (x, y). False when the pass must end at once.
bool kette(Gang& l, double x, double y, double startx, double starty)
{
    // Each step places one unplaced element with an end within 0.0001 of (x, y) and moves on to
    // that element's other end.
    for (;;) {
        // Progress text is written every 10 placed elements and events are processed every 20; a
        // stop is only seen at these counts.
        if (l.p % 10 == 0) {
            anzeige().label(hauptfenster, 20, "Contour analysis....Element: " + zahlschreiben(l.p));
            if (l.p % 20 == 0)
                l.lauf->ereignisse();
            if (l.lauf->gestoppt())
                return false;
        }
        // Steps are counted across all chains. Exceeding grenze ends the pass like a stop, so a
        // limit of 0 ends it at the first step.
        if (++l.s > l.grenze)
            return false;
        if (l.knoten && amknoten(x, y))
            return true;
        double best = 10000000, nx = 0, ny = 0;
        std::int32_t kandidat = -1;
        // A candidate must lie strictly within 0.0001 and be nearer than the best found so far. At
        // equal distances the first one in table order wins, with lines before arcs.
        auto pruefe = [&](double d2) { return d2 < 0.00000001 && d2 < best; };
        // An element whose two ends both lie more than 0.001 to one side of (x, y) cannot have an
        // end within 0.0001.
        auto fern = [&](double a1, double b1, double a2, double b2) {
            return (a1 > x + 0.001 && a2 > x + 0.001) || (a1 < x - 0.001 && a2 < x - 0.001) ||
                   (b1 > y + 0.001 && b2 > y + 0.001) || (b1 < y - 0.001 && b2 < y - 0.001);
        };
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            if (lintag[i] != -1 || fern(linx1[i], liny1[i], linx2[i], liny2[i]))
                continue;
            double d2;
            abstand2(x, y, linx1[i], liny1[i], d2);
            if (pruefe(d2)) {
                best = d2;
                kandidat = i;
                nx = linx2[i];
                ny = liny2[i];
            }
            // When the end point matches, the line is turned in place so that its start meets the
            // chain.
            abstand2(x, y, linx2[i], liny2[i], d2);
            if (pruefe(d2)) {
                best = d2;
                kandidat = i;
                tausche(linx1[i], linx2[i]);
                tausche(liny1[i], liny2[i]);
                nx = linx2[i];
                ny = liny2[i];
            }
        }
        // Arcs are never turned; the walk continues from whichever end was not matched.
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            if (bogtag[j] != -1 || fern(l.b.sx[j], l.b.sy[j], l.b.ex[j], l.b.ey[j]))
                continue;
            double d2;
            abstand2(x, y, l.b.sx[j], l.b.sy[j], d2);
            if (pruefe(d2)) {
                best = d2;
                kandidat = bogencode + j;
                nx = l.b.ex[j];
                ny = l.b.ey[j];
            }
            abstand2(x, y, l.b.ex[j], l.b.ey[j], d2);
            if (pruefe(d2)) {
                best = d2;
                kandidat = bogencode + j;
                nx = l.b.sx[j];
                ny = l.b.sy[j];
            }
        }
        // With no unplaced end nearby, the chain is open and ends here.
        if (kandidat < 0)
            return true;
        setze(l, kandidat);
        x = nx;
        y = ny;
        // Returning within 0.000001 of the start closes the chain. Open chains pass 1000000 as
        // their start, so they never close this way.
        if (std::fabs(x - startx) < 0.000001 && std::fabs(y - starty) < 0.000001)
            return true;
        // The number is raised on reaching a branch point; the next step then ends the chain there
        // at once.
        if (l.knoten && amknoten(x, y))
            ++l.n;
    }
}

// After an early end: the elements not placed follow by code, so the order
// list still holds every live element once.
void restanhaengen(std::int32_t p)
{
    // Lines come before arcs, matching their order by code. p is the first free slot, and it is 0
    // when nothing was placed.
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (lintag[i] == -1)
            reihenfolge[p++] = i;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogtag[j] == -1)
            reihenfolge[p++] = bogencode + j;
}

}  // namespace

// Returns a quarter of the shortest nonzero line length or arc length, but never less than
// 0.0000001.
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

// Numbers chains of connected elements: each element gets a contour number in lintag or bogtag and
// a slot in reihenfolge. Chains from open ends and branch points come first, closed loops after
// them.
void konturanalyse(const Lauf& lauf, std::int64_t schrittgrenze)
{
    // An empty drawing returns before any text, tag or mark is touched.
    if (anzlinien == 0 && anzboegen == 0)
        return;
    anzeige().label(hauptfenster, 20, "Contour analysis....");
    Gang l;
    l.lauf = &lauf;
    l.b = bogenenden();
    l.grenze = schrittgrenze;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        lintag[i] = -1;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        bogtag[j] = -1;
    knotcount = 0;
    // Without teilen, knotcount stays 0 and amknoten is never asked.
    l.knoten = lauf.optionen.teilen;
    if (l.knoten) {
        woertlich::knotensuche(lauf);
        // A stop here leaves every element unplaced, so all of them are listed by code.
        if (lauf.gestoppt()) {
            restanhaengen(0);
            return;
        }
    }
    // Marks are rebuilt from open ends in mode 2, and then the branch points are added as start
    // points with no element or type set.
    markcount = 0;
    kinkhover = 0;
    woertlich::offeneenden(lauf, 2);
    if (lauf.gestoppt()) {
        restanhaengen(0);
        return;
    }
    for (std::int32_t k = 0; k < knotcount; ++k) {
        markx[markcount] = knotx[k];
        marky[markcount] = knoty[k];
        ++markcount;
    }

    // Chains from the listed points, each time from the first point again.
    for (std::int32_t m = 0; m < markcount;) {
        double ox, oy;
        std::int16_t art, gefunden;
        std::int32_t index;
        // When gefunden is 0 the mark is skipped. Otherwise art 2 names an arc and any other value
        // a line, and (ox, oy) is where the chain goes on.
        nachbarsuche(markx[m], marky[m], ox, oy, art, index, gefunden);
        if (gefunden == 0) {
            ++m;
            continue;
        }
        if (art == 1 && gefunden == 2) {
            tausche(linx1[index], linx2[index]);
            tausche(liny1[index], liny2[index]);
        }
        setze(l, art == 2 ? bogencode + index : index);
        if (!kette(l, ox, oy, 1000000, 1000000)) {
            restanhaengen(l.p);
            return;
        }
        ++l.n;
        // The scan restarts at the first mark after every chain, so earlier marks are always tried
        // again first.
        m = 0;
    }

    // The closed chains that are left: arcs first, lowest index first.
    for (;;) {
        // For the closed loops, the lowest unplaced arc, or failing that the lowest unplaced line,
        // is walked from its end back to its start.
        std::int32_t code = -1;
        double sx = 0, sy = 0, ex = 0, ey = 0;
        for (std::int32_t j = 0; j < anzboegen && code < 0; ++j)
            if (bogtag[j] == -1) {
                code = bogencode + j;
                sx = l.b.sx[j], sy = l.b.sy[j], ex = l.b.ex[j], ey = l.b.ey[j];
            }
        for (std::int32_t i = 0; i < anzlinien && code < 0; ++i)
            if (lintag[i] == -1) {
                code = i;
                sx = linx1[i], sy = liny1[i], ex = linx2[i], ey = liny2[i];
            }
        if (code < 0)
            break;
        setze(l, code);
        if (!kette(l, ex, ey, sx, sy)) {
            restanhaengen(l.p);
            return;
        }
        ++l.n;
    }

    // Only a run that places every element clears the text and the marks; the early returns above
    // leave both as they are.
    anzeige().label(hauptfenster, 20, "");
    markcount = 0;
    kinkhover = 0;
}

}  // namespace woertlich
