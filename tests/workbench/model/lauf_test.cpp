// The run context: where a run's progress goes for each window that can
// start one, and the stop it carries.
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <gtest/gtest.h>

namespace {

TEST(Lauf, FortschrittNachFenster)
{
    struct Fall {
        std::int16_t form;  // 0: a run without a window
        bool dialog;
    } const faelle[] = {
        {0, false},         {hauptfenster, false}, {bogenform, true},
        {glaettform, true}, {reduzierform, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.form);
        FalscheAnzeige fake;
        const Lauf lauf({}, f.form ? &formlabels(f.form) : nullptr);
        EXPECT_EQ(lauf.zeigt(), f.form != 0);
        EXPECT_EQ(lauf.fenster(), f.form);
        EXPECT_EQ(lauf.imdialog(), f.dialog);
        lauf.label(5, "Element");
        lauf.statuszeile("Status");
        lauf.ereignisse();
        EXPECT_EQ(fake.yields, 1);  // every run yields, shown or not
        // The status line is the main window's in every run; the run's own
        // labels only where it shows progress.
        ASSERT_EQ(fake.labels.size(), f.form ? 2u : 1u);
        EXPECT_EQ(fake.text(hauptfenster, 20), "Status");
        if (f.form) {
            EXPECT_EQ(fake.text(f.form, 5), "Element");
        }
    }
}

TEST(Lauf, StopUeberDenGemeinsamenSchalter)
{
    FalscheAnzeige fake;
    stopflag = 0;
    const Lauf lauf;
    const Lauf kopie = lauf;
    EXPECT_FALSE(lauf.gestoppt());
    fake.beiyield = [] { stopflag = 1; };  // Stop pressed during the yield
    lauf.ereignisse();
    EXPECT_TRUE(kopie.gestoppt());  // every run of the operation sees it
    stopflag = 0;
    kopie.stoppen();  // a pass that cannot go on ends the run as a stop
    EXPECT_TRUE(lauf.gestoppt());
    EXPECT_EQ(stopflag, 1);
    stopflag = 0;
}

}  // namespace
