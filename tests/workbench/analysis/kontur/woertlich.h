#pragma once
// The chaining passes written exactly as described, one plain scan per test:
// the reference the program's passes must match bit for bit.
#include "workbench/model/lauf.h"
#include <cstdint>

namespace woertlich {

void konturanalyse(const Lauf& lauf, std::int64_t schrittgrenze);
void konturtoleranz(double& result);
void offeneenden(const Lauf& lauf, std::int16_t mode);
void knotensuche(const Lauf& lauf);
void istknoten(double& x, double& y, std::int16_t& flag, double& d2);

}  // namespace woertlich
