#pragma once
// libulmeth2.so: two arcs A and B that meet end to end, junction code ±1
// (A's end at B's start) or ±2 (A's start at B's end), made to meet
// tangentially, still joined, each keeping its far end.
// Every slot by pointer (64-bit floats, 16-bit codes), nothing is returned or
// allocated; angles in radians, arcs counter-clockwise from a1 to a2; an
// angle a routine computes lies in [0, 2π), an arc end it keeps keeps its
// angle as given.
//
// Junction: the two ends that typ names; their coordinates must each differ
// by less than 0.0001. A junction whose kink is at most 1e-9 is tangent
// already and comes back unchanged. A refitted arc must keep bending the same
// way, sweep at most a half turn and keep its radius within 1/1000 … 1000
// times the old one.
//
// err := 0 with the two reworked arcs in the ten slots; err := 1 for no
// result (typ of another family, ends that do not meet, non-finite input, a
// radius that is not positive, no usable move), the ten slots then
// unchanged. err is written on every call; typ is only read.
#include "geometry/export.h"

#include <cstdint>

// First try: the junction point stays (the middle of the two junction ends);
// its new tangent lies between the two old ones, turned from A's by the share
// cb / (ca + cb) of the kink (ca, cb: chords from the junction to A's and B's
// far ends), and both arcs are refitted through their far ends.
KV_EXPORT void runde2b(double* acx, double* acy, double* ar, double* aa1, double* aa2,
                       double* bcx, double* bcy, double* br, double* ba1, double* ba2,
                       std::int16_t* err, std::int16_t* typ);

// Second try: one arc stays and the other is refitted through its far end,
// tangent to the kept arc at that arc's junction end; of keeping A and
// keeping B, the one whose refitted arc strays less from the old arcs
// (largest distance of 33 samples per arc; A kept on a tie).
KV_EXPORT void runde1b(double* acx, double* acy, double* ar, double* aa1, double* aa2,
                       double* bcx, double* bcy, double* br, double* ba1, double* ba2,
                       std::int16_t* err, std::int16_t* typ);
