// The grids themselves on point sets of any finite spread, with far
// outliers and non-finite points: the compact grid returns exactly the points
// in a query box, the hashed grid and the end-point index at least every
// entry near the query, compared with a scan over all points.
#include "tests/workbench/analysis/analysestand.h"
#include "weitezeichnung.h"
#include "workbench/analysis/punktgitter.h"
#include "workbench/analysis/punktraster.h"
#include "workbench/reduction/endenindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Punkte {
    std::vector<double> x, y;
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

TEST(Gitter, PunktgitterFindetGenauDiePunkteImKasten)
{
    for (const Spannweite& s : spannweiten())
        for (int n : {3, 50, 3000}) {
            SCOPED_TRACE(s.name + ", " + std::to_string(n) + " Punkte");
            const Punkte p = punktmenge(s, std::uint64_t(n), n);
            Punktgitter g;
            g.bauen(std::int32_t(p.x.size()), [&](std::int32_t k, double& x, double& y) {
                x = p.x[std::size_t(k)];
                y = p.y[std::size_t(k)];
            });
            for (std::size_t q = 0; q < p.x.size(); q += 7)
                for (double w : breiten(s)) {
                    const double xa = p.x[q] - w, xb = p.x[q] + w, ya = p.y[q] - w,
                                 yb = p.y[q] + w;
                    std::vector<std::int32_t> soll, ist;
                    for (std::size_t k = 0; k < p.x.size(); ++k) {
                        const double x = p.x[k], y = p.y[k];
                        const bool endlich = std::isfinite(x) && std::isfinite(y);
                        if (!endlich || (x >= xa && x <= xb && y >= ya && y <= yb))
                            soll.push_back(std::int32_t(k));
                    }
                    g.suche(xa, ya, xb, yb, [&](std::int32_t id, double x, double y) {
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(x),
                                  std::bit_cast<std::uint64_t>(p.x[std::size_t(id)]));
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(y),
                                  std::bit_cast<std::uint64_t>(p.y[std::size_t(id)]));
                        ist.push_back(id);
                        return false;
                    });
                    std::sort(ist.begin(), ist.end());
                    ASSERT_EQ(ist, soll) << "Punkt " << q << ", Breite " << w;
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
    Punktgitter g;
    g.bauen(std::int32_t(p.x.size()), [&](std::int32_t k, double& x, double& y) {
        x = p.x[std::size_t(k)];
        y = p.y[std::size_t(k)];
    });
    for (std::size_t q = 0; q < p.x.size(); q += 3)
        for (double w : {0.0, 0.0002, 0.01, 0.1, 5.0, 60.0}) {
            const double xa = p.x[q] - w, xb = p.x[q] + w, ya = p.y[q] - w, yb = p.y[q] + w;
            std::vector<std::int32_t> soll, ist;
            for (std::size_t k = 0; k < p.x.size(); ++k)
                if (p.x[k] >= xa && p.x[k] <= xb && p.y[k] >= ya && p.y[k] <= yb)
                    soll.push_back(std::int32_t(k));
            g.suche(xa, ya, xb, yb, [&](std::int32_t id, double, double) {
                ist.push_back(id);
                return false;
            });
            std::sort(ist.begin(), ist.end());
            ASSERT_EQ(ist, soll) << "Punkt " << q << ", Breite " << w;
        }
}

TEST(Gitter, RasterFindetJedenPunktNaheDerAnfrage)
{
    for (const Spannweite& s : spannweiten())
        for (int n : {3, 50, 3000}) {
            SCOPED_TRACE(s.name + ", " + std::to_string(n) + " Punkte");
            const Punkte p = punktmenge(s, std::uint64_t(n) + 7, n);
            const Raster r =
                punktraster(std::int32_t(p.x.size()), 1, [&](std::int32_t k, auto&& f) {
                    f(p.x[std::size_t(k)], p.y[std::size_t(k)]);
                });
            for (std::size_t q = 0; q < p.x.size(); q += 7)
                for (double w : breiten(s)) {
                    const double xa = p.x[q] - w, xb = p.x[q] + w, ya = p.y[q] - w,
                                 yb = p.y[q] + w;
                    const std::vector<std::int32_t> ist = r.kandidaten(xa, ya, xb, yb);
                    for (std::size_t k = 0; k < p.x.size(); ++k) {
                        const double x = p.x[k], y = p.y[k];
                        const bool endlich = std::isfinite(x) && std::isfinite(y);
                        if (!endlich || (x >= xa && x <= xb && y >= ya && y <= yb)) {
                            ASSERT_TRUE(std::binary_search(ist.begin(), ist.end(), std::int32_t(k)))
                                << "Punkt " << q << " sucht " << k << ", Breite " << w;
                        }
                    }
                }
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
    const Raster r = punktraster(std::int32_t(p.x.size()), 1, [&](std::int32_t k, auto&& f) {
        f(p.x[std::size_t(k)], p.y[std::size_t(k)]);
    });
    std::size_t meiste = 0;
    for (std::size_t q = 0; q < 10000; q += 50)
        meiste = std::max(
            meiste, r.kandidaten(p.x[q] - 0.02, p.y[q] - 0.02, p.x[q] + 0.02, p.y[q] + 0.02).size());
    EXPECT_LE(meiste, 40u);
}

// The index of the smoothing passes, before and after elements move: every
// element with an end within the margins of the query is a candidate.
TEST(Gitter, EndenindexFindetJedenPartner)
{
    for (const Spannweite& s : spannweiten()) {
        SCOPED_TRACE(s.name);
        analyseleeren();
        weitezeichnung(s, 5, 64);
        for (const auto art : {Endenindex::Art::linien, Endenindex::Art::boegen}) {
            const std::int32_t n = art == Endenindex::Art::linien ? anzlinien : anzboegen;
            Endenindex index(art);
            auto pruefe = [&] {
                std::vector<std::int32_t> v;
                for (std::int32_t i = 0; i < n; ++i) {
                    double p[4];
                    Endenindex::punkte(art, i, p[0], p[1], p[2], p[3]);
                    const double m = Endenindex::spiel(art, i);
                    for (int k = 0; k < 4; k += 2) {
                        index.kandidaten(p[k], p[k + 1], m, 0, n, v);
                        for (std::int32_t e = 0; e < n; ++e) {
                            double q[4];
                            Endenindex::punkte(art, e, q[0], q[1], q[2], q[3]);
                            const double w = 0.001 + m + Endenindex::spiel(art, e);
                            for (int l = 0; l < 4; l += 2)
                                if (std::fabs(q[l] - p[k]) <= w &&
                                    std::fabs(q[l + 1] - p[k + 1]) <= w) {
                                    ASSERT_TRUE(std::binary_search(v.begin(), v.end(), e))
                                        << i << " sucht " << e;
                                }
                        }
                    }
                }
            };
            pruefe();
            // Every third element moves onto another's end (or is turned).
            for (std::int32_t i = 0; i < n; i += 3) {
                const std::int32_t j = (i * 7 + 1) % n;
                if (art == Endenindex::Art::linien) {
                    linx1[i] = linx2[j], liny1[i] = liny2[j];
                } else {
                    std::swap(boga1[i], boga2[i]);
                    bogcx[i] = bogcx[j];
                }
                index.aendern(i);
            }
            pruefe();
        }
    }
    analyseleeren();
}

}  // namespace
