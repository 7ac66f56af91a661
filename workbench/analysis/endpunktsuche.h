#pragma once
// The touching pass's shortlists at end points, kept right while it splits:
// the elements near a point as the drawing was (Punktnaehe) and, for those
// split since, their pieces.
//
// The pieces of a line split at points a hair beside it stay within
// `abweichung` of the line as it was, in the order of their end points along
// it; a piece can pass the line test at a point only where its stretch of
// that order meets the point's projection, so a split line answers through
// an ordered set of its pieces. A line whose pieces stray farther or break
// the order, every piece not from a split, every changed arc and every
// changed element that was not indexed is kept in a box grid of its own.
#include "workbench/analysis/punktnaehe.h"
#include "workbench/model/gitter/kastengitter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

class Endpunktsuche {
public:
    // Over the tables now, for queries at the points (x, y) (see
    // Punktnaehe); `linien` and `boegen` are empty grids with the cells of
    // the pass's grids, for the changed elements.
    Endpunktsuche(const std::function<bool()>& pause, std::vector<double> x,
                  std::vector<double> y, bool genau, Kastengitter linien, Kastengitter boegen);
    bool brauchbar() const { return naehe_.brauchbar(); }

    // As the pass's grid is told: element i / j has changed (it was `alt`),
    // or is new at the end of its table.
    void linieaendern(std::int32_t i, const Strecke& alt);
    void linieneu(std::int32_t i);
    void bogenaendern(std::int32_t j, const Kreisbogen& alt);
    void bogenneu(std::int32_t j);

    // The lines / arcs below `grenze` that may pass the touching tests at
    // (x, y), each once, into `liste`; `k` is the pass's query box there
    // (for the grids of changed elements). False when the point lies too far
    // from every indexed point: the pass's grid must answer.
    bool linien(double x, double y, const Kasten& k, std::int32_t grenze,
                std::vector<std::int32_t>& liste);
    bool boegen(double x, double y, const Kasten& k, std::int32_t grenze,
                std::vector<std::int32_t>& liste);

private:
    // How far a piece's end may stray from its line as it was: the point
    // within 0.00156 of the indexed point, the test's 1.6e-4 and this stay
    // within linienweite, with room for rounding.
    static constexpr double abweichung = 0.0012;
    // Per line as it was: whole (indexed), split (its pieces in the ordered
    // set), not indexed and whole, or its pieces in the grid.
    enum class Zustand : char { ganz, geteilt, fern, eigen };

    void wachsen(std::int32_t i);
    // Where P lies along the line as it was, in its length from the start.
    double lage(std::int32_t wurzel, double px, double py) const;
    bool abseits(std::int32_t wurzel, double px, double py) const;
    // Line `wurzel` leaves the ordered set: its pieces into the grid.
    void eigen(std::int32_t wurzel);
    void ingitter(std::int32_t i, const Strecke* alt);
    // The elements alte(p) lists for the indexed point p near (x, y), then
    // those of `neue` near k; false when there is no such point.
    template <class A>
    bool sammle(double x, double y, const Kasten& k, std::int32_t grenze, const Kastengitter& neue,
                std::vector<std::int32_t>& liste, A&& alte);

    Punktnaehe naehe_;
    Kastengitter neuelinien_, neueboegen_;
    std::size_t ursprung_;               // lines indexed (the count at the start)
    std::vector<std::int32_t> wurzel_;   // per line: the line it is a piece of
    std::vector<Zustand> zustand_;       // per line as it was
    std::vector<double> beginn_;         // per piece: lage of its start
    std::vector<char> imgitter_;         // per line: in neuelinien_
    std::vector<Strecke> ur_;            // per line as it was, once split
    std::vector<std::int32_t> urplatz_;  // its place in ur_, -1 before
    std::vector<char> bogengeaendert_;
    // The pieces of split lines: (line as it was, lage of the start, piece).
    std::set<std::tuple<std::int32_t, double, std::int32_t>> stuecke_;
    // The piece a split just shortened and where its end now lies: the next
    // new line starting there is its other half.
    std::int32_t offen_ = -1;
    double offenlage_ = 0;
    std::array<double, 2> offenende_{};  // the shortened piece's old end
};
