// Junction cases for each routine: a rework keeps the far ends and the
// directions there, and where no such rework exists the routine fails and
// leaves every slot as it was.
#include "pruefstand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using namespace pruefstand;

constexpr double pi = 3.141592653589793;
constexpr double genau = 1e-9;

// What a case must give: a rework (the line shorter or longer, the arcs
// running the same way round or one of them the other way), or none.
enum class Erwartung { kuerzer, laenger, gleichsinnig, gewendet, keine };

void versprochen(const Verbindung& alt, const Verbindung& neu)
{
    const Fernenden f = fernenden(alt, neu);
    EXPECT_LE(f.versatz, genau) << "a far end moved";
    EXPECT_LE(f.drehung, genau) << "a far end's direction turned";
    EXPECT_LE(neu.luecke, genau) << "the junction ends apart";
    EXPECT_LE(neu.knick, genau) << "a kink left at the junction";
}

// A line and an arc meeting at J = (3, -4): the arc leaves J along
// direction 0.7, the line turned from its continuation by the kink, with
// the arc's bend or against it.
struct LinienBogen {
    const char* name;
    double r, weite, linie, kink;
    bool mitbiegung;
    Erwartung erwartung;
};

const LinienBogen linienboegen[] = {
    {"kink with the bend: the junction slides back along the line", 10, 1, 20, 0.05, true,
     Erwartung::kuerzer},
    {"kink against the bend: the line grows", 10, 1, 20, 0.05, false, Erwartung::laenger},
    {"kink 0.4 with a small radius", 1, 0.5, 5, 0.4, true, Erwartung::kuerzer},
    {"large radius, small kink", 400, 0.05, 30, 0.002, false, Erwartung::laenger},
    {"kink against a flat arc: the arc runs the other way round", 500, 0.02, 20, 0.05, false,
     Erwartung::gewendet},
    {"far end running parallel to the line", 10, 0.05, 20, 0.05, false, Erwartung::keine},
    {"a turn of 1e-4 needs a radius beyond 1000 times the old", 2, 0.3, 20, 0.2999, false,
     Erwartung::keine},
    {"the junction would pass the line's far end", 10, 1, 0.5, 0.3, true, Erwartung::keine},
    {"the arc would sweep more than a half turn", 10, 3.1, 20, 0.1, true, Erwartung::keine},
};

TEST(Fernende, KlinerJunctionCases)
{
    for (const auto& fall : linienboegen)
        for (int art = 1; art <= 4; ++art) {
            SCOPED_TRACE(testing::Message() << fall.name << ", kind " << art);
            const bool amanfang = art <= 2, linienende = art == 2 || art == 4;
            const double w = 0.7;
            const Bogen b = bogenan(3, -4, w, amanfang, fall.r, fall.weite);
            double jx, jy;
            (amanfang ? anfang : ende)(b, jx, jy);
            // Counter-clockwise from its start the arc bends left, clockwise
            // from its end right; the line arrives turned the other way.
            const double seite = (amanfang == fall.mitbiegung) ? -1 : 1;
            const double wl = w + pi + seite * fall.kink;
            const double ox = jx + fall.linie * std::cos(wl), oy = jy + fall.linie * std::sin(wl);
            const Linie l = linienende ? Linie{ox, oy, jx, jy} : Linie{jx, jy, ox, oy};

            std::array<double, 9> g = {b.cx, b.cy, b.r, b.a1, b.a2, l.x1, l.y1, l.x2, l.y2};
            const auto vorher = g;
            std::int16_t bad = 7;
            kliner(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &bad);
            if (fall.erwartung == Erwartung::keine) {
                EXPECT_EQ(bad, 1);
                EXPECT_EQ(0, std::memcmp(vorher.data(), g.data(), sizeof g)) << "a slot written";
                continue;
            }
            ASSERT_EQ(bad, 0);
            const Bogen nb{g[0], g[1], g[2], g[3], g[4]};
            const Linie nl{g[5], g[6], g[7], g[8]};
            // The line's far end bit for bit.
            EXPECT_EQ(linienende ? nl.x1 : nl.x2, linienende ? l.x1 : l.x2);
            EXPECT_EQ(linienende ? nl.y1 : nl.y2, linienende ? l.y1 : l.y2);
            const Verbindung alt(enden(l), enden(b)), neu(enden(nl), enden(nb));
            versprochen(alt, neu);
            const double vorherlang = abstand(l.x1, l.y1, l.x2, l.y2);
            const double nachherlang = abstand(nl.x1, nl.y1, nl.x2, nl.y2);
            const bool gewendet = neu.j1 != alt.j1;
            EXPECT_EQ(gewendet, fall.erwartung == Erwartung::gewendet);
            if (fall.erwartung == Erwartung::kuerzer) {
                EXPECT_LT(nachherlang, vorherlang);
            }
            if (fall.erwartung == Erwartung::laenger) {
                EXPECT_GT(nachherlang, vorherlang);
            }
            if (!gewendet) {  // the far angle as given
                EXPECT_EQ(amanfang ? nb.a2 : nb.a1, amanfang ? b.a2 : b.a1);
            }
        }
}

// Two arcs meeting at J = (-2, 7): A arrives along direction 1.3, B leaves
// turned from that by the kink (positive: to the left).
struct BogenBogen {
    const char* name;
    double ra, weitea, rb, weiteb, kink;
    Erwartung erwartung;
};

const BogenBogen bogenpaare[] = {
    {"small kink to the left", 8, 0.8, 12, 0.6, 0.05, Erwartung::gleichsinnig},
    {"small kink to the right", 8, 0.8, 12, 0.6, -0.05, Erwartung::gleichsinnig},
    {"kink 0.4 between unequal radii", 3, 0.9, 40, 0.3, 0.4, Erwartung::gleichsinnig},
    {"large radii, small kink", 300, 0.05, 450, 0.04, 0.003, Erwartung::gleichsinnig},
    {"a pair that turns more than two half turns", 5, 3.1, 5, 3.1, 0.2, Erwartung::keine},
};

// Each routine of the code's pair on each case, for each junction code.
TEST(Fernende, ArcRoutinesJunctionCases)
{
    for (const auto& fall : bogenpaare)
        for (int betrag = 1; betrag <= 4; ++betrag) {
            const bool aanf = betrag == 2 || betrag == 3, banf = betrag == 1 || betrag == 3;
            // A bends left when run counter-clockwise into the junction (its
            // end), B when run counter-clockwise out of it (its start); the
            // last case turns the kink with both bends.
            double kink = fall.kink;
            if (fall.erwartung == Erwartung::keine && betrag == 2)
                kink = -kink;
            if (fall.erwartung == Erwartung::keine && betrag > 2)
                continue;
            const Bogen a = bogenan(-2, 7, 1.3 + pi, aanf, fall.ra, fall.weitea);
            const Bogen b = bogenan(-2, 7, 1.3 + kink, banf, fall.rb, fall.weiteb);
            std::int16_t typ = 0;
            double gemessen = 0;
            Bogen ta = a, tb = b;
            gettyp2(&ta.cx, &ta.cy, &ta.r, &ta.a1, &ta.a2, &tb.cx, &tb.cy, &tb.r, &tb.a1, &tb.a2,
                    &typ, &gemessen);
            ASSERT_EQ(std::abs(typ), betrag);
            Runde* paar[2] = {runde2b, runde1b};
            if (betrag == 3)
                paar[0] = runde3bc, paar[1] = runde3b;
            if (betrag == 4)
                paar[0] = runde4bc, paar[1] = runde4b;
            for (int versuch = 0; versuch < 2; ++versuch) {
                SCOPED_TRACE(testing::Message() << fall.name << ", code " << typ << ", try "
                                                << versuch + 1);
                std::array<double, 10> g = {a.cx, a.cy, a.r, a.a1, a.a2,
                                            b.cx, b.cy, b.r, b.a1, b.a2};
                const auto vorher = g;
                std::int16_t err = 7, t = typ;
                paar[versuch](&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8],
                              &g[9], &err, &t);
                EXPECT_EQ(t, typ);
                if (fall.erwartung == Erwartung::keine) {
                    EXPECT_EQ(err, 1);
                    EXPECT_EQ(0, std::memcmp(vorher.data(), g.data(), sizeof g)) << "a slot written";
                    continue;
                }
                ASSERT_EQ(err, 0);
                const Bogen na{g[0], g[1], g[2], g[3], g[4]}, nb{g[5], g[6], g[7], g[8], g[9]};
                const Verbindung alt(enden(a), enden(b)), neu(enden(na), enden(nb));
                versprochen(alt, neu);
                // Both arcs run the same way round: the far angles as given.
                EXPECT_EQ(aanf ? na.a2 : na.a1, aanf ? a.a2 : a.a1);
                EXPECT_EQ(banf ? nb.a2 : nb.a1, banf ? b.a2 : b.a1);
            }
        }
}

// An arc turns the other way round where the pair's turn between its far
// ends goes against both arcs' bends: two flat arcs bending left with a kink
// of 0.1 to the right.
TEST(Fernende, ArcRoutinesTurnAFlatArcRound)
{
    const Bogen a = bogenan(0, 0, pi, false, 500, 0.02);
    const Bogen b = bogenan(0, 0, -0.1, true, 500, 0.02);
    for (Runde* routine : {runde2b, runde1b}) {
        std::array<double, 10> g = {a.cx, a.cy, a.r, a.a1, a.a2, b.cx, b.cy, b.r, b.a1, b.a2};
        std::int16_t err = 7, typ = 1;
        routine(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9], &err, &typ);
        ASSERT_EQ(err, 0);
        const Bogen na{g[0], g[1], g[2], g[3], g[4]}, nb{g[5], g[6], g[7], g[8], g[9]};
        const Verbindung alt(enden(a), enden(b)), neu(enden(na), enden(nb));
        versprochen(alt, neu);
        EXPECT_TRUE(neu.j0 != alt.j0 || neu.j1 != alt.j1) << "no arc runs the other way round";
    }
}

// Far ends that coincide leave no way between them: a lens of two quarter
// circles from P = (-1, 0) to J = (1, 0) and back.
TEST(Fernende, ArcRoutinesFailWhereTheFarEndsMeet)
{
    const double s = std::sqrt(2.0);
    const Bogen a{0, 1, s, 1.25 * pi, 1.75 * pi}, b{0, -1, s, 0.25 * pi, 0.75 * pi};
    for (Runde* routine : {runde2b, runde1b}) {
        std::array<double, 10> g = {a.cx, a.cy, a.r, a.a1, a.a2, b.cx, b.cy, b.r, b.a1, b.a2};
        const auto vorher = g;
        std::int16_t err = 0, typ = 1;
        routine(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9], &err, &typ);
        EXPECT_EQ(err, 1);
        EXPECT_EQ(typ, 1);
        EXPECT_EQ(0, std::memcmp(vorher.data(), g.data(), sizeof g));
    }
}

}  // namespace
