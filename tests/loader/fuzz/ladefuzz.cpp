// libFuzzer entry: the loader's job on arbitrary bytes as the DXF file. Every
// input must end in a written exchange file or a reported failure, without
// crash, hang, huge allocation or undefined behaviour.
#include "common/programmordner.h"
#include "loader/ladejob.h"

#include <cstdint>
#include <cstdio>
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

std::string ordner()
{
    static const std::string o = [] {
        const auto p = std::filesystem::temp_directory_path() /
                       ("kv_ladefuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "work");
        setzeprogrammordner(p.string());
        return p.string();
    }();
    return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string dxf = ordner() + "/eingabe.dxf";
    if (std::FILE* f = std::fopen(dxf.c_str(), "wb")) {
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
    StilleAnzeige anzeige;
    Lader l(anzeige);
    l.dxfpfad = dxf;
    l.kurvenqualitaet = 50;
    zeichnunganlegen(l);
    works(l);
    return 0;
}
