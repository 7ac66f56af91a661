#pragma once
// The dynamic box grid (see besucher.h): entries come, move and go. An entry
// sits in every cell its box meets; a query visits the entries of the cells
// its box meets, each once (visit stamps), so a caller widens its query by
// its tolerance. Only the cells that hold entries are kept, found by their
// number through open addressing, each a chain of entries in one pool; a
// first build puts each cell's chain in one stretch of the pool.
//
// Any finite coordinates work: cell indices are computed from halves and
// clamped to the grid's index range, so they never overflow and far-out
// entries share the border cells only with each other. An entry with a
// non-finite box, or one over very many cells, sits in one extra list that
// every query visits, so nothing can be missed.
//
// Queries are const but share the stamps: one query at a time per grid.
#include "workbench/model/gitter/besucher.h"
#include "workbench/model/gitter/punktkern.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

class Kastengitter {
public:
    // Cells of `zelle` drawing units from (x0, y0) over the whole plane; an
    // infinite `zelle` makes one cell.
    Kastengitter(double x0 = 0, double y0 = 0, double zelle = 1);

    // For entries near the points 0 ... n - 1 (punkt(k, x, y) writes point
    // k): about two points a cell of the bulk (the central 80 % of a
    // sample), so a few far-out points keep cells of their own instead of
    // crowding the rest into one.
    template <class P>
    static Kastengitter fuerpunkte(std::int64_t n, P&& punkt);

    // Entries 0 ... n - 1 at once, into an empty grid: kaesten(id, kasten)
    // calls kasten(xa, ya, xb, yb) for each box of entry id.
    template <class K>
    void fuellen(std::int32_t n, K&& kaesten);
    void einfuegen(std::int32_t id, double xa, double ya, double xb, double yb);
    void einfuegen(std::int32_t id, double x, double y) { einfuegen(id, x, y, x, y); }
    // Removes `id` entered with this box (the same box as at einfuegen).
    void entfernen(std::int32_t id, double xa, double ya, double xb, double yb);
    void entfernen(std::int32_t id, double x, double y) { entfernen(id, x, y, x, y); }
    void leeren();

    // Visits the entries whose cells meet the box.
    template <Besucher F>
    bool suche(double xa, double ya, double xb, double yb, F&& f) const;

private:
    struct Bereich {
        std::int64_t xa, ya, xb, yb;
        std::uint64_t zellen() const
        {
            return std::uint64_t(xb - xa + 1) * std::uint64_t(yb - ya + 1);
        }
    };
    // A box over more cells than this is kept in the far list.
    static constexpr std::uint64_t meistezellen = 4096;
    // Cell indices are clamped to +-grenze.
    static constexpr double grenze = 1e9;

    std::int64_t index(double v, double ursprungh) const;
    // False for a box that is not finite.
    bool bereich(double xa, double ya, double xb, double yb, Bereich& b) const;
    std::uint64_t schluessel(std::int64_t spalte, std::int64_t zeile) const
    {
        return std::uint64_t(zeile - unten_) * breite_ + std::uint64_t(spalte - unten_);
    }
    template <class F>
    static void zellen(const Bereich& b, F&& f)
    {
        for (std::int64_t r = b.ya; r <= b.yb; ++r)
            for (std::int64_t c = b.xa; c <= b.xb; ++c)
                f(r, c);
    }
    // The cells of one box of an entry; false: the far list.
    template <class F>
    bool eintragszellen(double xa, double ya, double xb, double yb, F&& f) const;

    std::size_t fach(std::uint64_t schluessel) const;
    std::int32_t kopf(std::uint64_t schluessel) const;  // < 0: no entries
    void eintragen(std::int32_t id, std::uint64_t schluessel, bool weg);
    void stempelplatz(std::int32_t id);
    void neuerunde() const;
    template <class F>
    bool nimm(std::int32_t id, F& f) const
    {
        if (stempel_[std::size_t(id)] == runde_)
            return false;
        stempel_[std::size_t(id)] = runde_;
        return f(id);
    }

    double x0h_ = 0, y0h_ = 0, zelleh_ = 0.5;  // origin and cell size, halved
    std::int64_t unten_ = -std::int64_t(grenze);
    std::uint64_t breite_ = 2 * std::uint64_t(grenze) + 1;  // cells in a row
    // kopf -1: a free slot, -2: a cell whose entries have all gone.
    struct Fach {
        std::uint64_t schluessel = 0;
        std::int32_t kopf = -1;
    };
    struct Knoten {
        std::int32_t id, weiter;  // id -1: a free node
    };
    std::vector<Fach> faecher_;
    std::size_t belegt_ = 0;
    std::vector<Knoten> knoten_;
    std::int32_t frei_ = -1;
    std::vector<std::int32_t> fern_;
    mutable std::vector<std::uint32_t> stempel_;
    mutable std::uint32_t runde_ = 0;
};

template <class P>
Kastengitter Kastengitter::fuerpunkte(std::int64_t n, P&& punkt)
{
    const Stichprobe probe(n, false, punkt);
    const Punktkern kern = probe.kern(probe.groesse() > 64 ? 0.1 : 0);
    double hb = kern.halbbreite(), hh = kern.halbhoehe();
    if (!std::isfinite(hb) || !std::isfinite(hh) || hb < 0 || hh < 0)
        hb = hh = 0.5;
    const double anzahl = std::max(1.0, double(n) * kern.anteil);
    double zelle = std::sqrt(std::max(hb, 5e-10)) * std::sqrt(std::max(hh, 5e-10) * 8 / anzahl);
    zelle = std::max({zelle, std::max(hb, hh) / 32768.0, 1e-6});
    if (!(zelle <= DBL_MAX))
        zelle = DBL_MAX;
    return Kastengitter(kern.xmin, kern.ymin, zelle);
}

template <class F>
bool Kastengitter::eintragszellen(double xa, double ya, double xb, double yb, F&& f) const
{
    Bereich b;
    if (!bereich(xa, ya, xb, yb, b) || b.zellen() > meistezellen)
        return false;
    zellen(b, [&](std::int64_t r, std::int64_t c) { f(schluessel(c, r)); });
    return true;
}

// Three runs over the entries: the number of cell entries, then of entries
// per cell, then the entries, each cell's in one stretch of the pool.
template <class K>
void Kastengitter::fuellen(std::int32_t n, K&& kaesten)
{
    leeren();
    // The cells of each entry; a cell that one of the entry's last few
    // boxes already gave (neighbouring parts of a line) is left out.
    constexpr std::uint64_t fern = ~std::uint64_t(0);
    auto jede = [&](auto&& zelle) {
        std::uint64_t zuletzt[8];
        for (std::int32_t id = 0; id < n; ++id) {
            std::size_t zahl = 0;
            auto einmal = [&](std::uint64_t z) {
                for (std::size_t k = 0; k < std::min<std::size_t>(zahl, 8); ++k)
                    if (zuletzt[k] == z)
                        return;
                zuletzt[zahl++ % 8] = z;
                zelle(id, z);
            };
            kaesten(id, [&](double xa, double ya, double xb, double yb) {
                if (!eintragszellen(xa, ya, xb, yb, einmal))
                    einmal(fern);
            });
        }
    };
    std::size_t gesamt = 0;
    jede([&](std::int32_t, std::uint64_t z) { gesamt += z != fern; });
    std::size_t groesse = 64;
    while (10 * (gesamt + 1) > 7 * groesse)
        groesse *= 2;
    faecher_.assign(groesse, {});
    auto platz = [&](std::uint64_t z) {
        std::size_t f = fach(z);
        while (faecher_[f].kopf != -1 && faecher_[f].schluessel != z)
            f = (f + 1) & (faecher_.size() - 1);
        if (faecher_[f].kopf == -1) {
            faecher_[f] = {z, -2};
            ++belegt_;
        }
        return f;
    };
    std::vector<std::int64_t> stelle(groesse, 0);
    jede([&](std::int32_t, std::uint64_t z) {
        if (z != fern)
            ++stelle[platz(z)];
    });
    std::int64_t summe = 0;
    for (std::size_t f = 0; f < groesse; ++f) {
        const std::int64_t zahl = stelle[f];
        stelle[f] = summe;
        if (zahl > 0)
            faecher_[f].kopf = std::int32_t(summe);
        summe += zahl;
    }
    knoten_.assign(std::size_t(summe), {-1, -1});
    stempel_.assign(std::size_t(std::max(n, 0)), 0);
    jede([&](std::int32_t id, std::uint64_t z) {
        if (z == fern) {
            fern_.push_back(id);
            return;
        }
        const std::int64_t k = stelle[platz(z)]++;
        knoten_[std::size_t(k)] = {id, std::int32_t(k + 1)};
    });
    for (std::size_t f = 0; f < groesse; ++f)
        if (faecher_[f].kopf >= 0)
            knoten_[std::size_t(stelle[f] - 1)].weiter = -1;
}

template <Besucher F>
bool Kastengitter::suche(double xa, double ya, double xb, double yb, F&& f) const
{
    neuerunde();
    for (std::int32_t id : fern_)
        if (nimm(id, f))
            return true;
    Bereich b;
    // A box over more cells than there are entries reads the pool instead.
    if (!bereich(xa, ya, xb, yb, b) || b.zellen() > knoten_.size()) {
        for (const Knoten& k : knoten_)
            if (k.id >= 0 && nimm(k.id, f))
                return true;
        return false;
    }
    for (std::int64_t r = b.ya; r <= b.yb; ++r)
        for (std::int64_t c = b.xa; c <= b.xb; ++c)
            for (std::int32_t k = kopf(schluessel(c, r)); k >= 0; k = knoten_[std::size_t(k)].weiter)
                if (nimm(knoten_[std::size_t(k)].id, f))
                    return true;
    return false;
}
