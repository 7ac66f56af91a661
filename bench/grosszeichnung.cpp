#include "bench/grosszeichnung.h"

#include "tools/beispiele/zeichnungen.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double kachel = 200;  // pitch of the copies
constexpr double mitte = 100;   // centre of the example in its copy

struct Strecke {
    double x1, y1, x2, y2;
};

// The example's lines, read back from its DXF groups once.
const std::vector<Strecke>& beispiellinien()
{
    static const std::vector<Strecke> linien = [] {
        std::vector<Strecke> v;
        const Dxfzeichnung z = engraving1();
        std::string_view t = z.entitaeten();
        auto zeile = [&]() {
            const std::size_t e = t.find("\r\n");
            std::string_view z1 = t.substr(0, e);
            t.remove_prefix(e == std::string_view::npos ? t.size() : e + 2);
            while (!z1.empty() && z1.front() == ' ')
                z1.remove_prefix(1);
            return z1;
        };
        Strecke s{};
        while (!t.empty()) {
            const std::string_view code = zeile(), wert = zeile();
            double w = 0;
            std::from_chars(wert.data(), wert.data() + wert.size(), w);
            if (code == "0" && wert == "LINE")
                s = {};
            else if (code == "10")
                s.x1 = w;
            else if (code == "20")
                s.y1 = w;
            else if (code == "11")
                s.x2 = w;
            else if (code == "21") {
                s.y2 = w;
                v.push_back(s);
            }
        }
        return v;
    }();
    return linien;
}

class Fueller {
public:
    Fueller(Grossumfang u) : u_(u) {}

    bool linienvoll() const { return anzlinien >= u_.linien; }
    bool boegenvoll() const { return anzboegen >= u_.boegen; }
    bool voll() const { return linienvoll() && boegenvoll(); }

    void linie(double x1, double y1, double x2, double y2)
    {
        if (!linienvoll())
            neuelinie(x1, y1, x2, y2, 0);
    }
    void bogen(double cx, double cy, double r, double a1, double a2)
    {
        if (anzboegen < bogenquote_)
            neuerbogen(cx, cy, r, a1, a2, 0);
    }

    // One copy with its lower left corner at (ox, oy); arcs up to `quote`.
    void kopie(double ox, double oy, std::int32_t quote, std::uint64_t saat)
    {
        bogenquote_ = std::min(quote, u_.boegen);
        std::mt19937_64 z(saat);
        auto zahl = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(z); };
        const auto& ringe = beispiellinien();
        const double spalte[] = {0.00005, 0.0001, 0.001};

        // The rings, with near-missing ends, duplicates and lines that end
        // on a vertex or in the middle of a ring line.
        for (std::size_t k = 0; k < ringe.size() && !linienvoll(); ++k) {
            Strecke s = ringe[k];
            s.x1 += ox, s.x2 += ox, s.y1 += oy, s.y2 += oy;
            const int wurf = zahl(0, 999);
            if (wurf < 2)
                s.x1 += spalte[zahl(0, 2)];
            linie(s.x1, s.y1, s.x2, s.y2);
            if (wurf >= 2 && wurf < 6)
                linie(s.x1, s.y1, s.x2, s.y2);
            else if (wurf >= 6 && wurf < 9)
                linie(s.x2, s.y2, s.x1, s.y1);
            else if (wurf >= 9 && wurf < 11)
                linie(s.x2, s.y2, s.x2 + 0.3, s.y2 + 0.4);  // a third end at the vertex
            else if (wurf == 11)
                linie(0.5 * (s.x1 + s.x2), 0.5 * (s.y1 + s.y2), s.x1 - 0.2, s.y1 + 0.5);
        }
        // Spokes across all rings.
        for (int k = 0; k < 8; ++k) {
            const double w = 2 * pi * (k + 0.5 * zahl(0, 1)) / 8;
            linie(ox + mitte + 20 * std::cos(w), oy + mitte + 20 * std::sin(w),
                  ox + mitte + 90 * std::cos(w), oy + mitte + 90 * std::sin(w));
        }
        // Motifs on a 3 mm grid wherever they stay clear of the rings and
        // borders (radius 28, 41 ... 69, 85).
        for (double y = 2; y + 3 < kachel; y += 3)
            for (double x = 2; x + 3 < kachel; x += 3) {
                if (boegenvoll() || anzboegen >= bogenquote_)
                    return;
                const double r = std::hypot(x + 1.5 - mitte, y + 1.5 - mitte);
                if (!(r < 25 || (r > 31 && r < 38) || (r > 72 && r < 82) || r > 88))
                    continue;
                motiv(ox + x, oy + y, zahl(0, 9));
            }
    }

private:
    // A motif in the 3 x 3 cell at (x, y).
    void motiv(double x, double y, int art)
    {
        switch (art) {
        case 0:
        case 1:
        case 2: {  // a wave of half circles, radius 0.25
            for (int k = 0; k < 6; ++k) {
                const double cx = x + 0.25 + 0.5 * k, cy = y + 1.5;
                k % 2 ? bogen(cx, cy, 0.25, 180, 360) : bogen(cx, cy, 0.25, 0, 180);
            }
            break;
        }
        case 3:  // a circle as two half arcs
            bogen(x + 1.5, y + 1.5, 1.2, 0, 180);
            bogen(x + 1.5, y + 1.5, 1.2, 180, 360);
            break;
        case 4:  // a circle of one arc, and a copy of it
            bogen(x + 1.5, y + 1.5, 1, 0, 360);
            bogen(x + 1.5, y + 1.5, 1, 0, 360);
            break;
        case 5:  // a slot; its right arc passes 0 degrees
            linie(x + 0.8, y + 1, x + 2.2, y + 1);
            bogen(x + 2.2, y + 1.5, 0.5, 270, 90);
            linie(x + 2.2, y + 2, x + 0.8, y + 2);
            bogen(x + 0.8, y + 1.5, 0.5, 90, 270);
            break;
        case 6:  // a rounded corner: line, quarter arc, line, and a closing diagonal
            linie(x, y, x + 2, y);
            bogen(x + 2, y + 0.5, 0.5, 270, 360);
            linie(x + 2.5, y + 0.5, x + 2.5, y + 2.5);
            linie(x + 2.5, y + 2.5, x, y);
            break;
        case 7:  // an open arc through 0 degrees, touched by a line at its middle
            bogen(x + 1.5, y + 1.5, 1.2, 300, 60);
            linie(x + 2.7, y + 1.5, x + 2.95, y + 1.5);
            break;
        case 8:  // three arcs meeting at one point
            bogen(x + 1, y + 1.5, 0.5, 0, 90);
            bogen(x + 2, y + 1.5, 0.5, 90, 180);
            bogen(x + 1.5, y + 1, 0.5, 90, 120);
            break;
        default:  // a wave crossing a line
            linie(x, y + 1.5, x + 3, y + 1.5);
            for (int k = 0; k < 3; ++k)
                bogen(x + 0.5 + k, y + 1.5, 0.5, k % 2 ? 180 : 0, k % 2 ? 360 : 180);
            break;
        }
    }

    Grossumfang u_;
    std::int32_t bogenquote_ = 0;
};

}  // namespace

void grosszeichnung(Grossumfang umfang)
{
    umfang.linien = std::clamp(umfang.linien, 0, maxlinien);
    umfang.boegen = std::clamp(umfang.boegen, 0, maxboegen);
    anzlinien = anzboegen = 0;
    const std::int32_t jekopie = std::int32_t(beispiellinien().size()) + 1200;
    const std::int32_t kopien = std::max(1, (umfang.linien + jekopie - 1) / jekopie);
    const int spalten = int(std::ceil(std::sqrt(double(kopien))));
    Fueller f(umfang);
    for (int k = 0; !f.voll(); ++k) {
        // Arcs spread evenly over the copies; any left over go into later ones.
        const std::int32_t quote =
            std::int32_t(std::int64_t(umfang.boegen) * std::min(k + 1, kopien) / kopien);
        f.kopie(kachel * (k % spalten), kachel * (k / spalten), k + 1 >= kopien ? umfang.boegen : quote,
                std::uint64_t(k) + 1);
    }
}

void grosszeichnung(std::int32_t elemente)
{
    const std::int32_t boegen = elemente / 11;
    grosszeichnung(Grossumfang{elemente - boegen, boegen});
}

void beispielzeichnung()
{
    anzlinien = anzboegen = 0;
    for (const Strecke& s : beispiellinien())
        neuelinie(s.x1, s.y1, s.x2, s.y2, 0);
}
