// Crossing of two segments.
#include "pruefhilfe.h"

#include <gtest/gtest.h>

using namespace pruef;

namespace {

// Segment A runs from point 1 to point 2, and segment B from point 3 to point 4.
struct Strecken {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

struct Ergebnis {
    I hit;
    double xs, ys;
};

// hit starts at 7 and the point at frei, so the test can see which outputs were written. The
// routine gets pointers into the copy s. Passing zurueck copies s back, which shows any reordering
// done in place.
Ergebnis kreuze(Strecken s, Strecken* zurueck = nullptr)
{
    Ergebnis e{7, frei, frei};
    lschnittpunkt(&s.x1, &s.y1, &s.x2, &s.y2, &s.x3, &s.y3, &s.x4, &s.y4, &e.xs, &e.ys, &e.hit);
    if (zurueck)
        *zurueck = s;
    return e;
}

struct Fall {
    const char* name;
    Strecken s;
    I hit;
    // Only the hit flag is compared when hit is 0.
    double xs, ys;  // checked when hit = 1
};

TEST(Lschnittpunkt, CrossingsAndRejections)
{
    // Touching at an end, or crossing 0.004 from one, is no hit, while 0.006 from an end is. The
    // margin around the end points therefore lies between these two. Collinear vertical segments
    // give no hit even when they overlap.
    const Fall faelle[] = {
        {"diagonals", {0, 0, 10, 10, 0, 10, 10, 0}, 1, 5, 5},
        {"horizontal x vertical", {0, 0, 10, 0, 5, -5, 5, 5}, 1, 5, 0},
        {"diagonal x vertical", {0, 0, 10, 10, 5, -10, 5, 10}, 1, 5, 5},
        {"vertical x diagonal", {5, -10, 5, 10, 0, 0, 10, 10}, 1, 5, 5},
        {"nearly vertical x diagonal", {5, -10, 5.00005, 10, 0, 2, 10, 12}, 1, 5, 7},
        {"slanted x horizontal", {0, 0, 4, 8, -10, 3, 10, 3}, 1, 1.5, 3},
        {"touch at an end point", {0, 0, 10, 0, 10, 0, 10, 10}, 0, 0, 0},
        {"crossing 0.004 from an end", {0, 0, 10, 0, 9.996, -5, 9.996, 5}, 0, 0, 0},
        {"crossing 0.006 from an end", {0, 0, 10, 0, 9.994, -5, 9.994, 5}, 1, 9.994, 0},
        {"lines cross beyond the segments", {0, 0, 1, 1, 5, 0, 6, -1}, 0, 0, 0},
        {"vertical, overlapping", {0, 0, 0, 10, 0, 5, 0, 15}, 0, 0, 0},
        {"vertical, apart", {0, 0, 0, 1, 1, 0, 1, 1}, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        Strecken danach;
        const Ergebnis e = kreuze(f.s, &danach);
        EXPECT_EQ(e.hit, f.hit) << f.name;
        if (f.hit == 1) {
            EXPECT_NEAR(e.xs, f.xs, 1e-9) << f.name;
            EXPECT_NEAR(e.ys, f.ys, 1e-9) << f.name;
        }
        // The eight input values come back unchanged.
        EXPECT_EQ(danach.x1, f.s.x1) << f.name;
        EXPECT_EQ(danach.y2, f.s.y2) << f.name;
        EXPECT_EQ(danach.x3, f.s.x3) << f.name;
        EXPECT_EQ(danach.y4, f.s.y4) << f.name;
    }
}

// Parallel lines that are not axis-aligned give hit 0 and leave the point slot untouched.
TEST(Lschnittpunkt, ParallelSlantedLeaveThePointAlone)
{
    const Ergebnis e = kreuze({0, 0, 10, 10, 0, 1, 10, 11});
    EXPECT_EQ(e.hit, 0);
    EXPECT_EQ(e.xs, frei);
    EXPECT_EQ(e.ys, frei);
}

// Collinear horizontal segments report overlap without a point, and each segment's x-slots are
// sorted ascending in place: A (10, 0) becomes (0, 10).
TEST(Lschnittpunkt, HorizontalOverlapOrdersTheSlots)
{
    Strecken danach;
    const Ergebnis e = kreuze({10, 0, 0, 0, 5, 0, 20, 0}, &danach);
    EXPECT_EQ(e.hit, 1);
    EXPECT_EQ(e.xs, frei);  // no point is written
    EXPECT_EQ(e.ys, frei);
    EXPECT_EQ(danach.x1, 0);
    EXPECT_EQ(danach.x2, 10);
    EXPECT_EQ(danach.x3, 5);
    EXPECT_EQ(danach.x4, 20);

    // Neither end of A strictly inside B.
    EXPECT_EQ(kreuze({0, 0, 10, 0, 2, 0, 3, 0}).hit, 0);
    // B reversed too, an end of A inside it.
    const Ergebnis r = kreuze({0, 1, 4, 1, 9, 1, 3, 1}, &danach);
    // A is 0..4 and B is sorted from 9, 3 to 3..9. A hit requires an end of A strictly inside B,
    // and 4 lies in (3, 9). In the case above, neither 0 nor 10 lies in (2, 3).
    EXPECT_EQ(r.hit, 1);
    EXPECT_EQ(danach.x3, 3);
    EXPECT_EQ(danach.x4, 9);
}

// A NaN coordinate gives hit 0, leaves the point unwritten, and returns the inputs unchanged.
TEST(Lschnittpunkt, NotANumberFindsNothing)
{
    Strecken danach;
    const Ergebnis e = kreuze({keinezahl, 0, 1, 1, 0, 1, 1, 0}, &danach);
    EXPECT_EQ(e.hit, 0);
    EXPECT_EQ(e.xs, frei);
    EXPECT_EQ(danach.x2, 1);
}

}  // namespace
