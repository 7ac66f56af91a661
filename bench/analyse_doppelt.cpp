// suchedoppelt, verbindelinien and verbindeboegen on the large drawing
// (990,000 lines, 100,000 arcs) and, for the ratio, beside the plain passes
// at 20,000 and 100,000 elements. The plain passes are quadratic (the arc
// joining even more: it starts over after every join), so they run once and
// stop after a time limit; "Angehalten" 1 says a plain pass hit the limit,
// and the element counters say how far it got.
#include "bench/vorlage.h"
#include "tests/workbench/analysis/doppelt/woertlich.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/analysis/doppelt.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/verbinden.h"
#include "workbench/model/bindung.h"
#include "workbench/model/tabellen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

// The run of the main window, which the passes report to.
Lauf haupt() { return fensterlauf(hauptfenster); }

constexpr double grenzesekunden = 120;  // the plain passes stop after this long

// `vorbereiten` runs untimed before each pass (the chaining before the
// line joining, so that it is timed on its own).
template <class Vor, class Pass>
void laufe(benchmark::State& state, std::int32_t elemente, bool woertlich, Vor vorbereiten, Pass pass)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    std::int32_t linien = 0, boegen = 0;
    bool angehalten = false;
    for (auto _ : state) {
        state.PauseTiming();
        zeichnung(elemente);
        vorbereiten();
        linien = anzlinien;
        boegen = anzboegen;
        stopflag = 0;
        const auto beginn = std::chrono::steady_clock::now();
        fake.beiyield = [&] {
            if (woertlich && std::chrono::steady_clock::now() - beginn >
                                 std::chrono::duration<double>(grenzesekunden))
                stopflag = 1;
        };
        state.ResumeTiming();
        pass();
        angehalten = stopflag == 1;
    }
    state.counters["Linien"] = double(linien);
    state.counters["Boegen"] = double(boegen);
    state.counters["Linienweg"] = double(linien - anzlinien);
    state.counters["Boegenweg"] = double(boegen - anzboegen);
    state.counters["Angehalten"] = angehalten ? 1 : 0;
}

void ohne() {}

void Suchedoppelt(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), false, ohne, [] { suchedoppelt(haupt()); });
}
void Verbindelinien(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), false, ohne, [] { verbindelinien(haupt()); });
}
// The rebuild and the joining after the chaining, the part that differs
// from the plain pass.
void Linienverbinden(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), false, [] { konturanalyse(haupt()); },
          [] {
              linienumordnen();
              linienverbinden(haupt());
          });
}
void Verbindeboegen(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), false, ohne, [] { verbindeboegen(haupt()); });
}
void SuchedoppeltWoertlich(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), true, ohne, [] { woertlichsuchedoppelt(haupt()); });
}
void LinienverbindenWoertlich(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), true, [] { konturanalyse(haupt()); },
          [] {
              woertlichumordnen();
              woertlichlinienverbinden(haupt());
          });
}
void VerbindeboegenWoertlich(benchmark::State& s)
{
    laufe(s, std::int32_t(s.range(0)), true, ohne, [] { woertlichverbindeboegen(haupt()); });
}

// 0 = the large drawing.
BENCHMARK(Suchedoppelt)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Verbindelinien)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Linienverbinden)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Verbindeboegen)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SuchedoppeltWoertlich)->Arg(20000)->Arg(100000)->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LinienverbindenWoertlich)->Arg(20000)->Arg(100000)->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(VerbindeboegenWoertlich)->Arg(20000)->Arg(100000)->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
