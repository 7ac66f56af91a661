// The smoothing libraries over seeded junctions: kinks 0.001 … 0.4, lengths
// 0.5 … 50, radii 1 … 500, every end pairing of a line and an arc and every
// junction code of two arcs. Each benchmark times the routines alone and
// reports, as counters, how many junctions the callers accept: over the whole
// range (accepted), where a rework inside the band plainly exists (kink × the
// longer length at most 0.08: accepted_fit), and by the second try (try2).
#include "pruefstand.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace pruefstand;

constexpr int faelle = 20000;

struct Zaehler {
    int alle = 0, angenommen = 0, machbar = 0, machbarangenommen = 0, zweiter = 0;

    void buche(const Ausgang& aus, double kink, double laengste)
    {
        ++alle;
        angenommen += aus.angenommen;
        zweiter += aus.versuch == 2;
        if (kink * laengste <= 0.08) {
            ++machbar;
            machbarangenommen += aus.angenommen;
        }
    }
    void melde(benchmark::State& state) const
    {
        state.counters["accepted"] = double(angenommen) / alle;
        state.counters["accepted_fit"] = double(machbarangenommen) / machbar;
        state.counters["fit_share"] = double(machbar) / alle;
        state.counters["try2"] = double(zweiter) / alle;
    }
};

void BM_kliner(benchmark::State& state)
{
    Zufall z(7);
    std::vector<LinienBogenFall> v;
    Zaehler zaehler;
    for (int i = 0; i < faelle; ++i) {
        v.push_back(linienbogenfall(z, 1 + i % 4));
        zaehler.buche(linienbogen(v.back()), v.back().kink, v.back().laengste);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        auto f = v[i++ % v.size()];
        std::int16_t bad = 0;
        kliner(&f.b.cx, &f.b.cy, &f.b.r, &f.b.a1, &f.b.a2, &f.l.x1, &f.l.y1, &f.l.x2, &f.l.y2,
               &bad);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(bad);
    }
    zaehler.melde(state);
}
BENCHMARK(BM_kliner);

// Times the first try (argument 1: the search for the least straying joint)
// or the second (argument 2: the joint nearest the old junction); the
// counters follow both tries, the second where the first failed the
// callers' checks.
void BM_runde(benchmark::State& state)
{
    const bool zweiter = state.range(0) == 2;
    Zufall z(8);
    std::vector<BogenBogenFall> v;
    Zaehler zaehler;
    for (int i = 0; i < faelle; ++i) {
        v.push_back(bogenbogenfall(z, 1 + i % 4));
        zaehler.buche(bogenbogen(v.back()), v.back().kink, v.back().laengste);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        auto f = v[i++ % v.size()];
        std::int16_t err = 0, typ = static_cast<std::int16_t>(f.betrag);
        Runde* routine = zweiter ? (f.betrag <= 2 ? runde1b : f.betrag == 3 ? runde3b : runde4b)
                                 : (f.betrag <= 2 ? runde2b : f.betrag == 3 ? runde3bc : runde4bc);
        routine(&f.a.cx, &f.a.cy, &f.a.r, &f.a.a1, &f.a.a2, &f.b.cx, &f.b.cy, &f.b.r, &f.b.a1,
                &f.b.a2, &err, &typ);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(err);
    }
    zaehler.melde(state);
}
BENCHMARK(BM_runde)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
