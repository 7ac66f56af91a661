// Per-call cost of the drelkin routines on the hottest paths: winkelx in the
// passes over every element pair, ersatz2 and bilz for every drawn point.
#include "drelkin_export.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

struct Punkte {
    std::vector<double> x, y;

    explicit Punkte(std::size_t n, double lo, double hi)
    {
        std::mt19937 zufall(1);
        std::uniform_real_distribution<double> wert(lo, hi);
        for (std::size_t i = 0; i < n; ++i) {
            x.push_back(wert(zufall));
            y.push_back(wert(zufall));
        }
    }
};

void BM_winkelx(benchmark::State& state)
{
    const Punkte p(4096, -1000, 1000);
    std::size_t i = 0;
    for (auto _ : state) {
        double x1 = p.x[i], y1 = p.y[i], x2 = p.x[i + 1], y2 = p.y[i + 1], w;
        winkelx(&x1, &y1, &x2, &y2, &w);
        benchmark::DoNotOptimize(w);
        i = (i + 2) % 4094;
    }
}
BENCHMARK(BM_winkelx);

void BM_ersatz2(benchmark::State& state)
{
    const Punkte p(4096, -50, 1050);
    double xmin = 0, xmax = 1000, ymin = 0, ymax = 750;
    std::size_t i = 0;
    for (auto _ : state) {
        double x = p.x[i], y = p.y[i], px, py;
        ersatz2(&px, &py, &x, &y, &xmin, &xmax, &ymin, &ymax);
        benchmark::DoNotOptimize(px);
        benchmark::DoNotOptimize(py);
        i = (i + 1) % 4096;
    }
}
BENCHMARK(BM_ersatz2);

// Segments of which about half reach beyond the picture.
void BM_bilz(benchmark::State& state)
{
    const Punkte p(4096, -200, 900);
    std::size_t i = 0;
    for (auto _ : state) {
        double x1 = p.x[i], y1 = p.y[i], x2 = p.x[i + 1], y2 = p.y[i + 1];
        std::int16_t off;
        bilz(&x1, &y1, &x2, &y2, &off);
        benchmark::DoNotOptimize(off);
        i = (i + 2) % 4094;
    }
}
BENCHMARK(BM_bilz);

}  // namespace

BENCHMARK_MAIN();
