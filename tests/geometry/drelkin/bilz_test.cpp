// Clipping of picture segments.
#include "pruefhilfe.h"

#include <gtest/gtest.h>

using namespace pruef;

namespace {

struct Strecke {
    double x1, y1, x2, y2;
};

struct Fall {
    const char* name;
    Strecke ein, aus;
    I off;
};

TEST(Bilz, ClipsAtTheClipLines)
{
    const Fall faelle[] = {
        {"inside", {10, 10, 100, 200}, {10, 10, 100, 200}, 0},
        {"across, horizontal", {-100, 240, 740, 240}, {0, 240, 639, 240}, 0},
        {"ends exchanged", {650, 100, 10, 100}, {10, 100, 639, 100}, 0},
        // The bottom and top clip lines need the edge's own line (y = 479).
        {"across, vertical", {100, -50, 100, 600}, {100, 0, 100, 479}, 0},
        {"across, slanted", {-40, 100, 680, 400}, {0, 100 + 300.0 * 40 / 720, 639, 100 + 300.0 * 679 / 720}, 0},
        {"outside", {700, -50, 800, -10}, {700, -50, 800, -10}, 1},
        // Along an edge: no crossing with it, the ends stay.
        {"along the bottom edge", {-10, 479, 700, 479}, {-10, 479, 700, 479}, 0},
    };
    for (const auto& f : faelle) {
        Strecke s = f.ein;
        I off = 7;
        bilz(&s.x1, &s.y1, &s.x2, &s.y2, &off);
        EXPECT_EQ(off, f.off) << f.name;
        EXPECT_NEAR(s.x1, f.aus.x1, 1e-9) << f.name;
        EXPECT_NEAR(s.y1, f.aus.y1, 1e-9) << f.name;
        EXPECT_NEAR(s.x2, f.aus.x2, 1e-9) << f.name;
        EXPECT_NEAR(s.y2, f.aus.y2, 1e-9) << f.name;
    }
}

// Both ends beyond the picture in both axes: off = 1 only when the segment
// really misses it, also where the edge crossings find nothing near a corner.
TEST(Bilz, OffOnlyWhenThePictureIsMissed)
{
    struct Eck {
        const char* name;
        Strecke s;
        I off;
    } const faelle[] = {
        {"through the middle", {-100, 600, 740, -200}, 0},
        {"past the lower-right corner, inside", {1200, -80.5, -10, 1129.5}, 0},   // x + y = 1119.5
        {"past the lower-right corner, outside", {1200, -79.5, -10, 1130.5}, 1},  // x + y = 1120.5
        {"through the upper-left corner", {-1000, 1000.003, 1000.003, -1000}, 0},  // x + y = 0.003
        {"past the upper-left corner", {-1000, 999, 999, -1000}, 1},              // x + y = -1
        {"left of the picture", {-50, -10, -5, 900}, 1},
    };
    for (const auto& f : faelle) {
        Strecke s = f.s;
        I off = 7;
        bilz(&s.x1, &s.y1, &s.x2, &s.y2, &off);
        EXPECT_EQ(off, f.off) << f.name;
    }
}

}  // namespace
