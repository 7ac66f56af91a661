// konvertieren OPERATION T [--check1] [--check2] [--check3] [--linien] [--dxfver FILE] INPUT OUTPUT
// Runs "Polylinien zu Bögen" (bogen), "Linien reduzieren" (reduzieren) or
// "Elemente glätten" (glaetten) on a drawing exactly as the dialog's Start
// would, without a window.
// konvertieren ecken|offen INPUT lists the markers of the corner check or of
// the open-end scan.
#include "common/programmordner.h"
#include "tools/konvertieren/marken.h"
#include "tools/konvertieren/werkzeug.h"
#include "workbench/model/bindung.h"
#include "workbench/model/vorgaben.h"
#include "workbench/model/tabellen.h"
#include "workbench/operationen/paesse.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv)
{
    Auftrag a;
    std::string fehler;
    // Bad arguments print the reason and the usage text and exit with 2. Every later failure exits
    // with 1.
    if (!auftraglesen(argc, argv, a, fehler)) {
        std::fprintf(stderr, "konvertieren: %s\n%s", fehler.c_str(), gebrauch);
        return 2;
    }
    try {
        // Program folder paths are set to o's folder, and bindung is pointed at KV_PROGRAMMORDNER,
        // before any options or drawing are read.
        Ordner o;
        setzeprogrammordner(o.pfad().string());
        bindung::setzeordner(KV_PROGRAMMORDNER);
        Werkzeuganzeige anzeige(a);

        // The given file is copied into o's work folder as dxfver.dat before leseoptionen runs.
        // copy_file throws if the target exists, and the outer catch turns that into exit code 1.
        if (!a.dxfver.empty())
            std::filesystem::copy_file(a.dxfver, o.pfad() / "work" / "dxfver.dat");
        leseoptionen();
        if (!einlesen(a, o, fehler)) {
            std::fprintf(stderr, "konvertieren: %s\n", fehler.c_str());
            return 1;
        }
        // The report operations write to stdout and return here without converting or writing an
        // output drawing.
        if (a.operation == "ecken" || a.operation == "offen") {
            const bool ecken = a.operation == "ecken";
            bool geschrieben = false;
            try {
                // An exception from the check gets its own message naming which scan failed,
                // instead of the generic one below.
                geschrieben = markerbericht(ecken, stdout);
            } catch (const std::exception&) {
                std::fprintf(stderr, "konvertieren: the %s could not be completed on this drawing\n",
                             ecken ? "corner check" : "open-end scan");
                return 1;
            }
            if (!geschrieben) {
                std::fprintf(stderr, "konvertieren: cannot write the report\n");
                return 1;
            }
            return 0;
        }
        bool fertig;
        if (a.operation == "glaetten") {
            allekonturen = 1;  // "Alles glätten"
            fertig = glaettstart(laufoptionen(a.t, a.linien), glaettpaesse(), {}) == Glaettende::fertig;
        } else {
            // Any operation other than glaetten or bogen that reaches this point runs
            // reduzierstart.
            const Stapelergebnis erg = a.operation == "bogen"
                                           ? bogenstart(laufoptionen(a.t), analysepaesse(), {})
                                           : reduzierstart(laufoptionen(a.t), analysepaesse(), {});
            fertig = erg.ende == Stapelende::fertig;
        }
        // An operation that stops early writes no output file.
        if (!fertig) {
            std::fprintf(stderr, "konvertieren: the operation did not finish\n");
            return 1;
        }
        if (!ausgeben(a.ausgabe, fehler)) {
            std::fprintf(stderr, "konvertieren: %s\n", fehler.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "konvertieren: %s\n", e.what());
        return 1;
    }
    return 0;
}
