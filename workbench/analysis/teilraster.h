#pragma once
// The elements of the tables as boxes, segments and arcs, and the grid that
// shortlists the elements a point (or a pair) can concern in the splitting
// passes.
//
// The grid only narrows the search: every element that could pass a pass's
// own test lies in the shortlist, and the pass then applies its test to the
// shortlisted elements only and acts on those that pass in index order. An
// element the query misses would have failed that test, so the result is the
// one of a scan over every element.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class Lauf;

struct Kasten {
    double xa, ya, xb, yb;
};

// The box of line i.
Kasten linienkasten(std::int32_t i);
// An arc as stored: centre, radius, angles in degrees.
struct Kreisbogen {
    double cx, cy, r, a1, a2;
};
Kreisbogen bogenlage(std::int32_t j);
// A box holding every point of the arc, its end points and, for angles
// outside 0 … 360, a negative or zero radius or equal angles, its whole circle.
Kasten bogenkasten(const Kreisbogen& b);
Kasten bogenkasten(std::int32_t j);

struct Strecke {
    double x1, y1, x2, y2;
};
Strecke linie(std::int32_t i);

// One table's elements in uniform cells. A line is entered in the cells
// along it, an arc in those of the boxes of its pieces, each widened by its
// own room for the intersection routines (see linienspiel). An entry beyond
// the grid's first span sits in its border cells, and an entry that is not
// finite in a list every query returns.
class Zellgitter {
public:
    Zellgitter() = default;
    // Sized for the elements of these boxes.
    explicit Zellgitter(const std::vector<Kasten>& kaesten);

    // Enters the lines (or arcs) 0 … n - 1 of the tables, yielding through
    // the run; false when its stop ended it (only when `abbrechbar`).
    bool fuellen(std::int32_t n, bool linien, const Lauf& lauf, bool abbrechbar);
    // Enters a new element.
    void linie(std::int32_t id, const Strecke& s, double rand);
    void bogen(std::int32_t id, const Kreisbogen& b, double rand);
    // Element id, entered as `alt`, is now `neu`.
    void linieaendern(std::int32_t id, const Strecke& alt, double altrand, const Strecke& neu,
                      double neurand);
    void bogenaendern(std::int32_t id, const Kreisbogen& alt, const Kreisbogen& neu, double rand);

    // The entries in the cells of a box, of a widened line or of a widened
    // arc, each once, from `von` to below `grenze`, in no particular order.
    void suche(Kasten k, std::int32_t grenze, std::vector<std::int32_t>& aus);
    void suche(const Strecke& s, double rand, std::int32_t von, std::int32_t grenze,
               std::vector<std::int32_t>& aus);
    void suche(const Kreisbogen& b, double rand, std::int32_t von, std::int32_t grenze,
               std::vector<std::int32_t>& aus);

private:
    struct Bereich {
        std::int64_t xa, ya, xb, yb;
    };
    bool bereich(Kasten k, Bereich& b) const;
    double u(double x) const;
    double v(double y) const;
    std::int64_t spalte(double u) const;
    std::int64_t zeile(double v) const;
    template <class F>
    bool linienzellen(const Strecke& s, double rand, F&& f) const;
    template <class F>
    bool bogenzellen(const Kreisbogen& b, double rand, F&& f) const;
    template <class F>
    void eintrag(std::int32_t id, F&& zellen);
    template <class A, class N>
    void umtragen(std::int32_t id, A&& alt, N&& neu);
    template <class F>
    void abfrage(std::int32_t von, std::int32_t grenze, std::vector<std::int32_t>& aus,
                 F&& zellen);
    struct Fach;
    struct Knoten;
    const Fach* finde(std::uint64_t schluessel) const;
    std::pair<const Knoten*, const Knoten*> ausschnitt(const Fach& z, std::int32_t von,
                                                       std::int32_t grenze) const;
    void zelle(const Fach& z, std::int32_t von, std::int32_t grenze,
               std::vector<std::int32_t>& aus);
    std::size_t fach(std::uint64_t schluessel) const;
    void eintragen(std::int32_t id, std::uint64_t schluessel, bool weg);
    void nimm(std::int32_t id, std::int32_t von, std::int32_t grenze,
              std::vector<std::int32_t>& aus)
    {
        if (id >= von && id < grenze && stempel_[std::size_t(id)] != runde_) {
            stempel_[std::size_t(id)] = runde_;
            aus.push_back(id);
        }
    }
    void neuerunde();

    double x0h_ = 0, y0h_ = 0, zelleh_ = 1;  // origin and cell size, halved
    std::int64_t nx_ = 1, ny_ = 1;
    // The cells that hold entries, found by their number through open
    // addressing; each a chain of entries in one pool (kopf -1: a free slot,
    // -2: a cell whose entries have all gone). As first filled, a cell's
    // chain is the stretch of `anzahl` nodes from kopf in rising order of id,
    // so a query for ids from some bound on bisects it; a change to the cell
    // makes it a plain chain (anzahl -1).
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
    // No stretch holds an id twice (a line's cells are distinct; an arc's
    // pieces may share cells).
    bool eindeutig_ = true;
    std::vector<const Fach*> besucht_;  // the cells of the query under way
    std::vector<std::int32_t> fern_;
    std::vector<std::uint32_t> stempel_;
    std::uint32_t runde_ = 0;
};

class Teilraster {
public:
    // Over the live elements of the tables, for the pass of `lauf`. Yields
    // while it builds; when the run is stopped on return the grid is
    // incomplete and must not be used.
    explicit Teilraster(const Lauf& lauf);

    // A new element at the end of its table.
    void linieneu(std::int32_t i);
    void bogenneu(std::int32_t j);
    // Element i / j has changed; `alt` is what it was.
    void linieaendern(std::int32_t i, const Strecke& alt);
    void bogenaendern(std::int32_t j, const Kreisbogen& alt);

    // Lines / arcs below `grenze` that may hold a point of the box widened by
    // the room for rounding at its magnitude; each once, in no particular
    // order. The list lives until the next query.
    const std::vector<std::int32_t>& linien(Kasten k, std::int32_t grenze);
    const std::vector<std::int32_t>& boegen(Kasten k, std::int32_t grenze);
    // Lines / arcs from `von` to below `grenze` that the intersection
    // routines can find in contact with line i / arc j; unordered as above.
    const std::vector<std::int32_t>& linienbeilinie(std::int32_t i, std::int32_t von,
                                                    std::int32_t grenze);
    const std::vector<std::int32_t>& boegenbeilinie(std::int32_t i, std::int32_t von,
                                                    std::int32_t grenze);
    const std::vector<std::int32_t>& boegenbeibogen(std::int32_t j, std::int32_t von,
                                                    std::int32_t grenze);

    // Counts one unit of work; every 1000th yields to the event loop through
    // the run. True when the run is stopped then.
    bool takt()
    {
        if (--bisereignis_ > 0)
            return false;
        bisereignis_ = 1000;
        return ereignisse();
    }

    // Arcs with an angle above 360 or below 0: the arc scan of
    // teileelemente brings them into range one step per scan.
    std::set<std::int32_t> ausserhalb;

private:
    // The grids again for the present counts: splitting can multiply the
    // elements, and cells sized for the first count would fill up.
    bool linienraster(bool abbrechbar);
    bool boegenraster(bool abbrechbar);
    void merke(std::int32_t j);
    bool ereignisse() const;

    const Lauf* lauf_;
    Zellgitter linien_, boegen_;
    std::int32_t gebautlinien_ = 0, gebautboegen_ = 0;
    std::vector<std::int32_t> liste_;
    std::int32_t bisereignis_ = 1000;  // units of work until the next yield
};

// Room around an element for the intersection routines: ten times their
// tolerance, which is 1e-10 of the largest magnitude among a call's
// coordinates and radii, counted from this element's own values (an arc's
// centre and radius, not only its box); it also covers the rounding of the
// splitting tests at these magnitudes.
double linienspiel(std::int32_t i);
double bogenspiel(std::int32_t j);
// The same for a query around a point.
double punktspiel(Kasten k);
