#pragma once
// Fixture of the tests that run build/tools/konvertieren: a temporary folder
// per test, the tool's exit status and its error output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

class Werkzeugtest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char vorlage[] = "/tmp/kvwerkzeugXXXXXX";
        ordner_ = mkdtemp(vorlage);
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }

    // Exit status of the tool with these arguments; stderr into `fehler`.
    int starte(const std::string& argumente)
    {
        const std::string log = ordner_ + "/stderr";
        const std::string befehl = std::string(KV_KONVERTIEREN) + " " + argumente + " 2>" + log;
        const int s = std::system(befehl.c_str());
        fehler = lies(log);
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    std::string pfad(const std::string& name) const { return ordner_ + "/" + name; }
    static std::string lies(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    std::string ordner_, fehler;
};
