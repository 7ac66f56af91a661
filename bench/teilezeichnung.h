#pragma once
// A large drawing tiled from real part drawings, for the benchmarks of the
// Start operations with "Schnittpunkte sperren": the parts of the installed
// LibreCAD part library (about 1,270 drawings: fittings, symbols, furniture,
// machine parts), each scaled into a 100 x 100 cell at a size between 3 %
// and 95 % of the cell, cycled through until 990,000 lines are placed. A
// third of the parts get a long line across them (a centre or section
// line), which crosses much of the part. Arcs wider than 180 degrees and
// circles are stored as two halves, as the loader stores them. Coordinates
// are rounded to six decimals, as a DXF file holds them; the same drawing
// is written as a DXF file (LINE and ARC records) once into the temporary
// folder, for dxflib's bare parse, written the way CAD programs write R12
// entities (handles, CR LF, six decimals, z as 0.0).
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace teilezeichnung {

inline constexpr std::size_t ziellinien = 990'000;

struct Strecke {
    double x1, y1, x2, y2;
};
struct Kreisbogen {
    double cx, cy, r, a1, a2;  // degrees, counter-clockwise from a1 to a2
};
struct Zeichnung {
    std::vector<Strecke> linien;
    std::vector<Kreisbogen> boegen;
};

namespace innen {

constexpr double pi = 3.14159265358979323846;

inline double grad(double y, double x)
{
    double w = std::atan2(y, x) * 180 / pi;
    return w < 0 ? w + 360 : w;
}

// Sweeps over 180 degrees (and whole circles) as two halves.
inline void bogen(Zeichnung& z, double cx, double cy, double r, double a1, double a2)
{
    if (!(r > 0))
        return;
    double d = a2 - a1;
    while (d <= 0)
        d += 360;
    if (d <= 180) {
        z.boegen.push_back({cx, cy, r, a1, a2});
        return;
    }
    double m = a1 + d / 2;
    if (m > 360)
        m -= 360;
    z.boegen.push_back({cx, cy, r, a1, m});
    z.boegen.push_back({cx, cy, r, m, a2});
}

// The model-space lines, arcs, circles and polylines (bulges as arcs) of one
// DXF file; blocks and everything else are left out.
class Leser : public DL_CreationAdapter {
public:
    Zeichnung teil;

    void addBlock(const DL_BlockData&) override { imblock = true; }
    void endBlock() override { imblock = false; }
    void addLine(const DL_LineData& d) override
    {
        zug();
        if (!imblock)
            teil.linien.push_back({d.x1, d.y1, d.x2, d.y2});
    }
    void addArc(const DL_ArcData& d) override
    {
        zug();
        if (!imblock)
            bogen(teil, d.cx, d.cy, d.radius, d.angle1, d.angle2);
    }
    void addCircle(const DL_CircleData& d) override
    {
        zug();
        if (!imblock)
            bogen(teil, d.cx, d.cy, d.radius, 0, 360);
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        zug();
        geschlossen = (d.flags & 1) != 0;
        punkte.clear();
        offen = !imblock;
    }
    void addVertex(const DL_VertexData& d) override
    {
        if (offen)
            punkte.push_back(d);
    }
    void endSequence() override { zug(); }
    void ende() { zug(); }

private:
    // The polyline read so far, as lines and arcs.
    void zug()
    {
        if (!offen)
            return;
        offen = false;
        const std::size_t n = punkte.size();
        for (std::size_t k = 0; k + 1 < n + (geschlossen ? 1 : 0); ++k)
            glied(punkte[k], punkte[(k + 1) % n]);
        punkte.clear();
    }
    void glied(const DL_VertexData& p, const DL_VertexData& q)
    {
        const double b = p.bulge, dx = q.x - p.x, dy = q.y - p.y;
        const double c = std::hypot(dx, dy);
        if (b == 0 || c == 0) {
            teil.linien.push_back({p.x, p.y, q.x, q.y});
            return;
        }
        // The centre lies left of the chord for a counter-clockwise bulge.
        const double versatz = (1 - b * b) / (4 * b);
        const double cx = (p.x + q.x) / 2 - dy * versatz, cy = (p.y + q.y) / 2 + dx * versatz;
        const double r = std::hypot(p.x - cx, p.y - cy);
        const double wp = grad(p.y - cy, p.x - cx), wq = grad(q.y - cy, q.x - cx);
        if (b > 0)
            bogen(teil, cx, cy, r, wp, wq);
        else
            bogen(teil, cx, cy, r, wq, wp);
    }

    bool imblock = false, offen = false, geschlossen = false;
    std::vector<DL_VertexData> punkte;
};

struct Kasten {
    double xa = INFINITY, ya = INFINITY, xb = -INFINITY, yb = -INFINITY;
    void dazu(double x, double y)
    {
        xa = std::min(xa, x);
        ya = std::min(ya, y);
        xb = std::max(xb, x);
        yb = std::max(yb, y);
    }
};

inline Kasten kasten(const Zeichnung& t)
{
    Kasten k;
    for (const Strecke& l : t.linien) {
        k.dazu(l.x1, l.y1);
        k.dazu(l.x2, l.y2);
    }
    for (const Kreisbogen& b : t.boegen) {
        k.dazu(b.cx - b.r, b.cy - b.r);
        k.dazu(b.cx + b.r, b.cy + b.r);
    }
    return k;
}

// The parts of the library, in the order of their paths.
inline std::vector<Zeichnung> teile()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> pfade;
    const fs::path wurzel = "/usr/share/librecad/library";
    std::error_code fehler;
    for (fs::recursive_directory_iterator it(wurzel, fehler), ende; !fehler && it != ende;
         it.increment(fehler))
        if (it->is_regular_file() && it->path().extension() == ".dxf")
            pfade.push_back(it->path());
    std::sort(pfade.begin(), pfade.end());
    std::vector<Zeichnung> alle;
    for (const fs::path& p : pfade) {
        Leser l;
        DL_Dxf dxf;
        if (!dxf.in(p.string(), &l))
            continue;
        l.ende();
        const Kasten k = kasten(l.teil);
        const bool endlich = std::isfinite(k.xa) && std::isfinite(k.xb) &&
                             std::isfinite(k.ya) && std::isfinite(k.yb);
        if (!l.teil.linien.empty() && endlich && std::max(k.xb - k.xa, k.yb - k.ya) > 0)
            alle.push_back(std::move(l.teil));
    }
    return alle;
}

inline double sechs(double v) { return std::nearbyint(v * 1e6) / 1e6; }

}  // namespace innen

// The tiled drawing; empty when the library is not installed.
inline Zeichnung zeichnung()
{
    using namespace innen;
    const std::vector<Zeichnung> alle = teile();
    Zeichnung z;
    if (alle.empty())
        return z;
    std::size_t linien = 0;
    for (const Zeichnung& t : alle)
        linien += t.linien.size() + 1;
    // Square grid of 100 x 100 cells, wide enough for the parts needed.
    const std::size_t stueck = ziellinien / std::max<std::size_t>(1, linien / alle.size()) + 1;
    const auto seite = static_cast<std::size_t>(std::ceil(std::sqrt(double(stueck) * 1.2)));
    std::mt19937_64 zufall(23);
    std::uniform_real_distribution<double> eins(0, 1);
    for (std::size_t n = 0; z.linien.size() < ziellinien; ++n) {
        const Zeichnung& t = alle[n % alle.size()];
        const Kasten k = kasten(t);
        const double groesse = 100 * 0.03 * std::pow(0.95 / 0.03, eins(zufall));
        const double s = groesse / std::max(k.xb - k.xa, k.yb - k.ya);
        const double zx = 100.0 * double(n % seite), zy = 100.0 * double(n / seite);
        const double ox = zx + (100 - (k.xb - k.xa) * s) * eins(zufall);
        const double oy = zy + (100 - (k.yb - k.ya) * s) * eins(zufall);
        auto x = [&](double v) { return sechs(ox + (v - k.xa) * s); };
        auto y = [&](double v) { return sechs(oy + (v - k.ya) * s); };
        for (const Strecke& l : t.linien) {
            if (z.linien.size() == ziellinien)
                break;
            z.linien.push_back({x(l.x1), y(l.y1), x(l.x2), y(l.y2)});
        }
        for (const Kreisbogen& b : t.boegen)
            z.boegen.push_back({x(b.cx), y(b.cy), sechs(b.r * s), sechs(b.a1), sechs(b.a2)});
        if (eins(zufall) < 1.0 / 3 && z.linien.size() < ziellinien) {
            const double h = k.ya + (k.yb - k.ya) * eins(zufall);
            const double rand = 0.1 * (k.xb - k.xa);
            z.linien.push_back({x(k.xa - rand), y(h), x(k.xb + rand), y(h)});
        }
    }
    return z;
}

namespace innen {

inline bool schreiben(std::FILE* datei, const Zeichnung& z)
{
    std::string t;
    bool gut = true;
    auto leeren = [&] {
        gut = gut && std::fwrite(t.data(), 1, t.size(), datei) == t.size();
        t.clear();
    };
    auto gruppe = [&](int code, std::string_view wert) {
        char c[16];
        const int n = std::snprintf(c, sizeof c, "%3d\r\n", code);
        t.append(c, std::size_t(n));
        t.append(wert);
        t.append("\r\n");
        if (t.size() > (1 << 20))
            leeren();
    };
    auto zahl = [&](int code, double w) {
        char s[40];
        const auto r = std::to_chars(s, s + sizeof s, w, std::chars_format::fixed, 6);
        gruppe(code, std::string_view(s, std::size_t(r.ptr - s)));
    };
    for (const char* g : {"SECTION", "ENTITIES"})
        gruppe(g[0] == 'S' ? 0 : 2, g);
    int griff = 0x100;
    auto kopf = [&](const char* art) {
        char h[16];
        const int n = std::snprintf(h, sizeof h, "%X", ++griff);
        gruppe(0, art);
        gruppe(5, std::string_view(h, std::size_t(n)));
        gruppe(8, "0");
    };
    for (const Strecke& l : z.linien) {
        kopf("LINE");
        zahl(10, l.x1);
        zahl(20, l.y1);
        gruppe(30, "0.0");
        zahl(11, l.x2);
        zahl(21, l.y2);
        gruppe(31, "0.0");
    }
    for (const Kreisbogen& b : z.boegen) {
        kopf("ARC");
        zahl(10, b.cx);
        zahl(20, b.cy);
        gruppe(30, "0.0");
        zahl(40, b.r);
        zahl(50, b.a1);
        zahl(51, b.a2);
    }
    gruppe(0, "ENDSEC");
    gruppe(0, "EOF");
    leeren();
    return gut;
}

}  // namespace innen

// The drawing's DXF file, written on the first call of the machine.
inline std::filesystem::path datei(const Zeichnung& z, const char* name)
{
    namespace fs = std::filesystem;
    const fs::path ordner = fs::temp_directory_path() / "kv_teilezeichnung";
    const fs::path pfad = ordner / name;
    if (fs::exists(pfad))
        return pfad;
    fs::create_directories(ordner);
    const fs::path neu = ordner / (std::string(name) + "." + std::to_string(::getpid()));
    std::FILE* f = std::fopen(neu.c_str(), "wb");
    const bool gut = f && innen::schreiben(f, z);
    if (f && std::fclose(f) == 0 && gut)
        fs::rename(neu, pfad);
    else
        fs::remove(neu);
    return pfad;
}

}  // namespace teilezeichnung
