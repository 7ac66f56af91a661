// Repeated elements. Each element is compared only with those whose start or
// end lies near its start (lines) or whose centre lies near its centre
// (arcs); every other element fails the coordinate tests anyway. The
// comparisons themselves, and the marking in index order, are the plain
// quadratic ones: a marked element neither marks nor is compared again.
#include "workbench/analysis/doppelt.h"

#include "common/zahltext.h"
#include "workbench/model/gitter/punktgitter.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double linientoleranz = 0.01;   // largest pair tolerance of two lines
constexpr double kleinstetoleranz = 1e-6; // smallest one, for the shortest lines
constexpr double bogentoleranz = 0.01;    // every value of two arcs, inclusive

// Progress of element i; false when the user stopped. A dialog that runs
// the pass shows the text and the index in its own labels too, where the
// user looks.
bool fortschritt(const Lauf& lauf, std::int32_t i)
{
    auto melde = [&lauf, i](const char* text) {
        lauf.statuszeile(text);
        if (lauf.imdialog()) {
            lauf.label(3, text);
            lauf.label(5, zahlschreiben(i));
        }
        lauf.ereignisse();
        return !lauf.gestoppt();
    };
    if (i % 30 == 0 && !melde("Search duplicate elements..."))
        return false;
    if (i % 50 == 0 && !melde("Search duplicate elements.........."))
        return false;
    return true;
}

double laenge(std::int32_t i)
{
    double d;
    abstand(linx1[i], liny1[i], linx2[i], liny2[i], d);
    return d;
}

// Own tolerance of a line of length l.
double eigentoleranz(double l)
{
    return l < 0.1 ? 0.01 * l : linientoleranz;
}

bool linienmarkieren(const Lauf& lauf)
{
    const std::int32_t n = anzlinien;
    // Both ends of every line: a repeat has its start (same direction) or
    // its end (reversed) within the pair tolerance of the start of line i.
    // End e of line i is point 2 i + e; a line marked since keeps its place
    // in the grid but has length 0 now.
    Punktgitter enden;
    enden.bauen(2 * n, [](std::int32_t k, double& x, double& y) {
        const std::int32_t i = k / 2;
        x = k % 2 ? linx2[i] : linx1[i];
        y = k % 2 ? liny2[i] : liny1[i];
    });
    std::vector<std::int32_t> zuletzt(std::size_t(n), -1);  // candidate seen for line i
    // Lengths as they stand: a marked line's drops to 0.
    std::vector<double> laengen(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        laengen[std::size_t(i)] = laenge(i);
    // A repeat of line i has an end within linientoleranz of each end of i,
    // and rounding (monotone) keeps it inside the box computed so: the search
    // goes around the start of i, or around its end when the start's cell is
    // crowded and the end's less so (where many lines meet, the other end
    // finds the few that can repeat i). Every repeat is found either way and
    // marked alike, whatever the order.
    const double rand = linientoleranz;
    constexpr std::int32_t voll = 64;  // points in a cell worth a second look
    for (std::int32_t i = 0; i < n; ++i) {
        if (!fortschritt(lauf, i))
            return false;
        const double li = laengen[std::size_t(i)];
        if (li == 0)
            continue;
        const double ti = eigentoleranz(li);
        const double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
        const std::int32_t amanfang = enden.dichte(x1, y1);
        const bool amende = amanfang > voll && enden.dichte(x2, y2) < amanfang;
        const double qx = amende ? x2 : x1, qy = amende ? y2 : y1;
        enden.suche(qx - rand, qy - rand, qx + rand, qy + rand, [&](std::int32_t e) {
            // A line marked since reads 0 here; it is passed over below anyway.
            const double px = e % 2 ? linx2[e / 2] : linx1[e / 2];
            const double py = e % 2 ? liny2[e / 2] : liny1[e / 2];
            // The pair tolerance is never above linientoleranz, so an end
            // farther off cannot be the one that repeats that end of i; the
            // line is tested when its other end is near.
            if (!(std::fabs(qx - px) < linientoleranz && std::fabs(qy - py) < linientoleranz))
                return false;
            const std::int32_t j = e / 2;
            if (j == i || zuletzt[std::size_t(j)] == i)
                return false;
            zuletzt[std::size_t(j)] = i;
            const double lj = laengen[std::size_t(j)];
            if (lj == 0)
                return false;
            const double tj = eigentoleranz(lj);
            double t = linientoleranz;
            if (ti < linientoleranz)
                t = ti;
            if (tj < t)
                t = tj;
            if (t < kleinstetoleranz)
                t = kleinstetoleranz;
            const double a1 = linx1[j], b1 = liny1[j], a2 = linx2[j], b2 = liny2[j];
            const bool gleich = std::fabs(x1 - a1) < t && std::fabs(y1 - b1) < t &&
                                std::fabs(x2 - a2) < t && std::fabs(y2 - b2) < t;
            const bool gegen = std::fabs(x1 - a2) < t && std::fabs(y1 - b2) < t &&
                               std::fabs(x2 - a1) < t && std::fabs(y2 - b1) < t;
            if (gleich || gegen) {
                linx1[j] = 0;
                liny1[j] = 0;
                linx2[j] = 0;
                liny2[j] = 0;
                laengen[std::size_t(j)] = 0;
            }
            return false;
        });
    }
    return true;
}

bool boegenmarkieren(const Lauf& lauf)
{
    const std::int32_t m = anzboegen;
    Punktgitter mitten;
    mitten.bauen(m, [](std::int32_t j, double& x, double& y) {
        x = bogcx[j];
        y = bogcy[j];
    });
    const double rand = 2 * bogentoleranz;
    for (std::int32_t i = 0; i < m; ++i) {
        if (bogr[i] == 0)
            continue;
        if (!fortschritt(lauf, i))
            return false;
        const double r = bogr[i], cx = bogcx[i], cy = bogcy[i], a1 = boga1[i], a2 = boga2[i];
        mitten.suche(cx - rand, cy - rand, cx + rand, cy + rand, [&](std::int32_t j) {
            if (j == i || bogr[j] == 0)
                return false;
            if (std::fabs(r - bogr[j]) <= bogentoleranz && std::fabs(cx - bogcx[j]) <= bogentoleranz &&
                std::fabs(cy - bogcy[j]) <= bogentoleranz &&
                std::fabs(a1 - boga1[j]) <= bogentoleranz && std::fabs(a2 - boga2[j]) <= bogentoleranz)
                bogr[j] = 0;
            return false;
        });
    }
    return true;
}

void verdichten()
{
    std::int32_t w = 0;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (laenge(i) == 0)
            continue;
        linx1[w] = linx1[i];
        liny1[w] = liny1[i];
        linx2[w] = linx2[i];
        liny2[w] = liny2[i];
        ++w;
    }
    anzlinien = w;
    w = 0;
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        if (bogr[j] == 0)
            continue;
        bogcx[w] = bogcx[j];
        bogcy[w] = bogcy[j];
        bogr[w] = bogr[j];
        boga1[w] = boga1[j];
        boga2[w] = boga2[j];
        ++w;
    }
    anzboegen = w;
}

}  // namespace

void suchedoppelt(const Lauf& lauf)
{
    if (lauf.imdialog())
        lauf.label(4, "Element:");
    if (!linienmarkieren(lauf) || !boegenmarkieren(lauf))
        return;
    verdichten();
    lauf.statuszeile("");
}
