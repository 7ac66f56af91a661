#include "workbench/window/linienraster.h"

#include <QPointF>
#include <QtGlobal>

#include <utility>

namespace {

// 1/64 pixel, truncated toward zero.
int sechzigstel(double v) { return static_cast<int>(v * 64.); }

// z / n in 16.16 fixed point, the quotient truncated toward zero; in 32 bits
// where z * 65536 fits (the same quotient, a faster division).
int festteilen(int z, int n)
{
    if (z >= -0x7fff && z <= 0x7fff)
        return z * 65536 / n;
    return static_cast<int>(static_cast<std::int64_t>(z) * 65536 / n);
}

// The rough clip to the rectangle one pixel outside the image (two beyond
// the last pixel); false when nothing of the segment is left.
bool grobschnitt(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax,
                 double ymin, double ymax)
{
    if (x1 < xmin) {
        if (x2 <= xmin)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

// Steps the major axis from a1 to a2 (1/64 pixel, a1 <= a2) with the minor
// coordinate b1 ... b2 and sets the pixels (major, minor) that lie in
// 0 ... agroesse - 1 x 0 ... bgroesse - 1.
template <class Setzen>
void schreiten(int a1, int b1, int a2, int b2, int agroesse, int bgroesse, Setzen setzen)
{
    const int inc = festteilen(b2 - b1, a2 - a1);
    int b = b1 * 1024;
    // Square caps: half a pixel more at both ends.
    a1 -= 32;
    b -= inc >> 1;
    a2 += 32;
    int a = (a1 + 32) >> 6;
    const int ende = (a2 + 32) >> 6;
    if (a == ende)
        return;
    const int rund = inc > 0 ? 32 : 0;
    b += ((a * 64 + rund - a1) * inc) >> 6;
    // The minor coordinate is monotone: its first and last pixel bound it.
    const int berst = b >> 16, bletzt = (b + (ende - a - 1) * inc) >> 16;
    if (a >= 0 && ende <= agroesse && berst >= 0 && berst < bgroesse && bletzt >= 0 &&
        bletzt < bgroesse) {
        for (; a < ende; ++a, b += inc)
            setzen(a, b >> 16);
        return;
    }
    for (; a < ende; ++a, b += inc)
        if (a >= 0 && a < agroesse && (b >> 16) >= 0 && (b >> 16) < bgroesse)
            setzen(a, b >> 16);
}

}  // namespace

void rasterlinie(const Pixelflaeche& f, double x1, double y1, double x2, double y2,
                 std::uint32_t farbe)
{
    // Ends that compare equal (with Qt's tolerance) are one point.
    if (QPointF(x1, y1) == QPointF(x2, y2)) {
        const int x = qRound(x1), y = qRound(y1);
        if (x >= 0 && x < f.breite && y >= 0 && y < f.hoehe)
            f.pixel[static_cast<std::ptrdiff_t>(y) * f.zeilenlaenge + x] = farbe;
        return;
    }
    if (!grobschnitt(x1, y1, x2, y2, -1, f.breite + 1, -1, f.hoehe + 1))
        return;
    rasterlinie64(f, sechzigstel(x1), sechzigstel(y1), sechzigstel(x2), sechzigstel(y2), farbe);
}

void rasterlinie64(const Pixelflaeche& f, int ax, int ay, int bx, int by, std::uint32_t farbe)
{
    const auto setzen = [&](int x, int y) {
        f.pixel[static_cast<std::ptrdiff_t>(y) * f.zeilenlaenge + x] = farbe;
    };
    const int dx = ax > bx ? ax - bx : bx - ax, dy = ay > by ? ay - by : by - ay;
    if (dx < dy) {
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        schreiten(ay, ax, by, bx, f.hoehe, f.breite, [&](int y, int x) { setzen(x, y); });
    } else if (dx != 0) {
        if (ax > bx) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        schreiten(ax, ay, bx, by, f.breite, f.hoehe, setzen);
    }
}
