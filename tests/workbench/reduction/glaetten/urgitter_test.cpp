// The check against the drawing as it was, as the smoothing runs it (grids,
// bounds from the replaced elements, pieces on their own originals) beside
// the check that measures every sample against every element: the same
// answer for every rework of seeded drawings whose neighbours, moves and
// trims sit on T, at 2 T and a hair either side, and for pieces on their
// carriers at the length where the halvings allowed run out.
#include "tests/workbench/reduction/glaetten/glaetthilfe.h"

#include "workbench/reduction/urzeichnung.h"

#include <memory>
#include <random>
#include <string>

namespace {

class Urgitter : public Reduktion {
protected:
    // Both checks on the tables as they stand.
    void nehmen(double t)
    {
        produkt = urzeichnung(t);
        woertlich = woertlich::urzeichnung(t);
    }
    // Both answers, which must agree; an accepted rework is written to the
    // tables (each replaced element takes the new piece of its place, the
    // rest are appended) and both checks are told.
    bool umbau(const Ersatz& e, const std::string& wo)
    {
        const bool a = produkt->annehmen(e), b = woertlich->annehmen(e);
        EXPECT_EQ(a, b) << wo;
        if (!a || a != b)
            return false;
        for (int k = 0; k < e.neuzahl; ++k) {
            const Stueck& s = e.neu[k];
            std::int32_t id;
            if (k < e.altzahl) {
                id = e.alt[k];
                if (s.bogen) {
                    const std::int32_t j = id / 2;
                    bogcx[j] = s.cx, bogcy[j] = s.cy, bogr[j] = s.r;
                    boga1[j] = s.a1 * radingrad, boga2[j] = s.a2 * radingrad;
                } else {
                    const std::int32_t i = id / 2;
                    linx1[i] = s.x1, liny1[i] = s.y1, linx2[i] = s.x2, liny2[i] = s.y2;
                }
            } else if (s.bogen) {
                id = bogenid(anzboegen);
                neuerbogen(s.cx, s.cy, s.r, s.a1 * radingrad, s.a2 * radingrad, 0);
            } else {
                id = linienid(anzlinien);
                neuelinie(s.x1, s.y1, s.x2, s.y2, 0);
            }
            produkt->geaendert(id);
            woertlich->geaendert(id);
        }
        return true;
    }

    std::unique_ptr<Urzeichnung> produkt, woertlich;
};

// Distances of neighbours that sit on the rules' bounds.
double versatz(std::mt19937& z, double t)
{
    const double w[] = {0, 1e-13, t / 2, t * (1 - 1e-12), t, t * (1 + 1e-12),
                        0.9 * t, 2 * t, 2 * t * (1 + 1e-12), 2 * t * (1 - 1e-12)};
    return w[z() % (sizeof w / sizeof w[0])] * (z() % 2 ? 1 : -1);
}

// Moves of a piece: a move a hair short of T never settles and takes every
// halving allowed (LangeStuecke shows that path), so not among these.
double zug(std::mt19937& z, double t)
{
    const double w[] = {1e-13, t / 2, 0.9 * t, t, t * (1 + 1e-12), 2 * t};
    return w[z() % (sizeof w / sizeof w[0])] * (z() % 2 ? 1 : -1);
}

// A chain of lines and arcs turning at corners, with a neighbour beside
// some pieces at the rules' distances, and lines across the whole.
void zeichnung(std::mt19937& z, double t)
{
    std::uniform_real_distribution<double> eins(0, 1);
    for (int kette = 0; kette < 3; ++kette) {
        double x = 40 * kette, y = 10 * eins(z), w = eins(z) * 2 * pi;
        for (int k = 0; k < 8; ++k) {
            const double l = 0.5 + 6 * eins(z);
            const double qx = x + l * std::cos(w), qy = y + l * std::sin(w);
            if (z() % 3 == 0) {
                // An arc through both ends, the centre to the left.
                const double r = l / 2 / std::sin(0.4), mx = (x + qx) / 2, my = (y + qy) / 2;
                const double d = r * std::cos(0.4), cx = mx - (qy - y) / l * d, cy = my + (qx - x) / l * d;
                double a1 = std::atan2(y - cy, x - cx) * radingrad, a2 = std::atan2(qy - cy, qx - cx) * radingrad;
                neuerbogen(cx, cy, r, a1 < 0 ? a1 + 360 : a1, a2 < 0 ? a2 + 360 : a2, 0);
            } else {
                neuelinie(x, y, qx, qy, 0);
                if (z() % 3 == 0) {
                    const double v = versatz(z, t);
                    neuelinie(x - (qy - y) / l * v, y + (qx - x) / l * v, qx - (qy - y) / l * v,
                              qy + (qx - x) / l * v, 0);
                }
            }
            x = qx, y = qy, w += (eins(z) - 0.5) * 2.5;
        }
    }
    for (int k = 0; k < 3; ++k)
        neuelinie(-10, 30 * eins(z) - 10, 120, 30 * eins(z) - 10, 0);
}

// A rework of line i: on its carrier between ta and tb, moved sideways by v.
Ersatz linienumbau(std::int32_t i, double ta, double tb, double v)
{
    const double dx = linx2[i] - linx1[i], dy = liny2[i] - liny1[i], l = std::hypot(dx, dy);
    const double nx = l > 0 ? -dy / l * v : 0, ny = l > 0 ? dx / l * v : 0;
    Ersatz e;
    e.ersetzt(linienid(i));
    e.dazu(linienstueck(linx1[i] + ta * dx + nx, liny1[i] + ta * dy + ny, linx1[i] + tb * dx + nx,
                        liny1[i] + tb * dy + ny));
    return e;
}

// Lines i and i + 1 meeting at a corner, trimmed and joined by a fillet of
// radius r.
bool ecke(std::int32_t i, double r, Ersatz& e)
{
    const double px = linx2[i], py = liny2[i];
    if (i + 1 >= anzlinien || linx1[i + 1] != px || liny1[i + 1] != py)
        return false;
    const double la = std::hypot(px - linx1[i], py - liny1[i]);
    const double lb = std::hypot(linx2[i + 1] - px, liny2[i + 1] - py);
    const double ux = (px - linx1[i]) / la, uy = (py - liny1[i]) / la;
    const double vx = (linx2[i + 1] - px) / lb, vy = (liny2[i + 1] - py) / lb;
    const double kreuz = ux * vy - uy * vx, phi = std::acos(std::fmax(-1.0, std::fmin(1.0, ux * vx + uy * vy)));
    const double d = r * std::tan(phi / 2);
    if (!(phi > 0.05 && phi < 2.5 && d < la && d < lb))
        return false;
    const double ax = px - ux * d, ay = py - uy * d, bx = px + vx * d, by = py + vy * d;
    const double s = kreuz > 0 ? 1 : -1, cx = ax - uy * r * s, cy = ay + ux * r * s;
    double w1 = std::atan2(ay - cy, ax - cx), w2 = std::atan2(by - cy, bx - cx);
    if (kreuz < 0)
        std::swap(w1, w2);
    e = {};
    e.ersetzt(linienid(i));
    e.ersetzt(linienid(i + 1));
    e.dazu(linienstueck(linx1[i], liny1[i], ax, ay));
    e.dazu(linienstueck(bx, by, linx2[i + 1], liny2[i + 1]));
    e.dazu(bogenstueck(cx, cy, r, w1 < 0 ? w1 + 2 * pi : w1, w2 < 0 ? w2 + 2 * pi : w2));
    return true;
}

TEST_F(Urgitter, ZufaelligeUmbautenWieDieVolleSuche)
{
    int angenommen = 0, abgelehnt = 0;
    for (std::uint32_t saat = 1; saat <= 16; ++saat) {
        SetUp();
        std::mt19937 z(saat);
        const double t = saat % 2 ? 0.2 : 0.05;
        zeichnung(z, t);
        nehmen(t);
        std::uniform_real_distribution<double> eins(0, 1);
        for (int schritt = 0; schritt < 60; ++schritt) {
            const std::string wo = "seed " + std::to_string(saat) + " step " + std::to_string(schritt);
            Ersatz e;
            const int art = int(z() % 4);
            if (art == 0 && anzlinien > 0) {
                // Trimmed or stretched on the carrier, or moved sideways.
                const std::int32_t i = std::int32_t(z() % std::uint32_t(anzlinien));
                const double ta = z() % 2 ? 0 : (eins(z) - 0.3) * 0.1, tb = z() % 2 ? 1 : 1 + (eins(z) - 0.7) * 0.1;
                const bool kurz = std::hypot(linx2[i] - linx1[i], liny2[i] - liny1[i]) < 10;
                e = linienumbau(i, ta, tb, z() % 2 || !kurz ? 0 : zug(z, t));
            } else if (art == 1 && anzboegen > 0) {
                // On its circle within or beyond its sweep, or moved.
                const std::int32_t j = std::int32_t(z() % std::uint32_t(anzboegen));
                const double v = z() % 2 ? 0 : zug(z, t), w = eins(z) * 2 * pi;
                double a1 = boga1[j] * gradinrad + (z() % 2 ? 0 : (eins(z) - 0.3) * 0.05);
                double a2 = boga2[j] * gradinrad - (z() % 2 ? 0 : (eins(z) - 0.3) * 0.05);
                a1 = a1 < 0 ? a1 + 2 * pi : a1;
                a2 = a2 > 2 * pi ? a2 - 2 * pi : a2;
                e.ersetzt(bogenid(j));
                if (z() % 2)
                    e.dazu(bogenstueck(bogcx[j] + v * std::cos(w), bogcy[j] + v * std::sin(w), bogr[j], a1, a2));
                else
                    e.dazu(bogenstueck(bogcx[j], bogcy[j], bogr[j] + v, a1, a2));
            } else if (art == 2 && anzlinien > 1) {
                if (!ecke(std::int32_t(z() % std::uint32_t(anzlinien - 1)), t * (0.1 + 3 * eins(z)), e))
                    continue;
            } else {
                continue;
            }
            (umbau(e, wo) ? angenommen : abgelehnt)++;
        }
    }
    EXPECT_GT(angenommen, 60);
    EXPECT_GT(abgelehnt, 60);
}

TEST_F(Urgitter, LangeStueckeAufIhremTraeger)
{
    // A line trimmed on its carrier settles in 2^k intervals no longer than
    // 2 T: within the halvings allowed up to 2^21 of them, not beyond; the
    // same for an original that a shortened line leaves covered.
    const double t = 0.2;
    for (const double l : {838'000.0, 839'000.0}) {
        for (const double ende : {1.0, 1 - 0.1 / l}) {
            SetUp();
            neuelinie(0, 0, l, 0, 0);
            neuelinie(l, 0, l, 10, 0);
            nehmen(t);
            umbau(linienumbau(0, 0, ende, 0), "length " + std::to_string(l));
        }
    }
    // An arc on its circle: within its sweep, and a hair beyond it.
    for (const double ueber : {0.0, 1e-9, 1e-3}) {
        SetUp();
        neuerbogen(0, 0, 50'000, 10, 100, 0);
        nehmen(t);
        Ersatz e;
        e.ersetzt(bogenid(0));
        e.dazu(bogenstueck(0, 0, 50'000, 10 * gradinrad - ueber, 100 * gradinrad));
        umbau(e, "beyond by " + std::to_string(ueber));
    }
}

}  // namespace
