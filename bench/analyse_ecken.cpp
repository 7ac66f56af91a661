// The corner check (sort and the three corner scans), the open-end scan of
// the tool button, the small-element markers and the analysis report's
// figures and scan on the large drawing (990,000 lines, 100,000 arcs); at
// 10,000 elements the same check beside the plain sort and scans of the
// tests, whose ratio the counter "Verhaeltnis" gives.
#include "bench/vorlage.h"
#include "tests/workbench/analysis/ecken/woertlich.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/analysis/ecken.h"
#include "workbench/analysis/kleinelemente.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/model/bindung.h"
#include "workbench/model/tabellen.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The run of the main window, which the passes report to.
Lauf haupt() { return fensterlauf(hauptfenster); }

// The drawing of `elemente` elements (0: the large one) as each run starts:
// the order list lines first, then arcs, no markers.
void ausgangslage(std::int32_t elemente)
{
    zeichnung(elemente);
    for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p)
        reihenfolge[p] = p < anzlinien ? p : bogencode + p - anzlinien;
    markcount = 0;
    stopflag = 0;
}

void eckenpruefung()
{
    sortiere(haupt());
    markcount = 0;
    eckscans(haupt());
}

void eckenpruefungwoertlich()
{
    sortierewoertlich(haupt(), sortierschritte);
    markcount = 0;
    for (auto scan : {eck2woertlich, eck3woertlich, eck1woertlich})
        if (stopflag == 0)
            scan(haupt());
}

template <class Pass>
void laufe(benchmark::State& state, Pass pass)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    for (auto _ : state) {
        state.PauseTiming();
        ausgangslage(std::int32_t(state.range(0)));
        state.ResumeTiming();
        pass();
    }
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
    state.counters["Marker"] = double(markcount);
}

void Eckenpruefung(benchmark::State& s) { laufe(s, eckenpruefung); }
void Offeneenden(benchmark::State& s) { laufe(s, [] { offeneenden(haupt(), 1); }); }
void Kleinelemente(benchmark::State& s) { laufe(s, kleinelemente); }
void Analysebericht(benchmark::State& s)
{
    laufe(s, [] {
        benchmark::DoNotOptimize(analysezahlen());
        offeneenden(haupt(), 1);
    });
}

// One plain run and one grid run on the same drawing.
void Verhaeltnis(benchmark::State& state)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    using Uhr = std::chrono::steady_clock;
    double woertlich = 0, schnell = 0;
    for (auto _ : state) {
        ausgangslage(std::int32_t(state.range(0)));
        auto t0 = Uhr::now();
        eckenpruefungwoertlich();
        auto t1 = Uhr::now();
        ausgangslage(std::int32_t(state.range(0)));
        auto t2 = Uhr::now();
        eckenpruefung();
        auto t3 = Uhr::now();
        woertlich = std::chrono::duration<double>(t1 - t0).count();
        schnell = std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["woertlich_s"] = woertlich;
    state.counters["schnell_s"] = schnell;
    state.counters["Verhaeltnis"] = woertlich / schnell;
    state.counters["Marker"] = double(markcount);
}

// 0 = the large drawing.
BENCHMARK(Eckenpruefung)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Offeneenden)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Kleinelemente)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Analysebericht)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(Verhaeltnis)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
