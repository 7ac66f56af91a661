// The arc fit over one vertex list and over the whole tables.
#include "tests/workbench/reduction/reduktionshilfe.h"
#include "tests/workbench/reduction/woertlich.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/konstanten.h"
#include "workbench/reduction/bogenfit.h"
#include "workbench/reduction/tabellevoll.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace {

class Bogenfit : public Reduktion {
protected:
    // bogenfit over the points as vertex list, on empty tables.
    void fit(const std::vector<Punkt>& p, std::int32_t tag = 7)
    {
        for (std::size_t k = 0; k < p.size(); ++k) {
            markx[k] = p[k].first;
            marky[k] = p[k].second;
        }
        std::int32_t first = 0, last = std::int32_t(p.size()) - 1;
        bogenfit(testlauf(), first, last, markx, marky, tag);
    }
    static std::int32_t linien() { return anzlinien; }
    static std::int32_t boegen() { return anzboegen; }
};

TEST_F(Bogenfit, VierundsechzigeckJeNachToleranz)
{
    polylinie(vieleck(64, 10), true);
    linienzubogen(testlauf());
    EXPECT_EQ(boegen(), 5);  // at most 15 sides per arc: 16 would sweep 1.5708 > 1.57
    EXPECT_EQ(linien(), 0);

    SetUp();
    polylinie(vieleck(64, 10));
    optionen.t = 0.0120;  // below the sagitta of one side: no arc at all
    linienzubogen(testlauf());
    EXPECT_EQ(boegen(), 0);
    EXPECT_EQ(linien(), 64);
}

TEST_F(Bogenfit, ZweiKollineareLinienKommenNeuZurueck)
{
    polylinie({{0, 0}, {1, 0}, {2, 0}});
    linienzubogen(testlauf());
    ASSERT_EQ(linien(), 2);
    EXPECT_EQ(boegen(), 0);
    EXPECT_EQ(linx1[0], 0);
    EXPECT_EQ(linx2[0], 1);
    EXPECT_EQ(linx1[1], 1);
    EXPECT_EQ(linx2[1], 2);
    // The appended lines carry the run's contour number (stale: the order
    // list and numbers are the caller's to rebuild).
    EXPECT_EQ(reihenfolge[2], 2);
    EXPECT_EQ(reihenfolge[3], 3);
}

TEST_F(Bogenfit, MaxradiusNullLaesstNurLinien)
{
    maxradius = 0;
    polylinie(vieleck(20, 10));
    linienzubogen(testlauf());
    EXPECT_EQ(boegen(), 0);
    EXPECT_EQ(linien(), 20);
}

TEST_F(Bogenfit, EinzelneLinieZwischenBoegenBleibt)
{
    neuerbogen(0, 1, 1, 180, 270, 0);  // ends at (0, 0)
    neuelinie(0, 0, 1, 0, 0);
    neuerbogen(1, 1, 1, 270, 0, 0);    // starts at (1, 0)
    const auto vorher = tabellenbild();
    linienzubogen(testlauf());
    EXPECT_EQ(linien(), 1);
    EXPECT_EQ(boegen(), 2);
    EXPECT_EQ(linx1[0], 0);
    EXPECT_EQ(linx2[0], 1);
    EXPECT_EQ(vorher.boegen, tabellenbild().boegen);
}

TEST_F(Bogenfit, GetrennteKonturenWerdenNieZusammenGefittet)
{
    // Two arcs of one circle, as separate open contours that do not touch.
    std::vector<Punkt> a, b;
    for (int k = 0; k <= 6; ++k) {
        a.push_back({20 * std::cos(0.05 * k), 20 * std::sin(0.05 * k)});
        b.push_back({20 * std::cos(0.35 + 0.05 * k), 20 * std::sin(0.35 + 0.05 * k)});
    }
    polylinie(a);
    polylinie(b);
    linienzubogen(testlauf());
    EXPECT_EQ(boegen(), 2);
    EXPECT_EQ(linien(), 0);
}

TEST_F(Bogenfit, MinbogenIstEingeschlossen)
{
    // Three vertices of a circle of radius 5: one stretch over both sides.
    const std::vector<Punkt> p{{5, 0}, {5 * std::cos(0.3), 5 * std::sin(0.3)},
                               {5 * std::cos(0.6), 5 * std::sin(0.6)}};
    double x1 = p[0].first, y1 = p[0].second, x2 = p[2].first, y2 = p[2].second;
    double x3 = p[1].first, y3 = p[1].second, cx, cy, s, e, r;
    drelkin::rech(x1, y1, x2, y2, cx, cy, s, e, r, x3, y3);
    const double laenge = r * (s <= e ? e - s : 6.283185307 - s + e);

    minbogen = laenge;
    fit(p);
    EXPECT_EQ(boegen(), 1);
    EXPECT_EQ(linien(), 0);

    SetUp();
    minbogen = std::nextafter(laenge, 1e9);
    fit(p);
    EXPECT_EQ(boegen(), 0);
    EXPECT_EQ(linien(), 2);  // the single-segment arc is shorter still
}

// Three vertices on a circle of radius r about the origin at angles 0,
// mitte and phi, and the sweep the fit computes for them.
std::vector<Punkt> drei(double r, double mitte, double phi)
{
    return {{r, 0}, {r * std::cos(mitte), r * std::sin(mitte)},
            {r * std::cos(phi), r * std::sin(phi)}};
}
double fitsweep(const std::vector<Punkt>& p)
{
    double x1 = p[0].first, y1 = p[0].second, x2 = p[2].first, y2 = p[2].second;
    double x3 = p[1].first, y3 = p[1].second, cx, cy, s, e, r;
    drelkin::rech(x1, y1, x2, y2, cx, cy, s, e, r, x3, y3);
    return s <= e ? e - s : 6.283185307 - s + e;
}
// An end angle phi near `ziel` at which the computed sweep is exactly `ziel`
// (0 when none is found).
double genauerwinkel(double r, double ziel)
{
    double lo = ziel * (1 - 1e-6), hi = ziel * (1 + 1e-6);
    for (int k = 0; k < 200; ++k) {
        const double m = lo + (hi - lo) / 2;
        (fitsweep(drei(r, ziel / 2, m)) < ziel ? lo : hi) = m;
    }
    double phi = lo;
    for (int k = 0; k < 64; ++k)
        phi = std::nextafter(phi, 0.0);
    for (int k = 0; k < 128; ++k, phi = std::nextafter(phi, 9.0))
        if (fitsweep(drei(r, ziel / 2, phi)) == ziel)
            return phi;
    return 0;
}

TEST_F(Bogenfit, SweepVon157IstEingeschlossen)
{
    // (The smallest sweep, 0.1 degree, cannot be hit exactly this way: the
    // circle through so short a stretch jitters by far more than an ulp.)
    const double phi = genauerwinkel(10, 1.57);
    ASSERT_NE(phi, 0);
    optionen.t = 1;  // the sides' sagitta is no concern here
    fit(drei(10, 0.785, phi));
    EXPECT_EQ(boegen(), 1);
    EXPECT_EQ(linien(), 0);

    // Just beyond, the stretch is refused: its first side comes back as a line.
    double jenseits = phi;
    while (fitsweep(drei(10, 0.785, jenseits)) == 1.57)
        jenseits = std::nextafter(jenseits, 9.0);
    SetUp();
    optionen.t = 1;
    fit(drei(10, 0.785, jenseits));
    EXPECT_GE(linien(), 1);
}

TEST_F(Bogenfit, VolleBogentabelleLaesstDieLinien)
{
    anzboegen = maxboegen;
    fit(vieleck(64, 10));
    EXPECT_EQ(boegen(), maxboegen);
    ASSERT_EQ(linien(), 64);
    for (std::int32_t i = 0; i < 64; ++i) {
        EXPECT_EQ(reihenfolge[maxboegen + i], i);
        EXPECT_EQ(lintag[i], 7);
    }
}

TEST_F(Bogenfit, VolleLinientabelleIstTabellevoll)
{
    anzlinien = maxlinien;
    EXPECT_THROW(fit({{0, 0}, {1, 0}, {2, 0}}), Tabellevoll);
}

TEST_F(Bogenfit, FortschrittUndStopp)
{
    form = bogenform;
    std::vector<Punkt> p;
    for (int k = 0; k <= 300; ++k)  // 300 lines of a wavy path: the fit starts at 300
        p.push_back({0.1 * k, 0.05 * std::sin(k)});
    polylinie(p);
    fake.beiyield = [&] {
        if (fake.text(bogenform, 5) == " 300")
            stopflag = 1;
    };
    linienzubogen(testlauf());
    EXPECT_EQ(fake.text(bogenform, 3), "Konvertiere...");
    EXPECT_EQ(fake.text(bogenform, 4), "Linien in Bögen....");
    EXPECT_EQ(fake.text(bogenform, 5), " 300");
    EXPECT_EQ(linien(), 300);  // stopped before anything was appended or removed
    EXPECT_EQ(stopflag, 1);
}

// Every element the fit emits starts at the vertex where the previous one
// ended; an arc must stay within T of every chord it replaced, sampled here
// along each chord independently of the fit's own tests.
void pruefeueberdeckung(const std::vector<Punkt>& p, double t)
{
    std::size_t cur = 0;
    auto gleich = [](double ax, double ay, const Punkt& q) {
        return std::fabs(ax - q.first) < 1e-4 && std::fabs(ay - q.second) < 1e-4;
    };
    for (std::int32_t pos = 0; pos < anzlinien + anzboegen; ++pos) {
        const std::int32_t c = reihenfolge[pos];
        ASSERT_LT(cur + 1, p.size());
        if (c < bogencode) {
            ASSERT_EQ(linx1[c], p[cur].first);
            ASSERT_EQ(liny1[c], p[cur].second);
            ASSERT_EQ(linx2[c], p[cur + 1].first);
            ASSERT_EQ(liny2[c], p[cur + 1].second);
            ++cur;
            continue;
        }
        const std::int32_t j = c - bogencode;
        const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
        const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
        const double sx = cx + r * std::cos(a1), sy = cy + r * std::sin(a1);
        const double ex = cx + r * std::cos(a2), ey = cy + r * std::sin(a2);
        const bool startvorn = gleich(sx, sy, p[cur]);
        ASSERT_TRUE(startvorn || gleich(ex, ey, p[cur])) << "arc " << j;
        // The other end lies on a later vertex: within 1e-4 after a stretch,
        // within 0.001 after a single segment cut at P[cur].
        const double ox = startvorn ? ex : sx, oy = startvorn ? ey : sy;
        std::size_t ende = cur + 1;
        while (ende < p.size() && !(std::fabs(ox - p[ende].first) < 1e-3 &&
                                    std::fabs(oy - p[ende].second) < 1e-3))
            ++ende;
        ASSERT_LT(ende, p.size()) << "arc " << j;
        for (std::size_t k = cur; k < ende; ++k)
            for (int s = 0; s <= 20; ++s) {
                const double qx = p[k].first + (p[k + 1].first - p[k].first) * s / 20.0;
                const double qy = p[k].second + (p[k + 1].second - p[k].second) * s / 20.0;
                ASSERT_LE(std::fabs(std::hypot(qx - cx, qy - cy) - r), t + 1e-9)
                    << "arc " << j << " chord " << k;
            }
        double sweep = a2 - a1;
        if (sweep < 0)
            sweep += 2 * 3.141592653589793;
        ASSERT_LE(sweep, 1.5700001);
        cur = ende;
    }
    EXPECT_EQ(cur + 1, p.size());
}

TEST_F(Bogenfit, JederBogenBleibtImBandDerErsetztenLinien)
{
    std::mt19937 g(4711);
    std::uniform_real_distribution<double> u(0, 1);
    for (int fall = 0; fall < 60; ++fall) {
        SetUp();
        optionen.t = fall % 3 == 0 ? 0.01 : fall % 3 == 1 ? 0.05 : 0.2;
        std::vector<Punkt> p;
        const int n = 3 + int(g() % 120);
        const double r = 2 + 30 * u(g), rausch = 0.1 * u(g) * u(g);
        const double ry = fall % 2 ? r : r * (0.3 + u(g));
        for (int k = 0; k <= n; ++k) {
            const double w = 5.5 * k / n;
            p.push_back({r * std::cos(w) + rausch * (u(g) - 0.5),
                         ry * std::sin(w) + rausch * (u(g) - 0.5)});
        }
        fit(p);
        pruefeueberdeckung(p, optionen.t);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(Bogenfit, WieDasWoertlicheVerfahren)
{
    for (std::uint32_t saat = 1; saat <= 25; ++saat) {
        for (double t : {0.2, 0.02}) {
            SetUp();
            optionen.t = t;
            zufallszeichnung(saat);
            linienzubogen(testlauf());
            const auto schnell = tabellenbild();
            const long yields = fake.yields;

            SetUp();
            optionen.t = t;
            fake.yields = 0;
            zufallszeichnung(saat);
            woertlich::linienzubogen(testlauf());
            EXPECT_EQ(schnell, tabellenbild()) << "saat " << saat << " T " << t;
            EXPECT_EQ(yields, fake.yields);
            fake.yields = 0;
        }
    }
}

TEST_F(Bogenfit, LangeLaeufeWieDasWoertlicheVerfahren)
{
    // At T 0.25 and 0.15 the zigzags' heights are exactly 2 T.
    for (const auto& [name, p] : langelaeufe(1000)) {
        for (double t : {0.2, 0.01, 0.25, std::nextafter(0.25, 0.0), std::nextafter(0.25, 1.0),
                         0.15, 2.0}) {
            SetUp();
            optionen.t = t;
            fit(p);
            const auto schnell = tabellenbild();

            SetUp();
            optionen.t = t;
            for (std::size_t k = 0; k < p.size(); ++k) {
                markx[k] = p[k].first;
                marky[k] = p[k].second;
            }
            std::int32_t first = 0, last = std::int32_t(p.size()) - 1, tag = 7;
            woertlich::bogenfit(testlauf(), first, last, markx, marky, tag);
            EXPECT_EQ(schnell, tabellenbild()) << name << " T " << t;
        }
    }
}

TEST_F(Bogenfit, GrenzenDerVorgabenWieDasWoertlicheVerfahren)
{
    // Radius limits that allow no arc, or almost any; a huge maxradius.
    const auto p = langelaeufe(600);
    struct Fall {
        double minr, maxr;
    } faelle[] = {{0.02, 0}, {5, 1}, {0, 1e9}, {0.02, 1e16}, {30, 9999}, {0.02, 25}};
    for (const auto& f : faelle) {
        for (const auto& [name, q] : p) {
            SetUp();
            minradius = f.minr;
            maxradius = f.maxr;
            fit(q);
            const auto schnell = tabellenbild();
            SetUp();
            minradius = f.minr;
            maxradius = f.maxr;
            for (std::size_t k = 0; k < q.size(); ++k) {
                markx[k] = q[k].first;
                marky[k] = q[k].second;
            }
            std::int32_t first = 0, last = std::int32_t(q.size()) - 1, tag = 7;
            woertlich::bogenfit(testlauf(), first, last, markx, marky, tag);
            EXPECT_EQ(schnell, tabellenbild()) << name << " " << f.minr << " " << f.maxr;
        }
    }
}

// The fit passes over stretches it would refuse, and over most of their
// progress steps: every state it shows at a yield is one the plain fit shows
// there too, in the same order, and its progress texts are among the plain
// fit's.
TEST_F(Bogenfit, FortschrittIstEinTeilDesWoertlichen)
{
    for (const auto& [name, p] : langelaeufe(1000)) {
        std::set<std::string> texte;
        auto staende = [&](auto pass) {
            SetUp();
            form = bogenform;
            polylinie(p);
            texte.clear();
            std::vector<Tabellenbild> v;
            fake.beiyield = [&] {
                v.push_back(tabellenbild());
                texte.insert(fake.text(bogenform, 5));
            };
            pass();
            fake.beiyield = nullptr;
            v.push_back(tabellenbild());
            return v;
        };
        const auto schnell = staende([this] { linienzubogen(testlauf()); });
        const auto schnelltexte = texte;
        const auto literal = staende([this] { woertlich::linienzubogen(testlauf()); });
        std::size_t j = 0;
        for (const auto& st : schnell) {
            while (j < literal.size() && literal[j] != st)
                ++j;
            ASSERT_LT(j, literal.size()) << name;
        }
        EXPECT_EQ(schnell.back(), literal.back()) << name;
        // It still yields while it works: a few hundred new elements at most
        // between two steps.
        for (std::size_t i = 1; i < schnell.size(); ++i)
            EXPECT_LE(schnell[i].nl + schnell[i].nb - schnell[i - 1].nl - schnell[i - 1].nb, 700)
                << name;
        EXPECT_TRUE(std::includes(texte.begin(), texte.end(), schnelltexte.begin(),
                                  schnelltexte.end()))
            << name;
    }
}

TEST_F(Bogenfit, StoppAnJederStelleWieDasWoertlicheVerfahren)
{
    form = bogenform;
    zufallszeichnung(99, 40);
    fake.yields = 0;
    linienzubogen(testlauf());
    const long alle = fake.yields;
    ASSERT_GT(alle, 3);
    for (long n = 1; n <= alle; n += 1 + alle / 25) {
        auto lauf = [&](auto pass) {
            SetUp();
            form = bogenform;
            zufallszeichnung(99, 40);
            fake.yields = 0;
            fake.beiyield = [&] {
                if (fake.yields == n)
                    stopflag = 1;
            };
            pass();
            fake.beiyield = nullptr;
            return tabellenbild();
        };
        const auto schnell = lauf([this] { linienzubogen(testlauf()); });
        const auto literal = lauf([this] { woertlich::linienzubogen(testlauf()); });
        EXPECT_EQ(schnell, literal) << "stop at yield " << n;
    }
}

}  // namespace
