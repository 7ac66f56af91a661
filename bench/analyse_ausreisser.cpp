// Every pass that builds a grid, on the large drawing (990,000 lines,
// 100,000 arcs) as it is (second argument 0) and with far-out entries (1):
// 535 flat arcs through the drawing whose centres lie up to 7e6 away, as the
// arc fit makes of nearly straight runs, and a few stray lines far off. The
// grids are sized from the bulk of their entries, so the two times should be
// close; "Ausreisser" counts the elements added.
#include "bench/vorlage.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/analysis/doppelt.h"
#include "workbench/analysis/ecken.h"
#include "workbench/analysis/knotensuche.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/analysis/verbinden.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"
#include "workbench/reduction/endenindex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The run of the main window, which the passes report to.
Lauf haupt() { return fensterlauf(hauptfenster); }

constexpr int flachebogen = 535;
constexpr int fernelinien = 20;

// The far-out elements, placed by the extent of the lines.
void ausreisseranhaengen()
{
    double xmin = linx1[0], xmax = linx1[0], ymin = liny1[0], ymax = liny1[0];
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        xmin = std::min(xmin, linx1[i]), xmax = std::max(xmax, linx1[i]);
        ymin = std::min(ymin, liny1[i]), ymax = std::max(ymax, liny1[i]);
    }
    for (int k = 0; k < flachebogen; ++k) {
        const double r = 1e5 + (7e6 - 1e5) * k / (flachebogen - 1);
        const double x = xmin + (xmax - xmin) * (k + 0.5) / flachebogen;
        const double y = ymin + (ymax - ymin) * ((k * 37) % flachebogen + 0.5) / flachebogen;
        const double halb = 2 / r * radingrad;  // a chord of about 4 units
        neuerbogen(x, y - r, r, 90 - halb, 90 + halb, 0);
    }
    for (int k = 0; k < fernelinien; ++k)
        neuelinie(1e7 + k * 1e5, -1e7, 1e7 + k * 1e5 + 3, -1e7 + 4, 0);
}

// The drawing as each run starts: the order list lines first, then arcs.
void ausgangslage(std::int32_t elemente, bool ausreisser)
{
    zeichnung(elemente);
    if (ausreisser)
        ausreisseranhaengen();
    ordnungneu();
    markcount = knotcount = 0;
    stopflag = 0;
}

template <class Pass>
void laufe(benchmark::State& state, Pass pass)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    const bool ausreisser = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        ausgangslage(std::int32_t(state.range(0)), ausreisser);
        state.ResumeTiming();
        pass();
    }
    state.counters["Ausreisser"] = ausreisser ? flachebogen + fernelinien : 0;
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
}

void Suchedoppelt(benchmark::State& s) { laufe(s, [] { suchedoppelt(haupt()); }); }
void Konturanalyse(benchmark::State& s) { laufe(s, [] { konturanalyse(haupt()); }); }
void Offeneenden(benchmark::State& s) { laufe(s, [] { offeneenden(haupt(), 1); }); }
void Knotensuche(benchmark::State& s) { laufe(s, [] { knotensuche(haupt()); }); }
void Eckenpruefung(benchmark::State& s)
{
    laufe(s, [] {
        sortiere(haupt());
        markcount = 0;
        eckscans(haupt());
    });
}
void Verbindelinien(benchmark::State& s) { laufe(s, [] { verbindelinien(haupt()); }); }
void Verbindeboegen(benchmark::State& s) { laufe(s, [] { verbindeboegen(haupt()); }); }
// The partner lookup of the smoothing passes: the index of the arcs, asked
// at both ends of every line and every arc.
void Endenindexsuche(benchmark::State& s)
{
    laufe(s, [] {
        const Endenindex boegen(Endenindex::Art::boegen);
        std::vector<std::int32_t> v;
        std::size_t gefunden = 0;
        for (const auto art : {Endenindex::Art::linien, Endenindex::Art::boegen}) {
            const std::int32_t n = art == Endenindex::Art::linien ? anzlinien : anzboegen;
            for (std::int32_t i = 0; i < n; ++i) {
                double x1, y1, x2, y2;
                Endenindex::punkte(art, i, x1, y1, x2, y2);
                const double m = Endenindex::spiel(art, i);
                boegen.kandidaten(x1, y1, m, 0, anzboegen, v);
                gefunden += v.size();
                boegen.kandidaten(x2, y2, m, 0, anzboegen, v);
                gefunden += v.size();
            }
        }
        benchmark::DoNotOptimize(gefunden);
    });
}

void argumente(benchmark::internal::Benchmark* b)
{
    b->Args({0, 0})->Args({0, 1})->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Suchedoppelt)->Apply(argumente);
BENCHMARK(Konturanalyse)->Apply(argumente);
BENCHMARK(Offeneenden)->Apply(argumente);
BENCHMARK(Knotensuche)->Apply(argumente);
BENCHMARK(Eckenpruefung)->Apply(argumente);
BENCHMARK(Verbindelinien)->Apply(argumente);
BENCHMARK(Verbindeboegen)->Apply(argumente);
BENCHMARK(Endenindexsuche)->Apply(argumente);

}  // namespace

BENCHMARK_MAIN();
