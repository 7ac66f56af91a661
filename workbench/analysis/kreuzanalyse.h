#pragma once
// Splitting at crossings: where two elements cross or touch, both are split
// so that the point becomes an end point of each.

class Lauf;

// Collects the common points of every pair of elements (line/line,
// line/arc, arc/arc, through tosvar) as the tables stand at the start, drops
// those at ends the two elements share and repeats within 0.0001, and then
// splits the drawing at each remaining point with teileelemente, in the
// order found. Progress in the labels of the run's dialog; returns when the
// run is stopped. When the split result cannot fit (more crossings than free
// places in the tables, or a split that finds its table full): "Zu viele
// Linien !" or "Zu viele Bögen !" (title "Error"), the run is stopped and
// nothing more is split, so the caller rolls back as at a stop.
void kreuzanalyse(const Lauf& lauf);

// Splits every line that (px, py) lies on, within 0.00001 and not within
// 0.00001 of its ends, then every arc whose interior holds it (as in
// schnittteilen); arc angles outside 0 … 360 are brought one step into range
// on the way. A split that finds its table full is not made: the message
// and the end as in kreuzanalyse.
void teileelemente(const Lauf& lauf, double px, double py);
