#pragma once
// Deleting many lines or arcs at once, with the same tables and order list as
// one loeschlinie / loeschbogen per element in the given order. The passes
// that delete while they scan keep the rows in place, note them, and call
// these once at the end.
#include <cstdint>
#include <vector>

// `weg`: row indices as they were before the first deletion, each once, in the
// order of deletion.
void linienloeschen(const std::vector<std::int32_t>& weg);
void boegenloeschen(const std::vector<std::int32_t>& weg);
