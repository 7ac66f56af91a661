#pragma once
// libulmeth4.so: two arcs A and B that meet end to end, junction code
// ±4 (both end points), made to meet tangentially, still joined, each
// keeping its far end and the direction there.
// Every slot by pointer (64-bit floats, 16-bit codes), nothing is returned or
// allocated; angles in radians, arcs counter-clockwise from a1 to a2; an
// angle a routine computes lies in [0, 2π), an arc end it keeps keeps its
// angle as given.
//
// Junction: the two ends that typ names; their coordinates must each differ
// by less than 0.0001. A junction whose kink is at most 1e-9 is tangent
// already and comes back unchanged.
//
// Otherwise both arcs keep their far end points and the contour's direction
// there, so that a rework never makes a kink with the neighbours beyond: the
// pair becomes a biarc from A's far end to B's far end. Each arc's centre
// lies on its far end's radius, and the joints of all such pairs lie on one
// circle through the two far ends (the joint circle; a line when the
// directions at the two far ends are the same); the two tries pick different
// joints on it. Usually an arc keeps running the same way round, and its far
// end keeps its angle bit for bit; where the joint lies on the outer side of
// the tangent at an arc's far end (away from its old centre), that arc's
// centre moves to the outer side too and it runs the other way round: its
// far end moves to the other slot, turned by a half, its other end is the
// junction, and the pair's junction code changes accordingly.
//
// A try gives no result when the far ends coincide, or when an arc of its
// biarc would sweep nothing or more than a half turn or leave 1/1000 … 1000
// times its old radius; and none unless the values as written turn the
// contour from far end to far end by the same angle as the old pair did,
// kink included (not by a full turn more or less: that would be a loop),
// keep both far ends' directions within 1e-9 rad, meet at the junction and
// join there with a kink of at most 1e-9.
//
// err := 0 with the two reworked arcs in the ten slots; err := 1 for no
// result (typ of another family, ends that do not meet, non-finite input, a
// radius that is not positive, no tangent rework as above), the ten slots
// then unchanged. err is written on every call; typ is only read.
#include "geometry/export.h"

#include <cstdint>

// First try: the joint whose biarc strays least from the old arcs (largest
// distance of 9 points evenly spread along each new arc): the best of 7
// joints evenly spread along the joint circle between the far ends and the
// joint nearest the old junction, refined by golden section between its
// neighbours.
KV_EXPORT void runde4bc(double* acx, double* acy, double* ar, double* aa1, double* aa2,
                        double* bcx, double* bcy, double* br, double* ba1, double* ba2,
                        std::int16_t* err, std::int16_t* typ);

// Second try: the joint nearest the old junction point (the middle of the
// two junction ends).
KV_EXPORT void runde4b(double* acx, double* acy, double* ar, double* aa1, double* aa2,
                       double* bcx, double* bcy, double* br, double* ba1, double* ba2,
                       std::int16_t* err, std::int16_t* typ);
