#include "boegen.h"
#include "quenda.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace {

using namespace boegentest;

// One case per code: which ends meet and how the fillet must sit.
struct Fall {
    const char* name;
    Bogen a, b;
    std::int16_t code;
    bool aende, bende;       // trimmed end (else start) of A, B
    bool aaussen, baussen;   // fillet outside A's, B's circle
    bool vonA;               // fillet runs from A to B (else from B to A)
};

const Fall faelle[] = {
    {"-1 Ende/Anfang links", a0, links, -1, true, false, false, false, true},
    {"1 Ende/Anfang rechts", a0, rechts, 1, true, false, true, true, false},
    {"-2 Anfang/Ende links", links, a0, -2, false, true, false, false, false},
    {"2 Anfang/Ende rechts", rechts, a0, 2, false, true, true, true, true},
    {"-3 Anfaenge", a0start, links, -3, false, false, false, true, false},
    {"3 Anfaenge", a0start, rechts, 3, false, false, true, false, true},
    {"4 Enden", a0, endelinks, 4, true, true, true, false, false},
    {"-4 Enden ueber 0", a0, endenull, -4, true, true, false, true, true},
};

TEST(Sround22x, RundetJedeVerbindungsartTangential)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufruf x{f.a, f.b};
        x.i16 = f.code;
        const double rf = x.f13;
        rufe(sround22x, x);
        ASSERT_EQ(x.i16, 0);
        EXPECT_EQ(std::memcmp(&x.f13, &rf, sizeof rf), 0);

        // Centre and radius stay; the far end stays; the joint end moves.
        EXPECT_EQ(x.a.cx, f.a.cx);
        EXPECT_EQ(x.a.r, f.a.r);
        EXPECT_EQ(x.b.cy, f.b.cy);
        EXPECT_EQ(f.aende ? x.a.s : x.a.e, f.aende ? f.a.s : f.a.e);
        EXPECT_EQ(f.bende ? x.b.s : x.b.e, f.bende ? f.b.s : f.b.e);
        const double wa = f.aende ? x.a.e : x.a.s, wb = f.bende ? x.b.e : x.b.s;
        for (double w : {wa, wb, x.f14, x.f15}) {
            EXPECT_GE(w, 0);
            EXPECT_LE(w, 2 * pi);
        }

        // The fillet centre sits on the offset circles ...
        const Punkt fc{x.f11, x.f12};
        EXPECT_NEAR(abstand(fc, {f.a.cx, f.a.cy}), f.aaussen ? f.a.r + rf : f.a.r - rf, 1e-9);
        EXPECT_NEAR(abstand(fc, {f.b.cx, f.b.cy}), f.baussen ? f.b.r + rf : f.b.r - rf, 1e-9);
        // ... and the arcs join the fillet end to end.
        const Punkt ta = punkt(x.a.cx, x.a.cy, x.a.r, wa), tb = punkt(x.b.cx, x.b.cy, x.b.r, wb);
        const Punkt fs = punkt(x.f11, x.f12, rf, x.f14), fe = punkt(x.f11, x.f12, rf, x.f15);
        EXPECT_LT(abstand(f.vonA ? ta : tb, fs), 1e-7);
        EXPECT_LT(abstand(f.vonA ? tb : ta, fe), 1e-7);
        // A small fillet at a corner lies close to the joint (0, 10).
        EXPECT_LT(abstand(fc, {0, 10}), 3 * rf);
    }
}

std::int16_t spiegel(std::int16_t code)
{
    switch (code) {
    case -1: return -2;
    case -2: return -1;
    case 1: return 2;
    case 2: return 1;
    default: return static_cast<std::int16_t>(-code);  // +-3, +-4
    }
}

TEST(Sround22x, GespiegelteCodesGebenDasselbeBitFuerBit)
{
    for (const Fall& f : faelle)
        for (double rf : {1.0, 3.0, 0.25}) {
            SCOPED_TRACE(testing::Message() << f.name << " rf " << rf);
            Aufruf x{f.a, f.b};
            x.f13 = rf;
            x.i16 = f.code;
            Aufruf y{f.b, f.a};
            y.f13 = rf;
            y.i16 = spiegel(f.code);
            rufe(sround22x, x);
            rufe(sround22x, y);
            EXPECT_EQ(x.i16, y.i16);
            std::swap(y.a, y.b);
            EXPECT_TRUE(bitgleich(x, y));
        }
}

TEST(Sround22x, FehlschlagLaesstJedenWertBitgleich)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        Bogen a, b;
        double rf;
        std::int16_t code;
    } faelle[] = {
        {"Radius zu gross fuer den kurzen Bogen", a0, links, 3, -1},
        {"Innen groesser als der Bogenkreis", a0, links, 6, -1},
        {"Innen viel groesser als beide Kreise", links, a0, 40, -2},
        {"Boegen weit auseinander", a0, {50, 50, 5, 0, 1}, 1, -1},
        {"Radius NaN", a0, endelinks, nan, 4},
        {"Mittelpunkt unendlich", a0, {std::numeric_limits<double>::infinity(), 10, 5, 0, 1}, 1, -4},
        {"Bogen ohne Spanne", a0, {5, 10, 5, pi, pi}, 1, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufruf x{f.a, f.b};
        x.f13 = f.rf;
        x.i16 = f.code;
        unveraendert(sround22x, x, 1);
    }
}

TEST(Sround22x, UnbekannterCodeRechnetNichts)
{
    for (std::int16_t code : {0, 5, -5, 9, -32768, 32767}) {
        SCOPED_TRACE(code);
        Aufruf x{a0, links};
        x.i16 = code;
        unveraendert(sround22x, x, 0);
    }
}

TEST(Sround22x, VonZweiMittelpunktenGewinntDerNaeherAmGelenk)
{
    // With B reaching round to 5.3 rad both offset circle crossings lie in
    // both spans; the one near the joint (0, 10) must win, as it does when
    // only that one is in the spans.
    Aufruf eng{a0, links}, weit{a0, {5, 10, 5, pi, 5.3}};
    eng.i16 = weit.i16 = -1;
    rufe(sround22x, eng);
    rufe(sround22x, weit);
    ASSERT_EQ(eng.i16, 0);
    ASSERT_EQ(weit.i16, 0);
    EXPECT_EQ(weit.f11, eng.f11);
    EXPECT_EQ(weit.f12, eng.f12);
    EXPECT_EQ(weit.f14, eng.f14);
    EXPECT_EQ(weit.f15, eng.f15);
    EXPECT_EQ(weit.a.e, eng.a.e);
    EXPECT_EQ(weit.b.s, eng.b.s);
}

TEST(Sround22x, GrosseBoegenMitWaagerechterMittellinie)
{
    // Two arcs of radius 1000 meet at the top of their lens; their centres
    // lie on one horizontal line, exactly or up to a rounding residue. The
    // offset circles still cross, so the fillet must be found.
    const double w = std::atan2(std::sqrt(1000.0 * 1000 - 750.0 * 750), 750.0);
    for (const double dy : {0.0, 1e-9, -1e-9, 1e-3}) {
        SCOPED_TRACE(dy);
        Aufruf x{{0, 0, 1000, 0, w}, {1500, dy, 1000, pi - w, pi}};
        x.f13 = 50;
        x.i16 = -1;
        rufe(sround22x, x);
        ASSERT_EQ(x.i16, 0);
        EXPECT_NEAR(abstand({x.f11, x.f12}, {0, 0}), 950, 1e-4);
        EXPECT_NEAR(abstand({x.f11, x.f12}, {1500, dy}), 950, 1e-4);
        EXPECT_GT(x.f12, 0);  // below the joint, not at the lens' bottom
        EXPECT_LT(abstand(punkt(0, 0, 1000, x.a.e), punkt(x.f11, x.f12, 50, x.f14)), 1e-4);
        EXPECT_LT(abstand(punkt(1500, dy, 1000, x.b.s), punkt(x.f11, x.f12, 50, x.f15)), 1e-4);
    }
}

}  // namespace
