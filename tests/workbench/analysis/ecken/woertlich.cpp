/*
 * Sorts the drawing's lines and arcs into contours and scans joints within one contour for
 * corners, as plain loops that the tests compare with sortiere and eckscans. The sort first walks
 * chains from the points offeneenden leaves in the marker list, then from any untagged arc or
 * line, each step taking the touching end that turns least. It writes contour numbers into lintag
 * and bogtag and the walk order into reihenfolge, and it turns walked lines to point along the
 * walk. The three scans read those numbers and append corner markers. A stop or the step limit
 * ends the sort with the rest listed by index, and a stop in a scan empties the marker list.
 */
#include "woertlich.h"

#include "common/zahltext.h"
#include "workbench/analysis/eckwinkel.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/lauf.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <cmath>
#include <vector>

namespace {

double winkel(double x1, double y1, double x2, double y2)
{
    double w;
    drelkin::winkelx(x1, y1, x2, y2, w);
    return w;
}

// Appends from slot p every element still tagged -1, lines then arcs by index, so each element
// stands once in reihenfolge after a stop; their tags stay -1.
void rest(std::int32_t p)
{
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (lintag[i] == -1)
            reihenfolge[p++] = i;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogtag[j] == -1)
            reihenfolge[p++] = bogencode + j;
}

// One sort's state: arc end points computed once, the next free slot p, the current contour number
// n, and the step count s with its limit.
struct Sort {
    std::vector<double> sx, sy, ex, ey;
    std::int32_t p = 0, n = 0;
    std::int64_t s = 0, grenze = 0;
    const Lauf* lauf = nullptr;

    // Codes from bogencode up are arcs; the tag is the current contour number.
    void platz(std::int32_t code)
    {
        if (code >= bogencode)
            bogtag[code - bogencode] = n;
        else
            lintag[code] = n;
        reihenfolge[p++] = code;
    }

    // False: the sort ends at once.
    bool kette(double x, double y, double w, double zx, double zy)
    {
        // Each round places one element: of the untagged ends within 0.0001 of (x, y), the one
        // whose heading changes least from w. It returns true when none is left or when the walk
        // is back within 1e-6 of (zx, zy).
        for (;;) {
            if (s % 100 == 0) {
                anzeige().label(hauptfenster, 20, ">Sortiere< Elemente: " + zahlschreiben(p));
                lauf->ereignisse();
            }
            if (lauf->gestoppt())
                return false;
            ++s;
            if (s > grenze)
                return false;
            if (s % 1000 == 0) {
                lauf->ereignisse();
                if (lauf->gestoppt())
                    return false;
            }
            // best starts at 1000, so the first touching end is taken; the strict < keeps the
            // earliest of equal candidates, lines before arcs.
            double best = 1000, nw = 0, nx = 0, ny = 0;
            std::int32_t c = -1;
            bool umdrehen = false;
            auto probe = [&](std::int32_t code, double dw, double px, double py, bool um) {
                double d;
                winkeldiff(dw, w, d);  // folded: the least change of direction
                if (d < best) {
                    best = d, c = code, nw = dw, nx = px, ny = py, umdrehen = um;
                }
            };
            for (std::int32_t i = 0; i < anzlinien; ++i) {
                if (lintag[i] != -1)
                    continue;
                if (std::fabs(x - linx1[i]) < 0.0001 && std::fabs(y - liny1[i]) < 0.0001)
                    probe(i, winkel(linx1[i], liny1[i], linx2[i], liny2[i]), linx2[i], liny2[i],
                          false);
                if (std::fabs(x - linx2[i]) < 0.0001 && std::fabs(y - liny2[i]) < 0.0001)
                    probe(i, winkel(linx2[i], liny2[i], linx1[i], liny1[i]), linx1[i], liny1[i],
                          true);
            }
            for (std::int32_t j = 0; j < anzboegen; ++j) {
                if (bogtag[j] != -1)
                    continue;
                // Arcs are walked either way but never turned: entered at the start they leave
                // with endausgang of boga2, entered at the end with startausgang of boga1.
                if (std::fabs(x - sx[j]) < 0.0001 && std::fabs(y - sy[j]) < 0.0001)
                    probe(bogencode + j, endausgang(boga2[j]), ex[j], ey[j], false);
                if (std::fabs(x - ex[j]) < 0.0001 && std::fabs(y - ey[j]) < 0.0001)
                    probe(bogencode + j, startausgang(boga1[j]), sx[j], sy[j], false);
            }
            if (c < 0)
                return true;
            platz(c);
            if (umdrehen) {
                tausche(linx1[c], linx2[c]);
                tausche(liny1[c], liny2[c]);
            }
            w = nw, x = nx, y = ny;
            // The first phase passes 1000000 as the goal, so its chains run until nothing touches.
            if (std::fabs(x - zx) < 0.000001 && std::fabs(y - zy) < 0.000001)
                return true;
        }
    }
};

}  // namespace

void sortierewoertlich(const Lauf& lauf, std::int64_t schrittgrenze)
{
    if (anzlinien == 0 && anzboegen == 0)
        return;
    Sort st;
    st.grenze = schrittgrenze;
    st.lauf = &lauf;
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        const double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz;
        st.sx.push_back(bogcx[j] + bogr[j] * std::cos(a1));
        st.sy.push_back(bogcy[j] + bogr[j] * std::sin(a1));
        st.ex.push_back(bogcx[j] + bogr[j] * std::cos(a2));
        st.ey.push_back(bogcy[j] + bogr[j] * std::sin(a2));
    }
    for (std::int32_t i = 0; i < anzlinien; ++i)
        lintag[i] = -1;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        bogtag[j] = -1;
    knotcount = markcount = 0;
    kinkhover = 0;
    offeneenden(lauf, 0);
    if (lauf.gestoppt()) {
        rest(0);
        return;
    }
    // Each pass starts at most one chain, from the first untried marker where nachbarsuche finds
    // an element, then rescans from 0. A tried marker is set to -1.111 and skipped afterwards, and
    // the loop ends on a pass that starts nothing.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::int32_t m = 0; m < markcount; ++m) {
            if (markx[m] == -1.111 && marky[m] == -1.111)
                continue;
            double px = markx[m], py = marky[m], ox = 0, oy = 0;
            std::int16_t art = 0, gef = 0;
            std::int32_t k = 0;
            nachbarsuche(px, py, ox, oy, art, k, gef);
            markx[m] = marky[m] = -1.111;
            if (gef == 0)
                continue;
            double x, y, w;
            // gef 2 means the point was the line's end, so the line is turned to start there.
            if (art == 1) {
                if (gef == 2) {
                    tausche(linx1[k], linx2[k]);
                    tausche(liny1[k], liny2[k]);
                }
                w = winkel(linx1[k], liny1[k], linx2[k], liny2[k]);
                x = linx2[k], y = liny2[k];
                st.platz(k);
            } else {
                w = gef == 1 ? endausgang(boga2[k]) : startausgang(boga1[k]);
                x = ox, y = oy;
                st.platz(bogencode + k);
            }
            if (!st.kette(x, y, w, 1000000, 1000000)) {
                rest(st.p);
                return;
            }
            ++st.n;
            weiter = true;
            break;
        }
    }
    // The second phase handles chains without open ends: the lowest untagged arc, else the lowest
    // untagged line, walked with its own start as the goal, until all are tagged.
    for (;;) {
        double zx, zy, x, y, w;
        std::int32_t j = 0, i = 0;
        while (j < anzboegen && bogtag[j] != -1)
            ++j;
        if (j < anzboegen) {
            zx = st.sx[j], zy = st.sy[j], x = st.ex[j], y = st.ey[j];
            w = endausgang(boga2[j]);
            st.platz(bogencode + j);
        } else {
            while (i < anzlinien && lintag[i] != -1)
                ++i;
            if (i == anzlinien)
                return;
            zx = linx1[i], zy = liny1[i], x = linx2[i], y = liny2[i];
            w = winkel(zx, zy, x, y);
            st.platz(i);
        }
        if (!st.kette(x, y, w, zx, zy)) {
            rest(st.p);
            return;
        }
        ++st.n;
    }
}

namespace {

// This works only in window 16 and at every 100th row. It shows lang at multiples of 200 and kurz
// at other multiples of 300 (300, 900), then handles events; a stop clears markcount and ends the
// scan.
bool schritt(const Lauf& lauf, std::int32_t i, const char* lang, const char* kurz)
{
    if (lauf.fenster() == 16 && i % 100 == 0) {
        if (i % 200 == 0)
            anzeige().label(16, 20, lang);
        else if (i % 300 == 0)
            anzeige().label(16, 20, kurz);
        lauf.ereignisse();
        if (lauf.gestoppt()) {
            markcount = 0;
            return false;
        }
    }
    return true;
}

// Gives the arc's start or end point and a point 9e-06 radians toward its other end; the heading
// from that inner point gives the arc's direction at the joint.
void bogenpunkt(std::int32_t j, bool ende, double& x, double& y, double& ix, double& iy)
{
    const double a1 = boga1[j] * 0.0174532925199433, a2 = boga2[j] * 0.0174532925199433;
    const double a = ende ? a2 : a1, ai = ende ? a2 - 9e-06 : a1 + 9e-06;
    x = bogcx[j] + bogr[j] * std::cos(a);
    y = bogcy[j] + bogr[j] * std::sin(a);
    ix = bogcx[j] + bogr[j] * std::cos(ai);
    iy = bogcy[j] + bogr[j] * std::sin(ai);
}

// The absolute difference is folded to at most π: 0.1 and 6.2 differ by 6.1, which folds to about
// 0.183.
double drehung(double din, double dout)
{
    if (din > dout)
        std::swap(din, dout);
    double t = dout - din;
    if (t > 3.14159265358979)
        t = 6.28318530717959 - t;
    return t;
}

const double schwelle = 0.12 * 3.14159265358979 / 180;

}  // namespace

// Line with line: the four passes pair each end of i with each end of j, for i < j in one contour,
// with ends within 0.001 on each axis. The turn runs from i's heading into the joint to j's
// heading out of it.
void eck3woertlich(const Lauf& lauf)
{
    for (int pass = 0; pass < 4; ++pass) {
        const bool ie = pass >= 2, je = pass % 2 == 1;
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            if (!schritt(lauf, i, "Scanne Linie <> Linie........", "Scanne Linie <> Linie...."))
                return;
            for (std::int32_t j = i + 1; j < anzlinien; ++j) {
                if (lintag[i] != lintag[j])
                    continue;
                const double px = ie ? linx2[i] : linx1[i], py = ie ? liny2[i] : liny1[i];
                const double fx = ie ? linx1[i] : linx2[i], fy = ie ? liny1[i] : liny2[i];
                const double qx = je ? linx2[j] : linx1[j], qy = je ? liny2[j] : liny1[j];
                const double gx = je ? linx1[j] : linx2[j], gy = je ? liny1[j] : liny2[j];
                if (!(std::fabs(px - qx) < 0.001 && std::fabs(py - qy) < 0.001))
                    continue;
                const double t = drehung(winkel(fx, fy, px, py), winkel(qx, qy, gx, gy));
                // The marked angle is 180 minus the turn in degrees, so a right angle gives 90;
                // type 2 means i meets at its end.
                if (t > schwelle) {
                    markx[markcount] = px;
                    marky[markcount] = py;
                    markangle[markcount] = 180 - t * 57.2957795130823;
                    markelem[markcount] = i;
                    marktype[markcount] = ie ? 2 : 1;
                    // Once the count reaches 2300002, the marker just written stays one slot past
                    // the count and the scan ends; a later scan overwrites that slot.
                    if (markcount >= 2300002)
                        return;
                    ++markcount;
                }
            }
        }
    }
}

// Arc with line: every arc is paired with every line of its contour; ie picks the arc's end and je
// the line's, and the ends must lie within 0.001.
void eck2woertlich(const Lauf& lauf)
{
    for (int pass = 0; pass < 4; ++pass) {
        const bool ie = pass % 2 == 1, je = pass >= 2;
        for (std::int32_t i = 0; i < anzboegen; ++i) {
            if (!schritt(lauf, i, "Scanne Bogen <> Linie........", "Scanne Bogen <> Linie...."))
                return;
            for (std::int32_t j = 0; j < anzlinien; ++j) {
                if (bogtag[i] != lintag[j])
                    continue;
                double px, py, ix, iy, d;
                bogenpunkt(i, ie, px, py, ix, iy);
                double qx = je ? linx2[j] : linx1[j], qy = je ? liny2[j] : liny1[j];
                const double gx = je ? linx1[j] : linx2[j], gy = je ? liny1[j] : liny2[j];
                abstand(px, py, qx, qy, d);
                if (!(d < 0.001))
                    continue;
                const double t = drehung(winkel(ix, iy, px, py), winkel(qx, qy, gx, gy));
                if (t > schwelle) {
                    markx[markcount] = px;
                    marky[markcount] = py;
                    markangle[markcount] = 180 - t * 57.2957795130823;
                    if (markcount >= 2300002)
                        return;
                    ++markcount;
                }
            }
        }
    }
}

// Arc with arc, i < j: pairs whose squares of radius plus 0.1 around the centres do not overlap
// are skipped before the tag and distance tests.
void eck1woertlich(const Lauf& lauf)
{
    for (int pass = 0; pass < 4; ++pass) {
        const bool ie = pass >= 2, je = pass % 2 == 1;
        for (std::int32_t i = 0; i < anzboegen; ++i) {
            if (!schritt(lauf, i, "Scanne Bogen <> Bogen........", "Scanne Bogen <> Bogen...."))
                return;
            for (std::int32_t j = i + 1; j < anzboegen; ++j) {
                const double ri = bogr[i] + 0.1, rj = bogr[j] + 0.1;
                if (bogcx[i] + ri < bogcx[j] - rj || bogcx[j] + rj < bogcx[i] - ri ||
                    bogcy[i] + ri < bogcy[j] - rj || bogcy[j] + rj < bogcy[i] - ri)
                    continue;
                if (bogtag[i] != bogtag[j])
                    continue;
                double px, py, ix, iy, qx, qy, jx, jy, d;
                bogenpunkt(i, ie, px, py, ix, iy);
                bogenpunkt(j, je, qx, qy, jx, jy);
                abstand(px, py, qx, qy, d);
                if (!(d < 0.001))
                    continue;
                const double t = drehung(winkel(ix, iy, px, py), winkel(qx, qy, jx, jy));
                if (t > schwelle) {
                    markx[markcount] = px;
                    marky[markcount] = py;
                    markangle[markcount] = 180 - t * 57.2957795130823;
                    // A turn of nearly 180 degrees, with a marked angle below 0.1, is written but
                    // not counted, so an arc turning back into the next is no corner.
                    if (markangle[markcount] >= 0.1) {
                        if (markcount >= 2300002)
                            return;
                        ++markcount;
                    }
                }
                // This is reached once two ends meet, marked or not, so each end of arc i pairs
                // with only the first such later arc in a pass.
                break;
            }
        }
    }
}
