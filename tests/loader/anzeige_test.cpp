// What the job shows in the status box, and when it yields.
#include "ladehilfe.h"

#include <chrono>
#include <thread>

namespace {

using namespace ladetest;

TEST(LaderAnzeige, EveryTwoHundredthRecordShowsTheCount)
{
    Programmordner o;
    Fensterattrappe fenster;
    const auto e = laden(o, vorlage("tausend.dxf"), fenster);
    ASSERT_EQ(e.saetze.size(), 1000u);
    std::vector<std::string> zaehler;
    for (const auto& s : fenster.stati)
        if (s.rfind("Read element:", 0) == 0)
            zaehler.push_back(s);
    EXPECT_EQ(zaehler, (std::vector<std::string>{
                           "Read element:  200    Please wait.......",
                           "Read element:  400    Please wait.......",
                           "Read element:  600    Please wait.......",
                           "Read element:  800    Please wait.......",
                           "Read element:  1000    Please wait......."}));
    // After the open, at record 1000, and once at the end.
    EXPECT_EQ(fenster.ereignisaufrufe, 3);
}

TEST(LaderAnzeige, LoadProgressTexts)
{
    Fensterattrappe fenster;
    ladefortschritt(fenster, 0, 17);
    ladefortschritt(fenster, 1, 50);
    ladefortschritt(fenster, 1, 100);
    ladefortschritt(fenster, 2, 50);
    EXPECT_EQ(fenster.stati,
              (std::vector<std::string>{"---> 0% ", "---> 50% ", "---> 100% ", "  "}));
    EXPECT_EQ(fontersatz(), "   ");
}

TEST(LaderAnzeige, ReadingReportsProgressFromZeroToTheEnd)
{
    Programmordner o;
    Fensterattrappe fenster;
    laden(o, vorlage("tausend.dxf"), fenster);
    ASSERT_GE(fenster.stati.size(), 3u);
    EXPECT_EQ(fenster.stati.front(), "---> 0% ");
    const auto ende = std::find(fenster.stati.begin(), fenster.stati.end(), "  ");
    ASSERT_NE(ende, fenster.stati.end());
    EXPECT_EQ(*(ende - 1), "---> 100% ");
}

TEST(LaderAnzeige, TheWindowGetsItsTurnsAndProgressWhileTheFileIsRead)
{
    // Texts and turns in one list; the first progress text holds the read up
    // for longer than the interval of the turns.
    struct Protokoll : Fensterattrappe {
        void status(const std::string& text) override
        {
            liste.push_back(text);
            if (text == "---> 0% ")
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        void ereignisse() override { liste.push_back("<Ereignisse>"); }
        std::vector<std::string> liste;
    };
    Programmordner o;
    Protokoll fenster;
    laden(o, vorlage("tausend.dxf"), fenster);
    const auto& l = fenster.liste;
    const auto anfang = std::find(l.begin(), l.end(), "---> 0% ");
    const auto ende = std::find(anfang, l.end(), "  ");
    ASSERT_NE(ende, l.end());
    const auto runde = std::find(anfang, ende, "<Ereignisse>");
    ASSERT_NE(runde, ende);
    // The progress shown with the turn: the file is read by then.
    EXPECT_EQ(*(runde - 1), "---> 100% ");
}

}  // namespace
