// konvertieren glaetten: "Elemente glätten" over all contours, headless.
#include "werkzeughilfe.h"

#include "common/zahltext.h"

#include <fstream>
#include <string>

namespace {

// Headless runs of the glaetten command on a two-line corner and on the curves demo.
class Glaetten : public Werkzeugtest {
protected:
    // An exchange file of two lines meeting at a right angle.
    void ecke()
    {
        // Each line is a record 1 followed by x1, y1, x2 and y2, and e ends the file; the file is
        // written in binary so the CRLF endings stay as they are.
        std::string e;
        auto z = [&](double v) { e += zahlschreiben(v) + "\r\n"; };
        e += "1\r\n";
        z(0), z(0), z(50), z(0);
        e += "1\r\n";
        z(50), z(0), z(50), z(50);
        e += "e\r\n";
        std::ofstream(pfad("ein.dat"), std::ios::binary) << e;
    }
    // Counts arc records: each 2 standing on its own line after a CRLF, plus one if the text
    // starts with 2.
    static int boegen(const std::string& aus)
    {
        int n = 0;
        for (std::size_t p = 0; (p = aus.find("\r\n2\r\n", p)) != std::string::npos; ++p)
            ++n;
        return n + (aus.rfind("2\r\n", 0) == 0);
    }
};

TEST_F(Glaetten, LinienLinienRundetDieEcke)
{
    ecke();
    ASSERT_EQ(starte("glaetten 0.2 --linien " + pfad("ein.dat") + " " + pfad("aus.dat")), 0)
        << fehler;
    // With --linien the right angle between the two lines becomes one arc.
    EXPECT_EQ(boegen(lies(pfad("aus.dat"))), 1);
    EXPECT_EQ(fehler, "");
}

TEST_F(Glaetten, OhneLinienLinienNurDieMeldung)
{
    ecke();
    ASSERT_EQ(starte("glaetten 0.2 " + pfad("ein.dat") + " " + pfad("aus.dat")), 0) << fehler;
    // Without --linien no arc is made, and the run only reports that there are nothing but lines.
    EXPECT_EQ(boegen(lies(pfad("aus.dat"))), 0);
    EXPECT_NE(fehler.find("Nur Linien vorhanden."), std::string::npos) << fehler;
}

TEST_F(Glaetten, BeispielMitBoegen)
{
    const std::string demo = std::string(KV_PROGRAMMORDNER) + "/demo/curves.dxf";
    ASSERT_EQ(starte("glaetten 0.1 --linien " + demo + " " + pfad("aus.dxf")), 0) << fehler;
    EXPECT_NE(lies(pfad("aus.dxf")).find("ARC"), std::string::npos);
    // T 2.5 is above the range, so the run fails with the range message.
    ASSERT_NE(starte("glaetten 2.5 " + demo + " " + pfad("x.dxf")), 0);
    EXPECT_NE(fehler.find("T außerhalb Wertbereich (0.001 bis 2)"), std::string::npos);
}

}  // namespace
