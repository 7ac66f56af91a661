// The splitting passes on small drawings whose outcome is known.
#include "schnitthilfe.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"

namespace {

using Faelle = Schnitt;

void erwartelinie(std::int32_t i, double x1, double y1, double x2, double y2)
{
    EXPECT_EQ(linx1[i], x1) << "line " << i;
    EXPECT_EQ(liny1[i], y1) << "line " << i;
    EXPECT_EQ(linx2[i], x2) << "line " << i;
    EXPECT_EQ(liny2[i], y2) << "line " << i;
}

TEST_F(Faelle, TeilenAmTStoss)
{
    // The second line starts on the first one, exactly or lifted off it.
    struct Fall {
        double abhebung;
        bool geteilt;
    } faelle[] = {{0, true}, {0.00005, true}, {0.000099, true}, {0.0001, false}, {0.001, false}};
    for (const Fall& f : faelle) {
        lade({{{0, 0, 10, 0, 1}, {5, f.abhebung, 5, 5}}, {}});
        std::int16_t flag = 9;
        schnittanalyse(testlauf(), flag);
        EXPECT_EQ(flag, 0);
        ASSERT_EQ(anzlinien, f.geteilt ? 3 : 2) << f.abhebung;
        if (!f.geteilt)
            continue;
        erwartelinie(0, 0, 0, 5, f.abhebung);
        erwartelinie(1, 5, f.abhebung, 5, 5);
        erwartelinie(2, 5, f.abhebung, 10, 0);
        // The piece keeps its parent's contour number and selection.
        EXPECT_EQ(lintag[2], lintag[0]);
        EXPECT_EQ(linsel[2], 1);
        EXPECT_EQ(reihenfolge[2], 2);
    }
}

TEST_F(Faelle, SchnittteilenNieNaheEinemEnde)
{
    struct Fall {
        double px, py;
        bool geteilt;
    } faelle[] = {{0.0009, 0, false}, {9.9991, 0, false}, {0.002, 0, true}, {5, 0.0002, false}};
    for (const Fall& f : faelle) {
        lade({{{0, 0, 10, 0}}, {{20, 0, 1, 0, 180}}});
        std::int16_t flag = 9;
        schnittteilen(testlauf(), f.px, f.py, 2, 0, flag);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(anzlinien, f.geteilt ? 2 : 1) << f.px;
    }
    // Arcs: not within 0.001 of an end, within 0.001 of the circle.
    struct Bogenfall {
        double w, d;
        bool geteilt;
    } boegen[] = {{0.0005, 0, false}, {0.01, 0, false}, {0.1, 0, true}, {1, 0.0009, true},
                  {1, 0.0011, false}, {179.9995, 0, false}};
    for (const Bogenfall& f : boegen) {
        lade({{{50, 50, 60, 50}}, {{0, 0, 1, 0, 180}}});
        const double w = f.w * 0.0174532925199433;
        std::int16_t flag = 9;
        schnittteilen(testlauf(), (1 + f.d) * std::cos(w), (1 + f.d) * std::sin(w), 1, 0, flag);
        EXPECT_EQ(anzboegen, f.geteilt ? 2 : 1) << f.w << " " << f.d;
    }
}

TEST_F(Faelle, VollkreisNurZwischenNullUndVoll)
{
    // At 0° (its start) the circle is not split, at 180° it is.
    lade({{}, {{0, 0, 1, 0, 360, 1}}});
    std::int16_t flag;
    schnittteilen(testlauf(), 1, 0, 1, 5, flag);
    EXPECT_EQ(anzboegen, 1);
    schnittteilen(testlauf(), -1, 0, 1, 5, flag);
    ASSERT_EQ(anzboegen, 2);
    EXPECT_EQ(boga1[0], 0);
    EXPECT_DOUBLE_EQ(boga2[0], 180);
    EXPECT_DOUBLE_EQ(boga1[1], 180);
    EXPECT_EQ(boga2[1], 360 * 0.0174532925199433 * 57.2957795130823);
    EXPECT_EQ(bogsel[1], 1);
    EXPECT_EQ(bogtag[1], bogtag[0]);
    EXPECT_EQ(reihenfolge[1], bogencode + 1);

    // Offered by the analysis only with its start point: a line through
    // that point is split there, once.
    lade({{{1, -1, 1, 1}}, {{0, 0, 1, 0, 360}}});
    schnittanalyse(testlauf(), flag);
    ASSERT_EQ(anzlinien, 2);
    erwartelinie(0, 1, -1, 1, 0);
    EXPECT_EQ(anzboegen, 1);
}

TEST_F(Faelle, BogenWirdAnEinemPunktNurEinmalGeteilt)
{
    // (6, 0.999) lies 0.001 below the circle: within the circle's tolerance,
    // but not within 0.001 of the end of the piece from 270° on. That piece
    // would otherwise be split there again and again.
    lade({{}, {{6, 3, 2, 180, 360}}});
    std::int16_t flag = 9;
    schnittteilen(testlauf(), 6, 0.999, 1, 99, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(anzeige_.meldungen.empty());
    ASSERT_EQ(anzboegen, 2);
    EXPECT_EQ(boga2[0], boga1[1]);
    lade({{}, {{6, 3, 2, 180, 360}}});
    teileelemente(testlauf(), 6, 0.999);
    EXPECT_EQ(anzboegen, 2);
}

TEST_F(Faelle, KreuzungTeiltBeideLinien)
{
    lade({{{0, 0, 10, 10}, {0, 10, 10, 0}}, {}});
    kreuzanalyse(testlauf());
    ASSERT_EQ(anzlinien, 4);
    erwartelinie(0, 0, 0, 5, 5);
    erwartelinie(1, 0, 10, 5, 5);
    erwartelinie(2, 5, 5, 10, 10);
    erwartelinie(3, 5, 5, 10, 0);
    EXPECT_TRUE(reihevollstaendig());
}

TEST_F(Faelle, WiederholungenInListenfolge)
{
    // Crossings found in the order a (5.0002), b (5.00012), c (5.00004): a
    // removes b, and c, 0.00016 from a, stays although b was near it.
    lade({{{0, 5, 10, 5}, {5.0002, 0, 5.0002, 10}, {5.00012, 0, 5.00012, 10},
           {5.00004, 0, 5.00004, 10}},
          {}});
    kreuzanalyse(testlauf());
    EXPECT_EQ(anzlinien, 8);
    erwartelinie(2, 5.00012, 0, 5.00012, 10);
    erwartelinie(3, 5.00004, 0, 5.00004, 5);
}

TEST_F(Faelle, EndeAnEndeIstKeineKreuzung)
{
    const Linie a[] = {{0, 0, 5, 0}, {5, 0, 0, 0}};
    const Linie b[] = {{5, 0, 10, 0}, {10, 0, 5, 0}, {5, 0, 5, 5}, {5.00005, 0, 5, 5}};
    for (const Linie& u : a)
        for (const Linie& v : b) {
            lade({{u, v}, {}});
            const Stand vorher = Stand::jetzt();
            kreuzanalyse(testlauf());
            EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "") << v.x1 << " " << v.x2;
        }
    // Arcs meeting at an end as well.
    lade({{{2, 0, 5, 0}}, {{0, 0, 2, 0, 90}, {0, 4, 2, 270, 360}}});
    const Stand vorher = Stand::jetzt();
    kreuzanalyse(testlauf());
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");
}

TEST_F(Faelle, TangenteGibtEinenPunkt)
{
    // The routine reports the contact point twice; it is split at once.
    lade({{{0, 7, 10, 7}}, {{5, 5, 2, 0, 360}}});
    kreuzanalyse(testlauf());
    ASSERT_EQ(anzlinien, 2);
    ASSERT_EQ(anzboegen, 2);
    erwartelinie(0, 0, 7, 5, 7);
    EXPECT_DOUBLE_EQ(boga2[0], 90);
}

TEST_F(Faelle, TeileelementeGrenzen)
{
    struct Fall {
        double px, py;
        bool geteilt;
    } faelle[] = {{0.000009, 0, false}, {0.00002, 0, true},      {9.999991, 0, false},
                  {9.99998, 0, true},   {5, 0.000009, true},     {5, 0.00001, false},
                  {-0.00002, 0, false}, {0.000009, 0.000005, true}};
    for (const Fall& f : faelle) {
        lade({{{0, 0, 10, 0}}, {}});
        teileelemente(testlauf(), f.px, f.py);
        EXPECT_EQ(anzlinien, f.geteilt ? 2 : 1) << f.px << " " << f.py;
    }
    // Arcs: not within 0.001 of an end.
    lade({{}, {{0, 0, 1, 0, 90}}});
    teileelemente(testlauf(), std::cos(0.0005), std::sin(0.0005));
    EXPECT_EQ(anzboegen, 1);
    teileelemente(testlauf(), std::cos(0.5), std::sin(0.5));
    EXPECT_EQ(anzboegen, 2);
}

TEST_F(Faelle, TeileelementeBringtWinkelInDenBereich)
{
    lade({{}, {{0, 0, 1, 370, 80}, {5, 5, 1, -10, 725}}});
    teileelemente(testlauf(), 100, 100);
    EXPECT_EQ(boga1[0], 10);
    EXPECT_EQ(boga2[0], 80);
    EXPECT_EQ(boga1[1], 350);
    EXPECT_EQ(boga2[1], 365);  // one step per scan
}

TEST_F(Faelle, TeileStueckeUebernehmenAuswahl)
{
    for (std::int16_t s : {0, 1}) {
        lade({{{0, 0, 10, 10, s}, {0, 10, 10, 0, 0}}, {{5, 5, 1, 0, 360, s}}});
        kreuzanalyse(testlauf());
        ASSERT_EQ(anzlinien, 8);
        ASSERT_EQ(anzboegen, 5);
        // Pieces of line 0 and of the arc carry s, pieces of line 1 carry 0.
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            const bool vonnull = (linx1[i] - liny1[i]) == 0 && (linx2[i] - liny2[i]) == 0;
            EXPECT_EQ(linsel[i], vonnull ? s : 0) << i;
        }
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            EXPECT_EQ(bogsel[j], s);
            EXPECT_EQ(bogtag[j], bogtag[0]);
        }
    }
}

TEST_F(Faelle, MehrAlsNeunundneunzigtausendKreuzungen)
{
    // 320 by 320 crossing lines: 102,400 crossings, each one split.
    Zeichnung z;
    for (int k = 0; k < 320; ++k) {
        z.linien.push_back({-1, double(k), 400, double(k)});
        z.linien.push_back({double(k) + 0.5, -1, double(k) + 0.5, 400});
    }
    lade(z);
    form = 0;
    kreuzanalyse(testlauf());
    EXPECT_EQ(anzlinien, 640 + 2 * 320 * 320);
    EXPECT_TRUE(reihevollstaendig());
}

TEST_F(Faelle, FortschrittUndStop)
{
    lade({{{0, 0, 10, 10}, {0, 10, 10, 0}, {5, 5, 5, 8}}, {}});
    std::int16_t flag;
    schnittanalyse(testlauf(), flag);
    EXPECT_EQ(anzeige_.text(bogenform, 3), "Schnittpunkt Analyse");
    EXPECT_EQ(anzeige_.text(bogenform, 4), "Element:");
    EXPECT_EQ(anzeige_.labels[2].text, " 3");
    EXPECT_GT(anzeige_.yields, 0);

    // In the main window the dialog labels stay untouched.
    FalscheAnzeige still;
    form = hauptfenster;
    lade({{{0, 0, 10, 10}, {0, 10, 10, 0}}, {}});
    kreuzanalyse(testlauf());
    EXPECT_TRUE(still.labels.empty());
    EXPECT_EQ(anzlinien, 4);

    // A stop before the start changes nothing.
    lade({{{0, 0, 10, 10}, {0, 10, 10, 0}, {5, 5, 5, 8}}, {}});
    const Stand vorher = Stand::jetzt();
    stopflag = 1;
    schnittanalyse(testlauf(), flag);
    kreuzanalyse(testlauf());
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");
}

}  // namespace
