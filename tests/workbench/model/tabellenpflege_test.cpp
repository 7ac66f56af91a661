// Append rule, deletion with renumbering of the order list, ordnungneu.
#include "modellhilfe.h"

#include "common/laufzeitfehler.h"
#include "workbench/model/helfer.h"

#include <cmath>
#include <vector>

namespace {

// Copies the live part of the order list, positions 0 to anzlinien + anzboegen - 1, so a test can
// compare it as a whole.
std::vector<std::int32_t> reihe()
{
    std::vector<std::int32_t> r;
    for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p)
        r.push_back(reihenfolge[p]);
    return r;
}

using Tabellenpflege = Modell;

// Lines 0..2 and arcs 0..1 interleaved in the order list.
void gemischt()
{
    // The comment on each call gives the entry this append leaves in the order list: a line's
    // index, or 1000000 plus an arc's index.
    neuelinie(0, 0, 1, 0, 5);        // 0
    neuerbogen(0, 0, 1, 0, 90, 6);   // 1000000
    neuelinie(1, 0, 2, 0, 7);        // 1
    neuerbogen(5, 5, 2, 10, 20, 8);  // 1000001
    neuelinie(2, 0, 3, 0, 9);        // 2
}

}  // namespace

TEST_F(Tabellenpflege, AnhaengenSchreibtAnIndexZahlUndPositionSumme)
{
    gemischt();
    EXPECT_EQ(anzlinien, 3);
    EXPECT_EQ(anzboegen, 2);
    EXPECT_EQ(reihe(), (std::vector<std::int32_t>{0, 1000000, 1, 1000001, 2}));
    EXPECT_EQ(linx2[2], 3);
    EXPECT_EQ(lintag[2], 9);
    EXPECT_EQ(boga2[1], 20);
    EXPECT_EQ(bogtag[1], 8);
}

TEST_F(Tabellenpflege, AnhaengenAmDeckelWirdVerworfen)
{
    // At the cap neuelinie returns false and keeps the count, yet still writes the row at index
    // maxlinien and the order entry at maxlinien + 3; a second refused call overwrites that same
    // spare slot.
    anzlinien = maxlinien;
    anzboegen = 3;
    EXPECT_FALSE(neuelinie(1, 2, 3, 4, 0));
    EXPECT_EQ(anzlinien, maxlinien);
    EXPECT_EQ(linx1[maxlinien], 1);  // just past the live range
    EXPECT_EQ(reihenfolge[maxlinien + 3], maxlinien);
    EXPECT_FALSE(neuelinie(5, 6, 7, 8, 0));  // the same slot again
    EXPECT_EQ(linx1[maxlinien], 5);

    anzboegen = maxboegen;
    EXPECT_FALSE(neuerbogen(1, 1, 1, 0, 90, 0));
    EXPECT_EQ(anzboegen, maxboegen);
    EXPECT_EQ(reihenfolge[maxlinien + maxboegen], bogencode + maxboegen);

    // One below the cap the append is accepted and fills the last slot.
    anzboegen = maxboegen - 1;
    EXPECT_TRUE(neuerbogen(1, 1, 1, 0, 90, 0));
    EXPECT_EQ(anzboegen, maxboegen);
}

TEST_F(Tabellenpflege, LoeschlinieNullLaesstNurDenBogen)
{
    neuelinie(0, 0, 1, 1, 0);
    neuerbogen(0, 0, 1, 0, 90, 0);
    loeschlinie(0);
    EXPECT_EQ(anzlinien, 0);
    EXPECT_EQ(reihe(), (std::vector<std::int32_t>{1000000}));
}

TEST_F(Tabellenpflege, LoeschenSchiebtZeilenUndNummeriertUm)
{
    gemischt();
    linsel[1] = 1;
    loeschlinie(1);
    EXPECT_EQ(anzlinien, 2);
    EXPECT_EQ(linx1[1], 2);  // former line 2
    EXPECT_EQ(lintag[1], 9);
    EXPECT_EQ(linsel[1], 1);  // selection flags do not move
    EXPECT_EQ(reihe(), (std::vector<std::int32_t>{0, 1000000, 1000001, 1}));

    loeschbogen(0);
    EXPECT_EQ(anzboegen, 1);
    EXPECT_EQ(bogcx[0], 5);
    EXPECT_EQ(bogtag[0], 8);
    EXPECT_EQ(reihe(), (std::vector<std::int32_t>{0, 1000000, 1}));
}

TEST_F(Tabellenpflege, FehlenderCodeLaesstDieReiheStehen)
{
    gemischt();
    // With code 1 absent, nothing is removed from the order list, yet its live length still drops
    // by one: {0, 1000000, 0, 1000001, 2} afterwards reads as its first four entries.
    reihenfolge[2] = 0;  // stale list: line 1 missing, line 0 twice
    const auto vorher = reihe();
    loeschlinie(1);
    EXPECT_EQ(anzlinien, 2);
    auto erwartet = vorher;
    erwartet.pop_back();  // the live part is one shorter; nothing dropped inside
    EXPECT_EQ(reihe(), erwartet);
}

TEST_F(Tabellenpflege, IndexAusserhalbIstLaufzeitfehler)
{
    gemischt();
    // Failed deletions leave both counts as they were; the column accessors check their indices as
    // well.
    EXPECT_THROW(loeschlinie(3), Laufzeitfehler);
    EXPECT_THROW(loeschlinie(-1), Laufzeitfehler);
    EXPECT_THROW(loeschbogen(2), Laufzeitfehler);
    EXPECT_EQ(anzlinien, 3);
    EXPECT_EQ(anzboegen, 2);
    EXPECT_THROW(linx1[linienkap], Laufzeitfehler);
    EXPECT_THROW(bogsel[boegenkap - 1], Laufzeitfehler);
}

TEST_F(Tabellenpflege, OrdnungneuBoegenZuerstKonturnummernNull)
{
    gemischt();
    lintag[maxlinien] = 4;  // spare slots too
    // ordnungneu rebuilds the order as all arcs followed by all lines, and it zeroes contour
    // numbers even in the spare slots past the live range.
    ordnungneu();
    EXPECT_EQ(reihe(), (std::vector<std::int32_t>{1000000, 1000001, 0, 1, 2}));
    EXPECT_EQ(lintag[0], 0);
    EXPECT_EQ(lintag[maxlinien], 0);
    EXPECT_EQ(bogtag[1], 0);
}
