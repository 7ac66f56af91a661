// The window "Load DXF" and its start-up, headless.
#include "ladehilfe.h"

#include "loader/form1.h"

#include <QApplication>
#include <QScreen>
#include <QLineEdit>

namespace {

using namespace ladetest;

// One QApplication per process, held as a function-local static. The platform variable is set
// before it is built, since the plugin is chosen at construction. argc and argv are static because
// QApplication keeps references to them.
QApplication& anwendung()
{
    static int argc = 1;
    static char name[] = "test_loader";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

TEST(LaderFenster, CaptionStatusBoxAndNoCloseButton)
{
    anwendung();
    Form1 f;
    EXPECT_EQ(f.objectName(), "Form1");
    EXPECT_EQ(f.windowTitle(), "Load DXF");
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowSystemMenuHint);
    auto* status = f.findChild<QLineEdit*>("Status");
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isEnabled());
    EXPECT_FALSE(status->hasFrame());
    // The status box must cover the whole client area, at least as wide and as high as the form.
    EXPECT_GE(status->width(), f.width());
    EXPECT_GE(status->height(), f.height());
    f.status("---> 50% ");
    EXPECT_EQ(status->text(), "---> 50% ");
}

TEST(LaderFenster, StartUpWithoutParDatReportsAndEnds)
{
    anwendung();
    Programmordner o;
    Form1 f;
    // Without par.dat in the program folder, setting up the job fails before any loading.
    EXPECT_FALSE(f.ladeeinrichten());  // the box answers itself offscreen
}

TEST(LaderFenster, CentredWhateverTheStoredPositionSays)
{
    anwendung();
    Programmordner o;
    fs::create_directories(o.pfad / "workfiles");
    // One position file holds ordinary numbers, the other holds extreme ones; in both cases the
    // window ends centred. For example, a screen 800 wide and a window 200 wide give x = 300.
    for (const char* inhalt : {" 1500\r\n 3000\r\n", "1E+300\r\n-1E+300\r\n"}) {
        {
            std::ofstream f(o.pfad / "workfiles" / "top.dat", std::ios::binary);
            f << inhalt;
        }
        o.pardat(vorlage("linie_r12.dxf"));
        Form1 f;
        ASSERT_TRUE(f.ladeeinrichten());
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(f.x(), schirm.x() + (schirm.width() - f.width()) / 2);
        EXPECT_EQ(f.y(), schirm.y() + (schirm.height() - f.height()) / 2);
    }
}

TEST(LaderFenster, PositionFileWithAHugeFirstLineIsReadUpToTheLineBound)
{
    anwendung();
    Programmordner o;
    fs::create_directories(o.pfad / "workfiles");
    {
        // 8 MiB of blanks before the number: beyond the bound of a line.
        std::ofstream f(o.pfad / "workfiles" / "top.dat", std::ios::binary);
        // 8 << 20 blanks come to 8 MiB.
        f << std::string(8 << 20, ' ') << "1500\r\n 3000\r\n";
    }
    double oben = -1, links = -1;
    ASSERT_TRUE(fensterort(oben, links));
    EXPECT_EQ(oben, 0);  // no number within the bound
    EXPECT_EQ(links, 3000);
    o.pardat(vorlage("linie_r12.dxf"));
    Form1 f;
    ASSERT_TRUE(f.ladeeinrichten());
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(f.x(), schirm.x() + (schirm.width() - f.width()) / 2);
    EXPECT_EQ(f.y(), schirm.y() + (schirm.height() - f.height()) / 2);
}

TEST(LaderFenster, TheJobRunsOnceHoweverOftenTheWindowShows)
{
    anwendung();
    Programmordner o;
    fs::create_directories(o.pfad / "workfiles");
    o.pardat(vorlage("linie_r12.dxf"));
    Form1 f;
    ASSERT_TRUE(f.ladeeinrichten());
    EXPECT_TRUE(f.findChild<QLineEdit*>("Status")->text().isEmpty());
    f.show();
    // exec returns once the job finishes, and 0 means it succeeded.
    EXPECT_EQ(anwendung().exec(), 0);  // the job ends the event loop with its result
    EXPECT_TRUE(fs::exists(o.pfad / "work" / "tempd.dat"));
    fs::remove(o.pfad / "work" / "tempd.dat");
    // After the file is removed, a second show plus two rounds of queued events must not start the
    // job again, so no new tempd.dat appears.
    f.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(o.pfad / "work" / "tempd.dat"));
    // The window position file is only read, never created.
    EXPECT_FALSE(fs::exists(o.pfad / "workfiles" / "top.dat"));
}

}  // namespace
