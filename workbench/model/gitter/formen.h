#pragma once
// The shapes the box grid enters and is asked about: boxes, line segments
// and arcs as the tables store them.

struct Kasten {
    double xa, ya, xb, yb;
};

struct Strecke {
    double x1, y1, x2, y2;
};

// An arc as stored: centre, radius, angles in degrees.
struct Kreisbogen {
    double cx, cy, r, a1, a2;
};

// A box holding every point of the arc, its end points and, for angles
// outside 0 … 360, a negative or zero radius or equal angles, its whole circle.
Kasten bogenkasten(const Kreisbogen& b);

// The distance of (px, py) from the segment; a segment of length 0 is its point.
double streckenabstand(double px, double py, const Strecke& s);
