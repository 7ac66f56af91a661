// schnittanalyse and kreuzanalyse on the large drawing (990,000 lines,
// 100,000 arcs), one after the other as the dialogs run them, and at 20,000
// and 100,000 elements beside the plain passes of the tests. The plain
// passes are quadratic; each runs once and is stopped after a time limit
// ("Fertig" 0). A stopped plain pass reports the share of its work it got
// through ("Anteil") and its time scaled up by that share ("Woertlich_s"), a
// lower bound: for schnittanalyse only its first pass over the lines counts,
// for kreuzanalyse only its pair loops, not the splitting after them.
// "Verhaeltnis" is the plain time over the fast time.
#include "bench/vorlage.h"
#include "tests/workbench/analysis/schnitt/literal.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"
#include "workbench/model/bindung.h"
#include "workbench/model/tabellen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double grenzesekunden = 90;  // a plain pass stops after this long

enum Pass { schnitt = 1, kreuz = 2, beide = 3 };

void schnell(int p)
{
    std::int16_t flag = 0;
    if (p & schnitt)
        schnittanalyse(fensterlauf(bogenform), flag);
    if ((p & kreuz) && stopflag == 0)
        kreuzanalyse(fensterlauf(bogenform));
}

double sekunden(std::chrono::steady_clock::time_point seit)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - seit).count();
}

void counters(benchmark::State& state, std::int32_t linien, std::int32_t boegen)
{
    state.counters["Linien"] = double(linien);
    state.counters["Boegen"] = double(boegen);
    state.counters["Linienneu"] = double(anzlinien - linien);
    state.counters["Boegenneu"] = double(anzboegen - boegen);
}

// Resident memory and its peak since the last reset, in MB (Linux).
double speicher(const char* feld)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    char zeile[256];
    double kb = 0;
    while (f && std::fgets(zeile, sizeof zeile, f))
        if (std::strncmp(zeile, feld, std::strlen(feld)) == 0)
            kb = std::atof(zeile + std::strlen(feld) + 1);
    if (f)
        std::fclose(f);
    return kb / 1024;
}
void spitzeneu()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// The fast passes, repeated as the library sees fit. "Zusatz_MB": the peak
// memory of a run above the memory before it (the passes' grids and lists;
// the first run counts, later ones reuse what the allocator kept).
void Schnell(benchmark::State& state)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    std::int32_t linien = 0, boegen = 0;
    // The longest stretch without a yield: how long a Stop may wait.
    double luecke = 0, zusatz = 0;
    auto zuletzt = std::chrono::steady_clock::now();
    fake.beiyield = [&] {
        luecke = std::max(luecke, sekunden(zuletzt));
        zuletzt = std::chrono::steady_clock::now();
    };
    for (auto _ : state) {
        state.PauseTiming();
        zeichnung(std::int32_t(state.range(1)));
        linien = anzlinien;
        boegen = anzboegen;
        stopflag = 0;
        fake.meldungen.clear();
        spitzeneu();
        const double vorher = speicher("VmRSS");
        zuletzt = std::chrono::steady_clock::now();
        state.ResumeTiming();
        schnell(int(state.range(0)));
        state.PauseTiming();
        zusatz = std::max(zusatz, speicher("VmHWM") - vorher);
        state.ResumeTiming();
    }
    state.counters["Zusatz_MB"] = zusatz;
    counters(state, linien, boegen);
    state.counters["Meldungen"] = double(fake.meldungen.size());
    state.counters["Yieldluecke_ms"] = luecke * 1000;
}

// The share of the plain pass done, from its progress labels (the loop
// index; a smaller index than the one before starts the next loop): the pair
// loops of kreuzanalyse by their numbers of pairs, the first pass of
// schnittanalyse over the lines, where every line offers its ends to a scan
// of the whole table.
double anteil(const FalscheAnzeige& fake, int p, std::int32_t linien, std::int32_t boegen)
{
    int schleife = 0;
    double i = -1;
    bool erstes = true;  // the first Label5 shows the count
    for (const auto& l : fake.labels) {
        if (l.nummer != 5)
            continue;
        const double k = std::stod(l.text);
        if (!erstes && k < i)
            ++schleife;
        if (!erstes)
            i = k;
        erstes = false;
    }
    i = std::max(i, 0.0);
    const double n = linien, m = boegen;
    if (p == schnitt)
        return schleife == 0 ? i / n : 1;
    const double paare[] = {n * (n - 1) / 2, n * m, m * (m - 1) / 2};
    const double geschafft[] = {i * (n - 1) - i * (i - 1) / 2, i * m, i * (m - 1) - i * (i - 1) / 2};
    double vorher = 0;
    for (int k = 0; k < schleife && k < 3; ++k)
        vorher += paare[k];
    return (vorher + geschafft[std::min(schleife, 2)]) / (paare[0] + paare[1] + paare[2]);
}

// Fast pass once, then the plain one (stopped after the time limit).
void Verhaeltnis(benchmark::State& state)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    const int p = int(state.range(0));
    const std::int32_t elemente = std::int32_t(state.range(1));
    FalscheAnzeige fake;
    double schnellzeit = 0, woertlichzeit = 0, teil = 1;
    bool fertig = true;
    std::int32_t linien = 0, boegen = 0;
    for (auto _ : state) {
        zeichnung(elemente);
        linien = anzlinien;
        boegen = anzboegen;
        stopflag = 0;
        auto beginn = std::chrono::steady_clock::now();
        schnell(p);
        schnellzeit = sekunden(beginn);

        zeichnung(elemente);
        stopflag = 0;
        fake.labels.clear();
        beginn = std::chrono::steady_clock::now();
        fake.beiyield = [&] {
            if (sekunden(beginn) > grenzesekunden)
                stopflag = 1;
        };
        literal::neu();
        std::int16_t flag = 0;
        if (p == schnitt)
            literal::schnittanalyse(fensterlauf(bogenform), flag);
        else
            literal::kreuzanalyse(fensterlauf(bogenform));
        woertlichzeit = sekunden(beginn);
        fake.beiyield = nullptr;
        fertig = stopflag == 0;
        if (!fertig)
            teil = anteil(fake, p, linien, boegen);
    }
    counters(state, linien, boegen);
    state.counters["Schnell_s"] = schnellzeit;
    state.counters["Fertig"] = fertig;
    state.counters["Anteil"] = teil;
    state.counters["Woertlich_s"] = woertlichzeit / (teil > 0 ? teil : 1);
    state.counters["Verhaeltnis"] = woertlichzeit / (teil > 0 ? teil : 1) / schnellzeit;
}

// Pass (1 schnittanalyse, 2 kreuzanalyse, 3 both), elements (0: the large drawing).
BENCHMARK(Schnell)->Args({beide, 0})->Args({schnitt, 0})->Args({kreuz, 0})
    ->Args({beide, 20000})->Args({beide, 100000})->Unit(benchmark::kMillisecond);
BENCHMARK(Verhaeltnis)->Args({schnitt, 20000})->Args({kreuz, 20000})->Args({schnitt, 100000})
    ->Args({kreuz, 100000})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
