// Input that cannot be worked: the failure flag, and every other slot as it
// was (never a NaN or an infinity written).
#include "pruefstand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>

namespace {

using namespace pruefstand;

constexpr double pi = 3.141592653589793;
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// A line into the start of a quarter circle with a kink of 0.05: workable
// unless a case spoils it.
std::array<double, 9> linienbogen()
{
    const Bogen b = bogenan(0, 0, 0, true, 5, pi / 2);
    // Slots 0–4 hold the arc (centre, radius, start and end angle) and slots 5–8 the line from
    // (x1, y1) to (x2, y2). The arc starts at the origin heading along 0, and the line ends there
    // arriving along 0.05.
    return {b.cx, b.cy, b.r, b.a1, b.a2, -10 * std::cos(0.05), -10 * std::sin(0.05), 0, 0};
}

struct Verderb {
    const char* name;
    int slot;
    double wert;
};

// Each slot indexes linienbogen's nine-value layout. "no common end" moves the line's end to (3,
// 0), away from the arc's start at the origin.
const Verderb verderbnisse[] = {
    {"NaN centre", 0, nan},        {"infinite radius", 2, inf},  {"radius 0", 2, 0},
    {"negative radius", 2, -5},    {"NaN start angle", 3, nan},  {"infinite end angle", 4, -inf},
    {"NaN line start", 5, nan},    {"infinite line end", 8, inf},
    {"no common end", 7, 3},       {"line of length 0", 5, 0},
};

void gleich(const double* vorher, const double* nachher, std::size_t n)
{
    // Bytes are compared rather than values, so a NaN slot left alone still counts as equal, and a
    // flipped sign on a zero counts as a write.
    EXPECT_EQ(0, std::memcmp(vorher, nachher, n * sizeof(double))) << "a slot was written";
}

TEST(Fehler, LineAndArcRoutines)
{
    {
        auto g = linienbogen();
        // The flag starts at 1 so that only a routine that writes success passes.
        std::int16_t bad = 1;
        kliner(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &bad);
        ASSERT_EQ(bad, 0) << "the unspoilt case must work";
    }
    for (const auto& v : verderbnisse) {
        SCOPED_TRACE(v.name);
        auto g = linienbogen();
        g[v.slot] = v.wert;
        // Slot 5 alone moves only x1; zeroing y1 as well puts both line ends on the junction at
        // the origin.
        if (std::string(v.name) == "line of length 0")
            g[6] = 0;
        const auto vorher = g;

        std::int16_t flag = 1;
        // The kink starts at 7, which neither branch below expects, so the routine must write it.
        double kink = 7;
        getkl2(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &flag, &kink);
        gleich(vorher.data(), g.data(), 9);
        if (std::string(v.name) == "line of length 0") {
            EXPECT_EQ(flag, 1);  // the ends do meet, there is just no direction
            EXPECT_EQ(kink, pi);
        } else {
            EXPECT_EQ(flag, 0);
            EXPECT_EQ(kink, 0);
        }

        // Each failing routine gets its flag preset to success, so only a written failure passes.
        std::int16_t bad = 0;
        kliner(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &bad);
        EXPECT_EQ(bad, 1);
        gleich(vorher.data(), g.data(), 9);

        std::array<double, 5> kehle = {1, 2, 0.5, 3, 4};
        const auto kehlevorher = kehle;
        bad = 0;
        klrund(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &kehle[0],
               &kehle[1], &kehle[2], &kehle[3], &kehle[4], &bad);
        EXPECT_EQ(bad, 1);
        gleich(vorher.data(), g.data(), 9);
        // The five kehle values must also come back untouched.
        gleich(kehlevorher.data(), kehle.data(), 5);
    }
}

TEST(Fehler, KlrundRadius)
{
    // 10000 turning by 0.05 needs 250 of line, and the line is 10 long.
    const double radien[] = {0, -1, nan, inf, 10000};
    // Each radius is zero, negative, NaN, infinite, or too large for the 10-long line, and each
    // must fail with both arrays unchanged.
    for (double rf : radien) {
        SCOPED_TRACE(rf);
        auto g = linienbogen();
        const auto vorher = g;
        std::array<double, 5> kehle = {1, 2, rf, 3, 4};
        const auto kehlevorher = kehle;
        std::int16_t bad = 0;
        klrund(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &kehle[0],
               &kehle[1], &kehle[2], &kehle[3], &kehle[4], &bad);
        EXPECT_EQ(bad, 1);
        gleich(vorher.data(), g.data(), 9);
        gleich(kehlevorher.data(), kehle.data(), 5);
    }
}

// Arc A ends where arc B starts, kink 0.05.
std::array<double, 10> bogenpaar()
{
    const Bogen a = bogenan(0, 0, pi, false, 4, 1);
    // A ends at the origin arriving along direction 0, and B starts there leaving along 0.05,
    // which is junction code 1.
    const Bogen b = bogenan(0, 0, 0.05, true, 6, 1);
    return {a.cx, a.cy, a.r, a.a1, a.a2, b.cx, b.cy, b.r, b.a1, b.a2};
}

TEST(Fehler, ArcRoutines)
{
    struct Fall {
        const char* name;
        int slot;
        double wert;
        std::int16_t typ;
    };
    const Fall faelle[] = {
        {"NaN centre of A", 0, nan, 1},       {"infinite radius of B", 7, inf, 1},
        {"radius 0", 2, 0, 1},                {"negative radius", 7, -6, 1},
        {"NaN angle", 9, nan, 1},             {"infinite angle", 3, inf, 1},
        {"ends apart", 5, 1, 1},              {"code of A's start at B's end", 0, 0, 2},
        {"code of two starts", 0, 0, 3},      {"code of two ends", 0, 0, -4},
        {"code 0", 0, 0, 0},                  {"code 5", 0, 0, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every routine must reject every case, whichever junction code it is meant for.
        for (Runde* routine : {runde2b, runde1b, runde3bc, runde3b, runde4bc, runde4b}) {
            auto g = bogenpaar();
            // Slot 0 with the value 0 marks a case that spoils only the code, so the centre is
            // written back as it was.
            g[f.slot] = f.slot == 0 && f.wert == 0 ? g[0] : f.wert;
            const auto vorher = g;
            std::int16_t err = 0, typ = f.typ;
            routine(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9], &err,
                    &typ);
            EXPECT_EQ(err, 1);
            // The arc/arc caller gives up on a changed code, so typ must come back as given.
            EXPECT_EQ(typ, f.typ);
            gleich(vorher.data(), g.data(), 10);
        }
    }
    // The unspoilt pair works with both routines of its code.
    for (Runde* routine : {runde2b, runde1b}) {
        auto g = bogenpaar();
        std::int16_t err = 1, typ = 1;
        routine(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &g[9], &err, &typ);
        EXPECT_EQ(err, 0);
    }
}

}  // namespace
