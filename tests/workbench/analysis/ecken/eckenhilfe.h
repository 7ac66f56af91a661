#pragma once
// Fixture of the corner-check tests: empty tables, the recording port, the
// geometry library bound, and a copy of everything the passes write.
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

inline void eckenleeren()
{
    anzlinien = anzboegen = 0;
    markcount = knotcount = 0;
    kinkhover = markermode = 0;
    stopflag = 0;
    aktivform = 0;
}

struct Eckstand {
    std::vector<double> linien, boegen, marker;
    std::vector<std::int32_t> tags, reihe, elem;
    std::vector<std::int16_t> typen;
    std::int32_t markcount = 0;

    // With the scans' marker columns (angle, element, type) or the points only.
    static Eckstand jetzt(bool scans = false)
    {
        Eckstand s;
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
            s.marker.insert(s.marker.end(), {markx[k], marky[k]});
            if (scans) {
                s.marker.push_back(markangle[k]);
                s.elem.push_back(markelem[k]);
                s.typen.push_back(marktype[k]);
            }
        }
        return s;
    }
};

// Bitwise equality that also holds for NaN.
inline void erwartegleich(const Eckstand& a, const Eckstand& b)
{
    auto bits = [](const std::vector<double>& v) {
        std::vector<std::uint64_t> r(v.size());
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
}

class Ecken : public ::testing::Test {
protected:
    void SetUp() override
    {
        bindung::setzeordner(KV_PROGRAMMORDNER);
        eckenleeren();
    }
    void TearDown() override { eckenleeren(); }

    static void linie(double x1, double y1, double x2, double y2) { neuelinie(x1, y1, x2, y2, 0); }
    static void bogen(double cx, double cy, double r, double a1, double a2)
    {
        neuerbogen(cx, cy, r, a1, a2, 0);
    }

    FalscheAnzeige fake;
};
