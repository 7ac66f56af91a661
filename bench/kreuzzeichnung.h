#pragma once
// A drawing full of hatch and construction lines: `linien` lines with both
// ends anywhere on a 1000 x 1000 sheet (so each crosses a good part of all
// others), a tenth as many arcs of every radius and a hundredth as many
// polylines of eight vertices with bulges (contours of short lines and arcs
// that meet: the corners the smoothing works on), exploded as a loader
// explodes them. Coordinates have six decimals, as in the DXF file. The same
// drawing every run.
#include "bench/teilezeichnung.h"

#include <cmath>
#include <random>
#include <string>

namespace kreuzzeichnung {

inline teilezeichnung::Zeichnung zeichnung(int linien)
{
    namespace tz = teilezeichnung;
    using tz::innen::pi;
    using tz::innen::sechs;
    tz::Zeichnung z;
    std::mt19937_64 zufall(29);
    std::uniform_real_distribution<double> ort(0, 1000), eins(0, 1), w(0, 360);
    for (int i = 0; i < linien; ++i) {
        const double x1 = ort(zufall), y1 = ort(zufall), x2 = ort(zufall), y2 = ort(zufall);
        z.linien.push_back({sechs(x1), sechs(y1), sechs(x2), sechs(y2)});
    }
    for (int i = 0; i < linien / 10; ++i) {
        const double cx = ort(zufall), cy = ort(zufall), a1 = w(zufall);
        const double r = 0.1 * std::pow(5000.0, eins(zufall));
        const double a2 = std::fmod(a1 + 1 + eins(zufall) * 179, 360.0);
        z.boegen.push_back({sechs(cx), sechs(cy), sechs(r), sechs(a1), sechs(a2)});
    }
    for (int i = 0; i < linien / 100; ++i) {
        double px = sechs(ort(zufall)), py = sechs(ort(zufall)), richtung = w(zufall) * pi / 180;
        const double schritt = std::pow(20.0, eins(zufall));
        for (int k = 0; k < 7; ++k) {
            richtung += (eins(zufall) - 0.5) * 2;
            const double qx = sechs(px + schritt * std::cos(richtung));
            const double qy = sechs(py + schritt * std::sin(richtung));
            const double bulge = eins(zufall) < 0.5 ? 0.0 : eins(zufall) - 0.5;
            if (bulge == 0) {
                z.linien.push_back({px, py, qx, qy});
            } else {
                // Counter-clockwise from a to b through a sweep of 4 atan |bulge|,
                // the centre left of the chord from a to b.
                const bool links = bulge > 0;
                const double ax = links ? px : qx, ay = links ? py : qy;
                const double bx = links ? qx : px, by = links ? qy : py;
                const double sweep = 4 * std::atan(std::fabs(bulge));
                const double sehne = std::hypot(bx - ax, by - ay);
                const double abstand = sehne / 2 / std::tan(sweep / 2);
                const double cx = (ax + bx) / 2 - (by - ay) / sehne * abstand;
                const double cy = (ay + by) / 2 + (bx - ax) / sehne * abstand;
                const double r = sehne / 2 / std::sin(sweep / 2);
                z.boegen.push_back({sechs(cx), sechs(cy), sechs(r),
                                    sechs(tz::innen::grad(ay - cy, ax - cx)),
                                    sechs(tz::innen::grad(by - cy, bx - cx))});
            }
            px = qx, py = qy;
        }
    }
    return z;
}

// Its DXF file (LINE and ARC entities), written on the first call of the machine.
inline std::filesystem::path datei(const teilezeichnung::Zeichnung& z, int linien)
{
    return teilezeichnung::datei(z, ("kreuz" + std::to_string(linien) + ".dxf").c_str());
}

}  // namespace kreuzzeichnung
