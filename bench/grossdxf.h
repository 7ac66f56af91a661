#pragma once
// The large drawing as a DXF file, for the benchmarks of the loader and of
// the whole road from "DXF öffnen" to the picture: 999,999 LINEs and 142,000
// ARCs (2,888 of them wider than 180 degrees, which the loader splits, so
// work/tempd.dat holds 999,999 lines and 144,888 arcs, as many as the main
// program takes) on two layers over a 10000 x 7500 drawing, about 152 MB,
// written the way CAD programs write R12 files (handles, CR LF, numbers with
// six decimals, z written as 0.0). Lines come as contours of short
// segments and as straight edges of every length; arcs have radii from a
// hair to half the drawing. The same file every run; written once into the
// temporary folder and found there by later runs.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>

namespace grossdxf {

inline constexpr int linien = 999'999;
inline constexpr int boegen = 142'000;
inline constexpr int breiteboegen = 2'888;  // sweep over 180 degrees: two records each

namespace innen {

class Text {
public:
    explicit Text(std::FILE* f) : datei(f) {}
    ~Text() { leeren(); }
    void leeren()
    {
        if (!puffer.empty() && std::fwrite(puffer.data(), 1, puffer.size(), datei) != puffer.size())
            gut = false;
        puffer.clear();
    }
    void gruppe(int code, std::string_view wert)
    {
        char c[16];
        const int n = std::snprintf(c, sizeof c, "%3d\r\n", code);
        puffer.append(c, static_cast<std::size_t>(n));
        puffer.append(wert);
        puffer.append("\r\n");
        if (puffer.size() > (1 << 20))
            leeren();
    }
    void zahl(int code, double w)
    {
        char z[40];
        const auto r = std::to_chars(z, z + sizeof z, w, std::chars_format::fixed, 6);
        gruppe(code, std::string_view(z, static_cast<std::size_t>(r.ptr - z)));
    }
    void kopf(const char* art, const char* ebene)
    {
        char h[16];
        const int n = std::snprintf(h, sizeof h, "%X", ++griff);
        gruppe(0, art);
        gruppe(5, std::string_view(h, static_cast<std::size_t>(n)));
        gruppe(8, ebene);
    }
    bool gut = true;

private:
    std::FILE* datei;
    std::string puffer;
    int griff = 0x100;
};

// Log-uniform in [a, b].
inline double dekaden(std::mt19937_64& z, double a, double b)
{
    return a * std::pow(b / a, std::uniform_real_distribution<double>(0, 1)(z));
}

inline bool schreiben(std::FILE* datei)
{
    Text t(datei);
    std::mt19937_64 zufall(11);
    std::uniform_real_distribution<double> x(0, 10000), y(0, 7500), eins(0, 1), w(0, 360);
    const double pi = 3.14159265358979;
    t.gruppe(0, "SECTION");
    t.gruppe(2, "HEADER");
    t.gruppe(9, "$ACADVER");
    t.gruppe(1, "AC1009");
    t.gruppe(0, "ENDSEC");
    t.gruppe(0, "SECTION");
    t.gruppe(2, "TABLES");
    t.gruppe(0, "TABLE");
    t.gruppe(2, "LAYER");
    for (const char* name : {"0", "Aussenkontur"}) {
        t.gruppe(0, "LAYER");
        t.gruppe(2, name);
        t.gruppe(70, "0");
        t.gruppe(62, "7");
    }
    t.gruppe(0, "ENDTAB");
    t.gruppe(0, "ENDSEC");
    t.gruppe(0, "SECTION");
    t.gruppe(2, "ENTITIES");
    const auto linie = [&](double x1, double y1, double x2, double y2, const char* ebene) {
        t.kopf("LINE", ebene);
        t.zahl(10, x1);
        t.zahl(20, y1);
        t.gruppe(30, "0.0");
        t.zahl(11, x2);
        t.zahl(21, y2);
        t.gruppe(31, "0.0");
    };
    int n = 0;
    while (n < linien) {
        if (eins(zufall) < 0.5) {
            // A contour: a run of short segments turning a little at each vertex.
            double px = x(zufall), py = y(zufall), richtung = w(zufall) * pi / 180;
            const double schritt = dekaden(zufall, 0.2, 20);
            const int glieder = std::min(linien - n, 5 + static_cast<int>(eins(zufall) * 200));
            for (int k = 0; k < glieder; ++k, ++n) {
                richtung += (eins(zufall) - 0.5) * 0.3;
                const double qx = px + schritt * std::cos(richtung);
                const double qy = py + schritt * std::sin(richtung);
                linie(px, py, qx, qy, "Aussenkontur");
                px = qx;
                py = qy;
            }
        } else {
            const double laenge = dekaden(zufall, 0.05, 10000), r = w(zufall) * pi / 180;
            const double px = x(zufall), py = y(zufall);
            linie(px, py, px + laenge * std::cos(r), py + laenge * std::sin(r), "0");
            ++n;
        }
    }
    for (int i = 0; i < boegen; ++i) {
        const double start = w(zufall);
        const double sweep = i < breiteboegen ? 181 + eins(zufall) * 178 : 1 + eins(zufall) * 179;
        t.kopf("ARC", i % 3 == 0 ? "0" : "Aussenkontur");
        t.zahl(10, x(zufall));
        t.zahl(20, y(zufall));
        t.gruppe(30, "0.0");
        t.zahl(40, dekaden(zufall, 0.01, 3750));
        t.zahl(50, start);
        t.zahl(51, std::fmod(start + sweep, 360.0));
    }
    t.gruppe(0, "ENDSEC");
    t.gruppe(0, "EOF");
    t.leeren();
    return t.gut;
}

}  // namespace innen

// The file's path; written on the first call of the machine (under another
// name, then renamed, so that a file found there is complete).
inline std::filesystem::path datei()
{
    namespace fs = std::filesystem;
    const fs::path ordner = fs::temp_directory_path() / "kv_grossdxf";
    const fs::path pfad = ordner / "gross.dxf";
    if (fs::exists(pfad))
        return pfad;
    fs::create_directories(ordner);
    const fs::path neu = ordner / ("gross.dxf." + std::to_string(::getpid()));
    std::FILE* f = std::fopen(neu.c_str(), "wb");
    const bool gut = f && innen::schreiben(f);
    if (f && std::fclose(f) == 0 && gut)
        fs::rename(neu, pfad);
    else
        fs::remove(neu);
    return pfad;
}

}  // namespace grossdxf
