#pragma once
// How one arc of the drawing becomes arc records of work/tempd.dat: from its
// start angle and signed sweep (degrees) to counter-clockwise records with
// angles in [0, 360], none wider than 180°.

namespace bogenschritte {

struct Stueck {
    double start, ende;
};

// Brings a finite angle into [0, 360] by whole turns; 360 stays 360.
double aufkreis(double grad);

// Fills 1 or 2 records; returns their count.
int zerlege(double start, double sweep, Stueck (&stuecke)[2]);

}  // namespace bogenschritte
