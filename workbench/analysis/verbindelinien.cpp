// Joining of lines. After the rebuild, lines of one contour are neighbours in
// the table; the scan still compares each line with every later one, so the
// candidates come from a raster of line ends: a later line joins only when
// one of its ends lies within 0.001 of an end of line k. The candidates are
// tested in index order with the full pair test, and the first one joins.
// Lines with the same coordinates give the same answer, so each group of
// them is asked once, through its first line still in play; where many ends
// crowd into one cell, only those whose line leaves in the direction k
// arrives in (or that are short) can pass the test. Deleted lines are only
// noted during the scan and leave the table at the end, with the order list
// renumbered as one deletion after the other would.
#include "workbench/analysis/verbinden.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/loeschliste.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/gitter/punktgitter.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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

// Dense numbers 0, 1, ... for keys of N words, in the order of their first
// entry (open addressing in a table at most half full).
template <std::size_t N>
class Nummern {
public:
    using Schluessel = std::array<std::uint64_t, N>;
    explicit Nummern(std::size_t hoechstens)
    {
        while ((std::size_t(1) << bits_) < 2 * hoechstens)
            ++bits_;
        platz_.assign(std::size_t(1) << bits_, -1);
        schluessel_.reserve(hoechstens);
    }
    std::int32_t eintragen(const Schluessel& s)
    {
        std::int32_t& p = platz_[stelle(s)];
        if (p < 0) {
            p = std::int32_t(schluessel_.size());
            schluessel_.push_back(s);
        }
        return p;
    }
    // -1 for a key never entered.
    std::int32_t finden(const Schluessel& s) const { return platz_[stelle(s)]; }
    std::int32_t zahl() const { return std::int32_t(schluessel_.size()); }

private:
    // The slot of s, or the free slot where it goes.
    std::size_t stelle(const Schluessel& s) const
    {
        std::uint64_t h = 0;
        for (std::uint64_t w : s) {
            h = (h ^ w) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        const std::size_t maske = platz_.size() - 1;
        for (std::size_t i = std::size_t((h * 0x9E3779B97F4A7C15ull) >> (64 - bits_)) & maske;;
             i = (i + 1) & maske)
            if (platz_[i] < 0 || schluessel_[std::size_t(platz_[i])] == s)
                return i;
    }
    int bits_ = 4;
    std::vector<std::int32_t> platz_;
    std::vector<Schluessel> schluessel_;
};

// The elements 0 ... nummer.size() - 1 by their numbers (0 ... zahl - 1; -1:
// none), rising within each: liste[anfang[g]] ... before anfang[g + 1].
void einsortieren(const std::vector<std::int32_t>& nummer, std::int32_t zahl,
                  std::vector<std::int32_t>& anfang, std::vector<std::int32_t>& liste)
{
    anfang.assign(std::size_t(zahl) + 1, 0);
    for (std::int32_t g : nummer)
        if (g >= 0)
            ++anfang[std::size_t(g) + 1];
    for (std::size_t g = 1; g < anfang.size(); ++g)
        anfang[g] += anfang[g - 1];
    liste.resize(std::size_t(anfang.back()));
    std::vector<std::int32_t> frei(anfang.begin(), anfang.end() - 1);
    for (std::size_t e = 0; e < nummer.size(); ++e)
        if (nummer[e] >= 0)
            liste[std::size_t(frei[std::size_t(nummer[e])]++)] = std::int32_t(e);
}

// Lines grouped by their coordinates, bit for bit. The pair test sees a
// later line only through its coordinates, and a later line keeps them until
// the scan reaches it: every member of a group gives the same answer.
class Gleiche {
public:
    // The groups among the lines of `linien` (rising).
    explicit Gleiche(const std::vector<std::int32_t>& linien)
    {
        Nummern<4> nummern{linien.size()};
        std::vector<std::int32_t> gruppe(linien.size());
        for (std::size_t m = 0; m < linien.size(); ++m) {
            const std::int32_t i = linien[m];
            const Linie l{linx1[i], liny1[i], linx2[i], liny2[i]};
            const std::int32_t g = nummern.eintragen(
                {std::bit_cast<std::uint64_t>(l.x1), std::bit_cast<std::uint64_t>(l.y1),
                 std::bit_cast<std::uint64_t>(l.x2), std::bit_cast<std::uint64_t>(l.y2)});
            if (g == std::int32_t(linie_.size()))
                linie_.push_back(l);
            gruppe[m] = g;
        }
        einsortieren(gruppe, nummern.zahl(), anfang_, mitglied_);
        for (std::int32_t& i : mitglied_)
            i = linien[std::size_t(i)];
        zeiger_.assign(anfang_.begin(), anfang_.end() - 1);
    }
    std::int32_t zahl() const { return std::int32_t(linie_.size()); }
    const Linie& linie(std::int32_t g) const { return linie_[std::size_t(g)]; }
    std::int32_t erstes(std::int32_t g) const { return mitglied_[std::size_t(anfang_[std::size_t(g)])]; }
    // The first member after k that is not deleted, -1 when none. k only
    // grows and deletions stay, so the members passed over stay passed.
    std::int32_t vertreter(std::int32_t g, std::int32_t k, const std::vector<std::uint8_t>& tot)
    {
        std::int32_t& z = zeiger_[std::size_t(g)];
        const std::int32_t ende = anfang_[std::size_t(g) + 1];
        while (z < ende &&
               (mitglied_[std::size_t(z)] <= k || tot[std::size_t(mitglied_[std::size_t(z)])]))
            ++z;
        return z < ende ? mitglied_[std::size_t(z)] : -1;
    }

private:
    std::vector<Linie> linie_;
    std::vector<std::int32_t> anfang_, mitglied_, zeiger_;
};

// The finite line ends (end e of line i is 2 i + e) for the queries around
// the ends of line k. Ends that are not finite touch nothing and are left
// out. Most ends sit in a point grid, asked as it is; the ends in crowded
// square cells of 1/128 (wider than a query box, so a box meets at most
// 2 x 2 cells, and a power of two, so a cell number is exact; clamped far
// out, which keeps it rising) are kept apart, once per group of equal lines,
// by the direction in which their line leaves the end. Of two lines that
// are not short the pair test joins only those whose directions (p arriving
// at the touching end, q leaving it) lie within richtungsgrenze, so a line
// arriving in direction w asks there only the ends within that of w
// (widened beyond any rounding of winkeldiff) and those of short lines or
// without a direction.
class Linienenden {
public:
    explicit Linienenden(std::int32_t n)
    {
        for (std::int32_t e = 0; e < 2 * n; ++e) {
            double x, y;
            punkt(e, x, y);
            if (std::isfinite(x) && std::isfinite(y))
                frei_.push_back(e);
        }
        rasterbauen();
        // Only cells of the grid holding many ends can be part of a crowded
        // cell: counting the others is not needed.
        std::vector<std::int32_t> dicht;
        for (std::int32_t e : frei_) {
            double x, y;
            punkt(e, x, y);
            if (raster_.dichte(x, y) > viele)
                dicht.push_back(e);
        }
        if (dicht.empty())
            return;
        Nummern<2> zellen{dicht.size()};
        std::vector<std::int32_t> zelle(dicht.size());
        for (std::size_t m = 0; m < dicht.size(); ++m)
            zelle[m] = zellen.eintragen(schluessel(dicht[m]));
        std::vector<std::int32_t> anfang, liste;
        einsortieren(zelle, zellen.zahl(), anfang, liste);
        std::vector<std::uint8_t> gedraengt(2 * std::size_t(n), 0);
        std::vector<std::int32_t> linien;
        for (std::int32_t c = 0; c < zellen.zahl(); ++c)
            if (anfang[std::size_t(c) + 1] - anfang[std::size_t(c)] > viele)
                for (std::int32_t m = anfang[std::size_t(c)]; m < anfang[std::size_t(c) + 1]; ++m) {
                    const std::int32_t e = dicht[std::size_t(liste[std::size_t(m)])];
                    gedraengt[std::size_t(e)] = 1;
                    linien.push_back(e / 2);
                }
        if (linien.empty())
            return;
        std::sort(linien.begin(), linien.end());
        linien.erase(std::unique(linien.begin(), linien.end()), linien.end());
        gleiche_.emplace(linien);
        naben_.emplace(std::size_t(zellen.zahl()));
        std::vector<std::int32_t> nabe;
        for (std::int32_t g = 0; g < gleiche_->zahl(); ++g)
            for (std::int32_t e = 2 * g; e < 2 * g + 2; ++e) {
                // Equal lines have equal ends: the first stands for all.
                const std::int32_t ende = 2 * gleiche_->erstes(g) + e % 2;
                if (!gedraengt[std::size_t(ende)])
                    continue;
                const std::int32_t b = naben_->eintragen(schluessel(ende));
                if (b == std::int32_t(nabe_.size()))
                    nabe_.emplace_back();
                einordnen(nabe_[std::size_t(b)], e);
            }
        for (Nabe& nb : nabe_)
            std::sort(nb.gerichtet.begin(), nb.gerichtet.end(),
                      [](const Gerichtet& a, const Gerichtet& b) { return a.w < b.w; });
        std::erase_if(frei_, [&](std::int32_t e) { return gedraengt[std::size_t(e)] != 0; });
        rasterbauen();
    }

    // Appends the alive lines after k with an end in the box (x, y) +- rand
    // that the pair test could join to k arriving at (x, y) in direction
    // richtung() (NaN: any direction); in crowded cells only the first of
    // equal lines.
    template <class R>
    void suche(double x, double y, std::int32_t k, const std::vector<std::uint8_t>& tot,
               R&& richtung, std::vector<std::int32_t>& aus)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        const double xa = x - rand, ya = y - rand, xb = x + rand, yb = y + rand;
        raster_.suche(xa, ya, xb, yb, [&](std::int32_t id) {
            const std::int32_t j = frei_[std::size_t(id)] / 2;
            if (j > k && !tot[std::size_t(j)])
                aus.push_back(j);
            return false;
        });
        if (!naben_)
            return;
        const auto nimm = [&](std::int32_t e) {
            const std::int32_t j = gleiche_->vertreter(e / 2, k, tot);
            const Linie& l = gleiche_->linie(e / 2);
            const double ex = e % 2 ? l.x2 : l.x1, ey = e % 2 ? l.y2 : l.y1;
            if (j >= 0 && ex >= xa && ex <= xb && ey >= ya && ey <= yb)
                aus.push_back(j);
            return j >= 0;
        };
        bool gerichtet = false;
        double w = 0;
        for (std::uint64_t r = stufe(ya); r != stufe(yb) + 1; ++r)
            for (std::uint64_t s = stufe(xa); s != stufe(xb) + 1; ++s) {
                const std::int32_t b = naben_->finden({s, r});
                if (b < 0)
                    continue;
                if (!gerichtet) {
                    w = richtung();
                    gerichtet = true;
                }
                Nabe& nb = nabe_[std::size_t(b)];
                // Lists read whole drop the groups out of play.
                std::erase_if(nb.immer, [&](std::int32_t e) { return !nimm(e); });
                if (!std::isfinite(w)) {
                    std::erase_if(nb.gerichtet, [&](const Gerichtet& g) { return !nimm(g.ende); });
                    continue;
                }
                const auto bereich = [&](double von, double bis) {
                    auto it = std::lower_bound(nb.gerichtet.begin(), nb.gerichtet.end(), von,
                                               [](const Gerichtet& a, double v) { return a.w < v; });
                    for (; it != nb.gerichtet.end() && it->w <= bis; ++it)
                        nimm(it->ende);
                };
                const double g = richtungsgrenze + 1e-9 * (1 + std::fabs(w));
                const double unendlich = std::numeric_limits<double>::infinity();
                bereich(w - g, w + g);
                // winkeldiff measures the other way round the full turn too.
                bereich(w + (volldrehung - g), unendlich);
                bereich(-unendlich, w - (volldrehung - g));
            }
    }

private:
    static constexpr double rand = 2 * 0.001;  // touching ends are closer than 0.001
    static constexpr std::int32_t viele = 64;   // ends in a cell kept by direction

    struct Gerichtet {
        double w;
        std::int32_t ende;
    };
    struct Nabe {
        std::vector<std::int32_t> immer;   // short lines, no direction
        std::vector<Gerichtet> gerichtet;  // by direction
    };

    static void punkt(std::int32_t e, double& x, double& y)
    {
        x = e % 2 ? linx2[e / 2] : linx1[e / 2];
        y = e % 2 ? liny2[e / 2] : liny1[e / 2];
    }
    // Two's complement: a wrapped sum steps on from the clamped numbers too.
    static std::uint64_t stufe(double v)
    {
        return std::uint64_t(std::int64_t(std::clamp(std::floor(v * 128), -0x1p62, 0x1p62)));
    }
    static Nummern<2>::Schluessel schluessel(std::int32_t e)
    {
        double x, y;
        punkt(e, x, y);
        return {stufe(x), stufe(y)};
    }
    void rasterbauen()
    {
        raster_.bauen(std::int32_t(frei_.size()), [this](std::int32_t id, double& x, double& y) {
            punkt(frei_[std::size_t(id)], x, y);
        });
    }
    // End e of a group with the direction of its line leaving it, as the pair
    // test computes it for the later line.
    void einordnen(Nabe& nb, std::int32_t e) const
    {
        Linie q = gleiche_->linie(e / 2);
        if (e % 2) {
            tausche(q.x1, q.x2);
            tausche(q.y1, q.y2);
        }
        double sq;
        abstand2(q.x1, q.y1, q.x2, q.y2, sq);
        const double w = sq >= kurz ? richtung(q) : 0;
        if (sq >= kurz && std::isfinite(w))
            nb.gerichtet.push_back({w, e});
        else
            nb.immer.push_back(e);
    }

    std::vector<std::int32_t> frei_;  // the ends in the grid
    Punktgitter raster_;
    std::optional<Gleiche> gleiche_;
    std::optional<Nummern<2>> naben_;  // the crowded cells
    std::vector<Nabe> nabe_;
};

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
    // Only lines after k are candidates, and those keep their coordinates
    // until k reaches them.
    Linienenden enden(n0);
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
        // The direction in which k arrives at an end, as the pair test takes it.
        const auto ankunft = [&](bool umgekehrt) {
            if (!(sk >= kurz))
                return std::numeric_limits<double>::quiet_NaN();
            return umgekehrt ? richtungen.von(k, true, {p.x2, p.y2, p.x1, p.y1})
                             : richtungen.von(k, false, p);
        };
        enden.suche(p.x1, p.y1, k, tot, [&] { return ankunft(true); }, kandidaten);
        enden.suche(p.x2, p.y2, k, tot, [&] { return ankunft(false); }, kandidaten);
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
