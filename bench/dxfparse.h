#pragma once
// dxflib's bare parse of a DXF file, nothing kept: the yardstick the
// benchmarks give their times against ("zurparse").
#include "bench/speicher.h"

#include <benchmark/benchmark.h>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

// Parses `dxf` once per iteration of `state`; `bloss` keeps the fastest in
// seconds.
inline void dxfparse(benchmark::State& state, const std::filesystem::path& dxf, double& bloss)
{
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        DL_CreationAdapter nichts;
        DL_Dxf leser;
        benchmark::DoNotOptimize(leser.in(dxf.string(), &nichts));
        const double zeit = sekunden(anfang);
        bloss = bloss > 0 ? std::min(bloss, zeit) : zeit;
    }
}
