// Without ulmeth2 ... ulmeth5 and sorvak: the line/arc passes change nothing
// and go on, the arc/arc pass ends the run with "Glättung nicht möglich."
// and the snapshot comes back.
#include "tests/workbench/reduction/reduktionshilfe.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/undo.h"
#include "workbench/operationen/paesse.h"
#include "workbench/reduction/glaettung.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class OhneBibliothek : public Reduktion {
protected:
    void SetUp() override
    {
        Reduktion::SetUp();
        char vorlage[] = "/tmp/kvohneXXXXXX";
        ordner_ = mkdtemp(vorlage);
        for (const char* b : {"drelkin", "pelmor", "quenda", "tosvar"}) {
            const std::string name = std::string("lib") + b + ".so";
            fs::create_symlink(fs::path(KV_PROGRAMMORDNER) / name, fs::path(ordner_) / name);
        }
        bindung::setzeordner(ordner_);
        undoda = 0;
        undosan = false;
        optionen.t = 0.2;
        optionen.knickmin = 0.11, optionen.knickmax = 179.9;
    }
    void TearDown() override
    {
        fs::remove_all(ordner_);
        Reduktion::TearDown();
    }
    std::string ordner_;
};

// A line running into an arc with a kink of 0.1 rad, and a second arc
// continuing the first with a kink of 2 degrees.
void zeichnung()
{
    neuelinie(-4, 0, 0, 0, 0);
    const double k = 0.1, r = 5;
    const double cx = -r * std::sin(k), cy = r * std::cos(k);
    double a1 = std::atan2(-cy, -cx) / gradinrad;
    if (a1 < 0)
        a1 += 360;
    neuerbogen(cx, cy, r, a1, a1 + 30, 0);
    linx2[0] = cx + r * std::cos(a1 * gradinrad);
    liny2[0] = cy + r * std::sin(a1 * gradinrad);
    const double w = (a1 + 30) * gradinrad;
    const double ex = cx + r * std::cos(w), ey = cy + r * std::sin(w);
    const double w2 = w + 2 * gradinrad;  // B's centre turned by 2 degrees
    neuerbogen(ex - r * std::cos(w2), ey - r * std::sin(w2), r, w2 / gradinrad,
               w2 / gradinrad + 30, 0);
}

TEST_F(OhneBibliothek, LinieBogenUeberspringt)
{
    zeichnung();
    const Tabellenbild vorher = tabellenbild();
    glaettelb(testlauf());
    rundelb(testlauf());
    Tabellenbild nachher = tabellenbild();
    // only the chaining's numbers and order may differ
    EXPECT_EQ(nachher.linien, vorher.linien);
    EXPECT_EQ(nachher.boegen, vorher.boegen);
    EXPECT_EQ(nachher.nb, vorher.nb);
}

TEST_F(OhneBibliothek, BogenBogenBrichtAbUndGibtZurueck)
{
    zeichnung();
    const Tabellenbild vorher = tabellenbild();
    EXPECT_EQ(glaettstart(laufoptionen(0.2, false), glaettpaesse(), {}), Glaettende::zurueck);
    ASSERT_EQ(fake.meldungen.size(), 1u);
    EXPECT_EQ(fake.meldungen[0].text, "Glättung nicht möglich.");
    EXPECT_EQ(fake.meldungen[0].titel, "Exit");
    EXPECT_EQ(tabellenbild().linien, vorher.linien);
    EXPECT_EQ(tabellenbild().boegen, vorher.boegen);
    EXPECT_EQ(stopflag, 0);
    EXPECT_EQ(aktivform, 0);
}

}  // namespace
