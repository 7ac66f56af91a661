#include "workbench/analysis/schnittanalyse.h"

#include "workbench/analysis/teilen.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double suchrand = 0.01;   // half width of the box a line must meet
constexpr double endrand = 0.001;   // no split this close to an element's end
constexpr double linienrand = 0.0001;  // the point's distance from the line
// Within linienrand in x and in y is within 1.42e-4: a point farther than
// this from the line cannot pass the line test, whatever the rounding of
// its angle, cosine and sine, in drawings within nahbereich of the origin.
constexpr double abseits = 1.6 * linienrand;
constexpr double nahbereich = 1e6;

// The first test of linieteilbar, which most candidates fail: the line's
// box meets the box of half width suchrand around P.
inline bool imsuchkasten(std::int32_t i, double px, double py)
{
    const double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
    const double links = px - suchrand, rechts = px + suchrand;
    const double unten = py - suchrand, oben = py + suchrand;
    return !((x1 < links && x2 < links) || (x1 > rechts && x2 > rechts) ||
             (y1 < unten && y2 < unten) || (y1 > oben && y2 > oben));
}

bool linieteilbar(std::int32_t i, double px, double py)
{
    if (!imsuchkasten(i, px, py))
        return false;
    double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
    if (nahe(px, py, x1, y1, endrand) || nahe(px, py, x2, y2, endrand))
        return false;
    double d1q, d2q, lq;
    abstand2(x1, y1, px, py, d1q);
    abstand2(x2, y2, px, py, d2q);
    abstand2(x1, y1, x2, y2, lq);
    if (!(d1q <= lq && d1q >= 0.000001 && d2q >= 0.000001))
        return false;
    // The test below compares P with a point on the line: P clearly off the
    // line (its distance through the cross product, no root) cannot pass.
    const double kreuz = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
    if (std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2), std::fabs(px),
                  std::fabs(py)}) <= nahbereich &&
        kreuz * kreuz > abseits * abseits * lq)
        return false;
    double w;
    drelkin::winkelx(x1, y1, x2, y2, w);
    const double d = std::sqrt(d1q);
    return nahe(px, py, x1 + d * std::cos(w), y1 + d * std::sin(w), linienrand);
}

// The cheap tests of bogenteilbar, which most candidates fail: the circle's
// box meets P's, and P lies on the circle.
inline bool aufdemkreis(std::int32_t j, double px, double py)
{
    const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
    return !(cx + r < px - suchrand || cx - r > px + suchrand || cy + r < py - suchrand ||
             cy - r > py + suchrand) &&
           aufkreis(cx, cy, r, px, py);
}

bool bogenteilbar(std::int32_t j, double px, double py, double& w)
{
    return aufdemkreis(j, px, py) && aufbogen(j, px, py, w);
}

// The elements changed since `von` and the one left out then (when of this
// kind), each once, rising.
std::vector<std::int32_t> seitdem(const std::vector<std::int32_t>& geaendert, std::size_t von,
                                  std::int16_t kind, const Erledigtseit& seit)
{
    std::vector<std::int32_t> e(geaendert.begin() + std::ptrdiff_t(von), geaendert.end());
    if (seit.kind == kind)
        e.push_back(seit.index);
    std::sort(e.begin(), e.end());
    e.erase(std::unique(e.begin(), e.end()), e.end());
    return e;
}

}  // namespace

void schnittteilen(Teilgitter& t, double px, double py, std::int16_t kind, std::int32_t index,
                   std::int16_t& flag, const Erledigtseit* seit)
{
    flag = 0;
    // Each table: the shortlisted elements that pass the test, in index
    // order (a split changes only the element split, so the others' tests
    // stand), then the pieces appended meanwhile (a piece keeps P at an end,
    // but it is tested as the full scan would). After a split the same
    // element is tested again.
    std::vector<std::int32_t> treffer;
    auto linie = [&](std::int32_t i) {
        while (linieteilbar(i, px, py))
            if (!teilelinie(t, i, px, py)) {
                anzeige().meldung("Zu viele Linien !", "Error", Symbol::kritisch);
                flag = 1;
                return false;
            }
        return true;
    };
    const std::int32_t nl = anzlinien;
    for (std::int32_t i :
         seit ? seitdem(t.geaendertelinien(), seit->linien, 1, *seit)
              : t.linienampunkt(px, py, {px - suchrand, py - suchrand, px + suchrand, py + suchrand},
                                nl)) {
        if (t.takt())
            return;
        if (!(kind == 1 && i == index) && imsuchkasten(i, px, py) && linieteilbar(i, px, py))
            treffer.push_back(i);
    }
    std::sort(treffer.begin(), treffer.end());
    for (std::int32_t i : treffer)
        if (!linie(i))
            return;
    for (std::int32_t i = nl; i < anzlinien; ++i) {
        if (t.takt())
            return;
        if (!linie(i))
            return;
    }

    auto bogen = [&](std::int32_t j) {
        double w;
        while (bogenteilbar(j, px, py, w))
            if (!teilebogen(t, j, w)) {
                anzeige().meldung("Zu viele Bögen !", "Error", Symbol::kritisch);
                flag = 1;
                return false;
            }
        return true;
    };
    treffer.clear();
    const std::int32_t nb = anzboegen;
    for (std::int32_t j :
         seit ? seitdem(t.geaendertebogen(), seit->boegen, 2, *seit)
              : t.boegenampunkt(px, py, {px - endrand, py - endrand, px + endrand, py + endrand},
                                nb)) {
        if (t.takt())
            return;
        double w;
        if (!(kind == 2 && j == index) && aufdemkreis(j, px, py) && aufbogen(j, px, py, w))
            treffer.push_back(j);
    }
    std::sort(treffer.begin(), treffer.end());
    for (std::int32_t j : treffer)
        if (!bogen(j))
            return;
    for (std::int32_t j = nb; j < anzboegen; ++j) {
        if (t.takt())
            return;
        if (!bogen(j))
            return;
    }
}

void schnittteilen(const Lauf& lauf, double px, double py, std::int16_t kind,
                   std::int32_t index, std::int16_t& flag)
{
    flag = 0;
    Teilgitter t(lauf);
    if (lauf.gestoppt())
        return;
    schnittteilen(t, px, py, kind, index, flag);
}
