#pragma once
// The end points of the lines or of the arcs in a grid that follows the
// passes' rewrites: the smoothing passes ask it which elements can have an
// end near a point. It only shortlists; the pass tests every candidate in
// index order with its own tests. The points found at the build sit in a
// static point grid; an element rewritten or appended later moves to a box
// grid beside it.
#include "workbench/model/gitter/kastengitter.h"
#include "workbench/model/gitter/punktgitter.h"

#include <cstdint>
#include <vector>

class Endenindex {
public:
    enum class Art { linien, boegen };

    // All live elements of that table as they stand.
    explicit Endenindex(Art art);

    // Element e has new end points (or was appended).
    void aendern(std::int32_t e);

    // Elements in [von, bis) with an end point that may lie within 0.001 (in x
    // and y) of (x, y), sorted, without repeats. An arc end point is computed
    // by every routine with its own rounding; the margin covers that.
    void kandidaten(double x, double y, double spiel, std::int32_t von, std::int32_t bis,
                    std::vector<std::int32_t>& v) const;

    // End points of element e of that table as they stand (an arc's from its
    // degrees in radians).
    static void punkte(Art art, std::int32_t e, double& x1, double& y1, double& x2, double& y2);
    // Extra margin for the points of element e (large arcs round coarser).
    static double spiel(Art art, std::int32_t e);

private:
    Art art_;
    std::int32_t gebaut_ = 0;
    Punktgitter gitter_;
    std::vector<std::uint8_t> verschoben_;  // of the built elements: now in zusatz_
    Kastengitter zusatz_;
    struct Eintrag {
        std::int32_t e;
        double x1, y1, x2, y2, m;
    };
    std::vector<Eintrag> eintraege_;     // points as entered in zusatz_, by position
    std::vector<std::int32_t> stelle_;   // element -> position in eintraege_ + 1, 0: none
    std::vector<std::int32_t> weit_;     // built elements with a wide margin
    double maxspiel_ = 0;                // widest margin of the others
};

// The query margin of the smoothing passes around a junction point: all of
// their end-point tests look within 0.001.
inline constexpr double endenspiel = 0.002;
