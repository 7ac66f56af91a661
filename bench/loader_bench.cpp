// The loader's whole job (read, erase invisible, explode, write work/tempd.dat)
// on a drawing of 1,000,000 LINEs, 100,000 ARCs and 10,000 LWPOLYLINEs, and
// dxflib's bare parse of the same file in the same run. The counter
// "zurparse" of the loader is its time over the bare parse's time; "maxrss_mb"
// the process's peak memory. The pre-check pass is timed on its own as well.
#include "common/programmordner.h"
#include "loader/dxfpruefung.h"
#include "loader/ladejob.h"

#include <benchmark/benchmark.h>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

const fs::path ordner = fs::temp_directory_path() / "kv_loader_bench";
const fs::path zeichnung = ordner / "gross.dxf";

class Text {
public:
    explicit Text(std::FILE* f) : datei(f) {}
    ~Text() { std::fwrite(puffer.data(), 1, puffer.size(), datei); }
    void gruppe(int code, std::string_view wert)
    {
        char c[16];
        const auto n = std::snprintf(c, sizeof c, "%3d\r\n", code);
        puffer.append(c, static_cast<std::size_t>(n));
        puffer.append(wert);
        puffer.append("\r\n");
        if (puffer.size() > (1 << 20)) {
            std::fwrite(puffer.data(), 1, puffer.size(), datei);
            puffer.clear();
        }
    }
    void zahl(int code, double w)
    {
        char z[32];
        const auto r = std::to_chars(z, z + sizeof z, w, std::chars_format::fixed, 4);
        gruppe(code, std::string_view(z, static_cast<std::size_t>(r.ptr - z)));
    }
    void kopf(const char* art, const char* unterklasse)
    {
        gruppe(0, art);
        gruppe(100, "AcDbEntity");
        gruppe(8, "0");
        gruppe(100, unterklasse);
    }

private:
    std::FILE* datei;
    std::string puffer;
};

// Written once; later runs find it (its last line is the end marker).
void zeichnungschreiben()
{
    std::error_code f;
    if (fs::file_size(zeichnung, f) > 150'000'000 && !f)
        return;
    fs::create_directories(ordner);
    std::FILE* datei = std::fopen(zeichnung.c_str(), "wb");
    {
        Text t(datei);
        std::mt19937_64 zufall(9);
        std::uniform_real_distribution<double> ort(0, 1000);
        t.gruppe(0, "SECTION");
        t.gruppe(2, "HEADER");
        t.gruppe(9, "$ACADVER");
        t.gruppe(1, "AC1015");
        t.gruppe(0, "ENDSEC");
        t.gruppe(0, "SECTION");
        t.gruppe(2, "ENTITIES");
        for (int i = 0; i < 1'000'000; ++i) {
            t.kopf("LINE", "AcDbLine");
            t.zahl(10, ort(zufall));
            t.zahl(20, ort(zufall));
            t.zahl(30, 0);
            t.zahl(11, ort(zufall));
            t.zahl(21, ort(zufall));
            t.zahl(31, 0);
        }
        for (int i = 0; i < 100'000; ++i) {
            t.kopf("ARC", "AcDbCircle");
            t.zahl(10, ort(zufall));
            t.zahl(20, ort(zufall));
            t.zahl(30, 0);
            t.zahl(40, ort(zufall) / 10 + 1);
            t.gruppe(100, "AcDbArc");
            t.zahl(50, ort(zufall) * 0.36);
            t.zahl(51, ort(zufall) * 0.36);
        }
        for (int i = 0; i < 10'000; ++i) {
            t.kopf("LWPOLYLINE", "AcDbPolyline");
            t.gruppe(90, "20");
            t.gruppe(70, "1");
            for (int k = 0; k < 20; ++k) {
                t.zahl(10, ort(zufall));
                t.zahl(20, ort(zufall));
                if (k % 4 == 0)
                    t.zahl(42, 0.5);
            }
        }
        t.gruppe(0, "ENDSEC");
        t.gruppe(0, "EOF");
    }
    std::fclose(datei);
}

double bloss = 0;  // seconds of the last bare parse

void BM_dxflibbloss(benchmark::State& state)
{
    zeichnungschreiben();
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        DL_CreationAdapter nichts;
        DL_Dxf dxf;
        benchmark::DoNotOptimize(dxf.in(zeichnung.string(), &nichts));
        bloss = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    }
}

// The pre-check pass alone (it reads the whole file once before dxflib does).
void BM_pruefung(benchmark::State& state)
{
    zeichnungschreiben();
    for (auto _ : state) {
        const auto p = cadschicht::dxfpruefen(zeichnung.string());
        if (!p.gut) {
            state.SkipWithError("pruefung");
            break;
        }
        benchmark::DoNotOptimize(p.gruppen);
    }
}

struct Stumm : Ladeanzeige {
    void status(const std::string&) override {}
    void ereignisse() override {}
    void meldung(const std::string& text, const std::string&) override { std::fputs(text.c_str(), stderr); }
};

void BM_loader(benchmark::State& state)
{
    zeichnungschreiben();
    fs::create_directories(ordner / "work");
    setzeprogrammordner(ordner.string());
    double zeit = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        {
            std::ofstream par(ordner / "par.dat", std::ios::binary);
            par << zeichnung.string() << "\r\n" << "gross\r\n";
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
        zeit = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    }
    if (bloss > 0)
        state.counters["zurparse"] = zeit / bloss;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["maxrss_mb"] = static_cast<double>(r.ru_maxrss) / 1024;
    state.counters["tempd_mb"] =
        static_cast<double>(fs::file_size(ordner / "work" / "tempd.dat")) / 1e6;
}

}  // namespace

BENCHMARK(BM_dxflibbloss)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_loader)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_pruefung)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
