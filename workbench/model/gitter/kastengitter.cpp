/*
 * Builds and keeps the box grid declared in kastengitter.h: fuerelemente sizes its cells from the
 * boxes it will hold, and leer copies those cells without entries. Each cell in use is a slot of
 * an open-addressing table found by linear probing, and each slot heads a chain of nodes in one
 * pool with a free list. einfuegen, entfernen, aendern and ausdehnen all go through eintragen for
 * the cells a shape covers, and use the far list for shapes that have no cells. Every inserting
 * call first makes room in the visit stamps, which queries compare with the current round so that
 * each id is visited once.
 */
#include "workbench/model/gitter/kastengitter.h"

#include <iterator>
#include <utility>

namespace {

// Entries a large grid may hold per element before its cells are made
// coarser (a small one, four times as many).
constexpr double eintraegejeelement = 4;
// Smallest cell: the splitting passes' point queries reach 0.01 around the
// point anyway.
constexpr double kleinstezelle = 0.01;

// A box with any infinite or NaN coordinate gets no cells, so it goes to the far list.
bool endlich(const Kasten& k)
{
    return std::isfinite(k.xa) && std::isfinite(k.ya) && std::isfinite(k.xb) &&
           std::isfinite(k.yb);
}

}  // namespace

Kastengitter::Kastengitter(double x0, double y0, double zelle)
    : x0h_(std::isfinite(x0) ? x0 / 2 : 0),
      y0h_(std::isfinite(y0) ? y0 / 2 : 0),
      zelleh_(zelle > 0 ? zelle / 2 : 0.5)
{
}

// Cells kept only where they hold entries: the grid's size then follows its
// entries, not the area they spread over, and a few far-out entries crowd no
// one. In halves so that no difference overflows.
Kastengitter Kastengitter::fuerelemente(const std::vector<Kasten>& kaesten)
{
    // Until the boxes are read, the grid is one cell (column 0, row 0), and that is what it stays
    // when no box is finite.
    Kastengitter g;
    g.zelleh_ = 1;
    g.su_ = g.zu_ = g.so_ = g.zo_ = 0;
    g.breite_ = 1;
    std::vector<double> weiten;
    Kasten voll{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Kasten& k : kaesten)
        if (endlich(k)) {
            weiten.push_back(std::max(k.xb / 2 - k.xa / 2, k.yb / 2 - k.ya / 2));
            voll = {std::min(voll.xa, k.xa), std::min(voll.ya, k.ya), std::max(voll.xb, k.xb),
                    std::max(voll.yb, k.yb)};
        }
    if (weiten.empty())
        return g;
    // The median half extent, found by a partial sort, sets the typical element size.
    const std::size_t mitte = weiten.size() / 2;
    std::nth_element(weiten.begin(), weiten.begin() + std::ptrdiff_t(mitte), weiten.end());
    const double bh = voll.xb / 2 - voll.xa / 2, hh = voll.yb / 2 - voll.ya / 2;
    // No more than 2^30 cells along an axis.
    double zh = std::max({weiten[mitte] / 8, kleinstezelle / 2, std::max(bh, hh) / 1073741824.0});
    // Entered along its path, an element of half extents b x h takes about
    // 2 (b + h) / z + 1 cells of half width z.
    double summe = 0;
    for (const Kasten& k : kaesten)
        if (endlich(k))
            summe += (k.xb / 2 - k.xa / 2) + (k.yb / 2 - k.ya / 2);
    const double n = double(weiten.size());
    const double je = kaesten.size() <= 65536 ? 4 * eintraegejeelement : eintraegejeelement;
    // This bounds the mean cells per element, 2 (b + h) / z + 1, by je. For example, n = 10, summe
    // = 30 and je = 16 give zh at least 60 / 150 = 0.4.
    zh = std::max(zh, 2 * summe / ((je - 1) * n));
    g.x0h_ = voll.xa / 2;
    g.y0h_ = voll.ya / 2;
    g.zelleh_ = zh;
    // Columns run from 0 up to floor(bh / zh). For example, bh = 10 and zh = 0.4 give so_ = 25,
    // which is 26 columns; points beyond this are clamped to the border cells.
    g.so_ = std::int64_t(std::floor(bh / zh));
    g.zo_ = std::int64_t(std::floor(hh / zh));
    g.breite_ = std::uint64_t(g.so_) + 1;
    return g;
}

// Only the origin, cell size and index ranges are copied; the table, pool, far list and stamps
// start empty.
Kastengitter Kastengitter::leer() const
{
    Kastengitter g;
    g.x0h_ = x0h_, g.y0h_ = y0h_, g.zelleh_ = zelleh_;
    g.su_ = su_, g.so_ = so_, g.zu_ = zu_, g.zo_ = zo_;
    g.breite_ = breite_;
    return g;
}

bool Kastengitter::bereich(const Kasten& k, Bereich& b) const
{
    if (!endlich(k))
        return false;
    // Taking min and max lets a box with swapped corners give the same cells.
    b = {spalte(u(std::min(k.xa, k.xb))), zeile(v(std::min(k.ya, k.yb))),
         spalte(u(std::max(k.xa, k.xb))), zeile(v(std::max(k.ya, k.yb)))};
    return true;
}

// Probing stops only at a free slot (-1). An emptied cell (-2) keeps its key, so probes pass
// through it and a later entry for that key reuses it.
const Kastengitter::Fach* Kastengitter::finde(std::uint64_t schluessel) const
{
    if (faecher_.empty())
        return nullptr;
    std::size_t f = fach(schluessel);
    while (faecher_[f].kopf != -1 && faecher_[f].schluessel != schluessel)
        f = (f + 1) & (faecher_.size() - 1);
    return faecher_[f].kopf >= 0 ? &faecher_[f] : nullptr;
}

void Kastengitter::eintragen(std::int32_t id, std::uint64_t schluessel, bool weg)
{
    // Before an insert would push the load past 70 %, the table doubles (to at least 64) and every
    // non-free slot is rehashed, emptied cells included. A removal never grows the table.
    if (!weg && 10 * (belegt_ + 1) > 7 * faecher_.size()) {
        std::vector<Fach> alt(std::max<std::size_t>(64, 2 * faecher_.size()));
        alt.swap(faecher_);
        for (const Fach& f : alt)
            if (f.kopf != -1) {
                std::size_t g = fach(f.schluessel);
                while (faecher_[g].kopf != -1)
                    g = (g + 1) & (faecher_.size() - 1);
                faecher_[g] = f;
            }
    }
    // Only a removal from a grid that never had a table gets here.
    if (faecher_.empty())
        return;
    std::size_t f = fach(schluessel);
    while (faecher_[f].kopf != -1 && faecher_[f].schluessel != schluessel)
        f = (f + 1) & (faecher_.size() - 1);
    Fach& z = faecher_[f];
    if (weg) {
        if (z.kopf == -1)
            return;  // a cell that never held entries
        // Unlinking breaks the sorted stretch, so the cell becomes a plain chain. A stretch can be
        // walked as a chain because fuellen links each node to the next.
        z.anzahl = -1;
        for (std::int32_t* k = &z.kopf; *k >= 0; k = &knoten_[std::size_t(*k)].weiter)
            if (knoten_[std::size_t(*k)].id == id) {
                const std::int32_t n = *k;
                *k = knoten_[std::size_t(n)].weiter;
                // The freed node gets id -1 so that the full-pool scan of a non-finite query skips
                // it.
                knoten_[std::size_t(n)] = {-1, frei_};
                frei_ = n;
                break;
            }
        // An empty chain keeps its slot and key as -2, so that probe sequences through it stay
        // intact.
        if (z.kopf == -1)
            z.kopf = -2;
        return;
    }
    z.anzahl = -1;
    if (z.kopf == -1) {
        z.schluessel = schluessel;
        z.kopf = -2;
        ++belegt_;
    }
    std::int32_t n = frei_;
    if (n >= 0)
        frei_ = knoten_[std::size_t(n)].weiter;
    else {
        n = std::int32_t(knoten_.size());
        knoten_.emplace_back();
    }
    // kopf -2 stands for an empty chain, so the new node ends the chain with -1.
    knoten_[std::size_t(n)] = {id, z.kopf < 0 ? -1 : z.kopf};
    z.kopf = n;
}

void Kastengitter::stempelplatz(std::int32_t id)
{
    // Stamps grow by doubling, so that nimm can index any id that has been entered.
    if (std::size_t(id) >= stempel_.size())
        stempel_.resize(std::max<std::size_t>(std::size_t(id) + 1, 2 * stempel_.size()), 0);
}

void Kastengitter::neuerunde() const
{
    // If the round wraps to 0, old stamps could equal later rounds, so all stamps are cleared and
    // counting restarts at 1; a stamp of 0 never matches a round.
    if (++runde_ == 0) {
        std::fill(stempel_.begin(), stempel_.end(), 0);
        runde_ = 1;
    }
}

void Kastengitter::einfuegen(std::int32_t id, double xa, double ya, double xb, double yb)
{
    stempelplatz(id);
    // The far list takes an entry that is not finite or that would cover more than meistezellen
    // cells.
    if (!kastenzellen({xa, ya, xb, yb}, [&](std::uint64_t z) { eintragen(id, z, false); }))
        fern_.push_back(id);
}

void Kastengitter::einfuegen(std::int32_t id, const Strecke& s, double rand)
{
    stempelplatz(id);
    if (!linienzellen(s, rand, [&](std::uint64_t z) { eintragen(id, z, false); }))
        fern_.push_back(id);
}

// Its pieces may share cells: each once.
void Kastengitter::einfuegen(std::int32_t id, const Kreisbogen& b, double rand)
{
    stempelplatz(id);
    std::vector<std::uint64_t> zellen;
    // Neighbouring pieces' boxes overlap. The cells are therefore deduplicated before entering, or
    // the id would sit twice in one chain.
    if (!bogenzellen(b, rand, [&](std::uint64_t z) { zellen.push_back(z); }))
        fern_.push_back(id);
    einmal(zellen);
    for (std::uint64_t z : zellen)
        eintragen(id, z, false);
}

void Kastengitter::entfernen(std::int32_t id, double xa, double ya, double xb, double yb)
{
    // Only the same box as at einfuegen reaches the same cells; a box that has no cells means the
    // entry is in the far list.
    if (kastenzellen({xa, ya, xb, yb}, [&](std::uint64_t z) { eintragen(id, z, true); }))
        return;
    if (const auto it = std::find(fern_.begin(), fern_.end(), id); it != fern_.end())
        fern_.erase(it);
}

// From the cells of `alt` to those of `neu`: only the cells that differ
// change, so a split piece is not taken out of the crowded cells it keeps.
template <class A, class N>
void Kastengitter::umtragen(std::int32_t id, A&& alt, N&& neu, bool raus)
{
    std::vector<std::uint64_t> a, b, d;
    const bool fa = alt([&](std::uint64_t z) { a.push_back(z); });
    const bool fb = neu([&](std::uint64_t z) { b.push_back(z); });
    einmal(a);
    einmal(b);
    if (raus) {
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
        for (std::uint64_t z : d)
            eintragen(id, z, true);
        d.clear();
    }
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(d));
    for (std::uint64_t z : d)
        eintragen(id, z, false);
    // A far old shape leaves the far list only when the old cells are dropped. A far new shape is
    // added unless it is already there: an old shape that was far and is kept.
    if (!fa && raus)
        if (const auto it = std::find(fern_.begin(), fern_.end(), id); it != fern_.end())
            fern_.erase(it);
    if (!fb && (fa || raus))
        fern_.push_back(id);
}

void Kastengitter::aendern(std::int32_t id, const Strecke& alt, double altrand,
                           const Strecke& neu, double neurand)
{
    stempelplatz(id);
    umtragen(id, [&](auto&& f) { return linienzellen(alt, altrand, f); },
             [&](auto&& f) { return linienzellen(neu, neurand, f); });
}

void Kastengitter::aendern(std::int32_t id, const Kreisbogen& alt, const Kreisbogen& neu,
                           double rand)
{
    stempelplatz(id);
    umtragen(id, [&](auto&& f) { return bogenzellen(alt, rand, f); },
             [&](auto&& f) { return bogenzellen(neu, rand, f); });
}

void Kastengitter::ausdehnen(std::int32_t id, const Strecke& alt, double altrand,
                              const Strecke& neu, double neurand)
{
    stempelplatz(id);
    umtragen(id, [&](auto&& f) { return linienzellen(alt, altrand, f); },
             [&](auto&& f) { return linienzellen(neu, neurand, f); }, false);
}

void Kastengitter::ausdehnen(std::int32_t id, const Kreisbogen& alt, const Kreisbogen& neu,
                              double rand)
{
    stempelplatz(id);
    umtragen(id, [&](auto&& f) { return bogenzellen(alt, rand, f); },
             [&](auto&& f) { return bogenzellen(neu, rand, f); }, false);
}

// The cell geometry and the stamp storage stay; only entries and rounds are reset.
void Kastengitter::leeren()
{
    faecher_.clear();
    belegt_ = 0;
    knoten_.clear();
    frei_ = -1;
    fern_.clear();
    std::fill(stempel_.begin(), stempel_.end(), 0);
    runde_ = 0;
}
