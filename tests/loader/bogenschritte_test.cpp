// Arc steps of the writer: from start angle and signed sweep to records of at
// most 180° with angles in [0, 360].
#include "loader/bogenschritte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Fall {
    double start, sweep;
    std::vector<double> erwartet;  // start, end of each record
};

TEST(LaderBogenschritte, RecordsAsTheWriterComputesThem)
{
    const Fall faelle[] = {
        {30, 90, {30, 120}},
        {30, -90, {300, 30}},                 // exchanged, then -60 -> 300
        {0, 0, {0, 180, 180, 360}},           // zero sweep: the whole circle
        {77, 0, {0, 180, 180, 360}},
        {350, 200, {350, 90, 90, 190}},       // s > e, split at 450 -> 90
        {10, 300, {10, 160, 160, 310}},
        {0, 360, {0, 180, 180, 360}},         // 360 stays 360
        {180, 180, {180, 360}},               // exactly 180: one record
        {-90, 180, {270, 90}},
        {10, 360, {0, 180, 180, 360}},        // whole turns: the circle's halves
        {10, -720, {0, 180, 180, 360}},
        {0.1, 360, {0, 180, 180, 360}},       // 360.1 reduces to .100000000000023
        {359.9, -360, {0, 180, 180, 360}},
        {10, 1e-16, {10, 10}},                // sweep lost to rounding
        {400, 10, {40, 50}},
    };
    for (const Fall& f : faelle) {
        bogenschritte::Stueck s[2];
        const int n = bogenschritte::zerlege(f.start, f.sweep, s);
        std::vector<double> ist;
        for (int i = 0; i < n; ++i) {
            ist.push_back(s[i].start);
            ist.push_back(s[i].ende);
        }
        EXPECT_EQ(ist, f.erwartet) << "start " << f.start << " sweep " << f.sweep;
    }
}

TEST(LaderBogenschritte, AnglesComeIntoTheCircleByWholeTurns)
{
    EXPECT_EQ(bogenschritte::aufkreis(720), 360);
    EXPECT_EQ(bogenschritte::aufkreis(725), 5);
    EXPECT_EQ(bogenschritte::aufkreis(360), 360);
    EXPECT_EQ(bogenschritte::aufkreis(-360), 0);
    EXPECT_EQ(bogenschritte::aufkreis(-10), 350);
    EXPECT_EQ(bogenschritte::aufkreis(0), 0);
    // Ends for any finite value.
    const double riesig = bogenschritte::aufkreis(1e300);
    EXPECT_GE(riesig, 0);
    EXPECT_LE(riesig, 360);
    const double winzig = bogenschritte::aufkreis(-1e300);
    EXPECT_GE(winzig, 0);
    EXPECT_LE(winzig, 360);
}

}  // namespace
