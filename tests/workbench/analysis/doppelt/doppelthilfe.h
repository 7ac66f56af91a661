#pragma once
// Fixture of the duplicate and joining tests: empty tables, the recording
// port, the geometry libraries of the program folder, and a copy of every
// table slot a pass may write (also the spare rows it shifts into).
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

struct Stand {
    std::vector<std::uint64_t> linien, boegen;  // bit patterns, so NaN compares too
    std::vector<std::int32_t> tags, reihe;
    std::vector<std::int16_t> sel;
    std::int32_t anzlinien = 0, anzboegen = 0;

    // Rows 0 .. zeilen, arcs 0 .. boegen, positions 0 .. positionen.
    static Stand jetzt(std::int32_t zeilen, std::int32_t boegen, std::int32_t positionen)
    {
        Stand s;
        auto bits = [](double d) {
            std::uint64_t u;
            std::memcpy(&u, &d, sizeof d);
            return u;
        };
        for (std::int32_t i = 0; i <= zeilen; ++i) {
            for (double d : {linx1[i], liny1[i], linx2[i], liny2[i]})
                s.linien.push_back(bits(d));
            s.tags.push_back(lintag[i]);
            s.sel.push_back(linsel[i]);
        }
        for (std::int32_t j = 0; j <= boegen; ++j) {
            for (double d : {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]})
                s.boegen.push_back(bits(d));
            s.tags.push_back(bogtag[j]);
            s.sel.push_back(bogsel[j]);
        }
        for (std::int32_t p = 0; p <= positionen; ++p)
            s.reihe.push_back(reihenfolge[p]);
        s.anzlinien = ::anzlinien;
        s.anzboegen = ::anzboegen;
        return s;
    }
    bool operator==(const Stand&) const = default;
};

// The tables as they stand, with the rows the current counts reach.
inline Stand standjetzt()
{
    return Stand::jetzt(anzlinien, anzboegen, anzlinien + anzboegen);
}

// Lines (x1, y1, x2, y2) into the table in an order shuffled by the seed, so
// that neighbours in the drawing are not neighbours in the table.
inline void gemischtladen(std::vector<std::array<double, 4>> l, std::uint64_t saat)
{
    std::mt19937_64 z{saat};
    std::shuffle(l.begin(), l.end(), z);
    for (const auto& e : l)
        neuelinie(e[0], e[1], e[2], e[3], 0);
}

class Doppelt : public ::testing::Test {
protected:
    void SetUp() override
    {
        bindung::setzeordner(KV_PROGRAMMORDNER);
        leeren();
    }
    static void leeren()
    {
        // Rows and positions the previous test may have left behind.
        for (std::int32_t i = 0; i < 5000; ++i) {
            linx1[i] = liny1[i] = linx2[i] = liny2[i] = 0;
            lintag[i] = 0;
            linsel[i] = 0;
            bogcx[i] = bogcy[i] = bogr[i] = boga1[i] = boga2[i] = 0;
            bogtag[i] = 0;
            bogsel[i] = 0;
        }
        for (std::int32_t p = 0; p < 10000; ++p)
            reihenfolge[p] = 0;
        anzlinien = anzboegen = 0;
        markcount = knotcount = 0;
        stopflag = 0;
    }
    std::vector<std::string> labeltexte() const
    {
        std::vector<std::string> t;
        for (const auto& l : fake.labels) {
            EXPECT_EQ(l.form, 16);
            EXPECT_EQ(l.nummer, 20);
            t.push_back(l.text);
        }
        return t;
    }

    FalscheAnzeige fake;
};
