// The two grids through their one visitor contract, on point sets of any
// finite spread with far outliers, repeats and non-finite points, and on
// lines and arcs, compared with a scan over all of them: each candidate at
// most once per query, the point grid exactly the points in the box, the box
// grid at least every entry that meets it, and a visitor's true ends the
// query.
#include "tests/workbench/analysis/gitter/weitezeichnung.h"
#include "workbench/model/gitter/kastengitter.h"
#include "workbench/model/gitter/punktgitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct Punkte {
    std::vector<double> x, y;
    std::int32_t n() const { return std::int32_t(x.size()); }
    bool imkasten(std::size_t k, double xa, double ya, double xb, double yb) const
    {
        return x[k] >= xa && x[k] <= xb && y[k] >= ya && y[k] <= yb;
    }
    bool endlich(std::size_t k) const { return std::isfinite(x[k]) && std::isfinite(y[k]); }
};

// Clusters spread over the given half sizes, a few points far out, exact
// repeats and non-finite points.
Punkte punktmenge(const Spannweite& s, std::uint64_t saat, int n)
{
    std::mt19937_64 z(saat);
    std::uniform_real_distribution<double> u(-1, 1);
    Punkte p;
    for (int k = 0; k < n; ++k) {
        const double cx = s.mitte + s.halbbreite * u(z), cy = s.mitte + s.halbhoehe * u(z);
        p.x.push_back(cx), p.y.push_back(cy);
        if (k % 3 == 0)  // a point on top of it
            p.x.push_back(cx), p.y.push_back(cy);
    }
    for (double f : {1e3, 1e6, -1e9}) {  // outliers, as far as the range allows
        const double fx = s.mitte + s.halbbreite * f, fy = s.mitte - s.halbhoehe * f;
        if (std::isfinite(fx) && std::isfinite(fy))
            p.x.push_back(fx), p.y.push_back(fy);
    }
    p.x.push_back(DBL_MAX), p.y.push_back(-DBL_MAX);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    p.x.push_back(nan), p.y.push_back(0);
    p.x.push_back(inf), p.y.push_back(-inf);
    return p;
}

// Query half widths around each point: none, the passes' own, and a share
// of the spread.
std::vector<double> breiten(const Spannweite& s)
{
    return {0, 0.0002, 0.005, s.halbbreite * 0.01, s.halbhoehe * 0.3};
}

Punktgitter punktgitter(const Punkte& p)
{
    Punktgitter g;
    g.bauen(p.n(), [&](std::int32_t k, double& x, double& y) {
        x = p.x[std::size_t(k)];
        y = p.y[std::size_t(k)];
    });
    return g;
}

// Sized for the points and filled at once, or entered one by one.
Kastengitter kastengitter(const Punkte& p, bool einzeln)
{
    Kastengitter g = Kastengitter::fuerpunkte(p.n(), [&](std::int64_t k, double& x, double& y) {
        x = p.x[std::size_t(k)];
        y = p.y[std::size_t(k)];
    });
    if (einzeln) {
        for (std::int32_t k = 0; k < p.n(); ++k)
            g.einfuegen(k, p.x[std::size_t(k)], p.y[std::size_t(k)], p.x[std::size_t(k)],
                        p.y[std::size_t(k)]);
    } else {
        g.fuellen(p.n(), [&](std::int32_t k, auto&& kasten) {
            kasten(p.x[std::size_t(k)], p.y[std::size_t(k)], p.x[std::size_t(k)],
                   p.y[std::size_t(k)]);
        });
    }
    return g;
}

// The ids a query visits, sorted; a repeat fails the test.
template <class G>
std::vector<std::int32_t> besucht(const G& g, double xa, double ya, double xb, double yb)
{
    std::vector<std::int32_t> ist;
    EXPECT_FALSE(g.suche(xa, ya, xb, yb, [&](std::int32_t id) {
        ist.push_back(id);
        return false;
    }));
    std::sort(ist.begin(), ist.end());
    EXPECT_EQ(std::adjacent_find(ist.begin(), ist.end()), ist.end()) << "ein Kandidat zweimal";
    return ist;
}

TEST(Gitter, JedeAusdehnungWieDieVolleSuche)
{
    for (const Spannweite& s : spannweiten())
        for (int n : {3, 50, 3000}) {
            SCOPED_TRACE(s.name + ", " + std::to_string(n) + " Punkte");
            const Punkte p = punktmenge(s, std::uint64_t(n), n);
            const Punktgitter pg = punktgitter(p);
            const Kastengitter kg = kastengitter(p, false), ke = kastengitter(p, true);
            for (std::size_t q = 0; q < p.x.size(); q += 7)
                for (double w : breiten(s)) {
                    SCOPED_TRACE("Punkt " + std::to_string(q) + ", Breite " + std::to_string(w));
                    const double xa = p.x[q] - w, xb = p.x[q] + w, ya = p.y[q] - w,
                                 yb = p.y[q] + w;
                    std::vector<std::int32_t> soll;
                    for (std::size_t k = 0; k < p.x.size(); ++k)
                        if (!p.endlich(k) || p.imkasten(k, xa, ya, xb, yb))
                            soll.push_back(std::int32_t(k));
                    ASSERT_EQ(besucht(pg, xa, ya, xb, yb), soll);
                    for (const Kastengitter* g : {&kg, &ke}) {
                        const std::vector<std::int32_t> ist = besucht(*g, xa, ya, xb, yb);
                        ASSERT_TRUE(std::includes(ist.begin(), ist.end(), soll.begin(), soll.end()));
                    }
                }
        }
}

// Small parts drawn in detail: dense clusters in a row, many of their points
// on shared x values and on top of each other, inside a wide sparse spread,
// so neighbouring cells hold dozens of points; queries that start and end on
// those x values, and wide ones over crowded and sparse cells.
TEST(Gitter, PunktgitterInGedraengtenZellen)
{
    std::mt19937_64 z(11);
    std::uniform_real_distribution<double> u(-1, 1);
    Punkte p;
    for (int k = 0; k < 2000; ++k)
        p.x.push_back(1000 * u(z)), p.y.push_back(1000 * u(z));
    for (int k = 0; k < 1500; ++k) {
        const double x = 0.01 * (k % 30) + 5 * (k % 31), y = 0.25 * u(z);
        p.x.push_back(x), p.y.push_back(y);
        if (k % 5 == 0)
            p.x.push_back(x), p.y.push_back(y);
    }
    for (int k = 0; k < 12; ++k)  // a few on either side of the row
        p.x.push_back(k < 6 ? 152.0 + 8 * k : -2.0 - 8 * (k - 6)), p.y.push_back(0.1);
    const Punktgitter g = punktgitter(p);
    for (std::size_t q = 0; q < p.x.size(); q += 3)
        for (double w : {0.0, 0.0002, 0.01, 0.1, 5.0, 60.0}) {
            const double xa = p.x[q] - w, xb = p.x[q] + w, ya = p.y[q] - w, yb = p.y[q] + w;
            std::vector<std::int32_t> soll;
            for (std::size_t k = 0; k < p.x.size(); ++k)
                if (p.imkasten(k, xa, ya, xb, yb))
                    soll.push_back(std::int32_t(k));
            ASSERT_EQ(besucht(g, xa, ya, xb, yb), soll) << "Punkt " << q << ", Breite " << w;
        }
}

// 535 points up to 7e6 away from 10,000 points in 0 ... 1000 keep cells of
// their own: a small query in the bulk shortlists a few points, not the bulk.
TEST(Gitter, AusreisserDraengenDenKernNichtInEineZelle)
{
    std::mt19937_64 z(11);
    std::uniform_real_distribution<double> u(0, 1000);
    Punkte p;
    for (int k = 0; k < 10000; ++k)
        p.x.push_back(u(z)), p.y.push_back(u(z));
    for (int k = 0; k < 535; ++k) {
        const double r = 1e5 + (7e6 - 1e5) * k / 534;
        p.x.push_back(u(z)), p.y.push_back(u(z) - r);
    }
    const Kastengitter g = kastengitter(p, false);
    std::size_t meiste = 0;
    for (std::size_t q = 0; q < 10000; q += 50)
        meiste = std::max(
            meiste, besucht(g, p.x[q] - 0.02, p.y[q] - 0.02, p.x[q] + 0.02, p.y[q] + 0.02).size());
    EXPECT_LE(meiste, 40u);
}

// A visitor that returns true ends the query at once, in either grid and
// wherever the candidate sits (bulk, outlier, non-finite).
TEST(Gitter, WahrBeendetDieSuche)
{
    const Punkte p = punktmenge({"1000", 500, 500, 500}, 3, 300);
    const Punktgitter pg = punktgitter(p);
    const Kastengitter kg = kastengitter(p, false);
    using Suche = std::function<bool(std::function<bool(std::int32_t)>)>;
    const double g = DBL_MAX;
    const Suche suchen[] = {
        [&](auto f) { return pg.suche(-g, -g, g, g, f); },
        [&](auto f) { return kg.suche(-g, -g, g, g, f); },
    };
    for (const Suche& suche : suchen)
        for (std::int32_t halt = 0; halt < p.n(); ++halt) {
            std::int32_t aufrufe = 0;
            bool gesehen = false;
            EXPECT_TRUE(suche([&](std::int32_t id) {
                ++aufrufe;
                EXPECT_FALSE(gesehen) << "nach dem Halt bei " << halt;
                gesehen = id == halt;
                return gesehen;
            }));
            EXPECT_TRUE(gesehen);
            EXPECT_LE(aufrufe, p.n());
        }
}

// Entries come, move and go: a query finds every live entry whose box meets
// it and never one that was removed. Boxes over very many cells, non-finite
// boxes, a query over the whole plane and one that is not finite included.
TEST(Gitter, KastengitterFolgtDenAenderungen)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Kasten {
        double xa, ya, xb, yb;
    };
    std::mt19937_64 z(5);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<Kasten> k;
    for (int i = 0; i < 400; ++i) {
        const double x = u(z), y = u(z), w = i % 10 == 0 ? 30 : 0.5;
        k.push_back({x, y, x + w, y + w});
    }
    k[7] = {-1e300, -1e300, 1e300, 1e300};  // over every cell
    k[8] = {nan, 0, 1, 1};
    k[9] = {1e300, 1e300, DBL_MAX, DBL_MAX};
    Kastengitter g(0, 0, 1);
    std::vector<bool> da(k.size(), false);
    auto pruefe = [&] {
        const Kasten anfragen[] = {{10, 10, 12, 12}, {50, 50, 50, 50},   {-5, -5, 105, 105},
                                   {0, 0, 0.1, 0.1}, {-DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX},
                                   {nan, nan, nan, nan}, {2e300, 2e300, 3e300, 3e300}};
        for (const Kasten& a : anfragen) {
            const bool alle = std::isnan(a.xa);
            const std::vector<std::int32_t> ist = besucht(g, a.xa, a.ya, a.xb, a.yb);
            for (std::size_t i = 0; i < k.size(); ++i) {
                const bool gefunden = std::binary_search(ist.begin(), ist.end(), std::int32_t(i));
                const bool trifft = std::isnan(k[i].xa) || alle ||
                                    (k[i].xa <= a.xb && k[i].xb >= a.xa && k[i].ya <= a.yb &&
                                     k[i].yb >= a.ya);
                if (!da[i]) {
                    ASSERT_FALSE(gefunden) << "entfernt: " << i;
                } else if (trifft) {
                    ASSERT_TRUE(gefunden) << "fehlt: " << i << " bei " << a.xa;
                }
            }
        }
    };
    for (std::size_t i = 0; i < k.size(); ++i) {
        g.einfuegen(std::int32_t(i), k[i].xa, k[i].ya, k[i].xb, k[i].yb);
        da[i] = true;
    }
    pruefe();
    // A box never entered removes nothing and leaves the cells intact.
    for (int i = 0; i < 1000; ++i)
        g.entfernen(3, 200 + i, 200, 200 + i, 200);
    pruefe();
    for (std::size_t i = 0; i < k.size(); i += 3) {
        g.entfernen(std::int32_t(i), k[i].xa, k[i].ya, k[i].xb, k[i].yb);
        da[i] = false;
    }
    pruefe();
    for (std::size_t i = 0; i < k.size(); i += 6) {  // back, moved
        k[i] = {k[i].xa + 40, k[i].ya - 40, k[i].xb + 40, k[i].yb - 40};
        g.einfuegen(std::int32_t(i), k[i].xa, k[i].ya, k[i].xb, k[i].yb);
        da[i] = true;
    }
    pruefe();
}

// Removing what was never entered leaves a small grid's cell table as it
// was: queries and new entries still find their cells.
TEST(Gitter, KastengitterOhneEintragEntfernt)
{
    Kastengitter g(0, 0, 1);
    g.einfuegen(0, 0.5, 0.5);
    for (int i = 0; i < 200; ++i)
        g.entfernen(1, 10.5 + i, 0.5);
    g.einfuegen(2, 500.5, 0.5);
    EXPECT_EQ(besucht(g, 0.2, 0.2, 0.8, 0.8), std::vector<std::int32_t>{0});
    EXPECT_EQ(besucht(g, 500.2, 0.2, 500.8, 0.8), std::vector<std::int32_t>{2});
    EXPECT_TRUE(besucht(g, 7000.2, 0.2, 7000.8, 0.8).empty());
}

// Lines entered along their path and arcs by their pieces, filled at once
// or one by one, some then changed: a query box that meets a point of an
// element, a line or an arc query that passes one, finds it; ids outside
// the asked range never come.
TEST(Gitter, LinienUndBoegenEntlangIhresWegs)
{
    std::mt19937_64 z(17);
    std::uniform_real_distribution<double> u(0, 1000), w(0, 360);
    std::vector<Strecke> s;
    std::vector<Kreisbogen> b;
    for (int i = 0; i < 300; ++i) {
        const double x = u(z), y = u(z), l = i % 7 == 0 ? 600 : 15;
        s.push_back({x, y, x + l * (u(z) / 500 - 1), y + l * (u(z) / 500 - 1)});
        b.push_back({u(z), u(z), i % 5 == 0 ? 400.0 : 8.0, w(z), w(z)});
    }
    // Points along a line or an arc (degrees, counter-clockwise).
    auto punkte = [](const auto& e, auto&& f) {
        for (int k = 0; k <= 64; ++k) {
            const double t = k / 64.0;
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Strecke>) {
                f(e.x1 + t * (e.x2 - e.x1), e.y1 + t * (e.y2 - e.y1));
            } else {
                const double d = e.a1 < e.a2 ? e.a2 - e.a1 : e.a2 + 360 - e.a1;
                const double a = (e.a1 + t * d) * 3.14159265358979323846 / 180;
                f(e.cx + e.r * std::cos(a), e.cy + e.r * std::sin(a));
            }
        }
    };
    auto kaesten = [](const auto& v) {
        std::vector<Kasten> k;
        for (const auto& e : v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Strecke>)
                k.push_back({std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.x1, e.x2),
                             std::max(e.y1, e.y2)});
            else
                k.push_back(bogenkasten(e));
        }
        return k;
    };
    const double rand = 1e-6;
    auto pruefe = [&](const Kastengitter& g, const auto& v) {
        for (std::size_t q = 0; q < 200; ++q) {
            const double x = u(z), y = u(z), h = q % 2 ? 0.01 : 20;
            const std::int32_t von = std::int32_t(q % 50), bis = std::int32_t(250 + q % 50);
            std::vector<std::int32_t> ist;
            g.suche(Kasten{x - h, y - h, x + h, y + h}, von, bis, [&](std::int32_t id) {
                ist.push_back(id);
                return false;
            });
            std::sort(ist.begin(), ist.end());
            ASSERT_EQ(std::adjacent_find(ist.begin(), ist.end()), ist.end());
            for (std::int32_t id : ist)
                ASSERT_TRUE(id >= von && id < bis) << id;
            for (std::int32_t i = von; i < bis; ++i) {
                bool trifft = false;
                punkte(v[std::size_t(i)], [&](double px, double py) {
                    trifft = trifft || (std::fabs(px - x) <= h && std::fabs(py - y) <= h);
                });
                if (trifft) {
                    ASSERT_TRUE(std::binary_search(ist.begin(), ist.end(), i)) << i;
                }
            }
        }
    };
    auto gitter = [&](const auto& v, bool einzeln) {
        Kastengitter g = Kastengitter::fuerelemente(kaesten(v));
        if (einzeln) {
            for (std::size_t i = 0; i < v.size(); ++i)
                g.einfuegen(std::int32_t(i), v[i], rand);
        } else {
            g.fuellen(std::int32_t(v.size()),
                      [&](std::int32_t i, auto&& e) { e(v[std::size_t(i)], rand); });
        }
        return g;
    };
    for (bool einzeln : {false, true}) {
        SCOPED_TRACE(einzeln ? "einzeln" : "gefuellt");
        Kastengitter gs = gitter(s, einzeln), gb = gitter(b, einzeln);
        pruefe(gs, s);
        pruefe(gb, b);
        // Every third element shortened, an arc by half its sweep or turned
        // further.
        for (std::size_t i = 0; i < s.size(); i += 3) {
            const Strecke alt = s[i];
            s[i].x2 = (s[i].x1 + s[i].x2) / 2;
            gs.aendern(std::int32_t(i), alt, rand, s[i], rand);
            const Kreisbogen balt = b[i];
            const double d = b[i].a1 < b[i].a2 ? b[i].a2 - b[i].a1 : b[i].a2 + 360 - b[i].a1;
            b[i].a2 = std::fmod(b[i].a1 + (i % 2 ? d / 2 : d + 90), 360);
            gb.aendern(std::int32_t(i), balt, b[i], rand);
        }
        pruefe(gs, s);
        pruefe(gb, b);
    }
}

}  // namespace
