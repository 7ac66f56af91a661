// The fast passes against the full scans where the grid is under strain:
// flat arcs, whose contact tolerance in the intersection routines follows
// their centre and radius rather than their box, and drawings of extreme
// spread, whose cell sizes and counts must not overflow.
#include "literal.h"
#include "schnitthilfe.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"
#include "workbench/model/konstanten.h"

namespace {

class Grenzfaelle : public Schnitt {
protected:
    // Short lines and small arcs around (x, y), one unit apart, so that the
    // grids' cells are about half a unit wide there.
    static void umgebung(Zeichnung& z, double x, double y)
    {
        for (int k = -4; k <= 4; ++k) {
            z.linien.push_back({x + k, y - 3, x + k + 0.4, y - 3.2});
            z.linien.push_back({x + k + 0.1, y + 3, x + k + 0.6, y + 3.3});
            z.boegen.push_back({x + k + 0.3, y - 3.5, 0.2, 0, 180});
            z.boegen.push_back({x + k, y + 3.6, 0.25, 180, 270});
        }
    }
};

// A flat arc of radius r whose top lies at (x, y), and a line just above or
// just below the top, within the routines' tolerance of 1e-10 r; the top
// moved in steps of a hundredth of a unit across the short lines around it,
// so that cell borders fall on, before and between the two.
TEST_F(Grenzfaelle, FlacheBoegenWieDieVolleSuche)
{
    int geteilt = 0;
    for (double r : {1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9}) {
        const double tol = 1e-10 * r;
        const double halb = 2.5 / r * 57.2957795130823;  // half the sweep for 5 units of arc
        for (double anteil : {0.3, 0.9, -0.5})
            for (int schritt = 0; schritt < 100; ++schritt) {
                const double x = 0.37 * schritt, y = 0.01 * schritt;
                Zeichnung z;
                umgebung(z, x, 0);
                z.boegen.push_back({x, y - r, r, 90 - halb, 90 + halb});
                const double h = y + anteil * tol;
                z.linien.push_back({x - 1.3, h, x + 1.7, h});
                const std::size_t vorher = z.linien.size() + z.boegen.size();
                beidegleich(z, "r " + std::to_string(r) + " offset " + std::to_string(anteil) +
                                  " step " + std::to_string(schritt));
                geteilt += std::size_t(anzlinien + anzboegen) > vorher;
            }
    }
    EXPECT_GT(geteilt, 1000);  // the contacts are found and split
}

// A line end beside a slanted line at the split tolerance of 0.0001 in x and
// in y, so up to 1.42e-4 away on a diagonal, and a little beyond, on either
// side; lines in every direction, from near the origin to a million out and
// beyond. One end per drawing: a split moves the rest of the line onto the
// point, and the next point would be judged against that piece.
TEST_F(Grenzfaelle, EndeNebenSchraegerLinie)
{
    const double abstaende[] = {0.9e-4, 1e-4, 1.1e-4, 1.3e-4, 1.41e-4, 1.42e-4, 1.45e-4,
                                1.55e-4, 1.6e-4, 1.7e-4, 2e-4};
    int geteilt = 0;
    for (double weit : {0.0, 3.0, 1e3, 1e6, 2e6})
        for (int r = 0; r < 16; ++r) {
            // Diagonals among them, where both coordinates are nearest the limit.
            const double w = halbdrehung * r / 8 + (r % 3) * 0.003, c = std::cos(w), s = std::sin(w);
            const double x0 = weit + 0.3, y0 = -weit / 2 + 0.7;
            for (std::size_t k = 0; k < 2 * std::size(abstaende); ++k) {
                const double e = k % 2 ? 1 : -1, a = e * abstaende[k / 2];
                const double t = 0.5 * double(k % 9) - 2;
                const double px = x0 + t * c - a * s, py = y0 + t * s + a * c;
                Zeichnung z;
                z.linien.push_back({x0 - 3 * c, y0 - 3 * s, x0 + 4 * c, y0 + 4 * s});
                z.linien.push_back({px, py, px - e * 0.5 * s + 0.2 * c, py + e * 0.5 * c + 0.2 * s});
                geteilt += beidegleich(z, "offset " + std::to_string(weit) + " direction " +
                                             std::to_string(r) + " distance " + std::to_string(a));
            }
        }
    EXPECT_GT(geteilt, 200);
}

// Drawings spread over 1e300 x 1e10, 1.4e154 x 1.4e154 and 1e-300: a T
// junction and a crossing near the origin, far-out elements at the corners.
TEST_F(Grenzfaelle, JedeEndlicheAusdehnung)
{
    const struct {
        double b, h;
    } spannen[] = {{1e300, 1e10}, {1.4e154, 1.4e154}, {1e-300, 1e-300}, {1.7e308, 1.7e308}};
    for (const auto& s : spannen) {
        for (double mass : {1.0, s.b}) {
            Zeichnung z;
            const double e = std::min(mass, 1.0);
            z.linien = {{0, 0, 10 * e, 0}, {5 * e, 0, 5 * e, 5 * e}, {0, 2 * e, 10 * e, 3 * e},
                        {s.b / 2, s.h / 2, s.b / 2, s.h / 2 - s.h / 4},
                        {-s.b / 2, -s.h / 2, -s.b / 2 + s.b / 8, -s.h / 2}};
            z.boegen = {{5 * e, 2 * e, 2 * e, 0, 180}, {s.b / 2, -s.h / 2, s.h / 4, 90, 270}};
            beidegleich(z, "spread " + std::to_string(s.b) + " x " + std::to_string(s.h));
            EXPECT_TRUE(reihevollstaendig());
        }
    }
}

}  // namespace
