// Settings files, arc limits and the path helpers.
#include "modellhilfe.h"

#include "workbench/model/pfade.h"
#include "workbench/model/vorgaben.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Vorgaben = Modell;
}

TEST_F(Vorgaben, EinstellungenByteGenauHinUndZurueck)
{
    // Round trip: each value sits on its own CRLF line, with a leading space for non-negative
    // numbers, no leading zero, an upper-case exponent and 15 significant digits, so 1/3 is
    // written as .333333333333333.
    tglaett = 0.05;
    tbogen = 1e-05;
    treduz = 1.0 / 3;
    ASSERT_TRUE(schreibepro(pfad("A.PRO")));
    const std::string text = lies("A.PRO");
    EXPECT_EQ(text, " .05\r\n 1E-05\r\n .333333333333333\r\n");

    tglaett = tbogen = treduz = 9;
    ASSERT_TRUE(lesepro(pfad("A.PRO")));
    EXPECT_EQ(tglaett, 0.05);
    EXPECT_EQ(tbogen, 1e-05);
    EXPECT_EQ(treduz, 0.333333333333333);
    ASSERT_TRUE(schreibepro(pfad("B.PRO")));
    EXPECT_EQ(lies("B.PRO"), text);

    // Negative and large values, written in another form, read and written back.
    schreibe("C.PRO", "-2.5\n 1E+15\n 360\n");
    // Bare line feeds are accepted on reading; writing always uses CRLF, and a negative number
    // carries its sign in place of the space.
    ASSERT_TRUE(lesepro(pfad("C.PRO")));
    ASSERT_TRUE(schreibepro(pfad("C.PRO")));
    EXPECT_EQ(lies("C.PRO"), "-2.5\r\n 1E+15\r\n 360\r\n");
}

TEST_F(Vorgaben, KurzeFehlendeUndKaputteEinstellungen)
{
    tglaett = 1;
    tbogen = 2;
    treduz = 3;
    // A missing file returns false and leaves every value untouched.
    EXPECT_FALSE(lesepro(pfad("fehlt.PRO")));
    EXPECT_EQ(tglaett, 1);
    EXPECT_EQ(treduz, 3);

    schreibe("kurz.PRO", " .5\r\n");
    // A file that ends early returns false but keeps what it has already read: tglaett becomes
    // 0.5, while the other two stay.
    EXPECT_FALSE(lesepro(pfad("kurz.PRO")));
    EXPECT_EQ(tglaett, 0.5);
    EXPECT_EQ(tbogen, 2);
    EXPECT_EQ(treduz, 3);

    schreibe("buchstaben.PRO", " .1\r\nabc\r\n1E999\r\n");
    // Unreadable or overflowing lines count as 0, and the read still succeeds.
    EXPECT_TRUE(lesepro(pfad("buchstaben.PRO")));
    EXPECT_EQ(tglaett, 0.1);
    EXPECT_EQ(tbogen, 0);
    EXPECT_EQ(treduz, 0);  // an overflowing number counts as no number

    EXPECT_FALSE(schreibepro(pfad("gibtsnicht/X.PRO")));
}

TEST_F(Vorgaben, Bogengrenzen)
{
    // Without work/dxfver.dat the limits fall back to 9999, 0.02 and 0.02.
    leseoptionen();  // missing
    EXPECT_EQ(maxradius, 9999);
    EXPECT_EQ(minradius, 0.02);
    EXPECT_EQ(minbogen, 0.02);

    // Two of the three lines are not enough: even the 500 read first gives way to the defaults.
    schreibe("work/dxfver.dat", " 500\r\n .5\r\n");  // short: all three defaults
    leseoptionen();
    EXPECT_EQ(maxradius, 9999);
    EXPECT_EQ(minradius, 0.02);

    maxradius = 1000;
    minradius = 0.01;
    minbogen = 0.02;
    ASSERT_TRUE(schreibeoptionen());
    EXPECT_EQ(lies("work/dxfver.dat"), " 1000\r\n .01\r\n .02\r\n");
    maxradius = minradius = minbogen = 0;
    leseoptionen();
    EXPECT_EQ(maxradius, 1000);
    EXPECT_EQ(minradius, 0.01);
    EXPECT_EQ(minbogen, 0.02);

    std::filesystem::remove_all(pfad("work"));
    // With work/ gone the file cannot be created, so writing fails.
    EXPECT_FALSE(schreibeoptionen());
}

TEST(Pfade, TeileUndNul)
{
    struct Fall {
        const char* pfad;
        const char* ordner;
    } faelle[] = {{"/home/a/b.dxf", "/home/a/"}, {"C:\\cad\\x.DXF", "C:\\cad\\"},
                  {"/home/a/", "/home/"},        {"x.dxf", ""},
                  {"/", ""},                     {"", ""}};
    // pfadteil keeps the folder up to its last separator, either / or backslash. A path ending in
    // a separator yields its parent, and a bare name, "/" or "" yield an empty string. Each case
    // starts from "alt" to show that the output is replaced.
    for (auto f : faelle) {
        std::string o = "alt";
        pfadteil(f.pfad, o);
        EXPECT_EQ(o, f.ordner) << f.pfad;
    }

    std::string lw;
    // The drive is the "C:" prefix; a path without one gives an empty string.
    laufwerk(lw, "C:\\cad\\x.DXF");
    EXPECT_EQ(lw, "C:");
    laufwerk(lw, "/home/a");
    EXPECT_EQ(lw, "");

    std::string t("abc\0def", 7);
    // stringnull cuts the string at its first NUL byte and leaves a string without one unchanged.
    stringnull(t);
    EXPECT_EQ(t, "abc");
    t = "ohne";
    stringnull(t);
    EXPECT_EQ(t, "ohne");
}

TEST_F(Vorgaben, Programmordner)
{
    std::string p;
    apppfad(p);
    EXPECT_EQ(p, ordner_ + "/");

    const auto alt = std::filesystem::current_path();
    // setappdir makes the program folder the working directory.
    setappdir();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(ordner_));

    setzeprogrammordner(ordner_ + "/gibtsnicht");
    setappdir();
    ASSERT_NO_FATAL_FAILURE(erwartefehler("LW - File access error !", "Error"));
    // The working directory belongs to the whole process, so it is restored before the folder is
    // removed.
    std::filesystem::current_path(alt);
}

// A settings file of one line without any line break, far longer than a
// value: read with a bounded line, never held whole (here: in a process
// allowed little more memory than it has).
TEST_F(Vorgaben, ZeileOhneUmbruchFuelltKeinenSpeicher)
{
    const std::string datei = pfad("work/ground.pro");
    {
        std::ofstream f(datei, std::ios::binary);
        f << " .5";
    }
    // The first line now holds " .5" followed by 256 MiB of zero bytes with no line break.
    std::filesystem::resize_file(datei, std::uintmax_t{256} << 20);  // zero bytes, no break
    {
        std::ofstream f(datei, std::ios::binary | std::ios::app);
        f << "\r\n 2\r\n 3\r\n";
    }
    std::ifstream status("/proc/self/status");
    std::string zeile;
    long kb = 0;
    // VmSize gives the process's current address space in kB.
    while (std::getline(status, zeile))
        if (zeile.rfind("VmSize:", 0) == 0)
            kb = std::stol(zeile.substr(7));
    ASSERT_GT(kb, 0);

    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The child may grow by only 64 MiB beyond its present size, with kB shifted by 10 into
        // bytes. That is far less than the 256 MiB line, so a reader that held the whole line
        // would fail.
        const rlim_t grenze = (static_cast<rlim_t>(kb) + (64 << 10)) << 10;
        const rlimit r{grenze, grenze};
        setrlimit(RLIMIT_AS, &r);
        tglaett = tbogen = treduz = 0;
        const bool gelesen = lesepro(datei) && tglaett == 0.5 && tbogen == 2 && treduz == 3;
        // _exit ends the child without running the exit handlers or test teardown inherited from
        // the parent.
        _exit(gelesen ? 0 : 1);
    }
    int s = 0;
    ASSERT_EQ(waitpid(kind, &s, 0), kind);
    EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0) << s;
}
