// The undo snapshot restores a filled drawing exactly and fails safely.
#include "modellhilfe.h"

#include "common/laufzeitfehler.h"
#include "workbench/model/helfer.h"

#include <cmath>
#include <cstring>
#include <random>
#include <cstdlib>
#include <new>

// Allocation failure on demand: once grosszugelassen large blocks (the undo
// columns) have been handed out, the next one fails. -1 = never.
namespace {
int grosszugelassen = -1;
}

void* operator new(std::size_t n)
{
    if (n > 64 && grosszugelassen >= 0) {
        if (grosszugelassen == 0)
            throw std::bad_alloc();
        --grosszugelassen;
    }
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// GCC pairs its own new with this free when it inlines; the pair is ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class Undo : public Modell {
protected:
    // A drawing of awkward values: random, -0, huge and tiny.
    void fuellen(std::int32_t n, std::int32_t m)
    {
        std::mt19937_64 zufall(7);
        std::uniform_real_distribution<double> w(-1e6, 1e6);
        for (std::int32_t i = 0; i < n; ++i)
            neuelinie(w(zufall), i % 7 == 0 ? -0.0 : w(zufall), w(zufall) * 1e-300,
                      w(zufall) * 1e300, 3);
        for (std::int32_t j = 0; j < m; ++j)
            neuerbogen(w(zufall), w(zufall), std::fabs(w(zufall)), j % 360, 360, 4);
    }
    // Bitwise copy of the live geometry.
    std::vector<double> geometrie() const
    {
        std::vector<double> g;
        for (auto* s : {&linx1, &liny1, &linx2, &liny2})
            g.insert(g.end(), s->daten(), s->daten() + anzlinien);
        for (auto* s : {&bogcx, &bogcy, &bogr, &boga1, &boga2})
            g.insert(g.end(), s->daten(), s->daten() + anzboegen);
        return g;
    }
    static bool gleich(const std::vector<double>& a, const std::vector<double>& b)
    {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    }
};

}  // namespace

TEST_F(Undo, StelltGefuellteZeichnungGenauWiederHer)
{
    fuellen(5000, 700);
    const auto vorher = geometrie();
    undosichern();
    EXPECT_EQ(undoda, 1);
    EXPECT_TRUE(undosan);
    EXPECT_TRUE(fenster.undomenues.back());
    EXPECT_EQ(undolinien, 5000);
    EXPECT_EQ(undoboegen, 700);
    EXPECT_EQ(undovergeben.groesse(), 5001);
    EXPECT_EQ(undovergeben[4999], -1);

    // An operation changes everything.
    for (int k = 0; k < 100; ++k)
        loeschlinie(k * 3);
    loeschbogen(0);
    neuelinie(1, 2, 3, 4, 0);
    linx1[10] = 42;
    boga1[5] = 17;
    linsel[3] = 1;
    linsel[maxlinien + 1] = 1;
    bogsel[149000] = 1;
    markcount = 12;
    knotcount = 3;
    undovergeben[2] = 1;

    undoholen();
    ASSERT_EQ(anzlinien, 5000);
    ASSERT_EQ(anzboegen, 700);
    EXPECT_TRUE(gleich(geometrie(), vorher));
    for (std::int32_t p = 0; p < 5000; ++p)
        ASSERT_EQ(reihenfolge[p], p);
    for (std::int32_t p = 0; p < 700; ++p)
        ASSERT_EQ(reihenfolge[5000 + p], bogencode + p);
    EXPECT_EQ(linsel[3], 0);
    EXPECT_EQ(linsel[maxlinien + 1], 0);
    EXPECT_EQ(bogsel[149000], 0);
    EXPECT_EQ(markcount, 0);
    EXPECT_EQ(knotcount, 0);
    EXPECT_EQ(undovergeben[2], -1);
    EXPECT_EQ(undoda, 0);
    EXPECT_FALSE(undosan);
    EXPECT_EQ(undolinien, 0);
    EXPECT_EQ(undox1.groesse(), 1);  // memory given back
    EXPECT_EQ(undoa2.groesse(), 1);

    // A second undo has nothing to restore.
    linx1[0] = 99;
    undoholen();
    EXPECT_EQ(linx1[0], 99);
    EXPECT_EQ(anzlinien, 5000);
}

TEST_F(Undo, ZweiteKopieErsetztDieErste)
{
    fuellen(10, 2);
    undosichern();
    linx1[0] = 5;
    const auto zweite = geometrie();
    undosichern();
    linx1[0] = 6;
    undoholen();
    EXPECT_TRUE(gleich(geometrie(), zweite));
}

TEST_F(Undo, StopOhneKopieLaesstTabellenStehen)
{
    fuellen(10, 2);
    undosichern();
    undoholen();
    linx1[0] = 77;
    stopflag = 1;
    undoholen();
    EXPECT_EQ(linx1[0], 77);
    EXPECT_EQ(stopflag, 1);
    EXPECT_EQ(undoda, 0);
    EXPECT_FALSE(undosan);
}

TEST_F(Undo, GesperrtesMenueStelltNurBeiStopWiederHer)
{
    fuellen(10, 2);
    const auto vorher = geometrie();
    undosichern();
    undosmenue(false);  // the long-run lock
    linx1[0] = 1;
    undoholen();
    EXPECT_EQ(linx1[0], 1);
    EXPECT_EQ(undoda, 1);
    stopflag = 1;
    undoholen();
    EXPECT_TRUE(gleich(geometrie(), vorher));
    EXPECT_EQ(stopflag, 0);
}

TEST_F(Undo, KeinSpeicherIstLaufzeitfehlerOhneKopie)
{
    fuellen(10, 2);
    undosichern();  // an older snapshot that must not come back
    anzlinien = 1000;
    const auto vorher = geometrie();

    for (int zugelassen : {0, 2, 4}) {  // the first line column, the third, undovergeben
        grosszugelassen = zugelassen;
        EXPECT_THROW(undosichern(), Laufzeitfehler) << zugelassen;
        grosszugelassen = -1;
        EXPECT_EQ(undoda, 0);
        EXPECT_FALSE(undosan);
        EXPECT_EQ(undolinien, 0);
        EXPECT_EQ(undox1.groesse(), 0);

        // The caller's rollback then changes nothing.
        stopflag = 1;
        undoholen();
        EXPECT_TRUE(gleich(geometrie(), vorher));
    }
}
