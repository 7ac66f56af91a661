#pragma once
// Branch points: where three or more element ends meet.
#include <cstdint>

// Refills knotenliste with every end point that has at least two ends of
// other elements near it (one entry per meeting end), at most 100,000.
void knotensuche();

// The same on the end points of the tables as they stand, gathered already.
struct Endpunkte;
void knotensuche(const Endpunkte& ep);

// flag := 1 when some branch point lies closer than sqrt(d2) to (x, y).
void istknoten(double& x, double& y, std::int16_t& flag, double& d2);

constexpr std::int32_t knotenmax = 100000;
