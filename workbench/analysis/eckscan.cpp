// The corner scans pair only ends that meet, so each outer end asks a grid of
// the inner elements' ends for its neighbours of its contour; the pairs found
// are then tested in the scan's order (pass by pass, outer index, inner
// index) with the scan's own tests, which gives the markers of a scan over
// all pairs.
#include "workbench/analysis/ecken.h"

#include "workbench/analysis/eckinnen.h"
#include "workbench/analysis/eckwinkel.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <cmath>

namespace {

constexpr double treff = 0.001;  // ends this close meet

double richtung(double x1, double y1, double x2, double y2)
{
    double w;
    drelkin::winkelx(x1, y1, x2, y2, w);
    return w;
}

// An end of an element: the direction of a walk arriving there along the
// element or leaving there into it.
struct Ende {
    double ein, aus;
};

Ende linienende(std::int32_t i, bool ende)
{
    const double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
    if (ende)
        return {richtung(x1, y1, x2, y2), richtung(x2, y2, x1, y1)};
    return {richtung(x2, y2, x1, y1), richtung(x1, y1, x2, y2)};
}

// An arc's end and the chord to the point 9e-06 rad inside it.
Ende bogenende(std::int32_t j, bool ende)
{
    const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
    const double a = (ende ? boga2[j] : boga1[j]) * gradinrad;
    const double ai = ende ? a - bogeninnen : a + bogeninnen;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    const double ix = cx + r * std::cos(ai), iy = cy + r * std::sin(ai);
    return {richtung(ix, iy, x, y), richtung(x, y, ix, iy)};
}

// The arc's end point alone.
void bogenpunkt(std::int32_t j, bool ende, double& x, double& y)
{
    const double a = (ende ? boga2[j] : boga1[j]) * gradinrad;
    x = bogcx[j] + bogr[j] * std::cos(a);
    y = bogcy[j] + bogr[j] * std::sin(a);
}

// Point id 2k: start of element k, 2k + 1: its end.
void linienpunkt(std::int32_t id, double& x, double& y)
{
    const std::int32_t i = id >> 1;
    x = id & 1 ? linx2[i] : linx1[i];
    y = id & 1 ? liny2[i] : liny1[i];
}

void bogenpunktid(std::int32_t id, double& x, double& y) { bogenpunkt(id >> 1, id & 1, x, y); }

std::int32_t linienkontur(std::int32_t i) { return lintag[i]; }
std::int32_t bogenkontur(std::int32_t j) { return bogtag[j]; }
double linienaus(std::int32_t i, bool ende) { return linienende(i, ende).aus; }
double bogenaus(std::int32_t j, bool ende) { return bogenende(j, ende).aus; }

Eckinnen innenlinien() { return Eckinnen(2 * anzlinien, linienpunkt, linienkontur, linienaus); }

// Progress, yield and stop test at outer index i, when the main window runs
// the scan (elsewhere it runs through); false when stopped.
bool fortschritt(const Lauf& lauf, std::int32_t i, const char* lang, const char* kurz)
{
    if (lauf.fenster() != hauptfenster || i % 100 != 0)
        return true;
    if (i % 200 == 0)
        lauf.label(20, lang);
    else if (i % 300 == 0)
        lauf.label(20, kurz);
    lauf.ereignisse();
    if (lauf.gestoppt()) {
        markcount = 0;
        return false;
    }
    return true;
}

// A marker at (x, y) for the turn; false when the list is full.
bool marke(double x, double y, double turn)
{
    markx[markcount] = x;
    marky[markcount] = y;
    markangle[markcount] = 180 - turn * radingrad;
    if (markcount >= eckenkap)
        return false;
    ++markcount;
    return true;
}

bool trifft(double x1, double y1, double x2, double y2)
{
    double d;
    abstand(x1, y1, x2, y2, d);
    return d < treff;
}

}  // namespace

void eck3(const Lauf& lauf)
{
    Eckinnen innen = innenlinien();
    bool voll = false;
    // start-start, start-end, end-start, end-end
    for (int pass = 0; pass < 4; ++pass) {
        const bool iende = pass >= 2, jende = pass % 2 == 1;
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            if (!fortschritt(lauf, i, "Scanne Linie <> Linie........", "Scanne Linie <> Linie...."))
                return;
            const double px = iende ? linx2[i] : linx1[i], py = iende ? liny2[i] : liny1[i];
            // Whether the ends meet and whether they make a corner depend only
            // on the inner end's point and leaving direction.
            innen.besuche(px, py, 2 * treff, jende, i + 1, lintag[i], [&](std::int32_t j) {
                const double qx = jende ? linx2[j] : linx1[j], qy = jende ? liny2[j] : liny1[j];
                if (!(std::fabs(px - qx) < treff && std::fabs(py - qy) < treff))
                    return Eckinnen::gleiche;
                const double turn = knick(linienende(i, iende).ein, linienende(j, jende).aus);
                if (!(turn > knickschwelle))
                    return Eckinnen::gleiche;
                markelem[markcount] = i;
                marktype[markcount] = iende ? 2 : 1;
                voll = !marke(px, py, turn);
                return voll ? Eckinnen::schluss : Eckinnen::naechster;
            });
            if (voll)
                return;
        }
    }
}

void eck2(const Lauf& lauf)
{
    Eckinnen innen = innenlinien();
    bool voll = false;
    // arc start-line start, arc end-line start, arc start-line end, arc end-line end
    for (int pass = 0; pass < 4; ++pass) {
        const bool iende = pass % 2 == 1, jende = pass >= 2;
        for (std::int32_t i = 0; i < anzboegen; ++i) {
            if (!fortschritt(lauf, i, "Scanne Bogen <> Linie........", "Scanne Bogen <> Linie...."))
                return;
            double px, py;
            bogenpunkt(i, iende, px, py);
            innen.besuche(px, py, 2 * treff, jende, 0, bogtag[i], [&](std::int32_t j) {
                if (!trifft(px, py, jende ? linx2[j] : linx1[j], jende ? liny2[j] : liny1[j]))
                    return Eckinnen::gleiche;
                const double turn = knick(bogenende(i, iende).ein, linienende(j, jende).aus);
                if (!(turn > knickschwelle))
                    return Eckinnen::gleiche;
                voll = !marke(px, py, turn);
                return voll ? Eckinnen::schluss : Eckinnen::naechster;
            });
            if (voll)
                return;
        }
    }
}

void eck1(const Lauf& lauf)
{
    Eckinnen innen(2 * anzboegen, bogenpunktid, bogenkontur, bogenaus);
    bool voll = false;
    auto getrennt = [](std::int32_t i, std::int32_t j) {
        const double ri = bogr[i] + 0.1, rj = bogr[j] + 0.1;
        return bogcx[i] + ri < bogcx[j] - rj || bogcx[j] + rj < bogcx[i] - ri ||
               bogcy[i] + ri < bogcy[j] - rj || bogcy[j] + rj < bogcy[i] - ri;
    };
    // start-start, start-end, end-start, end-end
    for (int pass = 0; pass < 4; ++pass) {
        const bool iende = pass >= 2, jende = pass % 2 == 1;
        for (std::int32_t i = 0; i < anzboegen; ++i) {
            if (!fortschritt(lauf, i, "Scanne Bogen <> Bogen........", "Scanne Bogen <> Bogen...."))
                return;
            double px, py;
            bogenpunkt(i, iende, px, py);
            innen.besuche(px, py, 2 * treff, jende, i + 1, bogtag[i], [&](std::int32_t j) {
                if (getrennt(i, j))
                    return Eckinnen::naechster;
                double qx, qy;
                bogenpunkt(j, jende, qx, qy);
                if (!trifft(px, py, qx, qy))
                    return Eckinnen::naechster;
                // The first arc met ends this end's search.
                const double turn = knick(bogenende(i, iende).ein, bogenende(j, jende).aus);
                if (turn > knickschwelle) {
                    markx[markcount] = px;
                    marky[markcount] = py;
                    markangle[markcount] = 180 - turn * radingrad;
                    // Arcs folding back on each other are no corner.
                    if (markangle[markcount] >= 0.1) {
                        voll = markcount >= eckenkap;
                        if (!voll)
                            ++markcount;
                    }
                }
                return Eckinnen::schluss;
            });
            if (voll)
                return;
        }
    }
}

void eckscans(const Lauf& lauf)
{
    if (!lauf.gestoppt())
        eck2(lauf);
    if (!lauf.gestoppt())
        eck3(lauf);
    if (!lauf.gestoppt())
        eck1(lauf);
}
