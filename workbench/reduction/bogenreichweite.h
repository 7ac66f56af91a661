#pragma once
// Bounds that spare the arc fit the stretches it would refuse anyway. Both
// only shortlist: a stretch they let through is still judged by the fit's own
// tests, and they refuse a stretch only when no arc that passes those tests
// can exist (with margins far above the rounding of either side).
#include "workbench/reduction/bogenfit.h"

#include <cstdint>
#include <vector>

// The reach of the stretches from one start vertex, and blocks of stretches
// whose circle would be too wide. One per run: it keeps its storage and the
// strip below from one start vertex to the next.
class Bogenreichweite {
public:
    // The last vertex b (a < b <= n) up to which a stretch from vertex a may
    // still become an arc of tolerance t: beyond it, no circle of the
    // admissible radii passes the end test at P[a] and the radial tests of
    // the stretch's vertices within an arc of at most the fit's widest sweep.
    // n when nothing is known (a tolerance that is no number).
    std::int32_t bestimme(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t n,
                          double t);
    // true: for every b in lo ... hi (a + 2 <= lo), each circle that passes
    // the end tests at P[a] and P[b] and runs through P[m] is wider than
    // maxradius, so all these stretches are refused.
    bool zuweit(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t lo,
                std::int32_t hi);
    // The same reach as bestimme where the vertices from a on run along a
    // narrow strip far enough, found at less cost, or n where the strip
    // holds to the end; -1 where it does not.
    std::int32_t gerade(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t n,
                        double t);

private:
    struct Zelle {
        double psi0, psi1;  // directions from P[a] to the centre
        double x0, y0, x1, y1;
        double lo, hi;      // possible curvatures
    };
    std::vector<Zelle> zellen_, neu_, stapel_;

    // A strip along the line from P[basis] through its first far vertex:
    // by k - basis, each vertex's position along the line and the largest
    // distance from it of the vertices basis ... k. Positions that do not
    // grow end it (gleichlauf is the last vertex before).
    bool streifen(Punktspalte& xs, Punktspalte& ys, std::int32_t basis, std::int32_t bis);
    // A narrow strip from a vertex up to a, or from a, reaching hi.
    bool streifenbis(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t hi);
    // true: every circle within naehe of P[a], of a vertex m in mlo ... mhi
    // and of a vertex b in lo ... hi (all on the strip) is wider than
    // maxradius, or, when P[a] and P[b] are the ends of its arc, wider than
    // the radius on which they span the smallest sweep.
    bool zuweitueber(std::int32_t a, std::int32_t mlo, std::int32_t mhi, std::int32_t lo,
                     std::int32_t hi, double naehe, bool enden) const;
    std::vector<double> laengs_, quer_;
    std::int32_t basis_ = -1, gerechnet_ = -1, gleichlauf_ = -1;
    double ox_ = 0, oy_ = 0, ux_ = 0, uy_ = 0;
    bool richtung_ = false;
};

// false: every circle that passes the end tests at P[a] and P[b] and runs
// through P[m] is wider than maxradius, or than the radius on which P[a] and
// P[b] span the smallest sweep, so the stretch a ... b is refused.
bool radiusmoeglich(Punktspalte& xs, Punktspalte& ys, std::int32_t a, std::int32_t m,
                    std::int32_t b);
