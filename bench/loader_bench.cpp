// The loader's whole job (read, erase invisible, explode, write work/tempd.dat)
// on the large drawing of grossdxf.h, beside dxflib's bare parse of the same
// file in the same run: the counter "zurparse" of BM_loader is the loader's
// time over the bare parse's time. "maxrss_mb" is the process's peak memory
// after each benchmark (the bare parse keeps next to nothing, so the peak
// after BM_loader is the loader's); "tempd_mb" the size of the exchange file.
// BM_lesen times the reading alone (the CAD layer's open).
#include "dxfparse.h"
#include "grossdxf.h"
#include "speicher.h"

#include "common/programmordner.h"
#include "loader/cadschicht.h"
#include "loader/ladejob.h"

#include <benchmark/benchmark.h>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

const fs::path ordner = fs::temp_directory_path() / "kv_loader_bench";

double bloss = 0;  // seconds of the fastest bare parse

void BM_dxflibbloss(benchmark::State& state)
{
    const auto dxf = grossdxf::datei();
    dxfparse(state, dxf, bloss);
    state.counters["maxrss_mb"] = spitzemb();
}

struct Stumm : Ladeanzeige {
    void status(const std::string&) override {}
    void ereignisse() override {}
    void meldung(const std::string& text, const std::string&) override { std::fputs(text.c_str(), stderr); }
};

void BM_loader(benchmark::State& state)
{
    const auto dxf = grossdxf::datei();
    fs::create_directories(ordner / "work");
    setzeprogrammordner(ordner.string());
    double zeit = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        {
            std::ofstream par(ordner / "par.dat", std::ios::binary);
            par << dxf.string() << "\r\n" << "gross\r\n";
        }
        Stumm anzeige;
        Lader l(anzeige);
        if (!dateien(l)) {
            state.SkipWithError("par.dat");
            break;
        }
        zeichnunganlegen(l);
        if (works(l) != 0) {
            state.SkipWithError("load");
            break;
        }
        const double z = sekunden(anfang);
        zeit = zeit > 0 ? std::min(zeit, z) : z;
    }
    if (bloss > 0)
        state.counters["zurparse"] = zeit / bloss;
    state.counters["maxrss_mb"] = spitzemb();
    state.counters["tempd_mb"] =
        static_cast<double>(fs::file_size(ordner / "work" / "tempd.dat")) / 1e6;
}

void BM_lesen(benchmark::State& state)
{
    const auto dxf = grossdxf::datei();
    for (auto _ : state) {
        cadschicht::Zeichnung z;
        if (z.oeffnen(dxf.string()) != 1) {
            state.SkipWithError("oeffnen");
            break;
        }
    }
}

}  // namespace

BENCHMARK(BM_dxflibbloss)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_loader)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_lesen)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
