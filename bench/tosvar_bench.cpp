// The three intersection routines of libtosvar.so, each over a fixed spread
// of pairs that mixes crossings, touches and misses, as the intersection
// splitting meets them for every pair of elements.
#include "tosvar.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int paare = 1024;

// Pairs of elements about 5 units in size, spread over a square field whose
// side is the benchmark's argument: 10 makes most pairs meet, 1000 makes most
// of them lie apart, as in a real drawing.
struct Paar {
    std::array<double, 4> strecke1, strecke2;  // x1, y1, x2, y2
    std::array<double, 5> bogen1, bogen2;      // cx, cy, r, a1, a2
};

std::vector<Paar> paarliste(double feld)
{
    std::mt19937_64 zahl(17);
    std::uniform_real_distribution<double> ort(0, feld), versatz(-5, 5), radius(1, 5),
        winkel(0, 6.283185307179586);
    auto strecke = [&] {
        const double x = ort(zahl), y = ort(zahl);
        return std::array<double, 4>{x, y, x + versatz(zahl), y + versatz(zahl)};
    };
    auto bogen = [&] {
        return std::array<double, 5>{ort(zahl), ort(zahl), radius(zahl), winkel(zahl), winkel(zahl)};
    };
    std::vector<Paar> v(paare);
    for (auto& p : v)
        p = {strecke(), strecke(), bogen(), bogen()};
    return v;
}

// One call per step, cycling through the pairs; messung makes the call on a
// pair and returns what the routine found.
template <class Messung>
void zyklisch(benchmark::State& state, Messung messung)
{
    auto v = paarliste(state.range(0));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(messung(v[i++ % paare]));
}

void BM_lschnittpunktn(benchmark::State& state)
{
    zyklisch(state, [](Paar& p) {
        auto& [a, b, k1, k2] = p;
        double xs, ys;
        std::int16_t found;
        lschnittpunktn(&a[0], &a[1], &a[2], &a[3], &b[0], &b[1], &b[2], &b[3], &xs, &ys, &found);
        return found;
    });
}
BENCHMARK(BM_lschnittpunktn)->Arg(10)->Arg(1000);

void BM_klschnittpunktneu(benchmark::State& state)
{
    zyklisch(state, [](Paar& p) {
        auto& [a, b, k1, k2] = p;
        double xa, ya, xb, yb;
        std::int16_t fa, fb;
        klschnittpunktneu(&a[0], &a[1], &a[2], &a[3], &k1[0], &k1[1], &k1[2], &k1[3], &k1[4],
                          &xa, &ya, &fa, &xb, &yb, &fb);
        return std::pair{fa, fb};
    });
}
BENCHMARK(BM_klschnittpunktneu)->Arg(10)->Arg(1000);

void BM_kschnittpunkt(benchmark::State& state)
{
    zyklisch(state, [](Paar& p) {
        auto& [a, b, k1, k2] = p;
        double xa, ya, xb, yb;
        std::int16_t fa, fb;
        kschnittpunkt(&k1[0], &k1[1], &k1[2], &k1[3], &k1[4], &k2[0], &k2[1], &k2[2], &k2[3],
                      &k2[4], &xa, &ya, &fa, &xb, &yb, &fb);
        return std::pair{fa, fb};
    });
}
BENCHMARK(BM_kschnittpunkt)->Arg(10)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
