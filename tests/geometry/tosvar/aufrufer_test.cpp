// The main program's wrappers reach the library by name, argument for argument.
#include "workbench/model/bindung.h"
#include "workbench/model/tosvar.h"

#include <gtest/gtest.h>

namespace {

class Aufrufer : public testing::Test {
protected:
    // Each test first points the binding at the folder given by KV_PROGRAMMORDNER, so that the
    // wrappers can find the library by name.
    void SetUp() override { bindung::setzeordner(KV_PROGRAMMORDNER); }
};

TEST_F(Aufrufer, SegmentAndSegment)
{
    double ax1 = 0, ay1 = 0, ax2 = 10, ay2 = 0, bx1 = 4, by1 = 8, bx2 = 4, by2 = -2;
    double xs = 9, ys = 9;
    // found starts at 0, so a pass shows that the wrapper wrote the 1 back. The vertical B crosses
    // A at (4, 0).
    tosvar::I found = 0;
    tosvar::lschnittpunktn(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, xs, ys, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(xs, 4);
    EXPECT_EQ(ys, 0);
}

TEST_F(Aufrufer, SegmentAndArc)
{
    double x1 = 0, y1 = 3, x2 = 0, y2 = -3, cx = 0, cy = 0, r = 2, a1 = 0, a2 = 3.141592653589793;
    double xa = 9, ya = 9, xb = 9, yb = 9;
    // fb starts at 1, so the expected 0 shows that the second slot is written. The vertical line
    // meets the circle at (0, 2) and (0, -2), and only (0, 2) lies on the upper half.
    tosvar::I fa = 1, fb = 1;
    tosvar::klschnittpunktneu(x1, y1, x2, y2, cx, cy, r, a1, a2, xa, ya, fa, xb, yb, fb);
    EXPECT_EQ(fa, 1);
    EXPECT_EQ(xa, 0);
    EXPECT_EQ(ya, 2);
    EXPECT_EQ(fb, 0);
}

TEST_F(Aufrufer, ArcAndArc)
{
    double cx1 = 0, cy1 = 0, r1 = 1, s1 = 0, e1 = 6.283185307179586;
    double cx2 = 2, cy2 = 0, r2 = 1, s2 = 0, e2 = 6.283185307179586;
    double xa = 9, ya = 9, xb = 9, yb = 9;
    tosvar::I fa = 0, fb = 0;
    // Unit circles whose centres are 2 apart touch at (1, 0), so both flags are set and A holds
    // the touch point.
    tosvar::kschnittpunkt(cx1, cy1, r1, s1, e1, cx2, cy2, r2, s2, e2, xa, ya, fa, xb, yb, fb);
    EXPECT_EQ(fa, 1);
    EXPECT_EQ(fb, 1);
    EXPECT_EQ(xa, 1);
    EXPECT_EQ(ya, 0);
}

}  // namespace
