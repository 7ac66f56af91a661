// A full repaint of Bild1 with 999,999 lines and 149,999 arcs (the most that
// loads), headless: the whole drawing in view, and zoomed in so that most
// elements are culled before mapping.
#include "zeichnung.h"

#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/form16.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

Form16* form = nullptr;

void vorbereiten()
{
    if (form)
        return;
    char vorlage[] = "/tmp/kvpaintXXXXXX";
    const std::string ordner = mkdtemp(vorlage);
    std::filesystem::create_directory(ordner + "/work");
    setzeprogrammordner(ordner);
    bindung::setzeordner(KV_PROGRAMMORDNER);
    static int argc = 1;
    static char name[] = "bench_paint";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    form = new Form16;
    form->show();
    QCoreApplication::processEvents();

    zufallszeichnung(true);
    ordnungneu();
}

void alles(benchmark::State& state)
{
    vorbereiten();
    form->pic9();
    for (auto _ : state)
        form->paint(0);
    state.SetItemsProcessed(state.iterations() * (anzlinien + anzboegen));
}
BENCHMARK(alles)->Unit(benchmark::kMillisecond);

void ausschnitt(benchmark::State& state)
{
    vorbereiten();
    form->pic9();
    for (int n = 0; n < 5; ++n)   // 1/32 of the width
        form->pic17();
    for (auto _ : state)
        form->paint(0);
    state.SetItemsProcessed(state.iterations() * (anzlinien + anzboegen));
}
BENCHMARK(ausschnitt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
