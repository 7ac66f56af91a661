#pragma once
// 950,000 long lines with both ends anywhere in a 100000 x 100000 square:
// about a fifth of all pairs cross (some 10^11 crossings), far more than the
// element tables could take once split. The same drawing every run.
#include "bench/teilezeichnung.h"

#include <random>

namespace zufallslinien {

inline constexpr std::size_t linien = 950'000;

inline teilezeichnung::Zeichnung zeichnung()
{
    teilezeichnung::Zeichnung z;
    z.linien.reserve(linien);
    std::mt19937_64 zufall(31);
    std::uniform_real_distribution<double> w(0, 100000);
    auto sechs = [](double v) { return std::nearbyint(v * 1e6) / 1e6; };
    while (z.linien.size() < linien) {
        const double x1 = w(zufall), y1 = w(zufall), x2 = w(zufall), y2 = w(zufall);
        z.linien.push_back({sechs(x1), sechs(y1), sechs(x2), sechs(y2)});
    }
    return z;
}

}  // namespace zufallslinien
