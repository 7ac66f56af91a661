// The whole Start operation measured from outside: the smoothed drawing lies
// within T of the drawing at Start both ways, and has no more small kinks,
// on seeded contours and on the examples after "Polylinien zu Bögen".
#include "tests/workbench/reduction/glaetten/glaetthilfe.h"
#include "tests/workbench/reduction/glaetten/messung.h"
#include "tests/workbench/reduction/glaetten/beispiele.h"
#include "workbench/model/undo.h"
#include "workbench/operationen/paesse.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

class Ursprung : public Reduktion {
protected:
    void SetUp() override
    {
        Reduktion::SetUp();
        undoverwerfen();
        allekonturen = 1;
    }

    // Runs the operation on the tables; returns (distance / T, kinks before,
    // kinks after), the drawing at Start taken after the halving that
    // precedes the snapshot.
    std::tuple<double, int, int> glaetten(double t, bool linien)
    {
        double g = 180;
        bogenteilen(g);
        const std::vector<messung::Teil> vor = messung::zeichnung();
        EXPECT_EQ(glaettstart(laufoptionen(t, linien), glaettpaesse(), {}), Glaettende::fertig);
        const std::vector<messung::Teil> nach = messung::zeichnung();
        return {messung::beidseitig(vor, nach, t, t / 10) / t, messung::kleineknicke(vor),
                messung::kleineknicke(nach)};
    }
};

TEST_F(Ursprung, GesaeteKonturen)
{
    int vorher = 0, nachher = 0;
    for (std::uint32_t s = 50; s < 80; ++s) {
        SetUp();
        glaettzeichnung(s);
        const double t = s % 3 == 0 ? 0.05 : 0.2;
        const auto [d, kv, kn] = glaetten(t, s % 2 == 0);
        EXPECT_LT(d, 1) << "seed " << s;
        EXPECT_LE(kn, kv) << "seed " << s;
        vorher += kv, nachher += kn;
    }
    EXPECT_GT(vorher, 100);  // the drawings give the passes kinks to remove
}

// The entities of an example as the loader gives them: circles and arcs
// wider than a half turn in halves.
void laden(const std::string& text)
{
    anzlinien = anzboegen = 0;
    std::string_view t = text;
    auto zeile = [&] {
        const std::size_t e = t.find("\r\n");
        std::string_view s = t.substr(0, e);
        t.remove_prefix(e == std::string_view::npos ? t.size() : e + 2);
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        return s;
    };
    std::string art;
    double w[7] = {};  // 10 20 11 21 40 50 51
    auto fertig = [&] {
        if (art == "LINE")
            neuelinie(w[0], w[1], w[2], w[3], 0);
        else if (art == "CIRCLE") {
            neuerbogen(w[0], w[1], w[4], 0, 180, 0);
            neuerbogen(w[0], w[1], w[4], 180, 360, 0);
        } else if (art == "ARC") {
            double s = w[6] - w[5];
            if (s <= 0)
                s += 360;
            if (s > 180) {
                const double m = w[5] + s / 2 >= 360 ? w[5] + s / 2 - 360 : w[5] + s / 2;
                neuerbogen(w[0], w[1], w[4], w[5], m, 0);
                neuerbogen(w[0], w[1], w[4], m, w[6], 0);
            } else {
                neuerbogen(w[0], w[1], w[4], w[5], w[6], 0);
            }
        }
    };
    while (!t.empty()) {
        const std::string_view code = zeile(), wert = zeile();
        if (code == "0") {
            fertig();
            art = std::string(wert);
            continue;
        }
        double v = 0;
        std::from_chars(wert.data(), wert.data() + wert.size(), v);
        const int c = std::stoi(std::string(code));
        const int codes[7] = {10, 20, 11, 21, 40, 50, 51};
        for (int k = 0; k < 7; ++k)
            if (codes[k] == c)
                w[k] = v;
    }
    fertig();
}

TEST_F(Ursprung, BeispieleNachPolylinienZuBoegen)
{
    for (const char* name : {"RHINO", "ENGRAVING1", "ENGRAVING2", "CURVES"}) {
        SetUp();
        laden(beispielentitaeten(name));
        fake.checks[2] = 1;  // "Lösche identische Elemente"
        ASSERT_EQ(bogenstart(laufoptionen(0.2), analysepaesse(), {}).ende, Stapelende::fertig) << name;
        fake.checks[2] = 0;
        undoverwerfen();
        const auto [d, kv, kn] = glaetten(0.2, false);
        EXPECT_LT(d, 1) << name;
        EXPECT_LE(kn, kv) << name;
    }
}

}  // namespace
