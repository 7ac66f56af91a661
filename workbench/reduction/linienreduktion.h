#pragma once
// "Linien reduzieren": runs of consecutive lines of one contour become fewer,
// longer lines, each passing within the run's T of every vertex it skips.
#include "workbench/reduction/bogenfit.h"

#include <cstdint>

// Chains the contours, merges every run of two or more lines, removes the
// lines consumed and rebuilds the order list (ordnungneu). On a stop the
// tables stay as they are for the caller's rollback. A line that cannot be
// stored for want of room is a Tabellevoll error.
void linienreduktion(const Lauf& lauf);

// The greedy chord search over the vertices first ... last of xs, ys; appends
// the chords as lines with contour number 0.
void linienzusammen(const Lauf& lauf, std::int32_t& first, std::int32_t& last, Punktspalte& xs,
                    Punktspalte& ys);
