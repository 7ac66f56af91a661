// The deletion of the selected elements and the selection flags.
#include "modellhilfe.h"

#include "workbench/model/auswahl.h"
#include "workbench/model/helfer.h"

#include <vector>

namespace {

using Auswahl = Modell;

std::vector<double> linienx1()
{
    std::vector<double> x;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        x.push_back(linx1[i]);
    return x;
}

std::vector<double> boegenr()
{
    std::vector<double> r;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        r.push_back(bogr[j]);
    return r;
}

}  // namespace

TEST_F(Auswahl, EntferntGewaehlteUndBehaeltDieReihenfolgeDerUebrigen)
{
    for (int i = 0; i < 5; ++i)
        neuelinie(i, 10 + i, 20 + i, 30 + i, 7);
    for (int j = 0; j < 3; ++j)
        neuerbogen(j, j, 1 + j, 10 * j, 350, 7);
    linsel[0] = 1;
    linsel[3] = 1;
    linsel[4] = 2;   // only 1 counts as selected
    bogsel[1] = 1;
    linsel[600] = 1;  // a stale flag above the live range
    EXPECT_TRUE(etwasgewaehlt());

    auswahlentfernen();

    EXPECT_EQ(linienx1(), (std::vector<double>{1, 2, 4}));
    EXPECT_EQ(liny2[2], 34);
    EXPECT_EQ(boegenr(), (std::vector<double>{1, 3}));
    EXPECT_EQ(boga1[1], 20);
    // Flags cleared over the whole columns; order list arcs first, numbers 0.
    EXPECT_EQ(linsel[1], 0);
    EXPECT_EQ(linsel[600], 0);
    EXPECT_FALSE(etwasgewaehlt());
    EXPECT_EQ(reihenfolge[0], bogencode);
    EXPECT_EQ(reihenfolge[1], bogencode + 1);
    EXPECT_EQ(reihenfolge[2], 0);
    EXPECT_EQ(reihenfolge[4], 2);
    EXPECT_EQ(lintag[0], 0);
    EXPECT_EQ(bogtag[1], 0);
}

TEST_F(Auswahl, AllesGewaehltLeertDieZeichnung)
{
    neuelinie(0, 0, 1, 1, 0);
    neuerbogen(0, 0, 1, 0, 90, 0);
    alleflags(1);
    auswahlentfernen();
    EXPECT_EQ(anzlinien, 0);
    EXPECT_EQ(anzboegen, 0);
    alleflags(1);   // nothing live: nothing set
    EXPECT_EQ(linsel[0], 0);
}
