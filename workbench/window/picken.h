#pragma once
// Picking in the drawing: the element under the pointer and the element end
// point nearest to it. Both scan the live tables linearly (a box test first);
// all coordinates in drawing units, arguments by reference.
#include <cstdint>

// The line or arc passing closest to (px, py) within tol: found 1 a line,
// 2 an arc, 0 nothing; (fx, fy) the point on it; index the element. Ties
// keep the earlier element (lines before arcs, lower index first).
void naechsteselement(double& tol, double& px, double& py, double& fx, double& fy,
                      std::int16_t& found, std::int32_t& index);

// The line or arc end point closest to (px, py); found 0 when it lies farther
// than tol. found and index are not reset at the start: the caller passes
// what naechsteselement left.
void naechsterendpunkt(double& tol, double& px, double& py, double& fx, double& fy,
                       std::int16_t& found, std::int32_t& index);
