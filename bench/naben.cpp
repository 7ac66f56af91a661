// Every operation and marker check on drawings whose ends crowd into one
// point, as hostile drawings bring them ("Elemente glätten" with "Linien -
// Linien", as a drawing of lines only needs it): 100,000 lines of length 0 at
// (5, 5), 100,000 short lines fanning out from one common end point, 50,000
// copies of one line. Each beside dxflib's bare parse of the large drawing
// (grossdxf.h), measured first in the same run: "zurparse" is the
// operation's time over the parse's. A run still going after `deckel`
// seconds is stopped (counter "fertig" 0): its time is then a lower bound.
#include "bench/dxfparse.h"
#include "bench/grossdxf.h"
#include "bench/speicher.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/operationen/glaettstart.h"
#include "workbench/operationen/marken.h"
#include "workbench/operationen/paesse.h"
#include "workbench/operationen/stapel.h"

#include <benchmark/benchmark.h>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double deckel = 60;   // seconds for one run
double bloss = 0;               // seconds of the fastest bare parse

void parse(benchmark::State& state)
{
    const auto dxf = grossdxf::datei();
    dxfparse(state, dxf, bloss);
}

void nulllinien()
{
    anzlinien = anzboegen = 0;
    for (int k = 0; k < 100000; ++k)
        neuelinie(5, 5, 5, 5, 0);
}

// Lengths 1 ... 1.6, so neighbouring far ends stay apart.
void faecher()
{
    anzlinien = anzboegen = 0;
    constexpr int n = 100000;
    for (int k = 0; k < n; ++k) {
        const double w = 6.283185307179586 * k / n, l = 1 + 0.1 * (k % 7);
        neuelinie(5, 5, 5 + l * std::cos(w), 5 + l * std::sin(w), 0);
    }
}

void kopien()
{
    anzlinien = anzboegen = 0;
    for (int k = 0; k < 50000; ++k)
        neuelinie(1, 2, 31, 17, 0);
}

// True when the operation ran to its end.
bool bogen()
{
    return bogenstart(laufoptionen(0.2), analysepaesse(), {}).ende == Stapelende::fertig;
}
bool reduzieren()
{
    return reduzierstart(laufoptionen(0.2), analysepaesse(), {}).ende == Stapelende::fertig;
}
bool glaetten()
{
    allekonturen = 1;
    return glaettstart(laufoptionen(0.2, true), glaettpaesse(), {}) == Glaettende::fertig;
}
bool ecken() { return eckpruefung({}, [](bool) {}) && stopflag == 0; }
bool offen() { return offenpruefung([](bool) {}) && stopflag == 0; }

void laufe(benchmark::State& state, void (*zeichnung)(), bool (*operation)(), bool kaestchen)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    maxradius = 9999;
    minradius = 0.02;
    minbogen = 0.02;
    FalscheAnzeige fake;
    fake.checks[1] = kaestchen;  // "Schnittpunkte sperren"
    fake.checks[2] = kaestchen;  // "Lösche identische Elemente"
    std::chrono::steady_clock::time_point anfang;
    fake.beiyield = [&] {
        if (sekunden(anfang) > deckel)
            stopflag = 1;
    };
    bool fertig = false;
    double zeit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        zeichnung();
        undoverwerfen();
        markcount = 0;
        stopflag = 0;
        state.ResumeTiming();
        anfang = std::chrono::steady_clock::now();
        fertig = operation();
        const double z = sekunden(anfang);
        zeit = zeit > 0 ? std::min(zeit, z) : z;
    }
    state.counters["fertig"] = fertig;
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
    state.counters["Marker"] = double(markcount);
    if (bloss > 0)
        state.counters["zurparse"] = zeit / bloss;
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("DxflibGross", parse)->Unit(benchmark::kSecond)->Iterations(2);
    const struct {
        const char* name;
        void (*zeichnung)();
    } zeichnungen[] = {{"Nulllinien", nulllinien}, {"Faecher", faecher}, {"Kopien", kopien}};
    const struct {
        const char* name;
        bool (*operation)();
        bool kaestchen;
    } operationen[] = {{"bogen", bogen, false},
                       {"bogen_check1_check2", bogen, true},
                       {"reduzieren", reduzieren, false},
                       {"reduzieren_check1_check2", reduzieren, true},
                       {"glaetten", glaetten, false},
                       {"glaetten_check1_check2", glaetten, true},
                       {"ecken", ecken, false},
                       {"offen", offen, false}};
    for (const auto& z : zeichnungen)
        for (const auto& o : operationen)
            benchmark::RegisterBenchmark(
                (std::string(z.name) + "/" + o.name).c_str(),
                [z, o](benchmark::State& s) { laufe(s, z.zeichnung, o.operation, o.kaestchen); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
