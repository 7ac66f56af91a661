// One pick of the select mode (naechsteselement, then naechsterendpunkt when
// it finds nothing) on a full line table of 999,999 short lines, with and
// without the full arc table: a hit on a line, and a miss that runs both scans.
#include "zeichnung.h"

#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/picken.h"

#include <benchmark/benchmark.h>


namespace {

void fuellen(bool mitboegen)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    anzlinien = anzboegen = 0;
    zufallszeichnung(mitboegen);
}

void pick(benchmark::State& state, bool mitboegen, bool treffer)
{
    fuellen(mitboegen);
    // The middle of line 500000, or a point far off the drawing; tol as for
    // the whole drawing in view (width 10000 / 80).
    double tol = treffer ? 10000.0 / 80 : 1, px = 0, py = 0;
    const std::int32_t mitte = 500000;
    px = treffer ? (linx1[mitte] + linx2[mitte]) / 2 : -5000;
    py = treffer ? (liny1[mitte] + liny2[mitte]) / 2 : -5000;
    for (auto _ : state) {
        double fx = 0, fy = 0;
        std::int16_t found = 0;
        std::int32_t index = 0;
        naechsteselement(tol, px, py, fx, fy, found, index);
        if (found == 0)
            naechsterendpunkt(tol, px, py, fx, fy, found, index);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(index);
    }
    state.SetItemsProcessed(state.iterations() * (anzlinien + anzboegen));
}

}  // namespace

BENCHMARK_CAPTURE(pick, linien_treffer, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pick, linien_daneben, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pick, alles_treffer, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pick, alles_daneben, true, false)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
