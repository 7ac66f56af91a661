#pragma once
// The corner check as plain scans over all elements and pairs: the oracle the
// grid-based passes must match table for table.
#include <cstdint>

class Lauf;

void sortierewoertlich(const Lauf& lauf, std::int64_t schrittgrenze);
void eck1woertlich(const Lauf& lauf);
void eck2woertlich(const Lauf& lauf);
void eck3woertlich(const Lauf& lauf);
