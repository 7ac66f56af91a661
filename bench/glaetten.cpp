// "Elemente glätten" (all contours, "Linien - Linien" set, Check1 clear) at
// T 0.2: the whole Start operation (halving, snapshot, passes, joining,
// finish) on the large drawing (990,000 lines, 100,000 arcs) and on the
// ENGRAVING1 example after "Polylinien zu Bögen"; and each pass beside its
// plain full scan on a drawing of 10,000 elements, with the ratio of the
// two times and whether the tables agree. The large run is also given as
// "zurparse", its time over dxflib's bare parse of the same drawing written
// as DXF (LINE and ARC entities, CR LF), measured first in the same run;
// the bound is 24.
#include "bench/grosszeichnung.h"
#include "tests/workbench/falscheanzeige.h"
#include "tests/workbench/reduction/glaetten/woertlich_glaetten.h"
#include "workbench/model/bindung.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/operationen/paesse.h"
#include "workbench/reduction/glaettung.h"

#include <benchmark/benchmark.h>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

void vorgaben()
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    maxradius = 9999;
    minradius = 0.02;
    minbogen = 0.02;
    allekonturen = 1;
    stopflag = 0;
}

double bloss = 0;  // seconds of the fastest bare parse of the large drawing

// The tables as an R12 DXF of LINE and ARC entities.
bool dxfschreiben(const std::filesystem::path& pfad)
{
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (f == nullptr)
        return false;
    std::string t;
    auto gruppe = [&](int code, std::string_view w) {
        t += std::to_string(code);
        t += "\r\n";
        t += w;
        t += "\r\n";
    };
    auto zahl = [&](int code, double w) {
        char z[32];
        const auto r = std::to_chars(z, z + sizeof z, w);
        gruppe(code, std::string_view(z, std::size_t(r.ptr - z)));
    };
    bool gut = true;
    auto leeren = [&] {
        gut = gut && std::fwrite(t.data(), 1, t.size(), f) == t.size();
        t.clear();
    };
    gruppe(0, "SECTION");
    gruppe(2, "ENTITIES");
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        gruppe(0, "LINE");
        gruppe(8, "0");
        zahl(10, linx1[i]), zahl(20, liny1[i]), zahl(30, 0);
        zahl(11, linx2[i]), zahl(21, liny2[i]), zahl(31, 0);
        if (t.size() > (1 << 20))
            leeren();
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        gruppe(0, "ARC");
        gruppe(8, "0");
        zahl(10, bogcx[j]), zahl(20, bogcy[j]), zahl(30, 0);
        zahl(40, bogr[j]), zahl(50, boga1[j]), zahl(51, boga2[j]);
        if (t.size() > (1 << 20))
            leeren();
    }
    gruppe(0, "ENDSEC");
    gruppe(0, "EOF");
    leeren();
    return std::fclose(f) == 0 && gut;
}

void DxflibGross(benchmark::State& state)
{
    grosszeichnung();
    const auto pfad = std::filesystem::temp_directory_path() / "kv_glaetten_bench.dxf";
    if (!dxfschreiben(pfad)) {
        state.SkipWithError("cannot write the drawing's DXF");
        return;
    }
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        DL_CreationAdapter nichts;
        DL_Dxf leser;
        benchmark::DoNotOptimize(leser.in(pfad.string(), &nichts));
        const double zeit = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        bloss = bloss > 0 ? std::min(bloss, zeit) : zeit;
    }
    state.counters["MB"] = double(std::filesystem::file_size(pfad)) / 1e6;
    std::filesystem::remove(pfad);
}

template <class Zeichnung>
double start(benchmark::State& state, Zeichnung zeichnung)
{
    vorgaben();
    FalscheAnzeige fake;
    Glaettende ende = Glaettende::zurueck;
    long spitze = 0;
    double zeit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        zeichnung();
        undoverwerfen();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        ende = glaettstart(laufoptionen(0.2, true), glaettpaesse(), {});
        zeit = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        spitze = r.ru_maxrss * 1024L;  // peak of the process so far
    }
    state.counters["fertig"] = ende == Glaettende::fertig;
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
    state.counters["SpitzeMB"] = double(spitze) / 1e6;
    if (!fake.meldungen.empty())
        state.SetLabel(fake.meldungen.front().text);
    return zeit;
}

void GlaettenGross(benchmark::State& s)
{
    const double zeit = start(s, [] { grosszeichnung(); });
    s.counters["zurparse"] = bloss > 0 ? zeit / bloss : 0;
}

void GlaettenEngraving1(benchmark::State& s)
{
    start(s, [] {
        beispielzeichnung();
        undoverwerfen();
        bogenstart(laufoptionen(0.2), analysepaesse(), {});
    });
}

struct Pass {
    void (*produkt)(const Lauf&, Urzeichnung*);
    void (*woertlich)(const Lauf&, Urzeichnung*);
    double kmin, kmax;
};
const Pass paesse[] = {
    {glaettelb, woertlich::glaettelb, 0, 0},
    {rundelb, woertlich::rundelb, 0.11, 179.9},
    {glaettebb, woertlich::glaettebb, 0.05, 179.95},
    {rundebb, woertlich::rundebb, 0.05, 179.95},
    {rundell, woertlich::rundell, 0.11, 179.9},
};

// Lines and arcs with their numbers, for the comparison.
std::vector<double> tabellen()
{
    std::vector<double> v;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        v.insert(v.end(), {linx1[i], liny1[i], linx2[i], liny2[i], double(lintag[i])});
    for (std::int32_t j = 0; j < anzboegen; ++j)
        v.insert(v.end(), {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j], double(bogtag[j])});
    return v;
}

// Pass range(0) (glaettelb, rundelb, glaettebb, rundebb, rundell) at
// range(1) elements: timed is the shortlisting pass; the plain one runs
// after it on the same drawing.
void Pass10000(benchmark::State& state)
{
    vorgaben();
    FalscheAnzeige fake;
    const Pass& p = paesse[state.range(0)];
    Laufoptionen o = laufoptionen(0.2);
    o.knickmin = p.kmin, o.knickmax = p.kmax;
    const Lauf lauf(o);
    double produkt = 0, woertlich = 0;
    bool gleich = false;
    for (auto _ : state) {
        state.PauseTiming();
        grosszeichnung(std::int32_t(state.range(1)));
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        p.produkt(lauf, nullptr);
        produkt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        const std::vector<double> a = tabellen();
        grosszeichnung(std::int32_t(state.range(1)));
        t0 = std::chrono::steady_clock::now();
        p.woertlich(lauf, nullptr);
        woertlich = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // NaN columns compare unequal; bit patterns would do, but the
        // drawing has none.
        gleich = a == tabellen();
        state.ResumeTiming();
    }
    state.counters["woertlich_s"] = woertlich;
    state.counters["Verhaeltnis"] = produkt > 0 ? woertlich / produkt : 0;
    state.counters["gleich"] = gleich;
}

BENCHMARK(DxflibGross)->Iterations(2)->Unit(benchmark::kSecond);
BENCHMARK(GlaettenGross)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(GlaettenEngraving1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Pass10000)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {10000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
