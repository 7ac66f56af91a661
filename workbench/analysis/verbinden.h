#pragma once
// Joining of lines that continue each other and of arcs on one circle.

class Lauf;

// Chains the contours (konturanalyse), rebuilds the line table in contour
// order (linienumordnen) and joins lines (linienverbinden).
void verbindelinien(const Lauf& lauf);

// The line table in the order of reihenfolge, every line once: lines whose
// code is missing from the order list follow in index order. Contour
// numbers, selection flags, arcs and the order list stay as they are.
void linienumordnen();

// Joins each line with the first later line that continues it on a straight
// line (touching ends within 0.001, directions within 0.0002 degrees, joint
// within 0.0001 of the chord); the joined line is not compared again, the
// later line is deleted. Progress "Vergleiche Linien...." in Label20; ends
// when the run is stopped.
void linienverbinden(const Lauf& lauf);

// Joins arc i with the first later arc j on the same circle that starts where
// i ends, and starts over; the union of a closed circle becomes 0 to 360.
// Progress "Vergleiche Bögen...." in Label20; ends when the run is stopped.
void verbindeboegen(const Lauf& lauf);
