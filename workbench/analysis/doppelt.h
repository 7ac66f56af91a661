#pragma once
// Removal of repeated lines and arcs.

class Lauf;

// Removes every line and arc that repeats an element of lower index within a
// small tolerance (lines in either direction, arcs in the same direction
// only), and lines of length 0 and arcs of radius 0; compacts both tables.
// Contour numbers, selection flags and the order list stay at their old
// indices: the caller rebuilds the order list. After a stop the repeats found
// so far stay in the tables, marked (line coordinates 0, arc radius 0).
// Progress in Label20 of the main window, and in the labels of the run's
// dialog.
void suchedoppelt(const Lauf& lauf);
