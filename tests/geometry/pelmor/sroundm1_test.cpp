#include "boegen.h"
#include "pelmor.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace boegentest;

namespace {

// sroundm1 with scale factor s in slot 11.
Aufruf suche(const Bogen& a, const Bogen& b, double s, std::int16_t mode)
{
    Aufruf x{a, b};
    x.f11 = s;
    x.f13 = -3;  // overwritten with the radius
    x.i16 = mode;
    rufe(sroundm1, x);
    return x;
}

// The trial radii: from the larger radius down in steps of 1 %, each by
// subtracting the step from the one before.
std::vector<double> versuchsradien(double r)
{
    std::vector<double> v;
    const double schritt = 0.01 * r;
    for (double rf = r - schritt; rf >= schritt; rf = rf - schritt)
        v.push_back(rf);
    return v;
}

TEST(Sroundm1, FindetEinenRadiusUndRundetEinmal)
{
    const struct {
        Bogen a, b;
        std::int16_t mode;
    } faelle[] = {{a0, links, -1},       {links, a0, -2},      {a0start, links, -3},
                  {a0start, rechts, 3}, {a0, endelinks, 4}, {a0, endenull, -4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "mode " << f.mode);
        const Aufruf x = suche(f.a, f.b, 1, f.mode);
        ASSERT_EQ(x.i16, 0);
        // A radius of the trial grid, below the larger arc radius itself.
        const std::vector<double> radien = versuchsradien(10);
        EXPECT_NE(std::find(radien.begin(), radien.end(), x.f13), radien.end()) << x.f13;

        // The result is one fillet with that radius on the arcs as given, not
        // a second trim of arcs already trimmed by the search.
        Aufruf y{f.a, f.b};
        y.f13 = x.f13;
        y.i16 = f.mode;
        rufe(sround2, y);
        ASSERT_EQ(y.i16, 0);
        EXPECT_TRUE(bitgleich(x, y));
    }
}

TEST(Sroundm1, OhneRadiusBleibtAllesBitgleich)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        Bogen a, b;
        double s;
        std::int16_t mode;
    } faelle[] = {
        {"Modus 1 hat keine Suche", a0, rechts, 1, 1},
        {"Modus 2 hat keine Suche", rechts, a0, 1, 2},
        {"Modus 0", a0, links, 1, 0},
        {"Modus 7", a0, links, 1, 7},
        {"Radien 0", {0, 0, 0, 0, 1}, {1, 0, 0, 2, 3}, 1, -1},
        {"Radien negativ", {0, 0, -1, 0, 1}, {1, 0, -2, 2, 3}, 1, -1},
        {"Radius so klein, dass 1 % davon 0 ist", {0, 0, 5e-324, 0, 1}, {0, 0, 0, 1, 2}, 1, -1},
        {"winziger Massstab: alles zu kurz", a0, links, 1e-9, -1},
        {"Boegen ohne Verbindung", a0, {50, 50, 5, 0, 1}, 1, -1},
        {"Winkel NaN", a0, {5, 10, 5, nan, 1.5 * pi}, 1, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufruf vorher{f.a, f.b};
        vorher.f11 = f.s;
        const Aufruf x = suche(f.a, f.b, f.s, f.mode);
        EXPECT_EQ(x.i16, 1);
        EXPECT_EQ(x.f13, 0);  // no radius
        EXPECT_EQ(std::memcmp(&x.a, &vorher.a, sizeof x.a), 0);
        EXPECT_EQ(std::memcmp(&x.b, &vorher.b, sizeof x.b), 0);
    }
}

TEST(Sroundm1, ZufaelligeEcken)
{
    Zufallsecken ecken(1234);
    int gefunden = 0;
    for (int n = 0; n < 600; ++n) {
        const auto [j, a, b] = ecken(1 + n % 4);
        Aufruf t{a, b};
        double kink;
        gettyp2(&t.a.cx, &t.a.cy, &t.a.r, &t.a.s, &t.a.e, &t.b.cx, &t.b.cy, &t.b.r, &t.b.s, &t.b.e,
                &t.i16, &kink);
        if (t.i16 == 1 || t.i16 == 2)
            continue;  // no search for the enclosing fillet
        SCOPED_TRACE(testing::Message() << "Fall " << n << " mode " << t.i16);
        const Aufruf x = suche(a, b, 1, t.i16);
        if (x.i16 != 0) {
            EXPECT_EQ(std::memcmp(&x.a, &a, sizeof a), 0);
            EXPECT_EQ(std::memcmp(&x.b, &b, sizeof b), 0);
            continue;
        }
        ++gefunden;
        const std::vector<double> radien = versuchsradien(std::max(a.r, b.r));
        EXPECT_NE(std::find(radien.begin(), radien.end(), x.f13), radien.end()) << x.f13;
        Aufruf y{a, b};
        y.f13 = x.f13;
        y.i16 = t.i16;
        rufe(sround2, y);
        EXPECT_TRUE(bitgleich(x, y));
    }
    EXPECT_GT(gefunden, 100);
}

}  // namespace
