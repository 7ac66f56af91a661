// The Start operations of "Polylinien zu Bögen" and "Linien reduzieren" at
// T 0.2 on the large drawing (990,000 lines, 100,000 arcs), undo snapshot,
// tiling, cell passes and reassembly included. Arguments: Check1, Check2 and
// the number of arcs (with Check1 the split lines give so many arcs that
// 100,000 old ones leave too little room: the run rolls back, "Zu viele Bögen !").
// Also one long run of short lines in a single cell, where the fits' cost
// grows with the run.
#include "bench/grosszeichnung.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/operationen/paesse.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

template <class Start>
void laufe(benchmark::State& state, Start start)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    fake.checks[1] = std::int16_t(state.range(0));
    fake.checks[2] = std::int16_t(state.range(1));
    maxradius = 9999;
    minradius = 0.02;
    minbogen = 0.02;
    Stapelergebnis erg;
    for (auto _ : state) {
        state.PauseTiming();
        Grossumfang umfang;
        umfang.boegen = std::int32_t(state.range(2));
        grosszeichnung(umfang);
        undoverwerfen();
        state.ResumeTiming();
        erg = start();
    }
    state.counters["fertig"] = erg.ende == Stapelende::fertig;
    state.counters["Zellen"] = erg.zellen;
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
    if (!fake.meldungen.empty())
        state.SetLabel(fake.meldungen.front().text);
}

void PolylinienZuBoegen(benchmark::State& s)
{
    laufe(s, [] { return bogenstart(laufoptionen(0.2), analysepaesse(), {}); });
}
void LinienReduzieren(benchmark::State& s)
{
    laufe(s, [] { return reduzierstart(laufoptionen(0.2), analysepaesse(), {}); });
}

// One run of 50,000 short lines that the grid leaves in a single cell: a line
// far off stretches the extents. Art 1: a zigzag 0.5 high with steps of 0.1;
// 0: in line along a slope (which no three vertices make exactly straight),
// lines 0.1 long; 2: the same with lines 0.01 long.
void einlauf(std::int64_t art)
{
    anzlinien = anzboegen = 0;
    constexpr int linien = 50000;
    auto punkt = [&](int k) -> std::pair<double, double> {
        if (art == 1)
            return {0.1 * k, k % 2 ? 0.5 : 0.0};
        const double schritt = art == 2 ? 0.01 : 0.1;
        return {0.8 * schritt * k, 0.6 * schritt * k};
    };
    for (int k = 0; k < linien; ++k) {
        const auto [x1, y1] = punkt(k);
        const auto [x2, y2] = punkt(k + 1);
        neuelinie(x1, y1, x2, y2, 0);
    }
    neuelinie(36000, 36000, 36001, 36000, 0);
}

template <class Start>
void einlaufen(benchmark::State& state, Start start)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    maxradius = 9999;
    minradius = 0.02;
    minbogen = 0.02;
    Stapelergebnis erg;
    for (auto _ : state) {
        state.PauseTiming();
        einlauf(state.range(0));
        undoverwerfen();
        state.ResumeTiming();
        erg = start();
    }
    state.counters["fertig"] = erg.ende == Stapelende::fertig;
    state.counters["Zellen"] = erg.zellen;
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
}

// Argument: the art of einlauf.
void LaufZuBoegen(benchmark::State& s)
{
    einlaufen(s, [] { return bogenstart(laufoptionen(0.2), analysepaesse(), {}); });
}
void LaufReduzieren(benchmark::State& s)
{
    einlaufen(s, [] { return reduzierstart(laufoptionen(0.2), analysepaesse(), {}); });
}

BENCHMARK(LaufZuBoegen)->Arg(1)->Arg(0)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LaufReduzieren)->Arg(1)->Arg(0)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(PolylinienZuBoegen)->Args({0, 0, 100000})->Args({1, 1, 100000})->Args({1, 1, 5000})
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LinienReduzieren)->Args({0, 0, 100000})->Args({1, 1, 100000})->Args({1, 1, 5000})
    ->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
