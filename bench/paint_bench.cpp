// A full repaint of Bild1, headless, on two drawings: the largest drawing of
// short lines and small arcs (999,999 lines, 149,999 arcs, the most that
// loads), and a drawing of realistic geometry (999,999 lines, 144,888 arcs:
// long lines, arcs of every size). Each is painted whole in view, and zoomed
// in so that most elements are culled before mapping.
#include "echtzeichnung.h"
#include "zeichnung.h"

#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/bild1.h"
#include "workbench/window/form16.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The main window with its drawing box reachable.
struct Malform : Form16 {
    using Form16::bild1;
};

Malform* form = nullptr;
int geladen = 0;   // which drawing the tables hold: 1 short elements, 2 realistic

void vorbereiten(int zeichnung)
{
    if (!form) {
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
        form = new Malform;
        form->show();
        QCoreApplication::processEvents();
    }
    if (geladen == zeichnung)
        return;
    anzlinien = anzboegen = 0;
    if (zeichnung == 1)
        zufallszeichnung(true);
    else
        echtzeichnung();
    ordnungneu();
    geladen = zeichnung;
}

void malen(benchmark::State& state, int zeichnung, int zooms)
{
    vorbereiten(zeichnung);
    // The box as the designed window shows it, or filling a large screen.
    const int breite = static_cast<int>(state.range(0));
    form->bild1->resize(breite, breite * 3 / 4);
    form->pic9();
    for (int n = 0; n < zooms; ++n)
        form->pic17();
    for (auto _ : state)
        form->paint(0);
    state.SetItemsProcessed(state.iterations() * (anzlinien + anzboegen));
    state.counters["pixel"] = form->bild1->width() * form->bild1->height();
}

void alles(benchmark::State& state) { malen(state, 1, 0); }
// 1/32 of the width: most elements lie outside.
void ausschnitt(benchmark::State& state) { malen(state, 1, 5); }
// Realistic geometry: whole, and zoomed twice and five times.
void echt_alles(benchmark::State& state) { malen(state, 2, 0); }
void echt_zoom2(benchmark::State& state) { malen(state, 2, 2); }
void echt_ausschnitt(benchmark::State& state) { malen(state, 2, 5); }

BENCHMARK(alles)->Arg(640)->Arg(1280)->Unit(benchmark::kMillisecond);
BENCHMARK(ausschnitt)->Arg(640)->Arg(1280)->Unit(benchmark::kMillisecond);
BENCHMARK(echt_alles)->Arg(640)->Arg(1280)->Unit(benchmark::kMillisecond);
BENCHMARK(echt_zoom2)->Arg(640)->Arg(1280)->Unit(benchmark::kMillisecond);
BENCHMARK(echt_ausschnitt)->Arg(640)->Arg(1280)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
