#pragma once
// Branch points: where three or more element ends meet.
#include <cstdint>

class Lauf;

// Refills knotenliste with every end point that has at least two ends of
// other elements near it (one entry per meeting end), at most 100,000.
// Progress in the labels of the run's dialog; returns when the run is
// stopped.
void knotensuche(const Lauf& lauf);

// The same on the end points of the tables as they stand, gathered already.
struct Endpunkte;
void knotensuche(const Lauf& lauf, const Endpunkte& ep);

// flag := 1 when some branch point lies closer than sqrt(d2) to (x, y).
void istknoten(double& x, double& y, std::int16_t& flag, double& d2);

constexpr std::int32_t knotenmax = 100000;
