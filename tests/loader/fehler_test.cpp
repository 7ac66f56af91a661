// The failure table of the loader: every failure ends the job with its
// message and leaves no usable work/tempd.dat.
#include "common/ladestatus.h"
#include "ladehilfe.h"

namespace {

using namespace ladetest;

TEST(LaderFehler, FilesThatAreNoCompleteAsciiDxfFailToOpen)
{
    for (const char* name : {"binaer.dxf", "muell.dxf", "leerdatei.dxf", "abgeschnitten.dxf",
                             "ohneeof.dxf", "buchstaben.dxf", "text.dxf", "fehlt.dxf"}) {
        Programmordner o;
        Fensterattrappe fenster;
        const auto e = laden(o, vorlage(name), fenster);
        EXPECT_EQ(e.code, ladegemeldet) << name;
        EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"Error: File access error !"}) << name;
        EXPECT_FALSE(fs::exists(o.pfad / "par.dat")) << name;
        EXPECT_FALSE(e.dateida) << name;
    }
}

TEST(LaderFehler, TheSameFileWholeIsRead)
{
    Programmordner o;
    const auto e = laden(o, vorlage("gut.dxf"));
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.saetze.size(), 1u);
    EXPECT_TRUE(fs::exists(o.pfad / "par.dat"));
}

TEST(LaderFehler, DecimalCommaIsReadAsPoint)
{
    Programmordner o;
    const auto e = laden(o, vorlage("komma.dxf"));
    EXPECT_EQ(e.code, 0);
    ASSERT_EQ(e.saetze.size(), 1u);
    EXPECT_EQ(e.saetze[0].w, (std::vector<double>{0, 0, 10.25, 5}));
}

TEST(LaderFehler, ParDatMissingOrEmpty)
{
    Programmordner o;
    Fensterattrappe fenster;
    Lader l(fenster);
    EXPECT_FALSE(dateien(l));
    {
        std::ofstream f(o.pfad / "par.dat", std::ios::binary);
        f << "\r\n" << "Anzeige\r\n";
    }
    EXPECT_FALSE(dateien(l));
    o.pardat("C:\\zeichnung.dxf");
    ASSERT_TRUE(dateien(l));
    EXPECT_EQ(l.dxfpfad, "C:\\zeichnung.dxf");  // line 1 as it stands, without CR
    EXPECT_EQ(l.kurvenqualitaet, 50);
    // A first line without end is read only up to the bound of a line; such
    // a path cannot be opened.
    o.pardat(std::string(8 << 20, 'x'));
    ASSERT_TRUE(dateien(l));
    EXPECT_EQ(l.dxfpfad, std::string(1 << 20, 'x'));
    Fensterattrappe auf;
    EXPECT_EQ(laden(o, l.dxfpfad, auf).code, ladegemeldet);
    EXPECT_EQ(auf.meldungen, std::vector<std::string>{"Error: File access error !"});
}

TEST(LaderFehler, WorkFolderMissing)
{
    Programmordner o;
    fs::remove_all(o.pfad / "work");
    Fensterattrappe fenster;
    const auto e = laden(o, vorlage("linie_r12.dxf"), fenster);
    EXPECT_EQ(e.code, ladegemeldet);
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"Error: File access error !"});
    EXPECT_FALSE(fs::exists(o.pfad / "work"));
}

TEST(LaderFehler, DiskFullLeavesTheFileWithoutItsEndLine)
{
    Programmordner o;
    // work/tempd.dat leading to a device on which every write fails.
    fs::create_symlink("/dev/full", o.pfad / "work" / "tempd.dat");
    Fensterattrappe fenster;
    const auto e = laden(o, vorlage("tausend.dxf"), fenster);
    EXPECT_EQ(e.code, ladegemeldet);
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"Error: File access error !"});
}

}  // namespace
