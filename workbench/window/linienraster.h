#pragma once
// Aliased one-pixel lines written straight into the 32-bit pixels of an
// image. The pixels are those that Qt's raster engine sets for a line drawn
// with a cosmetic solid pen of width 0 and square caps on an untransformed
// painter (the pen the drawing box uses): ends truncated to 1/64 pixel, half
// a pixel added at both ends along the major axis, one pixel per step of the
// major axis sampled in 16.16 fixed point, a rough clip one pixel outside the
// image and the exact clip per pixel. Without the painter's per-pixel span
// machinery a long line costs about a tenth.
#include <cstdint>

struct Pixelflaeche {
    std::uint32_t* pixel = nullptr;
    int zeilenlaenge = 0;   // pixels per scan line
    int breite = 0;
    int hoehe = 0;
};

void rasterlinie(const Pixelflaeche& f, double x1, double y1, double x2, double y2,
                 std::uint32_t farbe);

// The same line from its ends in 1/64 pixel, as rasterlinie truncates them
// (int(x * 64.)), for ends that need no rough clip (within -1 ... breite + 1
// and -1 ... hoehe + 1) and do not compare equal as points.
void rasterlinie64(const Pixelflaeche& f, int ax, int ay, int bx, int by, std::uint32_t farbe);
