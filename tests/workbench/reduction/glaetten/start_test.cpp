// The Start operation of "Elemente glätten": range check, the passes in
// their order with their windows, the finish, and the rollback on Stop or a
// run-time error; on seeded drawings the same tables as with the plain
// passes, and a result that stays within T and is tangent where reworked.
#include "common/laufzeitfehler.h"
#include "tests/workbench/reduction/glaetten/glaetthilfe.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"
#include "workbench/operationen/paesse.h"

#include <array>
#include <cmath>
#include <string>

namespace {

class Start : public Reduktion {
protected:
    void SetUp() override
    {
        Reduktion::SetUp();
        undoda = 0;
        undosan = false;
        undolinien = undoboegen = 0;
        allekonturen = 1;
        tglaett = 0.2;
    }

    // Geometry and order list as the snapshot gives them back: the drawing
    // with its wide arcs halved (contour numbers are not part of it).
    static Tabellenbild geometrie()
    {
        Tabellenbild b = tabellenbild();
        b.tags.clear();
        return b;
    }
    Tabellenbild nachteilen(const Tabellenkopie& k)
    {
        k.zurueck();
        double g = 180;
        bogenteilen(g);
        undosichern();
        undoholen();
        const Tabellenbild b = geometrie();
        k.zurueck();
        return b;
    }
};

// Passes that note their calls with the window they see.
struct Protokoll {
    std::string folge;
    Glaettpaesse paesse()
    {
        auto notiz = [this](const char* name) {
            return [this, name](const Lauf& l, Urzeichnung*) {
                folge += std::string(name) + "(" + std::to_string(l.optionen.knickmin) + "," +
                         std::to_string(l.optionen.knickmax) + "," + std::to_string(l.optionen.t) +
                         ") ";
            };
        };
        Glaettpaesse p;
        p.schnittanalyse = [this](const Lauf&, std::int16_t& voll) {
            folge += "schnitt ";
            voll = 0;
        };
        p.kreuzanalyse = [this](const Lauf&) { folge += "kreuz "; };
        p.glaettelb = notiz("glaettelb");
        p.rundelb = notiz("rundelb");
        p.glaettebb = notiz("glaettebb");
        p.rundebb = notiz("rundebb");
        p.rundell = notiz("rundell");
        p.verbindeboegen = [this](const Lauf&) { folge += "vb "; };
        p.verbindelinien = [this](const Lauf&) { folge += "vl "; };
        return p;
    }
};

TEST_F(Start, Wertbereich)
{
    neuelinie(0, 0, 1, 0, 0);
    for (double t : {0.0009, 2.0001, 0.0}) {
        fake.meldungen.clear();
        Protokoll p;
        EXPECT_EQ(glaettstart(laufoptionen(t, false), p.paesse(), {}), Glaettende::ausserhalb);
        EXPECT_EQ(tglaett, t);  // stored before the check
        ASSERT_EQ(fake.meldungen.size(), 1u);
        EXPECT_EQ(fake.meldungen[0].text, "T außerhalb Wertbereich (0.001 bis 2)");
        EXPECT_EQ(fake.meldungen[0].titel, "Abbruch");
        EXPECT_EQ(fake.meldungen[0].symbol, Symbol::kritisch);
        EXPECT_EQ(p.folge, "");
        EXPECT_EQ(undoda, 0);
    }
    for (double t : {0.001, 2.0}) {
        Protokoll p;
        EXPECT_EQ(glaettstart(laufoptionen(t, false), p.paesse(), {}), Glaettende::fertig) << t;
    }
}

TEST_F(Start, PaesseUndFenster)
{
    struct Fall {
        bool check1, linien;
        std::int32_t knoten;
        const char* folge;
    } faelle[] = {
        {false, false, 0,
         "glaettelb(0.000000,0.000000,0.200000) rundelb(0.110000,179.900000,0.200000) "
         "glaettebb(0.050000,179.950000,0.200000) rundebb(0.050000,179.950000,0.200000) "},
        {true, true, 2,
         "schnitt kreuz glaettelb(0.000000,0.000000,0.200000) "
         "rundelb(0.110000,179.900000,0.200000) glaettebb(0.050000,179.950000,0.200000) "
         "rundebb(0.050000,179.950000,0.200000) rundell(0.110000,179.900000,0.200000) vb vl "},
    };
    for (const Fall& f : faelle) {
        SetUp();
        neuerbogen(0, 0, 1, 0, 90, 0);
        fake.checks[1] = f.check1;
        Protokoll p;
        Glaettpaesse gp = p.paesse();
        const auto rundebb = gp.rundebb;
        // The contour analysis would find the branch points.
        gp.rundebb = [&](const Lauf& l, Urzeichnung* ur) {
            rundebb(l, ur);
            knotcount = f.knoten;
        };
        EXPECT_EQ(glaettstart(laufoptionen(0.2, f.linien), gp, {}), Glaettende::fertig);
        EXPECT_EQ(p.folge, f.folge);
        EXPECT_TRUE(fake.meldungen.empty());
    }
}

// A split that found a full table has shown its message and split only part
// of the drawing: the run stops there and the drawing comes back whole.
TEST_F(Start, VolleTabelleBeimTeilen)
{
    for (const char* text : {"Zu viele Linien !", "Zu viele Bögen !"}) {
        SetUp();
        fake.meldungen.clear();
        glaettzeichnung(3);
        const Tabellenkopie k = Tabellenkopie::nehmen();
        const Tabellenbild erwartet = nachteilen(k);
        fake.checks[1] = 1;
        Protokoll p;
        Glaettpaesse gp = p.paesse();
        gp.schnittanalyse = [&](const Lauf&, std::int16_t& voll) {
            p.folge += "schnitt ";
            neuelinie(0, 0, 1, 1, 0);  // what was split before the table filled
            anzeige().meldung(text, "Error", Symbol::kritisch);
            voll = 1;
        };
        EXPECT_EQ(glaettstart(laufoptionen(0.2, true), gp, {}), Glaettende::zurueck);
        EXPECT_EQ(p.folge, "schnitt ");
        EXPECT_EQ(geometrie(), erwartet);
        ASSERT_EQ(fake.meldungen.size(), 1u);
        EXPECT_EQ(fake.meldungen[0].text, text);
        EXPECT_EQ(fake.meldungen[0].titel, "Error");
        EXPECT_EQ(aktivform, 0);
    }
}

// Fillets and arc halves that find the arc table full are left out and
// counted; the run finishes and says how many corners stayed.
TEST_F(Start, BogentabelleVoll)
{
    // Isolated small arcs up to one below the cap, two of them wider than a
    // half turn: the first halving takes the last slot.
    for (std::int32_t j = 0; anzboegen < maxboegen - 1; ++j)
        neuerbogen(10.0 * (j % 1000), 10.0 * (j / 1000), 1, 0, j < 2 ? 300 : 90, 0);
    polylinie(vieleck(4, 5, -50, -50));  // four corners for the line fillets
    const std::int32_t nl = anzlinien;
    EXPECT_EQ(glaettstart(laufoptionen(0.2, true), glaettpaesse(), {}), Glaettende::fertig);
    EXPECT_EQ(anzboegen, maxboegen);
    EXPECT_EQ(anzlinien, nl);
    ASSERT_EQ(fake.meldungen.size(), 1u);
    EXPECT_EQ(fake.meldungen[0].text, "Bogentabelle voll ! 5 Ecken bleiben wie sie waren.");
    EXPECT_EQ(fake.meldungen[0].titel, "Info");
    EXPECT_EQ(fake.meldungen[0].symbol, Symbol::information);

    // With room for all, nothing is said.
    SetUp();
    fake.meldungen.clear();
    polylinie(vieleck(4, 5, -50, -50));
    neuerbogen(0, 0, 1, 0, 300, 0);
    EXPECT_EQ(glaettstart(laufoptionen(0.2, true), glaettpaesse(), {}), Glaettende::fertig);
    EXPECT_EQ(anzboegen, 6);
    EXPECT_TRUE(fake.meldungen.empty());
}

TEST_F(Start, NurLinien)
{
    // Check box clear: the message, and the run still finishes.
    neuelinie(0, 0, 50, 0, 0);
    neuelinie(50, 0, 50, 50, 0);
    EXPECT_EQ(glaettstart(laufoptionen(0.2, false), glaettpaesse(), {}), Glaettende::fertig);
    ASSERT_EQ(fake.meldungen.size(), 1u);
    EXPECT_EQ(fake.meldungen[0].text,
              "Nur Linien vorhanden. >Optional: Rundung Linien - Linien< aus. Abbruch.");
    EXPECT_EQ(fake.meldungen[0].titel, "Exit");
    EXPECT_EQ(fake.meldungen[0].symbol, Symbol::information);
    EXPECT_EQ(anzboegen, 0);
    // Check box set: the corner gets its fillet.
    SetUp();
    fake.meldungen.clear();
    neuelinie(0, 0, 50, 0, 0);
    neuelinie(50, 0, 50, 50, 0);
    EXPECT_EQ(glaettstart(laufoptionen(0.2, true), glaettpaesse(), {}), Glaettende::fertig);
    EXPECT_TRUE(fake.meldungen.empty());
    EXPECT_EQ(anzboegen, 1);
}

TEST_F(Start, Abschluss)
{
    glaettzeichnung(3);
    std::string schritte;
    Glaetthaken h;
    h.beginn = [&] { schritte += "b"; };
    h.sperren = [&] { schritte += "s" + std::to_string(undoda); };
    h.laeuft = [&] { schritte += "l" + std::to_string(undoda); };
    h.fertig = [&] { schritte += "f"; };
    h.ende = [&](Glaettende e) { schritte += e == Glaettende::fertig ? "E" : "Z"; };
    aktivform = 0;
    EXPECT_EQ(glaettstart(laufoptionen(0.2, true), glaettpaesse(), h), Glaettende::fertig);
    EXPECT_EQ(schritte, "bs0l1fE");
    EXPECT_EQ(aktivform, 0);
    EXPECT_EQ(stopflag, 0);
    EXPECT_EQ(knotcount, 0);
    for (std::int32_t i = 0; i < anzlinien; ++i)
        EXPECT_EQ(linsel[i], 0);
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        EXPECT_EQ(bogsel[j], 0);
        EXPECT_EQ(bogtag[j], 0);  // the order list is rebuilt
    }
    EXPECT_EQ(fake.text(hauptfenster, 20), zoomhinweis);
    EXPECT_EQ(fake.text(glaettform, 3).rfind("Glätte", 0), 0u);
    EXPECT_EQ(undoda, 1);
}

// Stops at random yields and run-time errors in any pass give back the
// snapshot bit for bit: the drawing with its wide arcs halved.
TEST_F(Start, RueckgabeBeiStoppUndFehler)
{
    for (std::uint32_t s = 1; s <= 12; ++s) {
        SetUp();
        glaettzeichnung(s);
        neuerbogen(500, 500, 3, 10, 350, 0);  // one wide arc to halve
        const Tabellenkopie k = Tabellenkopie::nehmen();
        const Tabellenbild erwartet = nachteilen(k);

        // a full run to count its yields
        fake.yields = 0;
        ASSERT_EQ(glaettstart(laufoptionen(0.2, true), glaettpaesse(), {}), Glaettende::fertig);
        const long yields = fake.yields;
        ASSERT_GT(yields, 3);

        std::mt19937 g(s);
        SetUp();
        k.zurueck();
        const long stop = 1 + long(g() % std::uint32_t(yields));
        fake.yields = 0;
        fake.beiyield = [&] {
            if (fake.yields == stop)
                stopflag = 1;
        };
        Glaettende ende = Glaettende::fertig;
        Glaetthaken h;
        h.ende = [&](Glaettende e) { ende = e; };
        EXPECT_EQ(glaettstart(laufoptionen(0.2, true), glaettpaesse(), h), Glaettende::zurueck) << stop;
        fake.beiyield = nullptr;
        EXPECT_EQ(ende, Glaettende::zurueck);
        EXPECT_EQ(geometrie(), erwartet) << "seed " << s << " stopped at yield " << stop;
        EXPECT_EQ(stopflag, 0);
        EXPECT_EQ(aktivform, 0);

        // a run-time error after a pass that has changed the drawing
        SetUp();
        k.zurueck();
        fake.meldungen.clear();
        Glaettpaesse p = glaettpaesse();
        const int fehlerbei = int(g() % 4);
        auto mitfehler = [&](std::function<void(const Lauf&, Urzeichnung*)> pass, int nr) {
            return [pass, nr, fehlerbei](const Lauf& l, Urzeichnung* ur) {
                pass(l, ur);
                if (nr == fehlerbei)
                    throw Laufzeitfehler("Überlauf");
            };
        };
        p.glaettelb = mitfehler(p.glaettelb, 0);
        p.rundelb = mitfehler(p.rundelb, 1);
        p.rundebb = mitfehler(p.rundebb, 2);
        p.rundell = mitfehler(p.rundell, 3);
        EXPECT_EQ(glaettstart(laufoptionen(0.2, true), p, {}), Glaettende::zurueck);
        ASSERT_EQ(fake.meldungen.size(), 1u);
        EXPECT_EQ(fake.meldungen[0].text, "Glättung nicht möglich.");
        EXPECT_EQ(fake.meldungen[0].titel, "Exit");
        EXPECT_EQ(geometrie(), erwartet) << "seed " << s << " error after pass " << fehlerbei;
        EXPECT_EQ(fake.text(hauptfenster, 20), zoomhinweis);
    }
}

TEST_F(Start, WieMitDenVollenSuchen)
{
    Glaettpaesse voll = glaettpaesse();
    voll.glaettelb = woertlich::glaettelb;
    voll.rundelb = woertlich::rundelb;
    voll.glaettebb = woertlich::glaettebb;
    voll.rundebb = woertlich::rundebb;
    voll.rundell = woertlich::rundell;
    voll.urzeichnung = woertlich::urzeichnung;
    for (std::uint32_t s = 1; s <= 16; ++s)
        for (std::int16_t scope : {std::int16_t(1), std::int16_t(2)}) {
            SetUp();
            glaettzeichnung(s);
            fake.checks[1] = s % 3 == 0;
            const Tabellenkopie k = Tabellenkopie::nehmen();
            allekonturen = scope;
            glaettstart(laufoptionen(0.2, s % 2 == 0), glaettpaesse(), {});
            const Glaettbild a = glaettbild();
            SetUp();
            k.zurueck();
            fake.checks[1] = s % 3 == 0;
            allekonturen = scope;
            glaettstart(laufoptionen(0.2, s % 2 == 0), voll, {});
            EXPECT_EQ(a, glaettbild()) << "seed " << s << " scope " << scope;
        }
}

// --- independent measures of a result ---

struct Element {
    bool bogen;
    double x1, y1, x2, y2;    // line
    double cx, cy, r, a1, a2; // arc, radians
};

std::vector<Element> elemente()
{
    std::vector<Element> v;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        v.push_back({false, linx1[i], liny1[i], linx2[i], liny2[i], 0, 0, 0, 0, 0});
    for (std::int32_t j = 0; j < anzboegen; ++j)
        v.push_back({true, 0, 0, 0, 0, bogcx[j], bogcy[j], bogr[j], boga1[j] * gradinrad,
                     boga2[j] * gradinrad});
    return v;
}

double sweep(const Element& e)
{
    double s = e.a2 - e.a1;
    while (s < 0)
        s += 2 * pi;
    if (s == 0)
        s = 2 * pi;
    return s;
}

// Point at parameter t in [0, 1].
void punkt(const Element& e, double t, double& x, double& y)
{
    if (!e.bogen) {
        x = e.x1 + t * (e.x2 - e.x1);
        y = e.y1 + t * (e.y2 - e.y1);
        return;
    }
    const double w = e.a1 + t * sweep(e);
    x = e.cx + e.r * std::cos(w);
    y = e.cy + e.r * std::sin(w);
}

double abstandzu(const Element& e, double x, double y)
{
    if (!e.bogen) {
        const double dx = e.x2 - e.x1, dy = e.y2 - e.y1, l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - e.x1) * dx + (y - e.y1) * dy) / l2 : 0;
        t = std::fmax(0, std::fmin(1, t));
        return std::hypot(x - e.x1 - t * dx, y - e.y1 - t * dy);
    }
    double w = std::atan2(y - e.cy, x - e.cx) - e.a1;
    while (w < 0)
        w += 2 * pi;
    if (w <= sweep(e))
        return std::fabs(std::hypot(x - e.cx, y - e.cy) - e.r);
    double ax, ay, bx, by;
    punkt(e, 0, ax, ay);
    punkt(e, 1, bx, by);
    return std::fmin(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by));
}

// Direction leaving the element at its end `ende` (0 start, 1 end), into it.
double richtung(const Element& e, int ende)
{
    if (!e.bogen)
        return ende == 0 ? std::atan2(e.y2 - e.y1, e.x2 - e.x1)
                         : std::atan2(e.y1 - e.y2, e.x1 - e.x2);
    // counter-clockwise tangent at a1 (into the arc), clockwise at a2
    return ende == 0 ? e.a1 + pi / 2 : e.a2 - pi / 2;
}

// Checks `neu` against `alt`; returns the number of moved ends checked.
int pruefe(const std::vector<Element>& alt, const std::vector<Element>& neu, double t,
           const std::string& was)
{
    // Boxes of the old elements, widened by T: only those can be within T.
    std::vector<std::array<double, 4>> kasten;
    for (const Element& o : alt) {
        std::array<double, 4> b{1e300, 1e300, -1e300, -1e300};
        for (int k = 0; k <= 64; ++k) {
            double x, y;
            punkt(o, k / 64.0, x, y);
            b = {std::fmin(b[0], x), std::fmin(b[1], y), std::fmax(b[2], x), std::fmax(b[3], y)};
        }
        const double rand = t + (o.bogen ? o.r * 0.002 : 0);  // chords of 64 parts
        kasten.push_back({b[0] - rand, b[1] - rand, b[2] + rand, b[3] + rand});
    }
    for (const Element& e : neu)
        for (int k = 0; k <= 40; ++k) {
            double x, y;
            punkt(e, k / 40.0, x, y);
            double best = 1e300;
            for (std::size_t m = 0; m < alt.size(); ++m)
                if (x >= kasten[m][0] && x <= kasten[m][2] && y >= kasten[m][1] &&
                    y <= kasten[m][3])
                    best = std::fmin(best, abstandzu(alt[m], x, y));
            EXPECT_LE(best, t + 1e-9) << was;
        }
    auto istalt = [&](double x, double y) {
        for (const Element& o : alt)
            for (int k = 0; k < 2; ++k) {
                double ox, oy;
                punkt(o, k, ox, oy);
                if (std::fabs(ox - x) < 1e-9 && std::fabs(oy - y) < 1e-9)
                    return true;
            }
        return false;
    };
    int geprueft = 0;
    for (std::size_t a = 0; a < neu.size(); ++a)
        for (int ea = 0; ea < 2; ++ea) {
            double x, y;
            punkt(neu[a], ea, x, y);
            if (istalt(x, y))
                continue;
            std::vector<std::pair<std::size_t, int>> partner;
            for (std::size_t b = 0; b < neu.size(); ++b)
                for (int eb = 0; eb < 2; ++eb) {
                    double px, py;
                    punkt(neu[b], eb, px, py);
                    if (b != a && std::fabs(px - x) < 1e-4 && std::fabs(py - y) < 1e-4)
                        partner.push_back({b, eb});
                }
            if (partner.size() != 1)
                continue;
            double d = std::fabs(richtung(neu[a], ea) -
                                 richtung(neu[partner[0].first], partner[0].second));
            d = std::fmod(d, 2 * pi);
            const double knick = std::fabs(pi - d);  // leaving both ways: pi apart
            // An old element reworked at both of its ends was turned about
            // the first junction by the second rework (its far end stays, not
            // its direction): only junctions whose old elements kept their
            // far ends are the last word of the pass (a fillet is new).
            const std::size_t b = partner[0].first;
            double ox, oy, qx, qy;
            punkt(neu[a], 1 - ea, ox, oy);
            punkt(neu[b], 1 - partner[0].second, qx, qy);
            if ((a < alt.size() && !istalt(ox, oy)) || (b < alt.size() && !istalt(qx, qy)))
                continue;
            EXPECT_LE(knick, 0.01) << was << " element " << a << " end " << ea;
            ++geprueft;
        }
    return geprueft;
}

// Each pass on its own: every element stays within T of the drawing before
// the pass, and every end it moved meets its one partner tangentially. (Over
// the whole run the passes build on each other: a later pass may move an
// element of a junction an earlier one made tangent, and the band of each
// pass lies around the drawing that the pass found.)
TEST_F(Start, JederPassInTUndTangential)
{
    struct Pass {
        const char* name;
        void (*pass)(const Lauf&, Urzeichnung*);
        double kmin, kmax;
    } paesse[] = {{"glaettelb", glaettelb, 0, 0},           {"rundelb", rundelb, 0.11, 179.9},
                  {"glaettebb", glaettebb, 0.05, 179.95}, {"rundebb", rundebb, 0.05, 179.95},
                  {"rundell", rundell, 0.11, 179.9}};
    for (const Pass& p : paesse) {
        int geprueft = 0;
        for (std::uint32_t s = 1; s <= 12; ++s) {
            SetUp();
            glaettzeichnung(s);
            double g = 180;
            bogenteilen(g);
            const double t = s % 2 ? 0.2 : 0.05;
            optionen.t = t;
            optionen.knickmin = p.kmin, optionen.knickmax = p.kmax;
            const std::vector<Element> alt = elemente();
            p.pass(testlauf(), nullptr);
            const std::vector<Element> neu = elemente();
            geprueft += pruefe(alt, neu, t, std::string(p.name) + " seed " + std::to_string(s));
        }
        EXPECT_GT(geprueft, 20) << p.name;
    }
}

}  // namespace
