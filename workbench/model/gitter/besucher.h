#pragma once
// The spatial index of the passes: two grids that only shortlist.
// - Punktgitter: a fixed set of points, built once; a query returns exactly
//   the points inside its box (and every non-finite point).
// - Kastengitter: entries that come, move and go (boxes, lines along their
//   path, arcs by pieces); a query returns every entry whose cells meet the
//   query's cells (and every entry that is not finite).
// Neither decides anything: whoever asks applies its own exact tests to the
// candidates, in its own order.
//
// Every query of both takes one visitor, f(id) -> bool: it is called once
// for each candidate (never twice in one query), in no particular order, and
// returning true stops the query at once. The query returns whether f
// stopped it. A visitor that needs the candidate's coordinates reads them
// from where the ids came from.
#include <concepts>
#include <cstdint>

template <class F>
concept Besucher = std::invocable<F&, std::int32_t> &&
                   std::convertible_to<std::invoke_result_t<F&, std::int32_t>, bool>;
