#pragma once
// The work on one pair of elements of each smoothing pass, as the pass's
// loops meet it: the cheap filters, the library calls and the acceptance
// tests with the current table values, and the write. The passes visit only
// the pairs whose ends can meet; every other pair fails these tests without
// side effects, so the result is that of visiting every pair.
#include <cstdint>

class Urzeichnung;

// Lines shorter than this take no part in glaettelb and rundelb.
inline constexpr double kurzelinie = 0.02;

// Values a pass takes once at its start, from its run's options.
struct Rundwerte {
    double kmin = 0, kmax = 0;  // turning-angle window, radians
    double tol = 0;             // the run's T
    double minbogen = 0;        // shortest chord of a new arc (glaettelb)
    bool nurauswahl = false;    // only selected elements take part
    Urzeichnung* ur = nullptr;  // the check against the drawing as it was; none: no check
};
struct Bbwerte {
    double d = 0;               // band half-width
    double maxr = 0, minr = 0;  // radius limits
    std::int16_t err = 0;       // carried from pair to pair as the routines leave it
    bool nurauswahl = false;    // only selected elements take part
    Urzeichnung* ur = nullptr;  // as in Rundwerte
};

// An arc in radians, counter-clockwise from a1 to a2.
struct Radbogen {
    double cx, cy, r, a1, a2;
};

// glaettebb's acceptance of a try (a, b) of a routine for the old arcs
// (oa, ob) of junction code typ (vorher: their total length, read for ±3).
// An arc whose middle lies in neither old span comes back as its
// complementary arc when that one passes. Writes w.err and the candidate set.
bool bbannehmen(Radbogen& a, Radbogen& b, Radbogen& oa, Radbogen& ob, std::int16_t typ,
                double vorher, Bbwerte& w);

// glaettelb, line i and arc j (band half-width w.tol); true when both were
// rewritten.
bool lbpaar(std::int32_t i, std::int32_t j, const Rundwerte& w);
// glaettebb, arcs i < j (j's scope and number tested here); true when written.
bool bbpaar(std::int32_t i, std::int32_t j, Bbwerte& w);
// rundelb, line i and arc j; true when a fillet was made.
bool rundelbpaar(std::int32_t i, std::int32_t j, const Rundwerte& w);
// rundebb, the fillet search `suche` (1 or 2) for arcs i < j; true when a
// fillet was made.
bool rundebbpaar(int suche, std::int32_t i, std::int32_t j, const Rundwerte& w);
// rundell, sweep 0 ... 3 (start/start, start/end, end/start, end/end) for
// lines i < j; true when a fillet was made.
bool rundellpaar(int sweep, std::int32_t i, std::int32_t j, const Rundwerte& w);

// The end of line i (or j) that a rundell sweep compares.
bool rundellanfang(int sweep, bool partner);

// Room for one more arc (the fillets and the halves need one). Every caller
// asks only for a fillet or half it is about to make, so a full table counts
// one left out in `ohneplatz`.
bool bogenplatz();
// Corners and arc halves left out for a full arc table; the Start operation
// clears it and reports it.
extern std::int32_t ohneplatz;
