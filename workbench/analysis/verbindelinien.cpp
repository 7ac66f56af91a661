// Joining of lines. After the rebuild, lines of one contour are neighbours in
// the table; the scan still compares each line with every later one, so the
// candidates come from a grid of line ends: a later line joins only when one
// of its ends lies within 0.001 of an end of line k. The grid returns only the
// ends inside the query boxes, so the few candidates are cheap to sort; they
// are tested in index order with the full pair test, and the first one joins.
// Deleted lines are only noted during the scan and leave the table at the
// end, with the order list renumbered as one deletion after the other would.
#include "workbench/analysis/verbinden.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/loeschliste.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/gitter/punktgitter.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr double kastenrand = 0.05;                  // search box around line k
constexpr double beruehrung = 1e-6;                  // squared distance of touching ends
constexpr double richtungsgrenze = 2 * 1.74532925199433e-06;  // rad, 0.0002 degrees
constexpr double kurz = 0.0001;                      // squared length that fits any direction
constexpr double knickhoehe = 0.0001;                // joint off the joined chord

struct Linie {
    double x1, y1, x2, y2;
};

Linie linie(std::int32_t i)
{
    return {linx1[i], liny1[i], linx2[i], liny2[i]};
}

// Direction of a line; a routine that cannot be called leaves the 0 it had.
double richtung(Linie l)
{
    double w = 0;
    try {
        drelkin::winkelx(l.x1, l.y1, l.x2, l.y2, w);
    } catch (const Laufzeitfehler&) {
        w = 0;
    }
    return w;
}

// The directions of the lines, each way, computed once: a line keeps its
// coordinates until the scan reaches it, and a line the scan has passed is
// only ever compared as line k.
class Richtungen {
public:
    explicit Richtungen(std::int32_t n) : w_(2 * std::size_t(n)), da_(2 * std::size_t(n), 0) {}
    // Of line i as it stands (umgekehrt: from its second end to its first).
    double von(std::int32_t i, bool umgekehrt, const Linie& l)
    {
        const std::size_t k = 2 * std::size_t(i) + (umgekehrt ? 1 : 0);
        if (!da_[k]) {
            w_[k] = richtung(l);
            da_[k] = 1;
        }
        return w_[k];
    }
    // Line i has new coordinates.
    void vergiss(std::int32_t i) { da_[2 * std::size_t(i)] = da_[2 * std::size_t(i) + 1] = 0; }

private:
    std::vector<double> w_;
    std::vector<std::uint8_t> da_;
};

struct Kasten {
    double xmin, ymin, xmax, ymax;
};

// Pair test of line p (number k, squared length sk, box b) with the later
// line q (number j). On a join `neu` is the joined line.
bool paar(Linie p, std::int32_t k, double sk, const Kasten& b, Linie q, std::int32_t j,
          Richtungen& r, Linie& neu)
{
    if ((q.x1 > b.xmax && q.x2 > b.xmax) || (q.x1 < b.xmin && q.x2 < b.xmin) ||
        (q.y1 > b.ymax && q.y2 > b.ymax) || (q.y1 < b.ymin && q.y2 < b.ymin))
        return false;
    double d[4];
    abstand2(p.x1, p.y1, q.x1, q.y1, d[0]);
    abstand2(p.x2, p.y2, q.x1, q.y1, d[1]);
    abstand2(p.x1, p.y1, q.x2, q.y2, d[2]);
    abstand2(p.x2, p.y2, q.x2, q.y2, d[3]);
    int treffer = -1;  // the smallest below the bound; the first on equal values
    for (int e = 0; e < 4; ++e)
        if (d[e] < beruehrung && (treffer < 0 || d[e] < d[treffer]))
            treffer = e;
    if (treffer < 0)
        return false;
    // Orient so that p ends where q starts.
    const bool pum = treffer == 0 || treffer == 2, qum = treffer == 2 || treffer == 3;
    if (pum) {
        tausche(p.x1, p.x2);
        tausche(p.y1, p.y2);
    }
    if (qum) {
        tausche(q.x1, q.x2);
        tausche(q.y1, q.y2);
    }
    double sj;
    abstand2(q.x1, q.y1, q.x2, q.y2, sj);
    const double wk = sk != 0 ? r.von(k, pum, p) : 0;
    const double wj = sj != 0 ? r.von(j, qum, q) : 0;
    double diff = 0;
    if (sk != 0 && sj != 0) {
        double a = wk, c = wj;
        winkeldiff(a, c, diff);
    }
    if (sk < kurz || sj < kurz)
        diff = 0;
    if (diff > richtungsgrenze)
        return false;
    // Height of the joint p2 over the chord p1 -> q2.
    double a, bl, c;
    abstand(p.x1, p.y1, q.x2, q.y2, a);
    abstand(p.x1, p.y1, p.x2, p.y2, bl);
    abstand(p.x2, p.y2, q.x2, q.y2, c);
    double h = 0;
    if (2 * a * bl != 0) {
        double cosw = (bl * bl + a * a - c * c) / (2 * a * bl);
        double w;
        arkuskosinus(cosw, w);
        h = bl * std::fabs(std::sin(w));
    }
    if (h > knickhoehe)
        return false;
    neu = {p.x1, p.y1, q.x2, q.y2};
    return true;
}

}  // namespace

void linienumordnen()
{
    const std::int32_t n = anzlinien, gesamt = anzlinien + anzboegen;
    std::vector<std::uint8_t> dabei(std::size_t(n), 0);
    std::vector<Linie> folge;
    folge.reserve(std::size_t(n));
    for (std::int32_t p = 0; p < gesamt; ++p) {
        const std::int32_t c = reihenfolge[p];
        if (c >= 0 && c < n && !dabei[std::size_t(c)]) {
            dabei[std::size_t(c)] = 1;
            folge.push_back(linie(c));
        }
    }
    // A list the chaining did not finish: the missing lines keep their place
    // after the others instead of being lost.
    for (std::int32_t i = 0; i < n; ++i)
        if (!dabei[std::size_t(i)])
            folge.push_back(linie(i));
    for (std::int32_t i = 0; i < n; ++i) {
        const Linie& l = folge[std::size_t(i)];
        linx1[i] = l.x1;
        liny1[i] = l.y1;
        linx2[i] = l.x2;
        liny2[i] = l.y2;
    }
}

void linienverbinden(const Lauf& lauf)
{
    const std::int32_t n0 = anzlinien;
    // End e of line i is point 2 i + e. Only lines after k are candidates,
    // and those keep their coordinates until k reaches them.
    Punktgitter enden;
    enden.bauen(2 * n0, [](std::int32_t k, double& x, double& y) {
        const std::int32_t i = k / 2;
        x = k % 2 ? linx2[i] : linx1[i];
        y = k % 2 ? liny2[i] : liny1[i];
    });
    const double rand = 2 * 0.001;  // touching ends are closer than 0.001
    std::vector<std::uint8_t> tot(std::size_t(n0), 0);
    std::vector<std::int32_t> weg, kandidaten;
    Richtungen richtungen(n0);
    std::int32_t davor = 0;  // deleted lines before k
    for (std::int32_t k = 0; k < n0; ++k) {
        if (tot[std::size_t(k)]) {
            ++davor;
            continue;
        }
        const std::int32_t index = k - davor;  // k's index in the table as it shrinks
        if (index > n0 - std::int32_t(weg.size()) - 2)
            break;
        if (index % 100 == 0) {
            lauf.statuszeile("Vergleiche Linien...." + zahlschreiben(index));
            lauf.ereignisse();
            if (lauf.gestoppt())
                break;
        }
        const Linie p = linie(k);
        double sk;
        abstand2(linx1[k], liny1[k], linx2[k], liny2[k], sk);
        const Kasten b{std::min(p.x1, p.x2) - kastenrand, std::min(p.y1, p.y2) - kastenrand,
                       std::max(p.x1, p.x2) + kastenrand, std::max(p.y1, p.y2) + kastenrand};
        kandidaten.clear();
        const auto nimm = [&](std::int32_t e) {
            const std::int32_t j = e / 2;
            if (j > k && !tot[std::size_t(j)])
                kandidaten.push_back(j);
            return false;
        };
        enden.suche(p.x1 - rand, p.y1 - rand, p.x1 + rand, p.y1 + rand, nimm);
        const std::size_t erste = kandidaten.size();
        enden.suche(p.x2 - rand, p.y2 - rand, p.x2 + rand, p.y2 + rand, nimm);
        const auto mitte = kandidaten.begin() + std::ptrdiff_t(erste);
        // Where many ends share a point the grid mostly hands them over in
        // rising order already: then merging the two runs does.
        if (std::is_sorted(kandidaten.begin(), mitte) && std::is_sorted(mitte, kandidaten.end()))
            std::inplace_merge(kandidaten.begin(), mitte, kandidaten.end());
        else
            std::sort(kandidaten.begin(), kandidaten.end());
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
        for (std::int32_t j : kandidaten) {
            Linie neu;
            if (!paar(p, k, sk, b, linie(j), j, richtungen, neu))
                continue;
            linx1[k] = neu.x1;
            liny1[k] = neu.y1;
            linx2[k] = neu.x2;
            liny2[k] = neu.y2;
            richtungen.vergiss(k);
            tot[std::size_t(j)] = 1;
            weg.push_back(j);
            break;
        }
    }
    linienloeschen(weg);
}

void verbindelinien(const Lauf& lauf)
{
    konturanalyse(lauf);
    linienumordnen();
    linienverbinden(lauf);
}
