// The exchange-file reader on work/tempd.dat of 999,999 lines (the most that
// loads) and 100,000 arcs in the number text form; throughput in bytes of
// exchange file per second. For comparison, the bare line splitting.
#include "speicher.h"

#include "common/programmordner.h"
#include "common/zahltext.h"
#include "common/zeilenleser.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/lesen.h"
#include "workbench/model/tabellen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// Empty until vorbereiten has built the temporary folder; main deletes the folder afterwards only
// when this is set.
std::string ordner;
std::size_t dateigroesse = 0;

void vorbereiten()
{
    // Both benchmarks share one generated file, so it is written only on the first call.
    if (!ordner.empty())
        return;
    // mkdtemp overwrites the XXXXXX in place, so the template must be a writable array.
    char vorlage[] = "/tmp/kvlesenXXXXXX";
    ordner = mkdtemp(vorlage);
    std::filesystem::create_directory(ordner + "/work");
    setzeprogrammordner(ordner);

    // Fixed seed 1, so every run writes the same file.
    std::mt19937_64 zufall(1);
    std::uniform_real_distribution<double> koord(-5000, 5000), winkel(0, 360);
    std::string s;
    s.reserve(120u << 20);
    const auto wert = [&](double w) {
        s += zahlschreiben(w);
        s += "\r\n";
    };
    for (std::int32_t k = 0; k < maxlinien + 100000; ++k) {
        // Every 11th record from k = 5 is an arc while k / 11 < 100,000; with maxlinien at 999,999
        // the last arc falls at k = 1,099,994, leaving exactly maxlinien lines.
        if (k % 11 == 5 && k / 11 < 100000) {  // arcs spread among the lines
            s += "2\r\n";
            wert(koord(zufall));
            wert(koord(zufall));
            // The absolute value keeps the radius between 0 and 500.
            wert(std::fabs(koord(zufall)) / 10);
            wert(winkel(zufall));
            wert(winkel(zufall));
        } else {
            s += "1\r\n";
            for (int n = 0; n < 4; ++n)
                wert(koord(zufall));
        }
    }
    s += "e\r\n";
    std::FILE* f = std::fopen((ordner + "/work/tempd.dat").c_str(), "wb");
    std::fwrite(s.data(), 1, s.size(), f);
    std::fclose(f);
    dateigroesse = s.size();
}

void Extract(benchmark::State& state)
{
    vorbereiten();
    FalscheAnzeige fenster;
    for (auto _ : state)
        extract("work\\tempd.dat");
    // Checked once after timing: any message caught by fenster, or a line count short of
    // maxlinien, marks the run as failed.
    if (!fenster.meldungen.empty() || anzlinien != maxlinien)
        state.SkipWithError("file not read");
    // Throughput counts the whole file once per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse));
    state.counters["linien"] = anzlinien;
    state.counters["boegen"] = anzboegen;
    state.counters["datei_MB"] = dateigroesse / 1048576.0;
    state.counters["prozess_resident_MB"] = residentbytes() / 1024 / 1024.0;
}

void Zeilenteilen(benchmark::State& state)
{
    vorbereiten();
    for (auto _ : state) {
        std::FILE* f = std::fopen((ordner + "/work/tempd.dat").c_str(), "rb");
        Zeilenleser leser(f);
        std::string_view z;
        std::size_t n = 0;
        // Summing the line lengths, kept alive by DoNotOptimize, stops the compiler from dropping
        // the loop.
        while (leser.naechste(z))
            n += z.size();
        benchmark::DoNotOptimize(n);
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateigroesse));
}

}  // namespace

BENCHMARK(Extract)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Zeilenteilen)->Unit(benchmark::kMillisecond)->MinTime(1);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Deletes the generated file once all benchmarks have run.
    if (!ordner.empty())
        std::filesystem::remove_all(ordner);
}
