// "Elemente glätten" at T 0.2 with "Linien - Linien", the whole Start
// operation, on drawings full of long lines that cross everywhere
// (kreuzzeichnung.h: 100,000, 300,000 and 949,999 lines with a tenth as many
// arcs and a hundredth as many bulged polylines), each beside dxflib's bare
// parse of the same drawing's DXF in the same run. Second argument 1: with
// "Schnittpunkte sperren" set (its crossings are far more than the tables
// hold: the run ends with the table's message and rolls back); 2: without
// the check against the drawing as it was, for what that check costs.
// A run past two minutes is stopped (counter "fertig" 0, its time then a
// lower bound). "zurparse" is the operation's time over the fastest bare
// parse of its drawing; "maxrss_mb" the process's peak memory so far (run one benchmark
// per process, --benchmark_filter, for the peak of one operation).
#include "bench/dxfparse.h"
#include "bench/kreuzzeichnung.h"
#include "bench/speicher.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/operationen/glaettstart.h"
#include "workbench/operationen/paesse.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

namespace tz = teilezeichnung;

constexpr double deckel = 120;  // seconds for one run

struct Fall {
    tz::Zeichnung z;
    std::filesystem::path dxf;
    double bloss = 0;  // seconds of the fastest bare parse
};

Fall& fall(int linien)
{
    static std::map<int, Fall> faelle;
    auto [it, neu] = faelle.try_emplace(linien);
    if (neu) {
        it->second.z = kreuzzeichnung::zeichnung(linien);
        it->second.dxf = kreuzzeichnung::datei(it->second.z, linien);
    }
    return it->second;
}

void BM_KreuzDxflib(benchmark::State& state)
{
    Fall& f = fall(int(state.range(0)));
    dxfparse(state, f.dxf, f.bloss);
    state.counters["Linien"] = double(f.z.linien.size());
    state.counters["Boegen"] = double(f.z.boegen.size());
    state.counters["dxf_mb"] = double(std::filesystem::file_size(f.dxf)) / 1e6;
}

void BM_KreuzGlaetten(benchmark::State& state)
{
    Fall& f = fall(int(state.range(0)));
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    fake.checks[1] = state.range(1) == 1;
    Glaettpaesse paesse = glaettpaesse();
    if (state.range(1) == 2)
        paesse.urzeichnung = nullptr;
    maxradius = 9999;
    minradius = 0.02;
    minbogen = 0.02;
    allekonturen = 1;
    stopflag = 0;
    std::chrono::steady_clock::time_point anfang;
    fake.beiyield = [&] {
        if (sekunden(anfang) > deckel)
            stopflag = 1;
    };
    Glaettende ende = Glaettende::zurueck;
    double zeit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        anzlinien = anzboegen = 0;
        for (const tz::Strecke& l : f.z.linien)
            neuelinie(l.x1, l.y1, l.x2, l.y2, 0);
        for (const tz::Kreisbogen& b : f.z.boegen)
            neuerbogen(b.cx, b.cy, b.r, b.a1, b.a2, 0);
        undoverwerfen();
        fake.meldungen.clear();
        stopflag = 0;
        state.ResumeTiming();
        anfang = std::chrono::steady_clock::now();
        ende = glaettstart(laufoptionen(0.2, true), paesse, {});
        const double z = sekunden(anfang);
        zeit = zeit > 0 ? std::min(zeit, z) : z;
    }
    if (f.bloss > 0)
        state.counters["zurparse"] = zeit / f.bloss;
    state.counters["fertig"] = ende == Glaettende::fertig;
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
    state.counters["maxrss_mb"] = spitzemb();
    if (!fake.meldungen.empty())
        state.SetLabel(fake.meldungen.front().text);
}

BENCHMARK(BM_KreuzDxflib)->Arg(100'000)->Arg(300'000)->Arg(949'999)
    ->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_KreuzGlaetten)->ArgsProduct({{100'000, 300'000, 949'999}, {0, 1, 2}})
    ->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
