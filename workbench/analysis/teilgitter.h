#pragma once
// The elements of the tables as boxes, segments and arcs, and the grids that
// shortlist the elements a point (or a pair) can concern in the splitting
// passes.
//
// The grids only narrow the search: every element that could pass a pass's
// own test lies in the shortlist, and the pass then applies its test to the
// shortlisted elements only and acts on those that pass in index order. An
// element the query misses would have failed that test, so the result is the
// one of a scan over every element.
#include "workbench/model/gitter/kastengitter.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class Endpunktsuche;
class Lauf;

// The box of line i.
Kasten linienkasten(std::int32_t i);
// Arc j as stored.
Kreisbogen bogenlage(std::int32_t j);
Kasten bogenkasten(std::int32_t j);
Strecke linie(std::int32_t i);

// The lines and the arcs of the tables in one box grid each: a line entered
// in the cells along it, an arc in those of the boxes of its pieces, each
// widened by its own room for the intersection routines (see linienspiel).
class Teilgitter {
public:
    // Over the live elements of the tables, for the pass of `lauf`. Yields
    // while it builds; when the run is stopped on return the grid is
    // incomplete and must not be used.
    explicit Teilgitter(const Lauf& lauf);
    ~Teilgitter();

    // For passes that ask at known points only (the touching pass at the
    // end points, the crossing pass at its crossings): from now on
    // linienampunkt and boegenampunkt answer from an index of the elements
    // near the points (x, y) (see Endpunktsuche) where it can. `genau`: the
    // queries come at these points only.
    void punktsuche(std::vector<double> x, std::vector<double> y, bool genau);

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
    // The same for a box around one of the points P given to punktsuche (or,
    // unless `genau`, a point a hair from one).
    const std::vector<std::int32_t>& linienampunkt(double px, double py, Kasten k,
                                                   std::int32_t grenze);
    const std::vector<std::int32_t>& boegenampunkt(double px, double py, Kasten k,
                                                   std::int32_t grenze);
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

    // Every line / arc changed or added through this grid, in the order of
    // the changes (repeats included): where nothing could be split before
    // some change, only the elements from there on can have become
    // splittable.
    const std::vector<std::int32_t>& geaendertelinien() const { return geaendertelinien_; }
    const std::vector<std::int32_t>& geaendertebogen() const { return geaendertebogen_; }

    // Arcs with an angle above 360 or below 0: the arc scan of
    // teileelemente brings them into range one step per scan.
    std::set<std::int32_t> ausserhalb;

private:
    // The grids again for the present counts: splitting can multiply the
    // elements, and cells sized for the first count would fill up.
    bool liniengitter(bool abbrechbar);
    bool boegengitter(bool abbrechbar);
    void merke(std::int32_t j);
    bool ereignisse() const;
    // The entries the query `suche(nimm)` visits, in liste_.
    template <class S>
    const std::vector<std::int32_t>& sammle(S&& suche);

    const Lauf* lauf_;
    Kastengitter linien_, boegen_;
    std::int32_t gebautlinien_ = 0, gebautboegen_ = 0;
    std::vector<std::int32_t> liste_;
    std::vector<std::int32_t> geaendertelinien_, geaendertebogen_;
    std::int32_t bisereignis_ = 1000;  // units of work until the next yield
    std::unique_ptr<Endpunktsuche> endpunkte_;
};

// Room around an element for the intersection routines: ten times their
// tolerance, which is 1e-10 of the largest magnitude among a call's
// coordinates and radii, counted from this element's own values (an arc's
// centre and radius, not only its box); it also covers the rounding of the
// splitting tests at these magnitudes.
double linienspiel(std::int32_t i);
double linienspiel(const Strecke& s);
double bogenspiel(std::int32_t j);
// The same for a query around a point.
double punktspiel(Kasten k);
