// The Start operations of "Polylinien zu Bögen" and "Linien reduzieren":
// range check, cell count and grid, the cell passes, rollback.
#include "tests/workbench/reduction/reduktionshilfe.h"
#include "tests/workbench/reduction/woertlich.h"
#include "workbench/model/undo.h"
#include "workbench/reduction/kacheln.h"
#include "workbench/operationen/paesse.h"
#include "workbench/reduction/tabellevoll.h"

#include <string>

namespace {

// Geometry and counts, bit for bit (what the undo snapshot restores).
struct Geometrie {
    // Only coordinates, as bit patterns; tags and the order list are left out.
    std::vector<std::uint64_t> linien, boegen;
    bool operator==(const Geometrie&) const = default;
};

// Bit patterns make a restored drawing compare equal only when every double is identical, NaN
// included.
Geometrie geometrie()
{
    Geometrie g;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        for (double v : {linx1[i], liny1[i], linx2[i], liny2[i]})
            g.linien.push_back(std::bit_cast<std::uint64_t>(v));
    for (std::int32_t j = 0; j < anzboegen; ++j)
        for (double v : {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]})
            g.boegen.push_back(std::bit_cast<std::uint64_t>(v));
    return g;
}

// n open zigzag-free arcs of 10 lines each, side by side.
void boegenzeichnung(int laeufe)
{
    // Each run is 11 points on the unit circle from angle 0 to 1 radian, so 10 lines; runs sit 3
    // apart, 40 per row, so run 41 starts at offset (3, 3).
    for (int k = 0; k < laeufe; ++k) {
        std::vector<Punkt> p;
        for (int s = 0; s <= 10; ++s)
            p.push_back({3.0 * (k % 40) + 1 * std::cos(0.1 * s), 3.0 * (k / 40) + std::sin(0.1 * s)});
        polylinie(p);
    }
}

// Replaces the cell passes with recorders: each appends its letter to aufrufe in call order, and
// the progress titles are collected.
class Stapel : public Reduktion {
protected:
    void SetUp() override
    {
        Reduktion::SetUp();
        // No Undo snapshot at the start, so undoda shows whether a run took one or dropped it.
        undoda = 0;
        undosan = false;
        undolinien = undoboegen = 0;
        aufrufe.clear();
        titel.clear();
        boegenindoppelt.clear();
        // Reports schnittvoll through voll; a nonzero value lets a case act as if the splitting
        // hit a full table.
        paesse.schnittanalyse = [this](const Lauf&, std::int16_t& voll) {
            aufrufe += "s";
            voll = schnittvoll;
        };
        paesse.kreuzanalyse = [this](const Lauf&) { aufrufe += "k"; };
        paesse.suchedoppelt = [this](const Lauf&) {
            aufrufe += "d";
            // Records how many arcs the tables hold each time the duplicate pass runs.
            boegenindoppelt.push_back(anzboegen);
        };
        paesse.verbindelinien = [this](const Lauf&) { aufrufe += "l"; };
        paesse.verbindeboegen = [this](const Lauf&) { aufrufe += "b"; };
        haken.titel = [this](const std::string& t) { titel.push_back(t); };
    }

    Zellpaesse paesse;
    Stapelhaken haken;
    std::string aufrufe;
    std::int16_t schnittvoll = 0;
    std::vector<std::int32_t> boegenindoppelt;
    std::vector<std::string> titel;
};

// Cell count and grid side at the thresholds: in the normal mode 2000 lines still take one cell
// and 3000 take two, in the faster mode 500 take one and 750 two, and even one cell has grid side
// 2.
TEST_F(Stapel, Zellenzahl)
{
    struct Fall {
        std::int32_t linien;
        bool schneller;
        std::int32_t n, g;
    } faelle[] = {
        {100, false, 1, 2},  {1999, false, 1, 2}, {2000, false, 1, 2},  {3000, false, 2, 2},
        {5000, false, 2, 2}, {7000, false, 4, 3}, {499, true, 1, 2},    {500, true, 1, 2},
        {750, true, 2, 2},   {999999, false, 500, 23},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(zellenzahl(f.linien, f.schneller), f.n) << f.linien;
        EXPECT_EQ(rasterseite(f.n), f.g) << f.linien;
    }
}

TEST_F(Stapel, Toleranzbereich)
{
    boegenzeichnung(2);
    // Just below 0.001, just above 2, and 0: all three are out of range.
    for (double t : {0.0009, 2.0001, 0.0}) {
        fake.meldungen.clear();
        // A value that none of the tried T values equals, to see whether bogenstart writes it.
        tbogen = 0.5;
        EXPECT_EQ(bogenstart(laufoptionen(t), paesse, haken).ende, Stapelende::ausserhalb);
        EXPECT_EQ(tbogen, 0.5);  // form35 stores only an accepted T
        EXPECT_EQ(reduzierstart(laufoptionen(t), paesse, haken).ende, Stapelende::ausserhalb);
        EXPECT_EQ(treduz, t);    // form37 stores it before the check
        // One message from each start; the first is checked in full.
        ASSERT_EQ(fake.meldungen.size(), 2u);
        EXPECT_EQ(fake.meldungen[0].text, "T außerhalb Wertbereich (0.001 bis 2)");
        EXPECT_EQ(fake.meldungen[0].titel, "Abbruch");
        EXPECT_EQ(fake.meldungen[0].symbol, Symbol::kritisch);
        // A rejected T never reaches the snapshot.
        EXPECT_EQ(undoda, 0);
    }
    // Both ends of the range are accepted.
    for (double t : {0.001, 2.0}) {
        SetUp();
        boegenzeichnung(2);
        EXPECT_EQ(bogenstart(laufoptionen(t), paesse, haken).ende, Stapelende::fertig) << t;
        EXPECT_EQ(tbogen, t);
        // tglaett is set to exactly 1.1 * T as doubles compute it; for T 2 that is 1.1 * 2.0.
        EXPECT_EQ(tglaett, 1.1 * t);
        EXPECT_EQ(reduzierstart(laufoptionen(t), paesse, haken).ende, Stapelende::fertig) << t;
    }
}

// Whether a run takes one pass or a grid of cells, by line count, mode and operation.
TEST_F(Stapel, EinDurchgangOderRaster)
{
    struct Fall {
        int linien;
        bool schneller, reduzieren;
        std::int32_t zellen;
    } faelle[] = {
        {1999, false, false, 1}, {2000, false, false, 1}, {3000, false, false, 4},
        {100, false, true, 4},   {499, true, false, 1},   {500, true, false, 1},
        {750, true, false, 4},
    };
    for (const auto& f : faelle) {
        SetUp();
        // With checks[3] on, the counts follow zellenzahl's faster column: 750 lines give 2 cells
        // on a grid of side 2, so 4 cells are visited.
        fake.checks[3] = f.schneller;
        // Runs of 10 lines plus the remainder as short lines at y = 200: 1999 lines are 199 runs
        // and 9 single lines.
        boegenzeichnung(f.linien / 10);
        for (int k = 0; k < f.linien % 10; ++k)
            neuelinie(200 + k, 200, 200.5 + k, 200, 0);
        ASSERT_EQ(anzlinien, f.linien);
        // Reducing takes the grid even at 100 lines, where arc conversion with up to 2000 lines
        // takes one pass.
        const auto erg = f.reduzieren ? reduzierstart(laufoptionen(0.2), paesse, haken)
                                      : bogenstart(laufoptionen(0.2), paesse, haken);
        EXPECT_EQ(erg.ende, Stapelende::fertig);
        EXPECT_EQ(erg.zellen, f.zellen) << f.linien << " lines";
        // Titles appear only on a grid, one per cell.
        EXPECT_EQ(titel.size(), f.zellen == 1 ? 0u : std::size_t(f.zellen));
        if (f.zellen == 4) {
            EXPECT_EQ(titel.front(), "Konvertiere:  1/ 4");
            EXPECT_EQ(titel.back(), "Konvertiere:  4/ 4");
        }
        EXPECT_EQ(aktivform, 0);
        EXPECT_EQ(undoda, 1);  // the snapshot stays for Undo
    }
}

TEST_F(Stapel, ErgebnisUndAufraeumen)
{
    // 3000 lines take a grid in the normal mode, so the result here is gathered from four cells.
    boegenzeichnung(300);
    neuerbogen(500, 500, 3, 10, 80, 0);
    // Set so the check below shows the run resets it.
    markermode = 2;
    bogenstart(laufoptionen(0.2), paesse, haken);
    EXPECT_EQ(anzlinien, 0);
    EXPECT_EQ(anzboegen, 301);  // every 10-line run became one arc; the old arc stays
    EXPECT_EQ(markermode, 0);
    // Status field 20 shows the zoom help again and field 3 is cleared.
    EXPECT_EQ(fake.text(hauptfenster, 20),
              "Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<");
    EXPECT_EQ(fake.text(hauptfenster, 3), "");
    // Order list rebuilt: arcs in index order, numbers 0.
    EXPECT_EQ(reihenfolge[0], bogencode);
    // Arc entries are bogencode plus the arc index, so the last of 301 arcs is bogencode + 300.
    EXPECT_EQ(reihenfolge[300], bogencode + 300);
    EXPECT_EQ(bogtag[5], 0);
    // The arc that was there before comes last, unchanged.
    EXPECT_EQ(bogcx[300], 500);
    EXPECT_EQ(boga2[300], 80);
}

TEST_F(Stapel, VolleBogentabelleWirdGemeldet)
{
    // Room for two more arcs: of five runs that each fit one arc, three stay
    // lines, and the user hears of them once the run is through.
    for (std::int32_t j = 0; j < maxboegen - 2; ++j)
        neuerbogen(1000 + 3.0 * (j % 400), 1000 + 3.0 * (j / 400), 1, 10, 80, 0);
    // Five runs of 10 lines, each fit for one arc.
    boegenzeichnung(5);
    EXPECT_EQ(bogenstart(laufoptionen(0.2), paesse, haken).ende, Stapelende::fertig);
    EXPECT_EQ(anzboegen, maxboegen);
    // The two runs that fit became arcs; the three others keep their 30 lines.
    EXPECT_EQ(anzlinien, 30);  // the result stays
    ASSERT_EQ(fake.meldungen.size(), 1u);
    EXPECT_EQ(fake.meldungen[0].text, "Bogentabelle voll ! 3 Linienzüge bleiben Linien.");
    EXPECT_EQ(fake.meldungen[0].titel, "Info");
    EXPECT_EQ(fake.meldungen[0].symbol, Symbol::information);

    // With room for all, or in "Linien reduzieren", nothing is said.
    for (bool reduzieren : {false, true}) {
        SetUp();
        fake.meldungen.clear();
        // 100 arcs leave room for all five runs.
        for (std::int32_t j = 0; j < 100; ++j)
            neuerbogen(1000 + 3.0 * j, 1000, 1, 10, 80, 0);
        boegenzeichnung(5);
        const auto erg =
            reduzieren ? reduzierstart(laufoptionen(0.2), paesse, haken) : bogenstart(laufoptionen(0.2), paesse, haken);
        EXPECT_EQ(erg.ende, Stapelende::fertig);
        EXPECT_TRUE(fake.meldungen.empty());
    }
}

TEST_F(Stapel, BoegenNehmenImRasterAnKeinerZelleTeil)
{
    // With checks 1 and 2 on, splitting, crossing and the duplicate pass run in each cell; the
    // call string below shows their order.
    fake.checks[1] = fake.checks[2] = 1;
    boegenzeichnung(300);
    neuerbogen(500, 500, 3, 10, 80, 0);
    bogenstart(laufoptionen(0.2), paesse, haken);
    // Four cells split, cross and de-duplicate lines only; the closing pass
    // sees every arc.
    EXPECT_EQ(aufrufe, "skdskdskdskdd");
    // 0 arcs in each cell's pass, then the 300 new arcs and the old one in the closing pass.
    ASSERT_EQ(boegenindoppelt.size(), 5u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(boegenindoppelt[k], 0);
    EXPECT_EQ(boegenindoppelt[4], 301);
}

TEST_F(Stapel, ReduzierenEntferntDoppelteBoegenVorDenLinien)
{
    // Only checks 2 on: the call string shows no splitting or crossing, only the duplicate pass.
    fake.checks[2] = 1;
    boegenzeichnung(5);
    neuerbogen(500, 500, 3, 10, 80, 0);
    std::int32_t linienbeiboegen = -1;
    // Overwritten at each call, so it keeps the line count seen by the last duplicate pass.
    paesse.suchedoppelt = [&](const Lauf&) {
        aufrufe += "d";
        linienbeiboegen = anzlinien;
    };
    EXPECT_EQ(reduzierstart(laufoptionen(0.2), paesse, haken).ende, Stapelende::fertig);
    EXPECT_EQ(aufrufe, "ddddd");
    // The last duplicate pass ran while the tables held no lines.
    EXPECT_EQ(linienbeiboegen, 0);
    // The 50 lines shrink but do not vanish.
    EXPECT_GE(anzlinien, 5);
    EXPECT_LT(anzlinien, 5 * 10);
    // The lone arc stays the only arc.
    EXPECT_EQ(anzboegen, 1);
}

TEST_F(Stapel, StoppStelltDieZeichnungWiederHer)
{
    for (bool reduzieren : {false, true}) {
        // Stops at different depths of the run, from the first yield to the fortieth.
        for (long n : {1L, 2L, 5L, 12L, 40L}) {
            SetUp();
            boegenzeichnung(300);
            neuerbogen(500, 500, 3, 10, 80, 0);
            const auto vorher = geometrie();
            long zaehler = 0;
            // A counter of its own, since SetUp leaves fake.yields running across cases.
            fake.beiyield = [&] {
                if (++zaehler == n)
                    stopflag = 1;
            };
            const auto erg =
                reduzieren ? reduzierstart(laufoptionen(0.2), paesse, haken) : bogenstart(laufoptionen(0.2), paesse, haken);
            fake.beiyield = nullptr;
            // A stop rolls back: geometry as before, stop flag cleared, no window active, the
            // snapshot dropped and no message shown.
            EXPECT_EQ(erg.ende, Stapelende::zurueck) << n;
            EXPECT_EQ(geometrie(), vorher) << n;
            EXPECT_EQ(stopflag, 0);
            EXPECT_EQ(aktivform, 0);
            EXPECT_EQ(undoda, 0);
            EXPECT_TRUE(fake.meldungen.empty());
        }
    }
}

// Errors thrown by a pass, or a full table reported by the splitting, roll the drawing back, each
// with its own message.
TEST_F(Stapel, FehlerRolltZurueck)
{
    struct Fall {
        const char* name;
        std::function<void(const Lauf&)> kreuz;
        std::int16_t voll;
        const char* text;
        const char* titel;
        Symbol symbol;
    } faelle[] = {
        {"Laufzeitfehler", [](const Lauf&) { throw Laufzeitfehler("Index"); }, 0,
         "Reduzierung nicht möglich -> Toleranz zu klein.", "Exit", Symbol::information},
        {"zu viele Linien", [](const Lauf&) { throw Tabellevoll(zuvielelinien); }, 0,
         "Zu viele Linien !", "Error", Symbol::kritisch},
        // The splitting has shown its own message; the run only rolls back.
        {"Tabelle voll beim Teilen", [](const Lauf&) {}, 1, nullptr, nullptr, Symbol::keins},
    };
    for (const auto& f : faelle) {
        for (bool reduzieren : {false, true}) {
            SetUp();
            fake.meldungen.clear();
            // checks[1] on so the splitting and crossing passes run and can fail.
            fake.checks[1] = 1;
            // 1 makes the splitting report a full table.
            schnittvoll = f.voll;
            paesse.kreuzanalyse = f.kreuz;
            boegenzeichnung(30);
            const auto vorher = geometrie();
            const auto erg =
                reduzieren ? reduzierstart(laufoptionen(0.2), paesse, haken) : bogenstart(laufoptionen(0.2), paesse, haken);
            EXPECT_EQ(erg.ende, Stapelende::zurueck) << f.name;
            EXPECT_EQ(geometrie(), vorher) << f.name;
            // The splitting case rolls back without a message.
            if (!f.text) {
                EXPECT_TRUE(fake.meldungen.empty()) << f.name;
                continue;
            }
            ASSERT_EQ(fake.meldungen.size(), 1u) << f.name;
            EXPECT_EQ(fake.meldungen[0].text, f.text);
            EXPECT_EQ(fake.meldungen[0].titel, f.titel);
            EXPECT_EQ(fake.meldungen[0].symbol, f.symbol);
        }
    }
}

// An error before the run's own snapshot must not restore an older one.
TEST_F(Stapel, FehlerVorDemSchnappschussHoltKeinenAlten)
{
    boegenzeichnung(3);
    undosichern();  // an older snapshot, of another drawing
    // A line added after the old snapshot: restoring that snapshot would lose it.
    neuelinie(50, 50, 60, 60, 0);
    const auto jetzt = geometrie();
    // Throws from the hook at the run's start.
    haken.beginn = [] { throw Laufzeitfehler("Fenster"); };
    EXPECT_EQ(bogenstart(laufoptionen(0.2), paesse, haken).ende, Stapelende::zurueck);
    EXPECT_EQ(geometrie(), jetzt);
    EXPECT_EQ(undoda, 1);  // still there for Undo
    ASSERT_EQ(fake.meldungen.size(), 1u);
    EXPECT_EQ(fake.meldungen[0].text, "Reduzierung nicht möglich -> Toleranz zu klein.");
}

TEST_F(Stapel, StoppImLetztenDoppelpassRolltZurueck)
{
    // 300 lines take one pass; with checks[2] on the duplicate pass runs there and then once more
    // over the whole drawing.
    fake.checks[2] = 1;
    boegenzeichnung(30);
    const auto vorher = geometrie();
    int laeufe = 0;
    paesse.suchedoppelt = [&](const Lauf&) {
        if (++laeufe == 2)  // the closing pass over the whole drawing
            stopflag = 1;
    };
    EXPECT_EQ(bogenstart(laufoptionen(0.2), paesse, haken).ende, Stapelende::zurueck);
    EXPECT_EQ(geometrie(), vorher);
}

// The cells as the literal grid takes them: for each cell in visiting order
// every free snapshot line whose start or else end lies in it.
std::vector<std::vector<std::int32_t>> woertlichkacheln(const Kachelraster& r)
{
    // -1 while free, 1 once a snapshot line has gone to a cell; a line goes to the first cell in
    // visiting order that holds either of its ends.
    std::vector<std::int16_t> vergeben(std::size_t(undolinien), -1);
    std::vector<std::vector<std::int32_t>> zellen;
    // Rows z, then columns c, both from 1; cell (z, c) spans xmin + (c-1) w to xmin + c w, and
    // likewise in y.
    for (std::int32_t z = 1; z <= r.g; ++z)
        for (std::int32_t c = 1; c <= r.g; ++c) {
            const double xa = r.xmin + (c - 1) * r.w, xb = r.xmin + c * r.w;
            const double ya = r.ymin + (z - 1) * r.h, yb = r.ymin + z * r.h;
            // Closed intervals: a point on a shared border lies in both cells and goes to the one
            // visited first; a NaN coordinate fails every comparison and lies in none.
            auto drin = [&](double x, double y) { return x >= xa && x <= xb && y >= ya && y <= yb; };
            zellen.emplace_back();
            for (std::int32_t i = 0; i < undolinien; ++i) {
                if (vergeben[i] == 1)
                    continue;
                if (drin(undox1[i], undoy1[i]) || drin(undox2[i], undoy2[i])) {
                    vergeben[i] = 1;
                    zellen.back().push_back(i);
                }
            }
        }
    return zellen;
}

TEST_F(Stapel, ZellenWieDasWoertlicheRaster)
{
    std::mt19937 gen(5);
    for (int fall = 0; fall < 20; ++fall) {
        SetUp();
        // Grid sides 2 to 6 in turn.
        const std::int32_t g = 2 + fall % 5;
        // Extents -1 ... 99 after the margin: the borders fall on exact values.
        neuelinie(0, 0, 0, 0, 0);
        neuelinie(98, 98, 98, 98, 0);
        // Cell width 100 / g from -1: for g 4 the borders are -1, 24, 49, 74 and 99.
        const Kachelraster r{-1, -1, 100.0 / g, 100.0 / g, g};
        std::vector<double> werte;
        for (std::int32_t c = 0; c <= g; ++c)
            werte.push_back(-1 + c * r.w);
        // Half the values fall exactly on a border, the others on a step of 100/999 across -1 to
        // 99.
        auto wert = [&] {
            return gen() % 2 ? werte[gen() % werte.size()] : -1 + 100.0 * (gen() % 1000) / 999;
        };
        for (int k = 0; k < 400; ++k)
            neuelinie(wert(), wert(), wert(), wert(), 0);
        neuelinie(std::nan(""), 5, 200, 200, 0);  // in no cell at all
        // woertlichkacheln reads the snapshot lines, so the snapshot is taken once all lines are
        // in.
        undosichern();
        // Same cells, same order, same line indices within each.
        EXPECT_EQ(kachelnverteilen(r), woertlichkacheln(r)) << "g " << g;
    }
}

// The whole gridded run against the literal grid and core passes.
TEST_F(Stapel, RasterlaufWieDasWoertlicheVerfahren)
{
    for (bool reduzieren : {false, true}) {
        for (std::uint32_t saat : {3u, 8u}) {
            SetUp();
            zufallszeichnung(saat, 60);
            boegenzeichnung(300);  // 3000 lines and more: a grid
            reduzieren ? reduzierstart(laufoptionen(0.2), paesse, haken) : bogenstart(laufoptionen(0.2), paesse, haken);
            const auto schnell = tabellenbild();

            SetUp();
            zufallszeichnung(saat, 60);
            boegenzeichnung(300);
            // The literal replay: snapshot, both T values, the extents with a margin of 1, then
            // the grid side from zellenzahl in the normal mode.
            undosichern();
            tbogen = treduz = 0.2;
            double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
            fitfenster(xmin, ymin, xmax, ymax, 73);
            const std::int32_t g = rasterseite(zellenzahl(anzlinien, false));
            xmin -= 1.0;
            ymin -= 1.0;
            xmax += 1.0;
            ymax += 1.0;
            const auto zellen =
                woertlichkacheln({xmin, ymin, (xmax - xmin) / g, (ymax - ymin) / g, g});
            // l and b collect each cell's lines and arcs in cell order.
            std::vector<double> l, b;
            for (const auto& zelle : zellen) {
                // Each cell starts from empty tables holding only its own snapshot lines.
                anzlinien = anzboegen = 0;
                for (std::int32_t i : zelle)
                    neuelinie(undox1[i], undoy1[i], undox2[i], undoy2[i], 0);
                reduzieren ? woertlich::linienreduktion(testlauf())
                           : woertlich::linienzubogen(testlauf());
                for (std::int32_t i = 0; i < anzlinien; ++i)
                    l.insert(l.end(), {linx1[i], liny1[i], linx2[i], liny2[i]});
                for (std::int32_t j = 0; j < anzboegen; ++j)
                    b.insert(b.end(), {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]});
            }
            anzlinien = anzboegen = 0;
            auto linien = [&] {
                for (std::size_t k = 0; k < l.size(); k += 4)
                    neuelinie(l[k], l[k + 1], l[k + 2], l[k + 3], 0);
            };
            auto boegen = [&] {
                for (std::size_t k = 0; k < b.size(); k += 5)
                    neuerbogen(b[k], b[k + 1], b[k + 2], b[k + 3], b[k + 4], 0);
                // The snapshot's arcs come after all new arcs, since they take part in no cell.
                for (std::int32_t j = 0; j < undoboegen; ++j)
                    neuerbogen(undocx[j], undocy[j], undor[j], undoa1[j], undoa2[j], 0);
            };
            // Reducing stores arcs before lines and arc conversion lines before arcs; tabellenbild
            // compares by index, so the order matters.
            if (reduzieren) {
                boegen();
                linien();
            } else {
                linien();
                boegen();
            }
            // Rebuilds the order list as the run does, so it is compared too.
            ordnungneu();
            EXPECT_EQ(schnell, tabellenbild()) << (reduzieren ? "reduzieren " : "bogen ") << saat;
        }
    }
}

}  // namespace
