#pragma once
// Maintenance of the element tables and the small geometry helpers shared by
// the passes. Arguments by reference as everywhere in the program; angles in
// radians unless the table holds them (degrees).
#include <cstdint>

// Appends one element by the append rule: index = count, order position =
// anzlinien + anzboegen. At the cap (999,999 lines, 149,999 arcs) the element
// is written just past the live range and not counted; returns false then.
bool neuelinie(double x1, double y1, double x2, double y2, std::int32_t tag);
bool neuerbogen(double cx, double cy, double r, double a1, double a2, std::int32_t tag);

// Deletes line i / arc j and renumbers the order list. An index outside the
// live range is a run-time error; an element missing from the order list
// leaves the list as it is.
void loeschlinie(std::int32_t i);
void loeschbogen(std::int32_t j);

// Contour numbers 0; order list: arcs, then lines, each in index order.
void ordnungneu();

// Brings a stored angle into [0, 360] (360 stays 360); ends for every finite
// value. A non-finite angle becomes NaN.
void winkelnorm(double& a);

// Extents of the drawing; option 73 lines only, 1 whole drawing, any other
// value also the fitted view (sichtfenster is set to 0 for the caller to store).
void fitfenster(double& xmin, double& ymin, double& xmax, double& ymax, std::int16_t option);

void bogenbox(double& cx, double& cy, double& r, double& a1, double& a2, double& xmin,
              double& ymin, double& xmax, double& ymax);

// First unchained element (arcs first) with an end within 0.001 of (px, py).
void nachbarsuche(double& px, double& py, double& ox, double& oy, std::int16_t& kind,
                  std::int32_t& index, std::int16_t& found);

void punktaufstrecke(double& x1, double& y1, double& x2, double& y2, double& px, double& py,
                     double& tol, std::int16_t& flag);

void bogenlaenge(double& r, double& a1, double& a2, double& len);
void abstand(double& x1, double& y1, double& x2, double& y2, double& d);
void abstand2(double& x1, double& y1, double& x2, double& y2, double& d2);
void winkeldiff(double& a, double& b, double& d);
void arkuskosinus(double& x, double& w);
void tausche(double& a, double& b);
