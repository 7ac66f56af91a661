// The program `load` itself, run headless from a temporary program folder.
#include "common/ladestatus.h"
#include "ladehilfe.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace ladetest;

// Runs the copy of `load` in the program folder; its exit code.
int starte(const Programmordner& o, const std::vector<std::string>& argumente)
{
    const std::string programm = (o.pfad / "load").string();
    std::vector<char*> argv{const_cast<char*>(programm.c_str())};
    for (const auto& a : argumente)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LaderProgramm : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        fs::copy_file(KV_LADEPROGRAMM, ordner.pfad / "load");
    }
    Programmordner ordner;
};

TEST_F(LaderProgramm, WritesTheExchangeFile)
{
    ordner.pardat(vorlage("boegen.dxf"));
    EXPECT_EQ(starte(ordner, {"1"}), 0);
    Ergebnis e;
    tempdlesen(ordner.pfad, e);
    EXPECT_TRUE(e.mitende);
    EXPECT_EQ(e.saetze.size(), 7u);
    EXPECT_TRUE(fs::exists(ordner.pfad / "par.dat"));
    // Only read: the window position file is not created.
    EXPECT_FALSE(fs::exists(ordner.pfad / "workfiles" / "top.dat"));
}

TEST_F(LaderProgramm, ReportsABrokenFileAndEnds)
{
    ordner.pardat(vorlage("muell.dxf"));
    EXPECT_EQ(starte(ordner, {"1"}), ladegemeldet);
    EXPECT_FALSE(fs::exists(ordner.pfad / "par.dat"));
    EXPECT_FALSE(fs::exists(ordner.pfad / "work" / "tempd.dat"));
}

TEST_F(LaderProgramm, AnyOtherCommandLineTouchesNothing)
{
    fs::remove_all(ordner.pfad / "work");
    for (const auto& argumente : std::vector<std::vector<std::string>>{
             {}, {"2"}, {"1 "}, {"1x"}, {"1", "1"}, {""}}) {
        EXPECT_EQ(starte(ordner, argumente), 0);
        EXPECT_FALSE(fs::exists(ordner.pfad / "par.dat"));
        EXPECT_FALSE(fs::exists(ordner.pfad / "work"));
    }
    // par.dat is not even read: a broken one gives no message.
    ordner.pardat(vorlage("muell.dxf"));
    EXPECT_EQ(starte(ordner, {"2"}), 0);
    EXPECT_TRUE(fs::exists(ordner.pfad / "par.dat"));
}

}  // namespace
