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

// The lines grouped by their coordinates, bit for bit. The pair test sees a
// later line only through its coordinates, and a later line keeps them until
// the scan reaches it: every member of a group gives the same answer.
class Gleiche {
public:
    explicit Gleiche(std::int32_t n)
    {
        Nummern<4> nummern{std::size_t(n)};
        std::vector<std::int32_t> gruppe(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            const Linie l{linx1[i], liny1[i], linx2[i], liny2[i]};
            const std::int32_t g = nummern.eintragen(
                {std::bit_cast<std::uint64_t>(l.x1), std::bit_cast<std::uint64_t>(l.y1),
                 std::bit_cast<std::uint64_t>(l.x2), std::bit_cast<std::uint64_t>(l.y2)});
            if (g == std::int32_t(linie_.size()))
                linie_.push_back(l);
            gruppe[std::size_t(i)] = g;
        }
        einsortieren(gruppe, nummern.zahl(), anfang_, mitglied_);
        zeiger_.assign(anfang_.begin(), anfang_.end() - 1);
    }
    std::int32_t zahl() const { return std::int32_t(linie_.size()); }
    const Linie& linie(std::int32_t g) const { return linie_[std::size_t(g)]; }
    // The first member after k that is not deleted, -1 when none. k only
    // grows and deletions stay, so the members passed over stay passed.
    std::int32_t vertreter(std::int32_t g, std::int32_t k, const std::vector<std::uint8_t>& tot)
    {
        std::int32_t& z = zeiger_[std::size_t(g)];
        const std::int32_t ende = anfang_[std::size_t(g) + 1];
        while (z < ende && (mitglied_[std::size_t(z)] <= k || tot[std::size_t(mitglied_[std::size_t(z)])]))
            ++z;
        return z < ende ? mitglied_[std::size_t(z)] : -1;
    }

private:
    std::vector<Linie> linie_;
    std::vector<std::int32_t> anfang_, mitglied_, zeiger_;
};

// The finite ends of the groups (end e of group g is 2 g + e) in square cells
// of 1/128: wider than a query box, so a box meets at most 2 x 2 cells, and a
// power of two, so a cell number is exact (clamped far out, which keeps it
// rising). Ends that are not finite touch nothing and are left out.
//
// A cell with many ends keeps them by the direction in which their line
// leaves the end. Of two lines that are not short, the pair test joins only
// those whose directions (p arriving at the touching end, q leaving it) lie
// within richtungsgrenze, so a line k arriving in direction w asks only the
// ends within that of w (widened beyond any rounding of winkeldiff) and those
// of short lines or without a direction.
class Endenraster {
public:
    explicit Endenraster(const Gleiche& gleiche)
        : gleiche_(gleiche), zellen_(2 * std::size_t(gleiche.zahl()))
    {
        std::vector<std::int32_t> zelle(2 * std::size_t(gleiche.zahl()), -1);
        for (std::int32_t e = 0; e < 2 * gleiche.zahl(); ++e) {
            double x, y;
            punkt(e, x, y);
            if (std::isfinite(x) && std::isfinite(y))
                zelle[std::size_t(e)] = zellen_.eintragen(schluessel(x, y));
        }
        einsortieren(zelle, zellen_.zahl(), anfang_, enden_);
        nabe_.assign(std::size_t(zellen_.zahl()), -1);
        for (std::int32_t c = 0; c < zellen_.zahl(); ++c)
            if (anfang_[std::size_t(c) + 1] - anfang_[std::size_t(c)] > viele) {
                nabe_[std::size_t(c)] = std::int32_t(naben_.size());
                naben_.push_back(nabe(c));
            }
    }

    // Appends the representatives (vertreter(g), when not -1) of the groups
    // with an end in the box (x, y) +- rand that the pair test could join to
    // a line arriving at (x, y) in direction richtung() (NaN: any direction).
    template <class R, class V>
    void suche(double x, double y, R&& richtung, V&& vertreter, std::vector<std::int32_t>& aus)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        const double xa = x - rand, ya = y - rand, xb = x + rand, yb = y + rand;
        const auto nimm = [&](std::int32_t e) {
            const std::int32_t j = vertreter(e / 2);
            double ex, ey;
            punkt(e, ex, ey);
            if (j >= 0 && ex >= xa && ex <= xb && ey >= ya && ey <= yb)
                aus.push_back(j);
            return j >= 0;
        };
        bool gerichtet = false;
        double w = 0;
        for (std::int64_t r = stufe(ya); r <= stufe(yb); ++r)
            for (std::int64_t s = stufe(xa); s <= stufe(xb); ++s) {
                const std::int32_t c = zellen_.finden({std::uint64_t(s), std::uint64_t(r)});
                if (c < 0)
                    continue;
                const std::int32_t n = nabe_[std::size_t(c)];
                if (n < 0) {
                    for (std::int32_t k = anfang_[std::size_t(c)]; k < anfang_[std::size_t(c) + 1]; ++k)
                        nimm(enden_[std::size_t(k)]);
                    continue;
                }
                if (!gerichtet) {
                    w = richtung();
                    gerichtet = true;
                }
                Nabe& nb = naben_[std::size_t(n)];
                // Lists read whole drop the groups that are out of play.
                const auto lesen = [&](auto& liste, auto ende) {
                    std::erase_if(liste, [&](const auto& eintrag) { return !nimm(ende(eintrag)); });
                };
                lesen(nb.immer, [](std::int32_t e) { return e; });
                if (!std::isfinite(w)) {
                    lesen(nb.gerichtet, [](const Gerichtet& g) { return g.ende; });
                    continue;
                }
                // Entries read in a window stay, those out of play too.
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
    static constexpr std::int32_t viele = 64;   // ends in a cell read by direction

    struct Gerichtet {
        double w;
        std::int32_t ende;
    };
    struct Nabe {
        std::vector<std::int32_t> immer;    // short lines, no direction
        std::vector<Gerichtet> gerichtet;  // by direction
    };

    static std::int64_t stufe(double v)
    {
        return std::int64_t(std::clamp(std::floor(v * 128), -0x1p62, 0x1p62));
    }
    static Nummern<2>::Schluessel schluessel(double x, double y)
    {
        return {std::uint64_t(stufe(x)), std::uint64_t(stufe(y))};
    }
    void punkt(std::int32_t e, double& x, double& y) const
    {
        const Linie& l = gleiche_.linie(e / 2);
        x = e % 2 ? l.x2 : l.x1;
        y = e % 2 ? l.y2 : l.y1;
    }
    // The ends of cell c with the direction of their line leaving them, as
    // the pair test computes it for the later line.
    Nabe nabe(std::int32_t c) const
    {
        Nabe nb;
        for (std::int32_t k = anfang_[std::size_t(c)]; k < anfang_[std::size_t(c) + 1]; ++k) {
            const std::int32_t e = enden_[std::size_t(k)];
            Linie q = gleiche_.linie(e / 2);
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
        std::sort(nb.gerichtet.begin(), nb.gerichtet.end(),
                  [](const Gerichtet& a, const Gerichtet& b) { return a.w < b.w; });
        return nb;
    }

    const Gleiche& gleiche_;
    Nummern<2> zellen_;
    std::vector<std::int32_t> anfang_, enden_, nabe_;
    std::vector<Nabe> naben_;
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
    Gleiche gleiche(n0);
    Endenraster raster(gleiche);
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
        const auto vertreter = [&](std::int32_t g) { return gleiche.vertreter(g, k, tot); };
        // The direction in which k arrives at an end, as the pair test takes it.
        const auto ankunft = [&](bool umgekehrt) {
            if (!(sk >= kurz))
                return std::numeric_limits<double>::quiet_NaN();
            return umgekehrt ? richtungen.von(k, true, {p.x2, p.y2, p.x1, p.y1})
                             : richtungen.von(k, false, p);
        };
        raster.suche(p.x1, p.y1, [&] { return ankunft(true); }, vertreter, kandidaten);
        raster.suche(p.x2, p.y2, [&] { return ankunft(false); }, vertreter, kandidaten);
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
