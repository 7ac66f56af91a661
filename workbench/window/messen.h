#pragma once
// The probe of the deviation measuring: where a short segment across the
// current drawing meets the drawing as loaded (originalkopie), through tosvar.
#include <cstdint>

// The crossing of the probe p1-p2 with the drawing as loaded that lies
// nearest to (fx, fy) and closer than 4.0: ok 1, (hx, hy) the crossing and
// dist its distance; ok 0 and dist 4.0 when there is none. Ties keep the
// earlier crossing (lines before arcs, lower index first, an arc's first
// point before its second).
void naechstertreffer(double& fx, double& fy, double& p1x, double& p1y, double& p2x,
                      double& p2y, double& dist, std::int16_t& ok, double& hx, double& hy);

// Whether the drawing is the drawing as loaded, element for element.
bool unveraendert();
