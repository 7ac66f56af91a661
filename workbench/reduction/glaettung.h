#pragma once
// "Elemente glätten": the tangency passes, the corner fillets and the arc
// halving. Each pass chains the contours first, pairs only elements of one
// contour (and, when the run's scope is the selection, only selected ones)
// and writes a result only when it passes its acceptance tests. Each takes
// T, the corner window and the scope from its run, shows its progress
// through it and returns at its next stop test once the run is stopped. With
// `ur` every rework must also keep the drawing within T of the original
// (see urzeichnung.h); without it only the passes' own tests apply.
#include <cstdint>

class Lauf;
class Urzeichnung;
struct Rundwerte;

// Line/arc junctions with a small kink made tangent (sorvak's kliner). A
// failing library call skips that pair.
void glaettelb(const Lauf& lauf, Urzeichnung* ur = nullptr);
// Arc/arc junctions made tangent (ulmeth2 ... ulmeth4). A failing library
// call is a run-time error of the caller.
void glaettebb(const Lauf& lauf, Urzeichnung* ur = nullptr);

// Fillets at line/arc corners whose turning angle lies in the run's knickmin
// ... knickmax (degrees, inclusive). A failing library call skips that corner.
void rundelb(const Lauf& lauf, Urzeichnung* ur = nullptr);
// Fillets at arc/arc corners, two sweeps of radius searches. A failing
// library call is a run-time error of the caller; markcount := 0 at the end.
void rundebb(const Lauf& lauf, Urzeichnung* ur = nullptr);
// Fillets at line/line corners, four sweeps (start/start, start/end,
// end/start, end/end). A failing library call is a run-time error.
void rundell(const Lauf& lauf, Urzeichnung* ur = nullptr);

// Which end of the arc (radians) meets an end of the line within 0.001 in x
// and y: 1 start, 2 end, 0 none; (px, py) := that arc end (untouched for 0).
void bogenende(double& cx, double& cy, double& r, double& a1, double& a2, double& x1,
               double& y1, double& x2, double& y2, double& px, double& py,
               std::int16_t& which);
// One fillet try of radius rf between arcs i and j within the corner window
// of `fenster`: found 1 when they share an end point; err 0 when the fillet
// was made and written.
void bogenecke(std::int32_t& i, std::int32_t& j, double& rf, double& tol, std::int16_t& found,
               std::int16_t& err, const Rundwerte& fenster);
// Counter-clockwise sweep from a1 to a2 (radians).
void bogenwinkel(double& a1, double& a2, double& sweep);

// Halves every arc (of those present at entry) whose sweep exceeds `grenze`
// degrees, as long as the arc table has room for the second half; then the
// counters of the main window.
void bogenteilen(double& grenze);
