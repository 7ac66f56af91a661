// The whole road from "DXF öffnen" to the full picture on the large drawing
// of grossdxf.h (999,999 lines and 144,888 arcs after the loader): the
// loader program `load` run on the DXF file, the exchange-file reader, the
// read-out and the fitted first repaint, as one click of the menu item with
// the open dialog answered by the benchmark. Beside it the first repaint
// alone. The DXF file (about 152 MB) is written into the temporary folder on
// the first run.
#include "grossdxf.h"

#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/dxfladen.h"
#include "workbench/window/form16.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The main window with the open dialog answered by the path of the drawing.
class Strassenform : public Form16 {
public:
    std::string oeffnen(const std::string&, const std::string&, const std::string&,
                        const std::string&) override
    {
        return grossdxf::datei().string();
    }
    void meldung(const std::string& text, const std::string& titel, Symbol) override
    {
        fehler = titel + ": " + text;
    }
    void janeinbox() override { jnantwort = "J"; }
    std::string fehler;
};

Strassenform* form = nullptr;

// A temporary program folder with the loader beside par.dat and work/.
bool vorbereiten()
{
    if (form)
        return true;
    grossdxf::datei();
    char vorlage[] = "/tmp/kvstrasseXXXXXX";
    const std::string ordner = std::string(mkdtemp(vorlage)) + "/";
    fs::create_directory(ordner + "work");
    std::error_code f;
    fs::copy_file(KV_PROGRAMMORDNER "/load", ordner + "load", f);
    if (f)
        return false;
    setzeprogrammordner(ordner);
    bindung::setzeordner(KV_PROGRAMMORDNER);
    static int argc = 1;
    static char name[] = "bench_strasse";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    form = new Strassenform;
    form->show();
    QCoreApplication::processEvents();
    return true;
}

void dxfoeffnen(benchmark::State& state)
{
    if (!vorbereiten()) {
        state.SkipWithError("load not built");
        return;
    }
    for (auto _ : state)
        oefnen2_Click();
    if (!form->fehler.empty() || anzlinien != grossdxf::linien)
        state.SkipWithError(("not loaded: " + form->fehler).c_str());
    state.counters["linien"] = anzlinien;
    state.counters["boegen"] = anzboegen;
}
BENCHMARK(dxfoeffnen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first repaint of the loaded drawing in its fitted view.
void erstespaint(benchmark::State& state)
{
    if (!vorbereiten() || anzlinien == 0) {
        state.SkipWithError("no drawing");
        return;
    }
    form->pic9();
    for (auto _ : state)
        form->paint(0);
}
BENCHMARK(erstespaint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
