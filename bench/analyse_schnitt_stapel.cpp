// "Polylinien zu Bögen" at T 0.2, the whole Start operation (snapshot,
// cells, passes, reassembly or rollback), on drawings no one here drew,
// each beside dxflib's bare parse of the same drawing's DXF in the same run:
// - Teile: 990,000 lines tiled from real part drawings (teilezeichnung.h),
//   arguments Check1 and Check2;
// - Zufall: 950,000 random long lines (zufallslinien.h) with Check1 and
//   Check2, whose crossings cannot fit the tables: the run rolls back;
// - Stern: 5,000 lines (argument 0) or arcs (1) through one common point,
//   the passes of "Schnittpunkte sperren" as the dialog runs them.
// "zurparse" is the operation's time over the fastest bare parse;
// "maxrss_mb" the process's peak memory so far (run one benchmark per
// process, --benchmark_filter, for the peak of one operation).
#include "bench/dxfparse.h"
#include "bench/teilezeichnung.h"
#include "bench/speicher.h"
#include "bench/zufallslinien.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/operationen/paesse.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <sys/resource.h>

namespace {

namespace tz = teilezeichnung;

struct Fall {
    tz::Zeichnung z;
    std::filesystem::path dxf;
    double bloss = 0;  // seconds of the fastest bare parse
};

Fall& teile()
{
    static Fall f = [] {
        Fall n{tz::zeichnung(), {}, 0};
        n.dxf = tz::datei(n.z, "teile.dxf");
        return n;
    }();
    return f;
}

Fall& zufall()
{
    static Fall f = [] {
        Fall n{zufallslinien::zeichnung(), {}, 0};
        n.dxf = tz::datei(n.z, "zufall.dxf");
        return n;
    }();
    return f;
}

void laden(const tz::Zeichnung& z)
{
    anzlinien = anzboegen = 0;
    for (const tz::Strecke& l : z.linien)
        neuelinie(l.x1, l.y1, l.x2, l.y2, 0);
    for (const tz::Kreisbogen& b : z.boegen)
        neuerbogen(b.cx, b.cy, b.r, b.a1, b.a2, 0);
}

void parse(benchmark::State& state, Fall& f)
{
    dxfparse(state, f.dxf, f.bloss);
    state.counters["Linien"] = double(f.z.linien.size());
    state.counters["Boegen"] = double(f.z.boegen.size());
    state.counters["dxf_mb"] = double(std::filesystem::file_size(f.dxf)) / 1e6;
}

void polylinien(benchmark::State& state, Fall& f, bool check1, bool check2)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    fake.checks[1] = check1;
    fake.checks[2] = check2;
    maxradius = 9999;
    minradius = 0.02;
    minbogen = 0.02;
    Stapelergebnis erg;
    double zeit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        laden(f.z);
        undoverwerfen();
        fake.meldungen.clear();
        state.ResumeTiming();
        const auto anfang = std::chrono::steady_clock::now();
        erg = bogenstart(laufoptionen(0.2), analysepaesse(), {});
        const double z = sekunden(anfang);
        zeit = zeit > 0 ? std::min(zeit, z) : z;
    }
    if (f.bloss > 0)
        state.counters["zurparse"] = zeit / f.bloss;
    state.counters["fertig"] = erg.ende == Stapelende::fertig;
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
    state.counters["maxrss_mb"] = spitzemb();
    if (!fake.meldungen.empty())
        state.SetLabel(fake.meldungen.front().text);
}

void BM_TeileDxflib(benchmark::State& s) { parse(s, teile()); }
void BM_TeilePolylinien(benchmark::State& s)
{
    polylinien(s, teile(), s.range(0) != 0, s.range(1) != 0);
}
void BM_ZufallDxflib(benchmark::State& s) { parse(s, zufall()); }
void BM_ZufallPolylinien(benchmark::State& s) { polylinien(s, zufall(), true, true); }

// 5,000 lines (or arcs) through the origin, all at different angles.
void stern(bool boegen)
{
    anzlinien = anzboegen = 0;
    constexpr int n = 5000;
    for (int k = 0; k < n; ++k) {
        const double w = halbdrehung * k / n, l = 50 + k % 7;
        if (!boegen) {
            neuelinie(-l * std::cos(w), -l * std::sin(w), l * std::cos(w), l * std::sin(w), 0);
            continue;
        }
        // The circle with its centre at distance l in direction 2w passes
        // through the origin at the angle 2w + 180 degrees seen from the centre.
        const double g = 360.0 * k / n, mitte = g + 180 > 360 ? g - 180 : g + 180;
        const double a1 = mitte - 30 < 0 ? mitte + 330 : mitte - 30;
        const double a2 = mitte + 30 > 360 ? mitte - 330 : mitte + 30;
        neuerbogen(l * std::cos(g * gradinrad), l * std::sin(g * gradinrad), l, a1, a2, 0);
    }
}

void BM_Stern(benchmark::State& state)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    FalscheAnzeige fake;
    for (auto _ : state) {
        state.PauseTiming();
        stern(state.range(0) != 0);
        state.ResumeTiming();
        std::int16_t flag = 0;
        schnittanalyse(fensterlauf(bogenform), flag);
        kreuzanalyse(fensterlauf(bogenform));
    }
    state.counters["Linien"] = double(anzlinien);
    state.counters["Boegen"] = double(anzboegen);
    state.counters["maxrss_mb"] = spitzemb();
}

BENCHMARK(BM_TeileDxflib)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_TeilePolylinien)->Args({1, 1})->Args({0, 1})->Args({0, 0})
    ->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ZufallDxflib)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_ZufallPolylinien)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Stern)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
