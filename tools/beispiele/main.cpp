// Writes the example drawings into the folder given as the only argument.
#include "tools/beispiele/zeichnungen.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    // Exit code 2 marks a usage error and 1 a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: beispielzeichnungen <demo folder>\n");
        return 2;
    }
    // Each entry pairs an output file name with the function that builds that drawing.
    const struct {
        const char* name;
        Dxfzeichnung (*bauen)();
    } liste[] = {{"engraving1.dxf", engraving1}, {"engraving2.dxf", engraving2},
                 {"workpiece.dxf", workpiece},   {"text.dxf", text},
                 {"curves.dxf", curves},         {"intersection.dxf", intersection},
                 {"spiral.dxf", spiral},         {"rhino.dxf", rhino}};
    for (const auto& b : liste) {
        // The folder is joined with "/". fopen creates the file but not the folder, so the folder
        // must already exist.
        std::string pfad = std::string(argv[1]) + "/" + b.name;
        // Each drawing is built, written and discarded in turn. The first failure stops the loop,
        // and later files are not written.
        if (!b.bauen().schreiben(pfad)) {
            std::fprintf(stderr, "cannot write %s\n", pfad.c_str());
            return 1;
        }
    }
    return 0;
}
