#pragma once
// Splitting at crossings: where two elements cross or touch, both are split
// so that the point becomes an end point of each.

// Collects the common points of every pair of elements (line/line,
// line/arc, arc/arc, through tosvar) as the tables stand at the start, drops
// those at ends the two elements share and repeats within 0.0001, and then
// splits the drawing at each remaining point with teileelemente, in the
// order found. Every point found is kept. Progress in the running dialog's
// labels; returns on stopflag.
void kreuzanalyse();

// Splits every line that (px, py) lies on, within 0.00001 and not within
// 0.00001 of its ends, then every arc whose interior holds it (as in
// schnittteilen); arc angles outside 0 … 360 are brought one step into range
// on the way. A split that finds its table full is not made and ends that
// table's splitting, without a message.
void teileelemente(double px, double py);
