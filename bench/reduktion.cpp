// The Start operations of "Polylinien zu Bögen" and "Linien reduzieren" at
// T 0.2 on the large drawing (990,000 lines, 100,000 arcs), undo snapshot,
// tiling, cell passes and reassembly included. Arguments: Check1, Check2 and
// the number of arcs (with Check1 the split lines give so many arcs that
// 100,000 old ones leave too little room: the run rolls back, "Zu viele Bögen !").
#include "bench/grosszeichnung.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/bindung.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/analysepaesse.h"
#include "workbench/reduction/stapel.h"

#include <benchmark/benchmark.h>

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
    laufe(s, [] { return bogenstart(0.2, analysepaesse(), {}); });
}
void LinienReduzieren(benchmark::State& s)
{
    laufe(s, [] { return reduzierstart(0.2, analysepaesse(), {}); });
}

BENCHMARK(PolylinienZuBoegen)->Args({0, 0, 100000})->Args({1, 1, 100000})->Args({1, 1, 5000})
    ->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LinienReduzieren)->Args({0, 0, 100000})->Args({1, 1, 100000})->Args({1, 1, 5000})
    ->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
