// Contour analysis on the large drawing (990,000 lines, 100,000 arcs) and,
// for the ratio, beside the plain scans at 20,000 and 100,000 elements. The
// plain scans are quadratic and run once each; the plain chaining, which
// rescans its list of start points after every chain, is stopped after 60 s
// (counter "fertig" 0): its time is then a lower bound.
#include "bench/vorlage.h"
#include "tests/workbench/analysis/kontur/woertlich.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/analysis/knotensuche.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/model/tabellen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

// The run of the main window, which the passes report to.
Lauf haupt() { return fensterlauf(hauptfenster); }

constexpr double deckel = 60;  // seconds for one plain run

template <class Pass>
void laufe(benchmark::State& state, std::int32_t elemente, std::int16_t check1, Pass pass)
{
    FalscheAnzeige fake;
    fake.checks[1] = check1;
    std::chrono::steady_clock::time_point anfang;
    fake.beiyield = [&] {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count() > deckel)
            stopflag = 1;
    };
    for (auto _ : state) {
        state.PauseTiming();
        zeichnung(elemente);
        markcount = 0;
        stopflag = 0;
        anfang = std::chrono::steady_clock::now();
        state.ResumeTiming();
        pass();
    }
    state.counters["fertig"] = stopflag == 0;
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
    state.counters["Knoten"] = double(knotcount);
    state.counters["Marker"] = double(markcount);
}

void Konturanalyse(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), std::int16_t(s.range(1)), [] { konturanalyse(haupt()); });
}
void Offeneenden(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), 0, [] { offeneenden(haupt(), 1); });
}
void Knotensuche(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), 0, [] { knotensuche(haupt()); });
}
void KonturanalyseWoertlich(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), std::int16_t(s.range(1)),
          [] { woertlich::konturanalyse(haupt(), konturschritte); });
}
void OffeneendenWoertlich(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), 0, [] { woertlich::offeneenden(haupt(), 1); });
}
void KnotensucheWoertlich(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), 0, [] { woertlich::knotensuche(haupt()); });
}

// 0 = the large drawing.
BENCHMARK(Konturanalyse)->Args({0, 0})->Args({0, 1})->Args({20000, 0})->Args({100000, 0})
    ->Args({20000, 1})->Args({100000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(Offeneenden)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Knotensuche)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(KonturanalyseWoertlich)->Args({20000, 0})->Args({100000, 0})->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OffeneendenWoertlich)->Arg(20000)->Arg(100000)->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(KnotensucheWoertlich)->Arg(20000)->Arg(100000)->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
