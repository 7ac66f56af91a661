// Edge cases of the smoothing passes, the fillets and the arc halving.
#include "tests/workbench/reduction/glaetten/glaetthilfe.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/ulmeth.h"

#include <cmath>

namespace {

class Faelle : public Reduktion {
protected:
    void SetUp() override
    {
        Reduktion::SetUp();
        optionen.t = 2;
        optionen.knickmin = 0.11, optionen.knickmax = 179.9;
    }
};

// A line ending at (0, 0) heading along +x, then an arc of radius 5 leaving
// (0, 0) turned by `knick` to the left; the arc starts at the junction.
void linieundbogen(double knick, double r = 5, double len = 4, double sweep = 0.8)
{
    neuelinie(-len, 0, 0, 0, 0);
    const double cx = -r * std::sin(knick), cy = r * std::cos(knick);
    const double a1 = std::atan2(-cy, -cx);
    double g1 = a1 / gradinrad;
    if (g1 < 0)
        g1 += 360;
    neuerbogen(cx, cy, r, g1, g1 + sweep / gradinrad, 0);
    // the line ends exactly where the stored arc starts
    linx2[0] = cx + r * std::cos(g1 * gradinrad);
    liny2[0] = cy + r * std::sin(g1 * gradinrad);
}

double kinkvon()
{
    double cx = bogcx[0], cy = bogcy[0], r = bogr[0];
    double a1 = boga1[0] * gradinrad, a2 = boga2[0] * gradinrad;
    double x1 = linx1[0], y1 = liny1[0], x2 = linx2[0], y2 = liny2[0];
    std::int16_t flag = 0;
    double kink = 0;
    ulmeth5::getkl2(cx, cy, r, a1, a2, x1, y1, x2, y2, flag, kink);
    return flag == 1 ? kink : -1;
}

bool geaendert(const Tabellenkopie& vorher)
{
    const Tabellenkopie k = Tabellenkopie::nehmen();
    return k.l != vorher.l || k.b != vorher.b || k.nb != vorher.nb;
}

TEST_F(Faelle, GlaettelbKnickfenster)
{
    // Only kinks in (1.74e-05, 0.4] are worked on.
    struct Fall {
        double knick;
        bool bearbeitet;
    } faelle[] = {{0.0, false}, {1.0e-5, false}, {1.7e-5, false}, {1.0e-4, true},
                  {0.05, true}, {0.39, true},    {0.41, false},   {0.8, false}};
    for (const Fall& f : faelle) {
        SetUp();
        linieundbogen(f.knick);
        const double k = kinkvon();
        ASSERT_GE(k, 0);
        const Tabellenkopie vorher = Tabellenkopie::nehmen();
        glaettelb(testlauf());
        EXPECT_EQ(geaendert(vorher), f.bearbeitet) << f.knick << " kink " << k;
    }
}

TEST_F(Faelle, GlaettelbKnickAnDenGrenzen)
{
    // getkl2's kink is pi minus a double, which never equals 0.4 or 1.74e-05
    // exactly; the turn is searched bit by bit for the kinks next to each
    // bound: the side inside (1.74e-05, 0.4] is worked on, the other is not.
    for (const double grenze : {0.4, 1.74e-05}) {
        auto kink = [&](double w) {
            SetUp();
            linieundbogen(w);
            return kinkvon();
        };
        double unten = grenze * 0.9, oben = grenze * 1.1;
        for (int schritt = 0; schritt < 200 && std::nextafter(unten, 1.0) < oben; ++schritt) {
            const double mitte = 0.5 * (unten + oben);
            (kink(mitte) <= grenze ? unten : oben) = mitte;
        }
        const double kunten = kink(unten), koben = kink(oben);
        ASSERT_LE(kunten, grenze);
        ASSERT_GT(koben, grenze);
        ASSERT_LT(koben - kunten, 1e-14);
        for (const auto& [w, k] : {std::pair{unten, kunten}, std::pair{oben, koben}}) {
            SetUp();
            linieundbogen(w);
            const Tabellenkopie vorher = Tabellenkopie::nehmen();
            glaettelb(testlauf());
            const bool innen = k > 1.74e-05 && k <= 0.4;
            EXPECT_EQ(geaendert(vorher), innen) << "kink " << k;
        }
    }
}

TEST_F(Faelle, AuswahlBrauchtBeideElemente)
{
    for (int linie = 0; linie < 2; ++linie)
        for (int bogen = 0; bogen < 2; ++bogen) {
            SetUp();
            optionen.nurauswahl = true;
            linieundbogen(0.1);
            linsel[0] = std::int16_t(linie);
            bogsel[0] = std::int16_t(bogen);
            const Tabellenkopie vorher = Tabellenkopie::nehmen();
            glaettelb(testlauf());
            EXPECT_EQ(geaendert(vorher), linie == 1 && bogen == 1) << linie << bogen;
        }
    // Two arcs meeting with a kink: both must be selected.
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            SetUp();
            optionen.nurauswahl = true;
            neuerbogen(0, 0, 10, 0, 30, 0);
            const double x = 10 * std::cos(30 * gradinrad), y = 10 * std::sin(30 * gradinrad);
            const double k = 31.5 * gradinrad;  // B starts at A's end, turned by 1.5 degrees
            neuerbogen(x - 10 * std::cos(k), y - 10 * std::sin(k), 10, 31.5, 60, 0);
            bogsel[0] = std::int16_t(a);
            bogsel[1] = std::int16_t(b);
            const Tabellenkopie vorher = Tabellenkopie::nehmen();
            glaettebb(testlauf());
            EXPECT_EQ(geaendert(vorher), a == 1 && b == 1) << a << b;
        }
}

// Two old arcs meeting start to start (junction code ±3) and a try in which
// B bulges further out through the same ends.
struct Paar {
    Radbogen oa, ob, a, b;
};

Paar paar(double neuerradius)
{
    Paar p;
    p.oa = {0, -10, 10, 0.5 * pi, 0.5 * pi + 0.1};  // starts at (0, 0), heading -x
    p.ob = {0, 10, 10, 1.5 * pi, 1.5 * pi + 0.1};   // starts at (0, 0), heading +x
    p.a = p.oa;
    // Same chord, smaller radius, same side: a longer arc.
    const double sx = 0, sy = 0, ex = 10 * std::cos(1.5 * pi + 0.1), ey = 10 + 10 * std::sin(1.5 * pi + 0.1);
    const double mx = 0.5 * (sx + ex), my = 0.5 * (sy + ey);
    const double c = std::hypot(ex - sx, ey - sy);
    const double h = std::sqrt(neuerradius * neuerradius - 0.25 * c * c);
    const double nx = -(ey - sy) / c, ny = (ex - sx) / c;  // left of the chord
    const double cx = mx + h * nx, cy = my + h * ny;
    p.b = {cx, cy, neuerradius, std::atan2(sy - cy, sx - cx) + 2 * pi,
           std::atan2(ey - cy, ex - cx) + 2 * pi};
    p.b.a1 = std::fmod(p.b.a1, 2 * pi);
    p.b.a2 = std::fmod(p.b.a2, 2 * pi);
    return p;
}

// The reference set of the band check: the two old arcs, as the pass fills it.
void referenz(const Radbogen& oa, const Radbogen& ob)
{
    bandneu();
    refcx[0] = oa.cx, refcy[0] = oa.cy, refr[0] = oa.r, refa1[0] = oa.a1, refa2[0] = oa.a2;
    refcx[1] = ob.cx, refcy[1] = ob.cy, refr[1] = ob.r, refa1[1] = ob.a1, refa2[1] = ob.a2;
    refboegen = 2;
    reflinien = 0;
}

double laenge(const Radbogen& k)
{
    double s = k.a1 < k.a2 ? k.a2 - k.a1 : 2 * pi - k.a1 + k.a2;
    return s * k.r;
}

TEST_F(Faelle, ZwanzigProzentNurBeiTyp3)
{
    for (double r : {10.0, 0.6, 0.52}) {
        for (std::int16_t typ : {std::int16_t(3), std::int16_t(-3), std::int16_t(1)}) {
            Paar p = paar(r);
            const double vorher = laenge(p.oa) + laenge(p.ob);
            const double nachher = laenge(p.a) + laenge(p.b);
            Bbwerte w{2.0, 9999, 0.02, 0};
            referenz(p.oa, p.ob);
            const bool erwartet = (typ != 3 && typ != -3) || nachher <= 1.2 * vorher;
            EXPECT_EQ(bbannehmen(p.a, p.b, p.oa, p.ob, typ, vorher, w), erwartet)
                << "radius " << r << " typ " << typ << " growth " << nachher / vorher;
        }
    }
}

TEST_F(Faelle, KomplementaerbogenEinmal)
{
    Bbwerte w{2.0, 9999, 0.02, 0};
    const Radbogen ob{0, 0, 10, 1.8 * pi, 1.9 * pi};
    struct Fall {
        Radbogen oa;
        double a1, a2;       // the try's arc A
        double n1, n2;       // A afterwards
    } faelle[] = {
        // middle 0.6 pi in neither span; the complement's middle 1.6 pi in oa's
        {{0, 0, 10, 1.4 * pi, 1.8 * pi}, 0.2 * pi, 1.0 * pi, 1.0 * pi, 0.2 * pi},
        // the complement fails too: exchanged once, then rejected
        {{0, 0, 10, 0.1 * pi, 0.15 * pi}, 0.2 * pi, 1.0 * pi, 1.0 * pi, 0.2 * pi},
        // the complement sweeps 1.6 pi: rejected without a second look
        {{0, 0, 10, 1.4 * pi, 1.8 * pi}, 0.4 * pi, 0.8 * pi, 0.8 * pi, 0.4 * pi},
        // middle inside an old span: kept as it is
        {{0, 0, 10, 0.1 * pi, 0.9 * pi}, 0.2 * pi, 1.0 * pi, 0.2 * pi, 1.0 * pi},
    };
    for (const Fall& f : faelle) {
        Radbogen oa = f.oa, ob2 = ob;
        Radbogen a{0, 0, 10, f.a1, f.a2}, b = ob;
        referenz(oa, ob2);
        bbannehmen(a, b, oa, ob2, 1, 0, w);
        EXPECT_EQ(a.a1, f.n1) << f.a1 << " " << f.a2;
        EXPECT_EQ(a.a2, f.n2) << f.a1 << " " << f.a2;
    }
}

TEST_F(Faelle, EckfensterInklusiv)
{
    // A right-angle-ish corner of two lines; the window bound set exactly on
    // its turning angle rounds it, one bit past does not.
    auto ecke = [] {
        neuelinie(0, 0, 10, 0, 0);
        neuelinie(10, 0, 13, 7, 0);
    };
    ecke();
    konturanalyse(testlauf());
    double w1, w2;
    drelkin::winkelx(linx1[0], liny1[0], linx2[0], liny2[0], w1);
    drelkin::winkelx(linx1[1], liny1[1], linx2[1], liny2[1], w2);
    const double t = std::fabs(w2 - w1);
    const double g = genaugrad(t);
    ASSERT_EQ(g * gradinrad, t);
    struct Fall {
        double kmin, kmax;
        bool rund;
    } faelle[] = {{g, 179.9, true},
                  {0.11, g, true},
                  {std::nextafter(g, 1e9), 179.9, false},
                  {0.11, std::nextafter(g, 0.0), false}};
    for (const Fall& f : faelle) {
        SetUp();
        ecke();
        optionen.knickmin = f.kmin, optionen.knickmax = f.kmax;
        rundell(testlauf());
        EXPECT_EQ(anzboegen, f.rund ? 1 : 0) << f.kmin << " " << f.kmax;
    }
}

TEST_F(Faelle, ErsterRadiusAnLinieBogenEcke)
{
    // A line meeting an arc of radius 3 at a right angle.
    auto ecke = [] {
        neuelinie(0, 8, 0, 3, 0);        // down onto (0, 3) ...
        neuerbogen(0, 0, 3, 0, 90, 0);    // ... then clockwise along the arc: a right angle
    };
    struct Fall {
        double minradius, tol;
        bool rund;
        bool eigenerradius;
    } faelle[] = {
        {0.02, 2.0, true, true},    // the arc's radius fits at once
        {0.02, 0.05, true, false},  // too far off the corner: smaller radii follow
        {3.0, 0.05, false, false},  // radius at minradius: the only try
    };
    for (const Fall& f : faelle) {
        SetUp();
        ecke();
        minradius = f.minradius;
        optionen.t = f.tol;
        rundelb(testlauf());
        ASSERT_EQ(anzboegen, f.rund ? 2 : 1) << f.minradius << " " << f.tol;
        if (f.rund) {
            EXPECT_EQ(bogr[1] == 3.0, f.eigenerradius);
        }
    }
}

TEST_F(Faelle, RundellEinVersuchBeiGrossemMinradius)
{
    // Radius 10 is admissible for minradius 10 and the only try; for 12 the
    // one try fails and the corner stays.
    for (double mr : {10.0, 12.0}) {
        SetUp();
        minradius = mr;
        optionen.t = 5;
        neuelinie(0, 0, 50, 0, 0);
        neuelinie(50, 0, 50, 50, 0);
        rundell(testlauf());
        ASSERT_EQ(anzboegen, mr == 10.0 ? 1 : 0) << mr;
        if (anzboegen == 1) {
            EXPECT_EQ(bogr[0], 10.0);
        }
    }
}

TEST_F(Faelle, RundellGegenDieAlteEcke)
{
    // The fillet is measured against the corner before roundl moved it: every
    // fillet made lies within tol of that corner, and a small tol needs a
    // small radius.
    for (double tol : {5.0, 2.0, 0.5, 0.06}) {
        SetUp();
        optionen.t = tol;
        neuelinie(0, 0, 50, 0, 0);
        neuelinie(50, 0, 50, 50, 0);
        rundell(testlauf());
        ASSERT_EQ(anzboegen, 1) << tol;
        EXPECT_LT(std::fabs(std::hypot(bogcx[0] - 50, bogcy[0] - 0) - bogr[0]), tol);
    }
}

TEST_F(Faelle, RundellDrehtDieLinieZurEcke)
{
    // Line 1 meets line 0 with its end point: after the fillet it starts at
    // the trimmed corner.
    neuelinie(0, 0, 20, 0, 0);
    neuelinie(20, 20, 20, 0, 0);
    optionen.t = 2;
    // keep the directions as entered: the chaining would turn line 1 itself
    lintag[0] = lintag[1] = 0;
    const Rundwerte w{optionen.knickmin * gradinrad, optionen.knickmax * gradinrad, 2};
    ASSERT_TRUE(rundellpaar(3, 0, 1, w));  // end of 0 with end of 1
    EXPECT_NEAR(linx1[1], 20, 1e-12);
    EXPECT_LT(liny1[1], 20);
    EXPECT_GT(liny1[1], 0);
    EXPECT_EQ(liny2[1], 20);
    EXPECT_LT(linx2[0], 20);
}

TEST_F(Faelle, KeinFilletOhnePlatz)
{
    // A full arc table: no corner is trimmed.
    neuelinie(0, 0, 50, 0, 0);
    neuelinie(50, 0, 50, 50, 0);
    for (std::int32_t j = 0; j < maxboegen; ++j)
        neuerbogen(1e6 + 10.0 * j, 1e6, 1, 0, 90, 0);
    ASSERT_EQ(anzboegen, maxboegen);
    const Tabellenkopie vorher = Tabellenkopie::nehmen();
    rundell(testlauf());
    EXPECT_EQ(anzboegen, maxboegen);
    EXPECT_EQ(Tabellenkopie::nehmen().l, vorher.l);
}

TEST_F(Faelle, Bogenteilen)
{
    struct Fall {
        double a1, a2;
        std::vector<std::pair<double, double>> danach;
    } faelle[] = {
        {0, 360, {{0, 180}, {180, 360}}},
        {0, 180, {{0, 180}}},
        {300, 120, {{300, 120}}},
        {300, 130, {{300, 35}, {35, 130}}},
        {90, 90, {{90, 90}}},
        {10, 200, {{10, 105}, {105, 200}}},
    };
    for (const Fall& f : faelle) {
        SetUp();
        const int rufe = fake.zaehlerrufe;
        neuerbogen(1, 2, 3, f.a1, f.a2, 0);
        bogtag[0] = 7;
        bogsel[0] = 1;
        double g = 180;
        bogenteilen(g);
        ASSERT_EQ(anzboegen, std::int32_t(f.danach.size())) << f.a1 << " " << f.a2;
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            EXPECT_EQ(boga1[j], f.danach[std::size_t(j)].first);
            EXPECT_EQ(boga2[j], f.danach[std::size_t(j)].second);
            EXPECT_EQ(bogcx[j], 1);
            EXPECT_EQ(bogr[j], 3);
            EXPECT_EQ(bogtag[j], 7);
            EXPECT_EQ(bogsel[j], 1);
        }
        EXPECT_EQ(fake.zaehlerrufe, rufe + 1);
    }
    // No room for a second half: the arc stays whole.
    SetUp();
    for (std::int32_t j = 0; j < maxboegen; ++j)
        neuerbogen(0, 0, 1, 0, 360, 0);
    double g = 180;
    bogenteilen(g);
    EXPECT_EQ(anzboegen, maxboegen);
    EXPECT_EQ(boga2[0], 360);
}

TEST_F(Faelle, BogenendeMeldetDenAnfang)
{
    // A line joining both ends of the arc: the start counts.
    double cx = 0, cy = 0, r = 1, a1 = 0, a2 = 0.5 * pi;
    double x1 = 1, y1 = 0, x2 = std::cos(0.5 * pi), y2 = 1;
    double px = 9, py = 9;
    std::int16_t which = 5;
    bogenende(cx, cy, r, a1, a2, x2, y2, x1, y1, px, py, which);
    EXPECT_EQ(which, 1);
    EXPECT_EQ(px, 1);
    x1 = 5, y1 = 5;
    bogenende(cx, cy, r, a1, a2, x1, y1, x2, y2, px, py, which);
    EXPECT_EQ(which, 2);
    x2 = 7;
    px = py = 9;
    bogenende(cx, cy, r, a1, a2, x1, y1, x2, y2, px, py, which);
    EXPECT_EQ(which, 0);
    EXPECT_EQ(px, 9);
}

}  // namespace
