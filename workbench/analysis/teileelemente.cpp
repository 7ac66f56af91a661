// Splitting every element through one point.
#include "workbench/analysis/kreuzanalyse.h"

#include "workbench/analysis/teilen.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr double linienrand = 0.00001;  // on the line, and off its ends, by this much
constexpr double endrand = 0.001;        // (arcs) the point's distance from the circle

bool linieteilbar(std::int32_t i, double px, double py)
{
    double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
    // The point the test compares P with lies on the line up to rounding:
    // P beyond the line's box by more than the tolerance cannot pass.
    const double rand = 2 * linienrand + linienspiel(i);
    if (px < std::min(x1, x2) - rand || px > std::max(x1, x2) + rand ||
        py < std::min(y1, y2) - rand || py > std::max(y1, y2) + rand)
        return false;
    double d1, d2, l;
    abstand(x1, y1, px, py, d1);
    abstand(x2, y2, px, py, d2);
    abstand(x1, y1, x2, y2, l);
    if (!(d1 <= l && d1 >= linienrand && d2 >= linienrand))
        return false;
    double w;
    drelkin::winkelx(x1, y1, x2, y2, w);
    return nahe(px, py, x1 + d1 * std::cos(w), y1 + d1 * std::sin(w), linienrand);
}

// One step into 0 … 360, written back.
void insbereich(double& a)
{
    if (a > 360)
        a -= 360;
    else if (a < 0)
        a += 360;
}

bool ausserhalb(double a) { return a > 360 || a < 0; }

// Every line through P in index order. Its two pieces keep P at an end, so
// neither is split again by this point: one pass in index order makes the
// splits of the repeated scans from index 0.
Teilung linien(Teilgitter& t, double px, double py)
{
    const std::int32_t n = anzlinien;
    const Kasten k{px - linienrand, py - linienrand, px + linienrand, py + linienrand};
    std::vector<std::int32_t> treffer;
    for (std::int32_t i : t.linienampunkt(px, py, k, n)) {
        if (t.takt())
            return Teilung::stop;
        if (linieteilbar(i, px, py))
            treffer.push_back(i);
    }
    std::sort(treffer.begin(), treffer.end());
    std::int32_t teilungen = 0;
    for (std::int32_t i : treffer) {
        if (!teilelinie(t, i, px, py))
            return Teilung::linienvoll;
        if (++teilungen == n)
            break;
    }
    return Teilung::fertig;
}

// The arcs: up to anzboegen scans from index 0, each bringing the angles of
// the arcs it passes one step into range and splitting the first arc that
// holds P. Only arcs that can still change the outcome are visited: the
// shortlisted ones not yet found wanting, the pieces of this point, and the
// arcs with angles out of range (each scan moves them).
Teilung boegen(Teilgitter& t, double px, double py)
{
    const std::int32_t n = anzboegen;
    const Kasten k{px - endrand, py - endrand, px + endrand, py + endrand};
    std::vector<std::int32_t> kand = t.boegenampunkt(px, py, k, n);
    std::sort(kand.begin(), kand.end());
    std::vector<std::int32_t> offen;
    offen.reserve(kand.size() + t.ausserhalb.size());
    std::set_union(kand.begin(), kand.end(), t.ausserhalb.begin(), t.ausserhalb.end(),
                   std::back_inserter(offen));
    for (std::int32_t scan = 0; scan < n; ++scan) {
        std::int32_t gefunden = -1;
        double w = 0;
        std::size_t behalten = 0, p = 0;
        for (; p < offen.size(); ++p) {
            if (t.takt())
                return Teilung::stop;
            const std::int32_t j = offen[p];
            bool draussen = false;
            if (t.ausserhalb.count(j)) {
                const Kreisbogen alt = bogenlage(j);
                insbereich(boga1[j]);
                insbereich(boga2[j]);
                draussen = ausserhalb(boga1[j]) || ausserhalb(boga2[j]);
                if (!draussen)
                    t.ausserhalb.erase(j);
                t.bogenaendern(j, alt);
            }
            if (aufbogen(j, px, py, w)) {
                gefunden = j;
                break;
            }
            if (draussen)
                offen[behalten++] = j;  // moves again in the next scan
        }
        if (gefunden < 0)
            return Teilung::fertig;
        // The arc found is tested again; the arcs after it were not reached.
        offen.erase(offen.begin() + std::ptrdiff_t(behalten), offen.begin() + std::ptrdiff_t(p));
        if (!teilebogen(t, gefunden, w))
            return Teilung::boegenvoll;
        offen.push_back(anzboegen - 1);
    }
    return Teilung::fertig;
}

}  // namespace

Teilung teileelemente(Teilgitter& t, double px, double py)
{
    const Teilung l = linien(t, px, py);
    return l == Teilung::fertig ? boegen(t, px, py) : l;
}

void teileelemente(const Lauf& lauf, double px, double py)
{
    Teilgitter t(lauf);
    if (lauf.gestoppt())
        return;
    const Teilung e = teileelemente(t, px, py);
    if (e == Teilung::linienvoll || e == Teilung::boegenvoll)
        zuviele(lauf, e);
}
