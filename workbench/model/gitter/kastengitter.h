#pragma once
// The dynamic box grid (see besucher.h): entries come, move and go. An entry
// sits in the cells of its box, a line in the cells along its path and an arc
// in those of the boxes of its pieces, each widened by the entry's own room;
// a query visits the entries of the cells its shape meets, each once (visit
// stamps), so a caller widens its query by its tolerance. Only the cells that
// hold entries are kept, found by their number through open addressing, each
// a chain of entries in one pool; a first build puts each cell's entries in
// one stretch of the pool in rising order of id, so a query for the ids from
// some bound on bisects it, and a change to an entry leaves only the cells it
// no longer reaches.
//
// Any finite coordinates work: cell indices are computed from halves and
// clamped to the grid's index range, so they never overflow and far-out
// entries share the border cells only with each other. An entry that is not
// finite, or a box over very many cells, sits in one extra list that every
// query visits, and a query that is not finite visits every entry, so
// nothing can be missed.
//
// Queries are const but share the stamps: one query at a time per grid.
#include "workbench/model/gitter/besucher.h"
#include "workbench/model/gitter/formen.h"
#include "workbench/model/gitter/punktkern.h"
#include "workbench/model/konstanten.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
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
    // For lines and arcs of these boxes, entered along their path: cells
    // about an eighth as wide as the typical element, coarser only where
    // that would give too many entries.
    static Kastengitter fuerelemente(const std::vector<Kasten>& kaesten);
    // An empty grid with these cells.
    Kastengitter leer() const;

    // Entries 0 ... n - 1 at once, into an empty grid: form(id, eintrag)
    // calls eintrag(xa, ya, xb, yb), eintrag(Strecke, rand) or
    // eintrag(Kreisbogen, rand) for each shape of entry id. pause() is asked
    // every 65,536 entries and between the runs; when it returns true the
    // build ends at once, returns false and leaves the grid unusable.
    template <class F, class P>
    bool fuellen(std::int32_t n, F&& form, P&& pause);
    template <class F>
    void fuellen(std::int32_t n, F&& form)
    {
        fuellen(n, form, [] { return false; });
    }

    void einfuegen(std::int32_t id, double xa, double ya, double xb, double yb);
    void einfuegen(std::int32_t id, double x, double y) { einfuegen(id, x, y, x, y); }
    void einfuegen(std::int32_t id, const Strecke& s, double rand);
    void einfuegen(std::int32_t id, const Kreisbogen& b, double rand);
    // Removes `id` entered with this box (the same box as at einfuegen).
    void entfernen(std::int32_t id, double xa, double ya, double xb, double yb);
    void entfernen(std::int32_t id, double x, double y) { entfernen(id, x, y, x, y); }
    // Entry id, entered as `alt`, is now `neu`.
    void aendern(std::int32_t id, const Strecke& alt, double altrand, const Strecke& neu,
                 double neurand);
    void aendern(std::int32_t id, const Kreisbogen& alt, const Kreisbogen& neu, double rand);
    // The same, but the entry stays in the cells of `alt` too: a cheap change
    // where queries may list a shrunken entry where it was (removing it from
    // cells crowded by long elements walks their chains).
    void ausdehnen(std::int32_t id, const Strecke& alt, double altrand, const Strecke& neu,
                   double neurand);
    void ausdehnen(std::int32_t id, const Kreisbogen& alt, const Kreisbogen& neu, double rand);
    void leeren();

    // Visits the entries whose cells meet the box, the widened line or the
    // widened arc; with `von` and `bis` only the ids from von to below bis.
    template <Besucher F>
    bool suche(double xa, double ya, double xb, double yb, F&& f) const
    {
        return suche(Kasten{xa, ya, xb, yb}, 0, alle, f);
    }
    template <Besucher F>
    bool suche(const Kasten& k, std::int32_t von, std::int32_t bis, F&& f) const;
    template <Besucher F>
    bool suche(const Strecke& s, double rand, std::int32_t von, std::int32_t bis, F&& f) const
    {
        return abfrage(von, bis, f, [&](auto&& z) { return linienzellen(s, rand, z); });
    }
    template <Besucher F>
    bool suche(const Kreisbogen& b, double rand, std::int32_t von, std::int32_t bis,
               F&& f) const
    {
        return abfrage(von, bis, f, [&](auto&& z) { return bogenzellen(b, rand, z); });
    }

private:
    static constexpr std::int32_t alle = std::numeric_limits<std::int32_t>::max();
    struct Bereich {
        std::int64_t xa, ya, xb, yb;
        std::uint64_t zellen() const
        {
            return std::uint64_t(xb - xa + 1) * std::uint64_t(yb - ya + 1);
        }
    };
    // A box entry over more cells than this is kept in the far list.
    static constexpr std::uint64_t meistezellen = 4096;
    // Cell indices of the whole plane are clamped to +-grenze.
    static constexpr double grenze = 1e9;

    // In cells from the origin; a column or row clamped to the grid.
    double u(double x) const { return (x / 2 - x0h_) / zelleh_; }
    double v(double y) const { return (y / 2 - y0h_) / zelleh_; }
    std::int64_t spalte(double u) const { return stufe(u, su_, so_); }
    std::int64_t zeile(double v) const { return stufe(v, zu_, zo_); }
    static std::int64_t stufe(double w, std::int64_t unten, std::int64_t oben)
    {
        const double s = std::floor(w);
        if (!(s > double(unten)))
            return unten;
        return s < double(oben) ? std::int64_t(s) : oben;
    }
    // False for a box that is not finite.
    bool bereich(const Kasten& k, Bereich& b) const;
    std::uint64_t schluessel(std::int64_t spalte, std::int64_t zeile) const
    {
        return std::uint64_t(zeile - zu_) * breite_ + std::uint64_t(spalte - su_);
    }
    template <class F>
    void zellen(const Bereich& b, F& f) const
    {
        for (std::int64_t r = b.ya; r <= b.yb; ++r)
            for (std::int64_t c = b.xa; c <= b.xb; ++c)
                f(schluessel(c, r));
    }
    // The cells of one shape; false: not finite (or a box over very many
    // cells), so the far list.
    template <class F>
    bool kastenzellen(const Kasten& k, F&& f) const;
    template <class F>
    bool linienzellen(const Strecke& s, double rand, F&& f) const;
    template <class F>
    bool bogenzellen(const Kreisbogen& b, double rand, F&& f) const;
    template <class A, class N>
    void umtragen(std::int32_t id, A&& alt, N&& neu, bool raus = true);
    // Sorted, each cell once.
    static void einmal(std::vector<std::uint64_t>& zellen)
    {
        std::sort(zellen.begin(), zellen.end());
        zellen.erase(std::unique(zellen.begin(), zellen.end()), zellen.end());
    }

    std::size_t fach(std::uint64_t schluessel) const
    {
        const std::uint64_t h = schluessel * 0x9E3779B97F4A7C15ull;
        return std::size_t((h ^ (h >> 31)) & (faecher_.size() - 1));
    }
    void eintragen(std::int32_t id, std::uint64_t schluessel, bool weg);
    void stempelplatz(std::int32_t id);
    void neuerunde() const;
    template <class F>
    bool nimm(std::int32_t id, std::int32_t von, std::int32_t bis, F& f) const
    {
        if (id < von || id >= bis || stempel_[std::size_t(id)] == runde_)
            return false;
        stempel_[std::size_t(id)] = runde_;
        return f(id);
    }
    struct Fach;
    struct Knoten;
    const Fach* finde(std::uint64_t schluessel) const;
    std::pair<const Knoten*, const Knoten*> ausschnitt(const Fach& z, std::int32_t von,
                                                       std::int32_t bis) const;
    template <class F>
    bool zelle(const Fach& z, std::int32_t von, std::int32_t bis, F& f) const;
    template <class F, class Z>
    bool abfrage(std::int32_t von, std::int32_t bis, F& f, Z&& zellen) const;

    double x0h_ = 0, y0h_ = 0, zelleh_ = 0.5;  // origin and cell size, halved
    // Columns su_ ... so_, rows zu_ ... zo_.
    std::int64_t su_ = -std::int64_t(grenze), so_ = std::int64_t(grenze);
    std::int64_t zu_ = -std::int64_t(grenze), zo_ = std::int64_t(grenze);
    std::uint64_t breite_ = 2 * std::uint64_t(grenze) + 1;  // cells in a row
    // kopf -1: a free slot, -2: a cell whose entries have all gone. As first
    // filled, a cell's chain is the stretch of `anzahl` nodes from kopf in
    // rising order of id; a change to the cell makes it a plain chain
    // (anzahl -1).
    struct Fach {
        std::uint64_t schluessel = 0;
        std::int32_t kopf = -1;
        std::int32_t anzahl = -1;
    };
    struct Knoten {
        std::int32_t id, weiter;  // id -1: a free node
    };
    std::vector<Fach> faecher_;
    std::size_t belegt_ = 0;
    std::vector<Knoten> knoten_;
    std::int32_t frei_ = -1;
    mutable std::vector<const Fach*> besucht_;  // the cells of the query under way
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
bool Kastengitter::kastenzellen(const Kasten& k, F&& f) const
{
    Bereich b;
    if (!bereich(k, b) || b.zellen() > meistezellen)
        return false;
    zellen(b, f);
    return true;
}

// Row by row, the columns the line's piece within the row's band (widened
// by `rand` and a slack for the rounding) passes.
template <class F>
bool Kastengitter::linienzellen(const Strecke& s, double rand, F&& f) const
{
    Bereich b;
    const Kasten k{std::min(s.x1, s.x2) - rand, std::min(s.y1, s.y2) - rand,
                   std::max(s.x1, s.x2) + rand, std::max(s.y1, s.y2) + rand};
    if (!bereich(k, b))
        return false;
    constexpr double zellschlupf = 1e-3;  // in cells
    const double u1 = u(s.x1), v1 = v(s.y1), u2 = u(s.x2), v2 = v(s.y2);
    const double m = rand / 2 / zelleh_ + zellschlupf;
    const bool schraeg = b.xb - b.xa > 1 && b.yb - b.ya > 1 && std::isfinite(m) &&
                         std::isfinite(u1) && std::isfinite(v1) && std::isfinite(u2) &&
                         std::isfinite(v2) && v1 != v2;
    for (std::int64_t r = b.ya; r <= b.yb; ++r) {
        std::int64_t von = b.xa, bis = b.xb;
        if (schraeg) {
            const double lo = r == zu_ ? -INFINITY : double(r) - m;
            const double hi = r == zo_ ? INFINITY : double(r + 1) + m;
            double ta = std::clamp((lo - v1) / (v2 - v1), 0.0, 1.0);
            double tb = std::clamp((hi - v1) / (v2 - v1), 0.0, 1.0);
            double ua = u1 + ta * (u2 - u1), ub = u1 + tb * (u2 - u1);
            if (ua > ub)
                std::swap(ua, ub);
            von = std::max(von, spalte(ua - m));
            bis = std::min(bis, spalte(ub + m));
        }
        for (std::int64_t c = von; c <= bis; ++c)
            f(schluessel(c, r));
    }
    return true;
}

// The pieces of an arc, each about two cells long, by their boxes; an arc
// the box rule gives its whole circle, or within two cells, by its box.
template <class F>
bool Kastengitter::bogenzellen(const Kreisbogen& b, double rand, F&& f) const
{
    auto weiter = [&](const Kasten& k) {
        return Kasten{k.xa - rand, k.ya - rand, k.xb + rand, k.yb + rand};
    };
    Bereich g;
    if (!bereich(weiter(bogenkasten(b)), g))
        return false;
    const bool teilbar = b.r > 0 && b.a1 >= 0 && b.a1 <= 360 && b.a2 >= 0 && b.a2 <= 360 &&
                         b.a1 != b.a2 && (g.xb - g.xa > 1 || g.yb - g.ya > 1);
    const double d = b.a1 < b.a2 ? b.a2 - b.a1 : b.a2 + 360 - b.a1;
    const double laenge = teilbar ? b.r * (d * gradinrad) / 2 / zelleh_ : 0;  // in cells
    const std::int32_t stuecke = std::int32_t(std::clamp(std::ceil(laenge / 2), 1.0, 64.0));
    if (stuecke == 1) {
        zellen(g, f);
        return true;
    }
    double von = b.a1;
    for (std::int32_t k = 1; k <= stuecke; ++k) {
        double bis = k == stuecke ? b.a2 : b.a1 + d * k / stuecke;
        if (bis > 360)
            bis -= 360;
        Bereich s;
        if (bereich(weiter(bogenkasten({b.cx, b.cy, b.r, von, bis})), s))
            zellen(s, f);
        von = bis;
    }
    return true;
}

// Three runs over the entries: the number of cell entries, then of entries
// per cell, then the entries, each cell's in one stretch of the pool. An
// entry takes each of its cells once (an arc's pieces and an entry's boxes
// may share cells), as einfuegen and aendern keep it.
template <class F, class P>
bool Kastengitter::fuellen(std::int32_t n, F&& form, P&& pause)
{
    leeren();
    constexpr std::uint64_t fern = ~std::uint64_t(0);
    std::vector<std::uint64_t> eigene;
    auto jede = [&](auto&& zelle) {
        for (std::int32_t id = 0; id < n; ++id) {
            if ((id & 0xFFFF) == 0xFFFF && pause())
                return false;
            eigene.clear();
            int formen = 0;
            bool bogen = false;
            auto dazu = [&](std::uint64_t z) { eigene.push_back(z); };
            struct Eintrag {
                const Kastengitter& g;
                decltype(dazu)& d;
                int& formen;
                bool& bogen;
                void operator()(double xa, double ya, double xb, double yb) const
                {
                    ++formen;
                    if (!g.kastenzellen({xa, ya, xb, yb}, d))
                        d(fern);
                }
                void operator()(const Strecke& s, double rand) const
                {
                    ++formen;
                    if (!g.linienzellen(s, rand, d))
                        d(fern);
                }
                void operator()(const Kreisbogen& b, double rand) const
                {
                    ++formen;
                    bogen = true;
                    if (!g.bogenzellen(b, rand, d))
                        d(fern);
                }
            };
            form(id, Eintrag{*this, dazu, formen, bogen});
            if (bogen || formen > 1)
                einmal(eigene);
            for (std::uint64_t z : eigene)
                zelle(id, z);
        }
        return true;
    };
    // The table for the cells in use: no more than the entries, nor than the
    // cells of the rows and columns they span (few, where cells are coarse).
    std::size_t gesamt = 0;
    std::uint64_t zeilen[2] = {~std::uint64_t(0), 0}, spalten[2] = {~std::uint64_t(0), 0};
    if (!jede([&](std::int32_t, std::uint64_t z) {
            if (z == fern)
                return;
            ++gesamt;
            const std::uint64_t r = z / breite_, c = z % breite_;
            zeilen[0] = std::min(zeilen[0], r), zeilen[1] = std::max(zeilen[1], r);
            spalten[0] = std::min(spalten[0], c), spalten[1] = std::max(spalten[1], c);
        }) ||
        pause())
        return false;
    if (gesamt > 0) {
        const double flaeche =
            double(zeilen[1] - zeilen[0] + 1) * double(spalten[1] - spalten[0] + 1);
        gesamt = std::size_t(std::min(double(gesamt), flaeche));
    }
    std::size_t groesse = 64;
    while (10 * (gesamt + 1) > 7 * groesse)
        groesse *= 2;
    faecher_.assign(groesse, {});
    auto platz = [&](std::uint64_t z) {
        std::size_t f = fach(z);
        while (faecher_[f].kopf != -1 && faecher_[f].schluessel != z)
            f = (f + 1) & (faecher_.size() - 1);
        if (faecher_[f].kopf == -1) {
            faecher_[f] = {z, -2, -1};
            ++belegt_;
        }
        return f;
    };
    std::vector<std::int64_t> stelle(groesse, 0);
    if (!jede([&](std::int32_t, std::uint64_t z) {
            if (z != fern)
                ++stelle[platz(z)];
        }))
        return false;
    std::int64_t summe = 0;
    for (std::size_t f = 0; f < groesse; ++f) {
        if ((f & 0xFFFFF) == 0xFFFFF && pause())
            return false;
        const std::int64_t zahl = stelle[f];
        stelle[f] = summe;
        if (zahl > 0)
            faecher_[f] = {faecher_[f].schluessel, std::int32_t(summe), std::int32_t(zahl)};
        summe += zahl;
    }
    knoten_.assign(std::size_t(summe), {-1, -1});
    stempel_.assign(std::size_t(std::max(n, 0)), 0);
    if (!jede([&](std::int32_t id, std::uint64_t z) {
            if (z == fern) {
                fern_.push_back(id);
                return;
            }
            const std::int64_t k = stelle[platz(z)]++;
            knoten_[std::size_t(k)] = {id, std::int32_t(k + 1)};
        }))
        return false;
    for (std::size_t f = 0; f < groesse; ++f)
        if (faecher_[f].kopf >= 0)
            knoten_[std::size_t(stelle[f] - 1)].weiter = -1;
    return !pause();
}

// The part of a stretch from `von` to below `bis`, bisected.
inline std::pair<const Kastengitter::Knoten*, const Kastengitter::Knoten*>
Kastengitter::ausschnitt(const Fach& z, std::int32_t von, std::int32_t bis) const
{
    const Knoten* const anfang = knoten_.data() + z.kopf;
    const Knoten* const a = std::partition_point(anfang, anfang + z.anzahl,
                                                 [&](const Knoten& n) { return n.id < von; });
    return {a, std::partition_point(a, anfang + z.anzahl,
                                    [&](const Knoten& n) { return n.id < bis; })};
}

// The entries of one cell from `von` to below `bis`: of a stretch only its
// part in that range, otherwise the whole chain.
template <class F>
bool Kastengitter::zelle(const Fach& z, std::int32_t von, std::int32_t bis, F& f) const
{
    if (z.anzahl < 0) {
        for (std::int32_t k = z.kopf; k >= 0; k = knoten_[std::size_t(k)].weiter)
            if (nimm(knoten_[std::size_t(k)].id, von, bis, f))
                return true;
        return false;
    }
    for (auto [k, ende] = ausschnitt(z, von, bis); k != ende; ++k)
        if (stempel_[std::size_t(k->id)] != runde_) {
            stempel_[std::size_t(k->id)] = runde_;
            if (f(k->id))
                return true;
        }
    return false;
}

// The entries of the cells `zellen` calls back with; of every entry when it
// cannot (a shape that is not finite).
template <class F, class Z>
bool Kastengitter::abfrage(std::int32_t von, std::int32_t bis, F& f, Z&& zellen) const
{
    neuerunde();
    besucht_.clear();
    const bool endlich = zellen([&](std::uint64_t schluessel) {
        if (const Fach* z = finde(schluessel))
            besucht_.push_back(z);
    });
    // A stretch (which holds no id twice) with as many ids of the range as
    // the range has holds them all: they are the answer (many elements
    // through one point share such a cell).
    if (endlich && bis > von)
        for (const Fach* z : besucht_)
            if (z->anzahl >= bis - von) {
                const auto [a, e] = ausschnitt(*z, von, bis);
                if (e - a == bis - von) {
                    for (std::int32_t id = von; id < bis; ++id)
                        if (f(id))
                            return true;
                    return false;
                }
            }
    for (std::int32_t id : fern_)
        if (nimm(id, von, bis, f))
            return true;
    if (!endlich) {
        for (const Knoten& k : knoten_)
            if (k.id >= 0 && nimm(k.id, von, bis, f))
                return true;
        return false;
    }
    for (const Fach* z : besucht_)
        if (zelle(*z, von, bis, f))
            return true;
    return false;
}

template <Besucher F>
bool Kastengitter::suche(const Kasten& k, std::int32_t von, std::int32_t bis, F&& f) const
{
    // A box over more cells than there are entries reads the pool instead.
    return abfrage(von, bis, f, [&](auto&& z) {
        Bereich b;
        if (!bereich(k, b) || b.zellen() > knoten_.size())
            return false;
        zellen(b, z);
        return true;
    });
}
