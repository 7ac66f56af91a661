// konvertieren ecken / offen: the markers of the corner check and of the
// open-end scan, one per line in the input's coordinates, the count last.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lauf: this one belongs to the anonymous namespace. status stays -1 when the process cannot be
// started or does not exit normally. zeilen holds stdout split at each '\n', without the newline.
struct Lauf {
    int status = -1;
    std::vector<std::string> zeilen;
};

// Runs the converter through the shell with the given arguments and reads its stdout byte by byte.
// Any text after the last newline is not added to zeilen.
Lauf konvertieren(const std::string& argumente)
{
    Lauf l;
    // stderr goes to /dev/null, so zeilen holds only what the tool prints to stdout.
    const std::string befehl = std::string(KV_KONVERTIEREN) + " " + argumente + " 2>/dev/null";
    std::FILE* p = popen(befehl.c_str(), "r");
    if (!p)
        return l;
    std::string zeile;
    for (int c; (c = std::fgetc(p)) != EOF;) {
        if (c == '\n') {
            l.zeilen.push_back(zeile);
            zeile.clear();
        } else {
            zeile += char(c);
        }
    }
    const int s = pclose(p);
    // A normal exit yields its exit code, and ending by a signal yields -1, so tests can tell
    // status 0, 1 and 2 apart.
    l.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return l;
}

class Markerbericht : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed plus the fixture's address gives each test object its own directory, so
        // the tempd.dat files of separate runs do not collide.
        ordner = fs::temp_directory_path() /
                 ("eckenwerkzeug" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }

    // An exchange file: "1" and four numbers per line, "2" and five per arc.
    std::string datei(const std::vector<std::vector<double>>& elemente)
    {
        // Every call writes the same tempd.dat, so each Lauf must be run before the next call to
        // datei overwrites it.
        const fs::path pfad = ordner / "tempd.dat";
        std::ofstream f(pfad, std::ios::binary);
        for (const auto& e : elemente) {
            // Four numbers mark a line ("1"); any other count is written as an arc ("2"). Each
            // field is followed by CRLF.
            f << (e.size() == 4 ? "1" : "2") << "\r\n";
            for (double v : e)
                f << std::setprecision(17) << v << "\r\n";
        }
        f << "e\r\n";
        return pfad.string();
    }

    fs::path ordner;
};

TEST_F(Markerbericht, EckenEinesQuadratsInDenKoordinatenDerEingabe)
{
    // The corners are (10,20), (12,20), (12,22) and (10,22). The far line at x 30 has no corner,
    // so the expected output is 4 marker lines plus " 4".
    const std::string d = datei({{10, 20, 12, 20}, {12, 22, 12, 20}, {12, 22, 10, 22},
                                 {10, 20, 10, 22}, {30, 20, 31, 20}});
    const Lauf l = konvertieren("ecken " + d);
    ASSERT_EQ(l.status, 0);
    ASSERT_EQ(l.zeilen.size(), 5u);
    EXPECT_EQ(l.zeilen.back(), " 4");
    for (std::size_t k = 0; k < 4; ++k) {
        double x, y, a;
        ASSERT_EQ(std::sscanf(l.zeilen[k].c_str(), "%lf %lf %lf", &x, &y, &a), 3) << l.zeilen[k];
        EXPECT_TRUE(x == 10 || x == 12);
        EXPECT_TRUE(y == 20 || y == 22);
        // The text after the last space on each marker line must begin with "90", the right angle.
        EXPECT_EQ(l.zeilen[k].substr(l.zeilen[k].rfind(' ') + 1).substr(0, 2), "90");
    }
}

TEST_F(Markerbericht, OffeneEnden)
{
    const std::string d = datei({{10, 20, 12, 20}, {12, 20, 12, 22.5}, {0, 0, 0, 1}});
    const Lauf l = konvertieren("offen " + d);
    ASSERT_EQ(l.status, 0);
    // The two joined lines share (12,20), so only (10,20) and (12,22.5) are open. The lone line
    // adds both its ends, giving 4 open ends.
    const std::vector<std::string> soll{" 10  20", " 0  0", " 12  22.5", " 0  1", " 4"};
    EXPECT_EQ(l.zeilen, soll);
}

// Drawings the reader accepts, however far their coordinates reach: a
// closed square of side 1e200 drawn with 224 lines, and lines spreading
// 1e300 in x and 1e10 in y.
TEST_F(Markerbericht, RiesigeKoordinaten)
{
    std::vector<std::vector<double>> quadrat;
    const double s = 1e200;
    std::vector<std::pair<double, double>> ecken;
    for (int k = 0; k < 56; ++k)
        ecken.push_back({s * (k / 56.0), 0});
    for (int k = 0; k < 56; ++k)
        ecken.push_back({s, s * (k / 56.0)});
    for (int k = 0; k < 56; ++k)
        ecken.push_back({s - s * (k / 56.0), s});
    for (int k = 0; k < 56; ++k)
        ecken.push_back({0, s - s * (k / 56.0)});
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        const auto [x1, y1] = ecken[k];
        // Wrapping to index 0 closes the 224-line ring back at (0,0), so "offen" reports only the
        // count " 0".
        const auto [x2, y2] = ecken[(k + 1) % ecken.size()];
        quadrat.push_back({x1, y1, x2, y2});
    }
    const std::string d = datei(quadrat);
    const Lauf offen = konvertieren("offen " + d);
    ASSERT_EQ(offen.status, 0);
    EXPECT_EQ(offen.zeilen, std::vector<std::string>{" 0"});
    const Lauf eckenlauf = konvertieren("ecken " + d);
    ASSERT_EQ(eckenlauf.status, 0);
    ASSERT_EQ(eckenlauf.zeilen.size(), 5u);
    EXPECT_EQ(eckenlauf.zeilen.back(), " 4");

    std::vector<std::vector<double>> weit;
    for (int k = 0; k < 40; ++k)
        weit.push_back({k * 2.5e298, (k % 7) * 1.6e9, (k + 1) * 2.5e298, (k % 5) * 2e9});
    for (const char* art : {"offen ", "ecken "}) {
        const Lauf l = konvertieren(art + datei(weit));
        EXPECT_EQ(l.status, 0) << art;
        EXPECT_FALSE(l.zeilen.empty()) << art;
    }
}

TEST_F(Markerbericht, FehlerOhneEingabeOderMitZuvielen)
{
    // A missing or extra argument gives status 2. A file that does not exist gives 1, with no
    // output at all.
    EXPECT_EQ(konvertieren("ecken").status, 2);
    EXPECT_EQ(konvertieren("offen a b").status, 2);
    const Lauf l = konvertieren("ecken " + (ordner / "fehlt.dat").string());
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(l.zeilen.empty());
}

}  // namespace
