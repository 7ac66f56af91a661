// The work on one pair of each smoothing pass: filters, library calls,
// acceptance tests and the write, in the order the passes test them.
#include "workbench/reduction/glaettpaare.h"

#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/pelmor.h"
#include "workbench/model/quenda.h"
#include "workbench/model/sorvak.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/ulmeth.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/bandpuffer.h"
#include "workbench/reduction/glaettung.h"
#include "workbench/reduction/konstanten.h"
#include "workbench/reduction/pruefung.h"
#include "workbench/reduction/urzeichnung.h"

#include <cmath>
#include <exception>
#include <utility>

namespace {

// The arc/arc passes and rundell compute their angle factors from the
// fifteen-digit half turn.
constexpr double zweipibb = halbdrehung + halbdrehung;
// Degree-to-radian factor built from halbdrehung, as is bbradingrad below; a pass that reads its
// arcs with one of them writes them back with the other, so one pair of constants covers the round
// trip.
constexpr double bbgradinrad = halbdrehung / 180;
constexpr double bbradingrad = 180 / halbdrehung;
constexpr double zweipill = 6.283185307179586;  // rundell folds its turning angle with this

constexpr double lbknickmin = 1.74e-05;   // kink of glaettelb: above this ...
constexpr double lbknickmax = 0.4;        // ... and at most this
constexpr double endtreffer = 0.0001;     // end points that coincide, per coordinate
constexpr double ecktreffer = 0.001;      // corner ends of bogenende and rundell
constexpr double richtung = 0.01;         // largest direction difference at a reworked junction
constexpr double hstep = 0.0001;          // arc point next to an end, radians
constexpr double bbknickmin = 0.01 * halbdrehung / 180;  // arc/arc kinks below 0.01 degree are left
constexpr double bbsweepmax = 1.5 * halbdrehung;  // widest reworked arc
constexpr double bblaenge = 1.2;          // ±3: total length may grow by 20 %
constexpr double eckeknickmin = 0.00174;  // arc/arc fillets need this kink at least
constexpr double filletsweepmin = 0.0017, filletsweepmax = 3.14;
constexpr int eckversuche = 1050;         // fillet tries per arc pair and search

// A box test, not a distance: each coordinate must differ by strictly less than tol. With tol
// 0.0001, offsets of 0.00005 and 0.00009 match, while an offset of exactly 0.0001 in either
// coordinate does not.
bool trifft(double ax, double ay, double bx, double by, double tol)
{
    return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
}

// Returns abstand's out parameter as a value.
double laenge(double x1, double y1, double x2, double y2)
{
    double d;
    abstand(x1, y1, x2, y2, d);
    return d;
}

// w is in radians; gives the point at angle w on the circle around (cx, cy).
void bogenpunkt(double cx, double cy, double r, double w, double& x, double& y)
{
    x = cx + r * std::cos(w);
    y = cy + r * std::sin(w);
}

// faktor turns the stored angles into the unit the caller works in (gradinrad or bbgradinrad for
// radians); centre and radius are copied as they are.
Radbogen bogenrad(std::int32_t j, double faktor)
{
    return {bogcx[j], bogcy[j], bogr[j], boga1[j] * faktor, boga2[j] * faktor};
}

// The inverse of bogenrad: angles are multiplied by faktor before they are stored, so the writer
// must pass the inverse of the factor it read with.
void bogenschreiben(std::int32_t j, const Radbogen& b, double faktor)
{
    bogcx[j] = b.cx;
    bogcy[j] = b.cy;
    bogr[j] = b.r;
    boga1[j] = b.a1 * faktor;
    boga2[j] = b.a2 * faktor;
}

// The rework within T of the drawing as it was when the passes began, when
// the pass was given that check.
bool urnah(const Ersatz& e, Urzeichnung* u)
{
    // Without an Urzeichnung every rework is accepted here.
    return u == nullptr || u->annehmen(e);
}

// Reports the changed id to the check when there is one; otherwise does nothing.
void geschrieben(std::int32_t id, Urzeichnung* u)
{
    if (u)
        u->geaendert(id);
}

// The arc with radian angles, in the piece form that Ersatz takes.
Stueck stueck(const Radbogen& b)
{
    return bogenstueck(b.cx, b.cy, b.r, b.a1, b.a2);
}

// A fillet appended by the append rule; it keeps the selection of the
// element it rounds, so that a later pass of the same scope sees it as the
// contour it belongs to.
void fillet(double cx, double cy, double r, double a1, double a2, std::int32_t tag,
            std::int16_t sel, Urzeichnung* u)
{
    // The index is read before neuerbogen because the appended arc takes index anzboegen;
    // selection and id are set only when neuerbogen reports success.
    const std::int32_t j = anzboegen;
    if (neuerbogen(cx, cy, r, a1, a2, tag)) {
        bogsel[j] = sel;
        geschrieben(bogenid(j), u);
    }
}

// glaettelb's tests after kliner, in order; false rejects.
bool lbannehmen(Radbogen& b, double x1, double y1, double x2, double y2, std::int32_t i,
                std::int32_t j, double d, double minbogen)
{
    // A bogenpruef flag of 1 rejects at once, before any end is matched.
    std::int16_t f = 0;
    bogenpruef(b.r, b.a1, b.a2, f);
    if (f == 1)
        return false;
    if (laenge(x1, y1, x2, y2) < minbogen)
        return false;
    double sx, sy, ex, ey;
    bogenpunkt(b.cx, b.cy, b.r, b.a1, sx, sy);
    bogenpunkt(b.cx, b.cy, b.r, b.a2, ex, ey);
    int fall = 0;  // the last comparison that matches decides
    // Example: if the start matches (x1, y1) and the end matches (x2, y2), fall ends as 4, so the
    // arc end, not the start, is the junction.
    if (trifft(sx, sy, x1, y1, endtreffer))
        fall = 1;
    if (trifft(sx, sy, x2, y2, endtreffer))
        fall = 2;
    if (trifft(ex, ey, x1, y1, endtreffer))
        fall = 3;
    if (trifft(ex, ey, x2, y2, endtreffer))
        fall = 4;
    if (fall == 0)
        return false;
    double wl, wb, hx, hy;
    // wl always points along the line away from the matched line end, and wb from a point hstep
    // inside the arc towards its matched end, so a smooth junction gives equal directions.
    if (fall == 1 || fall == 3)
        drelkin::winkelx(x1, y1, x2, y2, wl);
    else
        drelkin::winkelx(x2, y2, x1, y1, wl);
    if (fall <= 2) {
        bogenpunkt(b.cx, b.cy, b.r, b.a1 + hstep, hx, hy);
        drelkin::winkelx(hx, hy, sx, sy, wb);
    } else {
        bogenpunkt(b.cx, b.cy, b.r, b.a2 - hstep, hx, hy);
        drelkin::winkelx(hx, hy, ex, ey, wb);
    }
    // Folded into [0, pi]: both directions lie in [0, 2pi), so a junction
    // heading near 0 must not read as a turn of almost 2pi.
    double t = std::fabs(wl - wb);
    if (t > volldrehung / 2)
        t = volldrehung - t;
    // Example: a raw difference of volldrehung minus 0.004 folds to 0.004 and passes; a fold
    // result above 0.01 rejects.
    if (t > richtung)
        return false;

    // The one-slot reference tables get the old line and arc (arc angles in radians), the
    // candidate tables the new ones; bandpruefung is then called with only d and reports through
    // ok.
    refx1[0] = linx1[i];
    refy1[0] = liny1[i];
    refx2[0] = linx2[i];
    refy2[0] = liny2[i];
    const Radbogen alt = bogenrad(j, gradinrad);
    refcx[0] = alt.cx;
    refcy[0] = alt.cy;
    refr[0] = alt.r;
    refa1[0] = alt.a1;
    refa2[0] = alt.a2;
    reflinien = 1;
    refboegen = 1;
    kandx1[0] = x1;
    kandy1[0] = y1;
    kandx2[0] = x2;
    kandy2[0] = y2;
    kandcx[0] = b.cx;
    kandcy[0] = b.cy;
    kandr[0] = b.r;
    kanda1[0] = b.a1;
    kanda2[0] = b.a2;
    kandlinien = 1;
    kandboegen = 1;
    std::int16_t ok = 0;
    bandpruefung(d, ok);
    return ok == 1;
}

// Shape checks of one reworked arc of glaettebb against both old arcs; an
// arc whose middle lies in neither old span becomes its complementary arc
// once.
bool bbform(Radbogen& a, Radbogen& oa, Radbogen& ob)
{
    // At most two rounds: round 0 tests a as given; if its midpoint is in neither old arc, the
    // ends are swapped and round 1 tests the complement, whose second failure rejects. The swap
    // stays in a for the caller.
    for (int versuch = 0;; ++versuch) {
        const double s = a.a1 < a.a2 ? a.a2 - a.a1 : zweipibb - a.a1 + a.a2;
        // The sweep is measured through the wrap when a1 >= a2; a sweep above bbsweepmax rejects
        // before the midpoint test, for the swapped arc too.
        if (s > bbsweepmax)
            return false;
        double m = a.a1 + s / 2;
        if (m > zweipibb)
            m -= zweipibb;
        double mx, my;
        bogenpunkt(a.cx, a.cy, a.r, m, mx, my);
        std::int16_t f = 0;
        winkelimbogen(oa.cx, oa.cy, oa.r, oa.a1, oa.a2, mx, my, f);
        if (f == 0)
            return true;
        winkelimbogen(ob.cx, ob.cy, ob.r, ob.a1, ob.a2, mx, my, f);
        if (f == 0)
            return true;
        if (versuch == 1)
            return false;
        std::swap(a.a1, a.a2);
    }
}

// p receives start x, start y, end x, end y.
void enden(const Radbogen& b, double p[4])
{
    bogenpunkt(b.cx, b.cy, b.r, b.a1, p[0], p[1]);
    bogenpunkt(b.cx, b.cy, b.r, b.a2, p[2], p[3]);
}

using Runde = void (*)(double&, double&, double&, double&, double&, double&, double&, double&,
                       double&, double&, std::int16_t&, std::int16_t&);

// Both bounds are inclusive.
bool imfenster(double k, const Rundwerte& w)
{
    return w.kmin <= k && k <= w.kmax;
}

bool rundelbversuch(std::int32_t i, std::int32_t j, const Rundwerte& w)
{
    // In selection mode only the arc's selection is tested here.
    if (w.nurauswahl && bogsel[j] == 0)
        return false;
    if (bogtag[j] != lintag[i])
        return false;
    const Radbogen b0 = bogenrad(j, gradinrad);
    const double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
    Radbogen b = b0;
    double lx1 = x1, ly1 = y1, lx2 = x2, ly2 = y2;
    std::int16_t flag = 0;
    double kink = 0;
    // getkl2 works on copies, so a refused pair leaves the tables untouched; flag 1 and a kink
    // inside the window are required.
    ulmeth5::getkl2(b.cx, b.cy, b.r, b.a1, b.a2, lx1, ly1, lx2, ly2, flag, kink);
    if (!(flag == 1 && imfenster(kink, w)))
        return false;
    double kx = 0, ky = 0;
    std::int16_t which = 0;
    // The corner point (kx, ky) is the arc end that meets the line within ecktreffer; room for the
    // fillet is checked before any write, so a trimmed pair is never written without its fillet.
    bogenende(b.cx, b.cy, b.r, b.a1, b.a2, lx1, ly1, lx2, ly2, kx, ky, which);
    if (which == 0 || !bogenplatz())
        return false;
    double rf = b0.r;
    // The radius search starts at the arc's own radius and steps down by 1 % of its excess over
    // minradius: with radius 10 and minradius 1 the step is 0.09, giving at most about 100 tries.
    const double step = (b0.r - minradius) * 0.01;
    std::int16_t bad = 0;
    do {
        // Each try restarts from the untouched arc and line, because klrund rewrites them.
        b = b0;
        lx1 = x1, ly1 = y1, lx2 = x2, ly2 = y2;
        double fcx = 0, fcy = 0, fa1 = 0, fa2 = 0;
        ulmeth5::klrund(b.cx, b.cy, b.r, b.a1, b.a2, lx1, ly1, lx2, ly2, fcx, fcy, rf, fa1, fa2,
                        bad);
        bool gut = bad == 0;
        std::int16_t f = 0;
        if (gut) {
            bogenpruef2(b.r, b.a1, b.a2, f);
            gut = f == 0;
        }
        if (gut) {
            bogenpruef2(rf, fa1, fa2, f);
            gut = f == 0;
        }
        if (gut)
            gut = !(laenge(lx1, ly1, lx2, ly2) < minbogen);
        // The fillet centre must lie rf from the original corner, within w.tol.
        if (gut)
            gut = std::fabs(laenge(fcx, fcy, kx, ky) - rf) < w.tol;
        if (gut) {
            Ersatz e;
            e.ersetzt(linienid(i));
            e.ersetzt(bogenid(j));
            e.dazu(linienstueck(lx1, ly1, lx2, ly2));
            e.dazu(stueck(b));
            e.dazu(bogenstueck(fcx, fcy, rf, fa1, fa2));
            gut = urnah(e, w.ur);
        }
        if (gut) {
            // Order of writes: the trimmed arc, then the line, then the appended fillet, which
            // takes the arc's tag and selection.
            bogenschreiben(j, b, radingrad);
            linx1[i] = lx1, liny1[i] = ly1, linx2[i] = lx2, liny2[i] = ly2;
            geschrieben(bogenid(j), w.ur);
            geschrieben(linienid(i), w.ur);
            fillet(fcx, fcy, rf, fa1 * radingrad, fa2 * radingrad, bogtag[j], bogsel[j], w.ur);
            return true;
        }
        rf -= step;
    } while (rf > minradius);
    return false;
}

// bogenecke with the reason of a failure: `fest` when it failed before the
// radius mattered (no shared end, junction type or kink), so every further
// radius fails alike.
void bogeneckeversuch(std::int32_t i, std::int32_t j, double rf, const Rundwerte& w,
                      std::int16_t& found, std::int16_t& err, bool& fest)
{
    // All outputs are reset first; found stays 0 until a pair of ends coincides.
    fest = false;
    err = 0;
    Radbogen a = bogenrad(i, gradinrad), b = bogenrad(j, gradinrad);
    found = 0;
    double pa[4], pb[4], kx = 0, ky = 0;
    enden(a, pa);
    enden(b, pb);
    // The four pairings start/start, start/end, end/start and end/end; the last one that matches
    // supplies the corner kx, ky.
    const int ea[4] = {0, 0, 1, 1}, eb[4] = {0, 1, 0, 1};
    for (int k = 0; k < 4; ++k) {
        const double ax = pa[2 * ea[k]], ay = pa[2 * ea[k] + 1];
        if (trifft(ax, ay, pb[2 * eb[k]], pb[2 * eb[k] + 1], endtreffer)) {
            found = 1;
            kx = ax, ky = ay;
        }
    }
    if (found == 0) {
        err = 1;
        fest = true;
        return;
    }
    std::int16_t typ = 0;
    double kink = 0;
    pelmor::gettyp2(a.cx, a.cy, a.r, a.a1, a.a2, b.cx, b.cy, b.r, b.a1, b.a2, typ, kink);
    // A missing junction type, or a kink below the fixed floor or outside the window, is fest: no
    // radius can change it.
    if (typ == 0 || kink < eckeknickmin || kink < w.kmin || kink > w.kmax) {
        err = 1;
        fest = true;
        return;
    }
    std::int16_t code = typ;
    double fcx = 0, fcy = 0, fs = 0, fe = 0;
    quenda::sround22x(a.cx, a.cy, a.r, a.a1, a.a2, b.cx, b.cy, b.r, b.a1, b.a2, fcx, fcy, rf, fs,
                      fe, code);
    // A failure of sround22x depends on rf, so it is not fest, and the caller may try a smaller
    // radius.
    if (code != 0) {
        err = 1;
        return;
    }
    // The trimmed arcs and the fillet must each have a sweep in (filletsweepmin, filletsweepmax]
    // and a length of at least minbogen.
    const Radbogen teile[3] = {a, b, {fcx, fcy, rf, fs, fe}};
    for (Radbogen t : teile) {
        double s, l;
        bogenwinkel(t.a1, t.a2, s);
        bogenlaenge(t.r, t.a1, t.a2, l);
        if (!(s > filletsweepmin && s <= filletsweepmax && l >= minbogen)) {
            err = 1;
            return;
        }
    }
    if (!(std::fabs(laenge(fcx, fcy, kx, ky) - rf) < w.tol)) {
        err = 1;
        return;
    }
    if (!bogenplatz()) {  // a trimmed corner without its fillet would open the contour
        err = 1;
        fest = true;
        return;
    }
    Ersatz e;
    e.ersetzt(bogenid(i));
    e.ersetzt(bogenid(j));
    e.dazu(stueck(a));
    e.dazu(stueck(b));
    e.dazu(bogenstueck(fcx, fcy, rf, fs, fe));
    if (!urnah(e, w.ur)) {
        err = 1;
        return;
    }
    // Both trimmed arcs are written back in degrees before the fillet is appended with the tag and
    // selection of arc i.
    bogenschreiben(i, a, radingrad);
    bogenschreiben(j, b, radingrad);
    geschrieben(bogenid(i), w.ur);
    geschrieben(bogenid(j), w.ur);
    fillet(fcx, fcy, rf, fs * radingrad, fe * radingrad, bogtag[i], bogsel[i], w.ur);
}

}  // namespace

bool bbannehmen(Radbogen& a, Radbogen& b, Radbogen& oa, Radbogen& ob, std::int16_t typ, double vorher,
                Bbwerte& w)
{
    // err aliases w.err: a nonzero value left by the routine rejects at once, and the bogenpruef
    // calls write their failure into it.
    std::int16_t& err = w.err;
    if (err != 0)
        return false;
    bogenpruef(a.r, a.a1, a.a2, err);
    if (err != 0)
        return false;
    bogenpruef(b.r, b.a1, b.a2, err);
    if (err != 0)
        return false;
    // Both new radii must lie inside [minr, maxr].
    if (a.r < w.minr || a.r > w.maxr || b.r < w.minr || b.r > w.maxr)
        return false;
    if (!bbform(a, oa, ob) || !bbform(b, oa, ob))
        return false;
    double neu[8], alt[8];
    enden(a, neu);
    enden(b, neu + 4);
    enden(oa, alt);
    enden(ob, alt + 4);
    // Some two of the four new end points must coincide, or the reworked arcs are not joined.
    bool verbunden = false;
    for (int p = 0; p < 4 && !verbunden; ++p)
        for (int q = p + 1; q < 4; ++q)
            if (trifft(neu[2 * p], neu[2 * p + 1], neu[2 * q], neu[2 * q + 1], endtreffer)) {
                verbunden = true;
                break;
            }
    if (!verbunden)
        return false;
    // Counts every old/new end pair that coincides; fewer than two matches rejects.
    int gleich = 0;
    for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 4; ++q)
            if (trifft(alt[2 * p], alt[2 * p + 1], neu[2 * q], neu[2 * q + 1], endtreffer))
                ++gleich;
    if (gleich < 2)
        return false;
    // Only types ±3 are limited in length: with an old total of 10 the new total may reach 12.
    if (typ == 3 || typ == -3) {
        double la, lb;
        bogenlaenge(a.r, a.a1, a.a2, la);
        bogenlaenge(b.r, b.a1, b.a2, lb);
        if (!(la + lb <= bblaenge * vorher))
            return false;
    }
    // Only the candidate tables are filled here; bbpaar filled the reference tables before the
    // routines ran.
    kandcx[0] = a.cx, kandcy[0] = a.cy, kandr[0] = a.r, kanda1[0] = a.a1, kanda2[0] = a.a2;
    kandcx[1] = b.cx, kandcy[1] = b.cy, kandr[1] = b.r, kanda1[1] = b.a1, kanda2[1] = b.a2;
    kandboegen = 2;
    kandlinien = 0;
    std::int16_t ok = 0;
    bandpruefung(w.d, ok);
    return ok == 1;
}

// Counts the refusals of bogenplatz; rundebbpaar rolls it back after its first search.
std::int32_t ohneplatz = 0;

// Room remains while anzboegen is below maxboegen; every refusal is counted.
bool bogenplatz()
{
    if (anzboegen < maxboegen)
        return true;
    ++ohneplatz;
    return false;
}

bool lbpaar(std::int32_t i, std::int32_t j, const Rundwerte& w)
{
    // In selection mode both the line and the arc must be selected.
    if (w.nurauswahl && !(linsel[i] != 0 && bogsel[j] != 0))
        return false;
    if (bogtag[j] != lintag[i] || laenge(linx1[i], liny1[i], linx2[i], liny2[i]) < kurzelinie)
        return false;
    // A failing step (a library that cannot be loaded, an overflow) leaves
    // this pair as it is and the pass goes on.
    try {
        double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
        Radbogen b = bogenrad(j, gradinrad);
        std::int16_t flag = 0;
        double kink = 0;
        // The kink window here is open below and closed above: lbknickmin < kink <= lbknickmax.
        ulmeth5::getkl2(b.cx, b.cy, b.r, b.a1, b.a2, x1, y1, x2, y2, flag, kink);
        if (!(flag == 1 && lbknickmin < kink && kink <= lbknickmax))
            return false;
        std::int16_t bad = 0;
        sorvak::kliner(b.cx, b.cy, b.r, b.a1, b.a2, x1, y1, x2, y2, bad);
        if (bad != 0 || !lbannehmen(b, x1, y1, x2, y2, i, j, w.tol, w.minbogen))
            return false;
        Ersatz e;
        e.ersetzt(linienid(i));
        e.ersetzt(bogenid(j));
        e.dazu(linienstueck(x1, y1, x2, y2));
        e.dazu(stueck(b));
        if (!urnah(e, w.ur))
            return false;
        bogenschreiben(j, b, radingrad);
        linx1[i] = x1, liny1[i] = y1, linx2[i] = x2, liny2[i] = y2;
        geschrieben(bogenid(j), w.ur);
        geschrieben(linienid(i), w.ur);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool bbpaar(std::int32_t i, std::int32_t j, Bbwerte& w)
{
    // In selection mode only arc j is tested, and only a selection of exactly 1 passes.
    if (bogtag[j] != bogtag[i] || (w.nurauswahl && bogsel[j] != 1))
        return false;
    // Both arcs are read with bbgradinrad, and the reference tables are filled once for both
    // routines.
    Radbogen oa = bogenrad(i, bbgradinrad), ob = bogenrad(j, bbgradinrad);
    Radbogen a = oa, b = ob;
    refcx[0] = oa.cx, refcy[0] = oa.cy, refr[0] = oa.r, refa1[0] = oa.a1, refa2[0] = oa.a2;
    refcx[1] = ob.cx, refcy[1] = ob.cy, refr[1] = ob.r, refa1[1] = ob.a1, refa2[1] = ob.a2;
    refboegen = 2;
    reflinien = 0;
    std::int16_t typ = 0;
    double kink = 0;
    pelmor::gettyp2(a.cx, a.cy, a.r, a.a1, a.a2, b.cx, b.cy, b.r, b.a1, b.a2, typ, kink);
    if (typ == 0 || kink < bbknickmin)
        return false;
    Runde erste, zweite;
    // The junction type chooses the pair of routines: ±1 and ±2 one pair, ±3 another, ±4 a third;
    // any other type rejects.
    if (typ == 1 || typ == -1 || typ == 2 || typ == -2)
        erste = ulmeth2::runde2b, zweite = ulmeth2::runde1b;
    else if (typ == 3 || typ == -3)
        erste = ulmeth3::runde3bc, zweite = ulmeth3::runde3b;
    else if (typ == 4 || typ == -4)
        erste = ulmeth4::runde4bc, zweite = ulmeth4::runde4b;
    else
        return false;
    // vorher is needed only for types ±3, the only ones bbannehmen limits in length.
    double vorher = 0;
    if (typ == 3 || typ == -3) {
        double la, lb;
        bogenlaenge(oa.r, oa.a1, oa.a2, la);
        bogenlaenge(ob.r, ob.a1, ob.a2, lb);
        vorher = la + lb;
    }
    // Each routine starts from the old arcs; the first result accepted by bbannehmen and the check
    // is written, otherwise the second routine tries.
    for (Runde routine : {erste, zweite}) {
        a = oa, b = ob;
        // Only runde2b's run starts with w.err cleared; bbannehmen refuses whenever w.err is
        // nonzero after the routine.
        if (routine == ulmeth2::runde2b)
            w.err = 0;
        routine(a.cx, a.cy, a.r, a.a1, a.a2, b.cx, b.cy, b.r, b.a1, b.a2, w.err, typ);
        if (!bbannehmen(a, b, oa, ob, typ, vorher, w))
            continue;
        Ersatz e;
        e.ersetzt(bogenid(i));
        e.ersetzt(bogenid(j));
        e.dazu(stueck(a));
        e.dazu(stueck(b));
        if (!urnah(e, w.ur))
            continue;
        bogenschreiben(i, a, bbradingrad);
        bogenschreiben(j, b, bbradingrad);
        geschrieben(bogenid(i), w.ur);
        geschrieben(bogenid(j), w.ur);
        return true;
    }
    return false;
}

bool rundelbpaar(std::int32_t i, std::int32_t j, const Rundwerte& w)
{
    // A failing step leaves this corner as it is and the pass goes on.
    try {
        return rundelbversuch(i, j, w);
    } catch (const std::exception&) {
        return false;
    }
}

// Search 1 scans radii from 100 down to minradius in 0.1 % steps; otherwise it scans from the
// larger arc radius down to the smaller, e.g. radii 2 and 5 start at 5 with step 0.003. Both stop
// after eckversuche tries.
bool rundebbpaar(int suche, std::int32_t i, std::int32_t j, const Rundwerte& w)
{
    if (bogtag[j] != bogtag[i] || (w.nurauswahl && bogsel[j] != 1))
        return false;
    double rf, s, untergrenze;
    if (suche == 1) {
        rf = 100.0;
        s = (100.0 - minradius) * 0.001;
        untergrenze = minradius;
    } else {
        const double r1 = std::fmin(bogr[i], bogr[j]), r2 = std::fmax(bogr[i], bogr[j]);
        rf = r2;
        s = (r2 - r1) * 0.001;
        untergrenze = r1;
    }
    // A corner left out for lack of room in the first search is tried, and
    // counted, again by the second.
    struct Einmal {
        std::int32_t vorher;
        bool vergessen;
        // The destructor runs on every return path, so the rollback of ohneplatz cannot be
        // skipped.
        ~Einmal()
        {
            if (vergessen)
                ohneplatz = vorher;
        }
    } einmal{ohneplatz, suche == 1};
    for (int versuch = 0; versuch < eckversuche && rf >= untergrenze; ++versuch) {
        std::int16_t found = 0, err = 0;
        bool fest = false;
        bogeneckeversuch(i, j, rf, w, found, err, fest);
        // No shared end returns false, success returns true; a failure at a shared end stops only
        // when fest, else the next smaller radius is tried.
        if (found == 0 || err == 0)
            return err == 0 && found == 1;
        if (fest)
            return false;
        rf -= s;
    }
    return false;
}

// sweep 0 to 3 indexes the four pairings; with partner false it tells whether line i meets the
// corner at its start (0, 1), with true whether line j does (0, 2).
bool rundellanfang(int sweep, bool partner)
{
    // start/start, start/end, end/start, end/end
    return partner ? sweep == 0 || sweep == 2 : sweep <= 1;
}

bool rundellpaar(int sweep, std::int32_t i, std::int32_t j, const Rundwerte& w)
{
    if (lintag[j] != lintag[i] || (w.nurauswahl && linsel[j] != 1))
        return false;
    const bool ai = rundellanfang(sweep, false), aj = rundellanfang(sweep, true);
    // Line i as it stands now: an earlier fillet at this corner has trimmed it.
    const double cix = ai ? linx1[i] : linx2[i], ciy = ai ? liny1[i] : liny2[i];
    const double oix = ai ? linx2[i] : linx1[i], oiy = ai ? liny2[i] : liny1[i];
    const double cjx = aj ? linx1[j] : linx2[j], cjy = aj ? liny1[j] : liny2[j];
    const double ojx = aj ? linx2[j] : linx1[j], ojy = aj ? liny2[j] : liny1[j];
    if (!trifft(cix, ciy, cjx, cjy, ecktreffer))
        return false;
    // w1 is line i's direction into the corner, w2 line j's direction out of it; their difference
    // above halbdrehung is folded back with zweipill.
    double w1, w2, ax = oix, ay = oiy, bx = cix, by = ciy;
    drelkin::winkelx(ax, ay, bx, by, w1);
    ax = cjx, ay = cjy, bx = ojx, by = ojy;
    drelkin::winkelx(ax, ay, bx, by, w2);
    if (w1 > w2)
        std::swap(w1, w2);
    double t = w2 - w1;
    if (t > halbdrehung)
        t = zweipill - t;
    // The turning angle must lie in the window, and room for the fillet must exist before anything
    // is tried.
    if (!imfenster(t, w) || !bogenplatz())
        return false;
    // Radii run from 10 down in steps of 1 % of (10 - minradius).
    double r = 10.0;
    const double step = (10.0 - minradius) * 0.01;
    do {
        // roundl works on copies, so every try starts from the lines as they stand.
        double ix = cix, iy = ciy, iox = oix, ioy = oiy;
        double jx = cjx, jy = cjy, jox = ojx, joy = ojy;
        double cx = 0, cy = 0, s = 0, e = 0, winkel = 0;
        std::int16_t err = 0, nurwinkel = 0;
        drelkin::roundl(ix, iy, iox, ioy, jx, jy, jox, joy, r, cx, cy, s, e, err, winkel,
                        nurwinkel);
        bool gut = err == 0;
        if (gut) {
            std::int16_t f = 0;
            bogenpruef2(r, s, e, f);
            gut = f == 0;
        }
        if (gut)
            gut = !(laenge(ix, iy, iox, ioy) < minbogen) && !(laenge(jx, jy, jox, joy) < minbogen);
        // Measured against the corner as it was: the moved tangent point lies
        // on the fillet by construction.
        if (gut)
            gut = std::fabs(laenge(cx, cy, cix, ciy) - r) < w.tol;
        if (gut) {
            Ersatz ers;
            ers.ersetzt(linienid(i));
            ers.ersetzt(linienid(j));
            ers.dazu(linienstueck(ix, iy, iox, ioy));
            ers.dazu(linienstueck(jx, jy, jox, joy));
            ers.dazu(bogenstueck(cx, cy, r, s, e));
            gut = urnah(ers, w.ur);
        }
        if (gut) {
            linx1[i] = ix, liny1[i] = iy, linx2[i] = iox, liny2[i] = ioy;
            linx1[j] = jx, liny1[j] = jy, linx2[j] = jox, liny2[j] = joy;
            geschrieben(linienid(i), w.ur);
            geschrieben(linienid(j), w.ur);
            // The fillet angles are stored in degrees via bbradingrad, with the tag and selection
            // of line i.
            fillet(cx, cy, r, s * bbradingrad, e * bbradingrad, lintag[i], linsel[i], w.ur);
            return true;
        }
        r -= step;
    } while (r > minradius);
    return false;
}

// The start is tested before the end, so when both ends meet the line, which is 1; with which 0,
// px and py keep their values.
void bogenende(double& cx, double& cy, double& r, double& a1, double& a2, double& x1,
               double& y1, double& x2, double& y2, double& px, double& py, std::int16_t& which)
{
    double sx, sy, ex, ey;
    bogenpunkt(cx, cy, r, a1, sx, sy);
    bogenpunkt(cx, cy, r, a2, ex, ey);
    which = 0;
    if (trifft(x1, y1, sx, sy, ecktreffer) || trifft(x2, y2, sx, sy, ecktreffer)) {
        which = 1;
        px = sx, py = sy;
    } else if (trifft(x1, y1, ex, ey, ecktreffer) || trifft(x2, y2, ex, ey, ecktreffer)) {
        which = 2;
        px = ex, py = ey;
    }
}

// Overrides the window's tolerance with tol and drops the fest reason.
void bogenecke(std::int32_t& i, std::int32_t& j, double& rf, double& tol, std::int16_t& found,
               std::int16_t& err, const Rundwerte& fenster)
{
    bool fest = false;
    Rundwerte w = fenster;
    w.tol = tol;
    bogeneckeversuch(i, j, rf, w, found, err, fest);
}

// a1 >= a2 counts through the wrap, so equal angles give a full volldrehung, not zero.
void bogenwinkel(double& a1, double& a2, double& sweep)
{
    sweep = a1 < a2 ? a2 - a1 : volldrehung - a1 + a2;
}
