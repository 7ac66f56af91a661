#pragma once
// The splitting passes written as plain full scans over every element and
// every pair, test for test: the oracle the fast passes are compared with.
// Quadratic; for small drawings and the benchmark only.
#include <cstdint>

class Lauf;

namespace literal {

// With grenze >= 0 the passes return right after that many splits since
// neu() (a stop between two splits); -1 runs them to the end.
extern std::int64_t grenze;
void neu();
// Whether the limit was reached.
bool angehalten();

void schnittanalyse(const Lauf& lauf, std::int16_t& flag);
void schnittteilen(const Lauf& lauf, double px, double py, std::int16_t kind,
                   std::int32_t index, std::int16_t& flag);
void kreuzanalyse(const Lauf& lauf);
void teileelemente(const Lauf& lauf, double px, double py);

}  // namespace literal
