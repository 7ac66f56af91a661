#pragma once
// Acceptance tests of new geometry: whether an arc is admissible, whether a
// point lies in an arc's span, and whether new elements stay within a band
// around the old ones (the sets of bandpuffer). Arguments by reference,
// angles in radians, flags as the program's routines report them.
#include <cstdint>

// flag 0: admissible (radius within minradius ... maxradius, sweep at most
// 3.141592654, length at least minbogen); 1: rejected, also for a negative
// angle. A sweep or length that overflows is a run-time error.
void bogenpruef(double& r, double& a1, double& a2, std::int16_t& flag);
// The same without the check of the angles' sign.
void bogenpruef2(double& r, double& a1, double& a2, std::int16_t& flag);

// flag 0: the direction from the centre to P lies in the span a1 -> a2
// (bounds included; a1 = a2 spans everything); 1: outside. r is not read.
void winkelimbogen(double& cx, double& cy, double& r, double& a1, double& a2, double& px,
                   double& py, std::int16_t& flag);

// ok 1: every sample of the candidate set lies within d of the reference set.
void bandpruefung(double& d, std::int16_t& ok);
// hit 1: the probe Q1 -> Q2 meets a reference element closer than d to P.
void sondetreffer(double& px, double& py, double& qx1, double& qy1, double& qx2, double& qy2,
                  double& d, std::int16_t& hit);
