/*
 * Gives each model test a fresh world: SetUp makes a unique temporary program folder with a work/
 * subfolder, points the program folder and the binding at it, and resets the global table counts,
 * undo state, flags and view, while TearDown deletes the folder. The fixture owns a Modellanzeige,
 * which records each Undo menu state on top of what FalscheAnzeige keeps, and exposes that port's
 * messages as meldungen. File helpers resolve paths relative to the temporary folder.
 */
#pragma once
// Test fixture of the drawing model: empty tables, a temporary program
// folder with work/, and the recording port installed.
#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"
#include "tests/workbench/falscheanzeige.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Meldung = FalscheAnzeige::Meldung;

// The recording port, keeping every state the Undo menu item was given.
struct Modellanzeige : FalscheAnzeige {
    void undomenue(bool an) override
    {
        FalscheAnzeige::undomenue(an);
        undomenues.push_back(an);
    }
    std::vector<bool> undomenues;
};

class Modell : public ::testing::Test {
protected:
    void SetUp() override
    {
        char vorlage[] = "/tmp/kvmodellXXXXXX";
        // mkdtemp replaces the XXXXXX in the buffer in place and creates the directory, so each
        // test gets a folder of its own.
        ordner_ = mkdtemp(vorlage);
        std::filesystem::create_directory(ordner_ + "/work");
        setzeprogrammordner(ordner_);
        bindung::setzeordner(KV_PROGRAMMORDNER);

        // The tables and counters are globals shared by all tests, so they are reset here or one
        // test's drawing and undo state would leak into the next.
        anzlinien = anzboegen = 0;
        markcount = knotcount = 0;
        markermode = 0;
        stopflag = 0;
        undoda = 0;
        undosan = false;
        undolinien = undoboegen = 0;
        // A view of 640 by 480 units, x from 0 to 639 and y from 0 to 479.
        viewxmin = 0;
        viewxmax = 639;
        viewymin = 0;
        viewymax = 479;
    }
    void TearDown() override
    {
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
        // Reads in binary without newline translation, so CRLF output can be compared byte for
        // byte; a missing file reads as an empty string.
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // Exactly one message: a critical one with this text and title.
    void erwartefehler(const std::string& text, const std::string& titel) const
    {
        // A failed ASSERT only leaves this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test as well.
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, text);
        EXPECT_EQ(meldungen[0].titel, titel);
        EXPECT_EQ(meldungen[0].symbol, Symbol::kritisch);
    }

    std::string ordner_;
    Modellanzeige fenster;
    std::vector<Meldung>& meldungen = fenster.meldungen;
};
