#pragma once
// Test fixture of the drawing model: empty tables, a temporary program
// folder with work/, and recording fakes of the window hooks.
#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/oberflaeche.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct Meldung {
    std::string text, titel;
    Symbol symbol;
};

class Modell : public ::testing::Test {
protected:
    void SetUp() override
    {
        char vorlage[] = "/tmp/kvmodellXXXXXX";
        ordner_ = mkdtemp(vorlage);
        std::filesystem::create_directory(ordner_ + "/work");
        setzeprogrammordner(ordner_);
        bindung::setzeordner(KV_PROGRAMMORDNER);

        anzlinien = anzboegen = 0;
        markcount = knotcount = 0;
        markermode = 0;
        stopflag = 0;
        undoda = 0;
        undosan = false;
        undolinien = undoboegen = 0;
        viewxmin = 0;
        viewxmax = 639;
        viewymin = 0;
        viewymax = 479;

        oberflaeche::meldung = [this](const std::string& t, const std::string& ti, Symbol s) {
            meldungen.push_back({t, ti, s});
        };
        oberflaeche::ereignisse = [this] { ++ereignisse; };
        oberflaeche::ereignisseohneeingabe = [this] { ++ruhigeereignisse; };
        oberflaeche::status = [this](const std::string& t) { status = t; };
        oberflaeche::undomenue = [this](bool an) { undomenue.push_back(an); };
    }
    void TearDown() override
    {
        oberflaeche::meldung = [](const std::string&, const std::string&, Symbol) {};
        oberflaeche::ereignisse = [] {};
        oberflaeche::ereignisseohneeingabe = [] {};
        oberflaeche::status = [](const std::string&) {};
        oberflaeche::undomenue = [](bool) {};
        std::filesystem::remove_all(ordner_);
    }

    std::string pfad(const std::string& relativ) const { return ordner_ + "/" + relativ; }

    void schreibe(const std::string& relativ, const std::string& inhalt) const
    {
        std::ofstream(pfad(relativ), std::ios::binary) << inhalt;
    }
    std::string lies(const std::string& relativ) const
    {
        std::ifstream f(pfad(relativ), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // Exactly one message: a critical one with this text and title.
    void erwartefehler(const std::string& text, const std::string& titel) const
    {
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, text);
        EXPECT_EQ(meldungen[0].titel, titel);
        EXPECT_EQ(meldungen[0].symbol, Symbol::kritisch);
    }

    std::string ordner_;
    std::vector<Meldung> meldungen;
    std::vector<bool> undomenue;
    int ereignisse = 0;
    int ruhigeereignisse = 0;  // yields with user input held back
    std::string status;
};
