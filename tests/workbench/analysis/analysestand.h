#pragma once
// What the analysis passes write, copied for comparing two runs bit for bit,
// the empty tables they start from, and the fixture of the pass groups.
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

inline void analyseleeren()
{
    anzlinien = anzboegen = 0;
    markcount = knotcount = 0;
    kinkhover = markermode = 0;
    stopflag = 0;
    aktivform = 0;
}

struct Analysestand {
    // Which marker and branch-point columns are copied besides the tables,
    // the order list and markcount.
    enum Teile : unsigned {
        punkte = 1,    // markx, marky
        winkel = 2,    // markangle (with punkte)
        elemente = 4,  // markelem, marktype
        knoten = 8,    // knotcount, knotx, knoty and kinkhover
    };

    std::vector<double> linien, boegen, marker, knoten_;
    std::vector<std::int32_t> tags, reihe, elem;
    std::vector<std::int16_t> typen;
    std::int32_t markcount = 0, knotcount = 0;
    std::int16_t kinkhover = 0;

    static Analysestand jetzt(unsigned teile)
    {
        Analysestand s;
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            s.linien.insert(s.linien.end(), {linx1[i], liny1[i], linx2[i], liny2[i]});
            s.tags.push_back(lintag[i]);
        }
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            s.boegen.insert(s.boegen.end(), {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]});
            s.tags.push_back(bogtag[j]);
        }
        for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p)
            s.reihe.push_back(reihenfolge[p]);
        s.markcount = ::markcount;
        for (std::int32_t k = 0; k < ::markcount; ++k) {
            if (teile & punkte) {
                s.marker.insert(s.marker.end(), {markx[k], marky[k]});
                if (teile & winkel)
                    s.marker.push_back(markangle[k]);
            }
            if (teile & elemente) {
                s.elem.push_back(markelem[k]);
                s.typen.push_back(marktype[k]);
            }
        }
        if (teile & knoten) {
            s.knotcount = ::knotcount;
            s.kinkhover = ::kinkhover;
            for (std::int32_t k = 0; k < ::knotcount; ++k)
                s.knoten_.insert(s.knoten_.end(), {knotx[k], knoty[k]});
        }
        return s;
    }
};

// Bitwise equality that also holds for NaN.
inline void erwartegleich(const Analysestand& a, const Analysestand& b)
{
    auto bits = [](const std::vector<double>& v) {
        std::vector<std::uint64_t> r(v.size());
        if (!v.empty())  // an empty vector's data() may be null
            std::memcpy(r.data(), v.data(), v.size() * sizeof(double));
        return r;
    };
    EXPECT_EQ(bits(a.linien), bits(b.linien));
    EXPECT_EQ(bits(a.boegen), bits(b.boegen));
    EXPECT_EQ(a.tags, b.tags);
    EXPECT_EQ(a.reihe, b.reihe);
    EXPECT_EQ(a.markcount, b.markcount);
    EXPECT_EQ(bits(a.marker), bits(b.marker));
    EXPECT_EQ(a.elem, b.elem);
    EXPECT_EQ(a.typen, b.typen);
    EXPECT_EQ(a.knotcount, b.knotcount);
    EXPECT_EQ(bits(a.knoten_), bits(b.knoten_));
    EXPECT_EQ(a.kinkhover, b.kinkhover);
}

// Elements the loader never writes (non-finite and far-out ones), appended:
// the passes must treat them as the plain scans do, without ever matching
// them by mistake.
inline void ausreisseranhaengen()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    neuelinie(nan, 0, 1, 1, 0);
    neuelinie(inf, 2, inf, 2, 0);
    neuelinie(1e15, 1e15, 1e15 + 0.25, 1e15, 0);
    neuelinie(1e15 + 0.25, 1e15, 1e15, 1e15 + 0.25, 0);
    neuelinie(-inf, 0, 2, 2, 0);
    neuerbogen(1, 1, nan, 0, 90, 0);
    neuerbogen(1e12, -1e12, 3, 300, 30, 0);
}

// Empty tables before and after each test, the recording port installed.
class Analysetest : public ::testing::Test {
protected:
    void SetUp() override { analyseleeren(); }
    void TearDown() override { analyseleeren(); }

    static void linie(double x1, double y1, double x2, double y2) { neuelinie(x1, y1, x2, y2, 0); }
    static void bogen(double cx, double cy, double r, double a1, double a2)
    {
        neuerbogen(cx, cy, r, a1, a2, 0);
    }

    // The run the passes are handed: progress in window `form`'s labels (0: none).
    Lauf testlauf() const { return fensterlauf(form); }

    FalscheAnzeige fake;
    std::int16_t form = 0;
};
