// Resident memory of the element tables: empty, and after 1,000,000 lines.
// The tables are allocated at full capacity (about 120 MB if touched); the
// system hands their pages out only when written.
#include "speicher.h"

#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct Bereich {
    const void* anfang;
    std::size_t bytes;
};

template <class T, std::int64_t N>
Bereich bereich(const Spalte<T, N>& s)
{
    return {s.daten(), sizeof(T) * N};
}

std::vector<Bereich> alletabellen()
{
    return {bereich(linx1),   bereich(liny1),     bereich(linx2),    bereich(liny2),
            bereich(lintag),  bereich(linsel),    bereich(bogcx),    bereich(bogcy),
            bereich(bogr),    bereich(boga1),     bereich(boga2),    bereich(bogtag),
            bereich(bogsel),  bereich(reihenfolge), bereich(markx),  bereich(marky),
            bereich(markangle), bereich(markelem), bereich(marktype), bereich(knotx),
            bereich(knoty)};
}

const double mb = 1024.0 * 1024.0;

// Pages of the tables that the system has handed out (mincore).
double tabellenresident()
{
    const long seite = sysconf(_SC_PAGESIZE);
    std::size_t summe = 0;
    for (auto b : alletabellen()) {
        const std::size_t seiten = (b.bytes + seite - 1) / seite;
        std::vector<unsigned char> v(seiten);
        if (mincore(const_cast<void*>(b.anfang), b.bytes, v.data()) != 0)
            continue;
        for (unsigned char c : v)
            summe += (c & 1) ? seite : 0;
    }
    return summe / mb;
}

double tabellenkapazitaet()
{
    std::size_t summe = 0;
    for (auto b : alletabellen())
        summe += b.bytes;
    return summe / mb;
}

void melden(benchmark::State& state)
{
    state.counters["tabellen_kapazitaet_MB"] = tabellenkapazitaet();
    state.counters["tabellen_resident_MB"] = tabellenresident();
    state.counters["prozess_resident_MB"] = residentbytes() / mb;
}

void LeereTabellen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(anzlinien);
    melden(state);
}

void MillionLinienFuellen(benchmark::State& state)
{
    for (auto _ : state) {
        anzlinien = anzboegen = 0;
        for (std::int32_t i = 0; i < 1000000; ++i)
            neuelinie(i, i + 0.5, i + 1, i + 1.5, 0);
        benchmark::DoNotOptimize(anzlinien);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    melden(state);
}

}  // namespace

// The empty tables first: nothing has touched them yet.
BENCHMARK(LeereTabellen)->Iterations(1);
BENCHMARK(MillionLinienFuellen)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
