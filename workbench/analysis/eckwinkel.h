#pragma once
// Directions and turning angles of the corner check (radians).
#include "workbench/model/konstanten.h"

// Turns above this are corners (0.12 degrees).
inline constexpr double knickschwelle = 0.12 * halbdrehung / 180;
// How far inside an arc the point lies that gives its direction at an end.
inline constexpr double bogeninnen = 9e-06;

// Turning angle from the arriving direction to the leaving one, 0 ... pi.
inline double knick(double ein, double aus)
{
    if (ein > aus) {
        const double t = ein;
        ein = aus;
        aus = t;
    }
    double turn = aus - ein;
    if (turn > halbdrehung)
        turn = volldrehung - turn;
    return turn;
}

// Walking direction where a walk leaves an arc (angles in degrees), at its
// end (counter-clockwise) or at its start (walked backwards).
inline double endausgang(double a2)
{
    double w = a2 + 90;
    if (a2 > 270)
        w -= 360;
    return w * gradinrad;
}
inline double startausgang(double a1)
{
    return (a1 >= 90 ? a1 - 90 : a1 + 270) * gradinrad;
}
