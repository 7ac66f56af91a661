#pragma once
// The corner check as plain scans over all elements and pairs: the oracle the
// grid-based passes must match table for table.
#include <cstdint>

void sortierewoertlich(std::int64_t schrittgrenze);
void eck1woertlich();
void eck2woertlich();
void eck3woertlich();
