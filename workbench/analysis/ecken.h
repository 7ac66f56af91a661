#pragma once
// Corner check: the contour sort in machining order and the three scans that
// mark joints where the path turns by more than 0.12 degrees.
#include "workbench/model/tabellen.h"

#include <cstdint>

class Lauf;

// Numbers every chain, writes the elements in walking order into reihenfolge
// and turns lines the walking way. At each joint the walk takes the
// continuation that changes its direction least. Open ends start the chains,
// the closed rest follows. Progress in Label20 of the main window. After an
// early end (stop, step limit) the placed elements lead the order list and
// the others follow by code, numbered -1. Stop and yields through the run.
void sortiere(const Lauf& lauf);
// The same with another limit of chain steps. Every placed element takes at
// most one step and every chain one more, so the default is never reached.
void sortiere(const Lauf& lauf, std::int64_t schrittgrenze);
constexpr std::int64_t sortierschritte = 2 * std::int64_t(reihenkap);

// Corner scans over elements of equal contour number: arc/line, line/line,
// arc/arc. Each appends markers (markx, marky the joint, markangle 180 minus
// the turn in degrees). Only a run of the main window shows progress, yields
// and stops; a stop empties the marker list.
void eck2(const Lauf& lauf);
void eck3(const Lauf& lauf);
void eck1(const Lauf& lauf);
// eck2, eck3 and eck1 in this order while the run is not stopped.
void eckscans(const Lauf& lauf);

// At most this many corner markers are counted; the last slot is written
// uncounted when the list is full.
constexpr std::int32_t eckenkap = markerkap - 1;
