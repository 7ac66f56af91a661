#pragma once
// The ends that many elements share at one point, ordered by the direction
// in which the corner check's sort leaves along each. A step heading w takes
// the end whose change of direction (winkeldiff, folded into 0 ... pi) is
// least, the first in element order among equals. On either side of w that
// change first grows with the distance from w and then shrinks again, so its
// least values lie at the directions next to w and at the outermost ones:
// a step looks at those four and at their equals beside them.
#include <cstdint>
#include <vector>

class Faecher {
public:
    struct Ende {
        double richtung;  // NaN: never taken
        std::int32_t element;
    };
    // The ends at the point; elements below `linien` are lines (lintag),
    // the others arcs (bogtag of element - linien).
    Faecher(std::vector<Ende> enden, std::int32_t linien);

    // Appends the unnumbered elements among which a step heading w finds
    // its least change of direction at this point: at least the one it takes.
    void waehle(double w, std::vector<std::int32_t>& aus);

private:
    bool frei(std::int32_t e) const;
    // The first unnumbered element of direction g, or -1.
    std::int32_t erstes(std::int32_t g);
    // The first direction from g up (the last from g down) that still has an
    // unnumbered element; zahl() (-1) when none.
    std::int32_t rechts(std::int32_t g);
    std::int32_t links(std::int32_t g);
    double aenderung(std::int32_t g, double w) const;
    std::int32_t zahl() const { return std::int32_t(wert_.size()); }

    std::int32_t linien_;
    std::vector<double> wert_;  // the distinct directions, rising
    // Elements of direction g: elemente_[anfang_[g]] ... before anfang_[g + 1],
    // rising; weiter_[g] the first that may be unnumbered.
    std::vector<std::int32_t> anfang_, elemente_, weiter_;
    // Skips over directions without unnumbered elements, shortened on each walk.
    std::vector<std::int32_t> rechts_, links_;
};
