// libFuzzer entry: the loader's job on arbitrary bytes as the DXF file. Every
// input must end in a written exchange file or a reported failure, without
// crash, hang, huge allocation or undefined behaviour.
//
// Inputs starting with '#' are not taken as they are: their bytes choose
// records, group codes and values of a well-formed DXF file, so that the
// fuzzer reaches the geometry (blocks, arrays, bulges, curves, extrusion)
// instead of the syntax check.
#include "common/programmordner.h"
#include "loader/ladejob.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class StilleAnzeige : public Ladeanzeige {
public:
    void status(const std::string&) override {}
    void ereignisse() override {}
    void meldung(const std::string&, const std::string&) override {}
};

// The program folder of this process, removed when it ends normally.
struct Ordner {
    Ordner()
        : pfad(std::filesystem::temp_directory_path() /
               ("kv_ladefuzz_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(pfad / "work");
        setzeprogrammordner(pfad.string());
    }
    ~Ordner()
    {
        std::error_code f;
        std::filesystem::remove_all(pfad, f);
    }
    std::filesystem::path pfad;
};

std::string ordner()
{
    static const Ordner o;
    return o.pfad.string();
}

class Bytes {
public:
    Bytes(const std::uint8_t* d, std::size_t n) : daten(d), rest(n) {}
    bool leer() const { return rest == 0; }
    std::uint8_t eins()
    {
        if (rest == 0)
            return 0;
        --rest;
        return *daten++;
    }

private:
    const std::uint8_t* daten;
    std::size_t rest;
};

const char* const saetze[] = {
    "SECTION\n2\nBLOCKS", "SECTION\n2\nENTITIES", "SECTION\n2\nTABLES", "ENDSEC",
    "BLOCK", "ENDBLK", "TABLE\n2\nLAYER", "LAYER", "ENDTAB", "LINE", "ARC", "CIRCLE",
    "ELLIPSE", "LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND", "INSERT", "SPLINE", "STYLE",
};
const int codes[] = {2, 8, 10, 20, 11, 21, 12, 22, 13, 23, 40, 41, 42, 43, 44, 45, 50, 51,
                     60, 62, 67, 70, 71, 72, 73, 74, 90, 210, 220, 230};
const char* const namen[] = {"A", "B", "C", "0", "L", "a"};
const char* const zahlen[] = {"0", "1", "-1", "2", "3", "0.5", "-0.5", "90", "180", "360",
                              "720", "-360", "1e-300", "1e300", "-1e300", "1e15", "2147483647",
                              "-2147483648", "100000", "1e-9", "0.999999999999", "7"};

std::string gebaut(Bytes b)
{
    std::string t;
    while (!b.leer()) {
        const std::uint8_t wahl = b.eins();
        if (wahl < 64) {
            t += "0\n";
            t += saetze[wahl % (sizeof saetze / sizeof *saetze)];
            t += "\n";
            continue;
        }
        const int code = codes[b.eins() % (sizeof codes / sizeof *codes)];
        t += std::to_string(code) + "\n";
        if (code == 2 || code == 8) {
            t += namen[b.eins() % (sizeof namen / sizeof *namen)];
        } else if (wahl < 160) {
            t += zahlen[b.eins() % (sizeof zahlen / sizeof *zahlen)];
        } else {
            // A number from four bytes: mantissa and a small exponent.
            const int m = (b.eins() << 8 | b.eins()) - 32768;
            const int e = static_cast<int>(b.eins() % 16) - 8;
            t += std::to_string(m) + "e" + std::to_string(e);
        }
        t += "\n";
    }
    t += "0\nEOF\n";
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string dxf = ordner() + "/eingabe.dxf";
    if (std::FILE* f = std::fopen(dxf.c_str(), "wb")) {
        if (groesse > 0 && daten[0] == '#') {
            const std::string text = gebaut(Bytes(daten + 1, groesse - 1));
            std::fwrite(text.data(), 1, text.size(), f);
        } else {
            std::fwrite(daten, 1, groesse, f);
        }
        std::fclose(f);
    }
    // To look at a finding: KV_LADEFUZZ_KOPIE names where the file goes.
    if (const char* kopie = std::getenv("KV_LADEFUZZ_KOPIE"))
        std::filesystem::copy_file(dxf, kopie, std::filesystem::copy_options::overwrite_existing);
    StilleAnzeige anzeige;
    Lader l(anzeige);
    l.dxfpfad = dxf;
    l.kurvenqualitaet = 50;
    zeichnunganlegen(l);
    works(l);
    return 0;
}
