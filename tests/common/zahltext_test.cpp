/*
 * Tests the program's number text: zahlschreiben puts a space or minus in front, drops the zero
 * before the point, keeps fifteen significant digits and switches to an E±NN exponent for very
 * small or large values, while zahllesen reads the leading number of a text. The tests check fixed
 * cases, round trips, the German locale, agreement with printf's %.15G over many values, and lines
 * written by zeileschreiben and read back by zeilelesen.
 */
#include "common/zahltext.h"
#include "tests/common/zeilelesen.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <cstring>
#include <cstdint>

TEST(Zahltext, SchreibtWieDasProgramm)
{
    // Fifteen digits stay fixed (123456789012345) but 1e15 takes an exponent, as does 0.00001
    // while 0.0001 does not; -0.0 loses its sign.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {12.5, " 12.5"},   {-3, "-3"},        {0.25, " .25"},   {0.00001, " 1E-05"},
        {-0.25, "-.25"},   {360, " 360"},     {1.0 / 3, " .333333333333333"},
        {1e15, " 1E+15"},  {0.0, " 0"},       {-0.0, " 0"},     {9999, " 9999"},
        {0.02, " .02"},    {123456789012345.0, " 123456789012345"},
        {-1e-7, "-1E-07"}, {0.0001, " .0001"}, {2.0 / 3, " .666666666666667"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zahlschreiben(f.wert), f.text) << f.wert;
}

// The longest valid prefix counts: "12,5" stops at the comma (12), "1e" without digits gives 1,
// text without a number gives 0, leading blanks are skipped.
TEST(Zahltext, LiestDieFuehrendeZahl)
{
    const struct {
        const char* text;
        double wert;
    } faelle[] = {
        {" 12.5", 12.5}, {"-3", -3},      {" .25", 0.25},  {" 1E-05", 1e-5}, {"12,5", 12},
        {"abc", 0},      {"", 0},         {"  -.5x", -0.5}, {"1e", 1},       {"+7", 7},
        {".", 0},        {"-", 0},        {"3.", 3},       {"2E+3", 2000},   {"1.5e-2junk", 0.015},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(zahllesen(f.text), f.wert) << f.text;
    EXPECT_TRUE(std::isinf(zahllesen("1e999")));
    EXPECT_EQ(zahllesen("1e-999"), 0.0);
}

TEST(Zahltext, HinUndZurueckExakt)
{
    const double werte[] = {0.1, 1.0 / 7, 123.456, -98765.4321, 1e-10, 6.283185307179586};
    for (double w : werte) {
        // Fifteen digits cannot always rebuild the last bits of a double, so a relative tolerance
        // of 1e-14 is allowed.
        const double zurueck = zahllesen(zahlschreiben(w));
        EXPECT_NEAR(zurueck, w, std::fabs(w) * 1e-14) << w;
    }
}

TEST(Zahltext, UnabhaengigVomGebietsschema)
{
    // Where the German locale with its decimal comma is missing, the test still runs in C; the
    // reset afterwards keeps later tests in the C locale.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(zahlschreiben(12.5), " 12.5");
    EXPECT_DOUBLE_EQ(zahllesen("12.5"), 12.5);
    std::setlocale(LC_ALL, "C");
}

TEST(Zahltext, ZeilenMitCrLfUndLf)
{
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(f);
    ASSERT_TRUE(zeileschreiben(f, "1"));
    // The reader drops one trailing CR, so "1" comes back whatever ending zeileschreiben used; the
    // last line has no break and must still be read.
    std::fputs("2\nletzte", f);
    std::rewind(f);
    std::string z;
    ASSERT_TRUE(zeilelesen(f, z));
    EXPECT_EQ(z, "1");
    ASSERT_TRUE(zeilelesen(f, z));
    EXPECT_EQ(z, "2");
    ASSERT_TRUE(zeilelesen(f, z));
    EXPECT_EQ(z, "letzte");
    EXPECT_FALSE(zeilelesen(f, z));
    std::fclose(f);
}

// printf's %.15G in the C locale, laid out as the program writes numbers.
static std::string nachprintf(double w)
{
    // Zero first, so -0.0 gives " 0" rather than "-0".
    if (w == 0)
        return " 0";
    char b[64];
    std::snprintf(b, sizeof b, "%.15G", std::fabs(w));
    std::string t = b;
    // "0.25" becomes ".25"; exponent forms such as "1E-05" start with a nonzero digit and stay.
    if (t.size() > 1 && t[0] == '0' && t[1] == '.')
        t.erase(0, 1);
    return (w < 0 ? "-" : " ") + t;
}

TEST(Zahltext, GleichPrintfUeberVieleWerte)
{
    std::setlocale(LC_ALL, "C");
    std::mt19937_64 zufall(20261217);
    std::uniform_int_distribution<int> stellen(0, 8);
    std::uniform_real_distribution<double> koordinate(-1e6, 1e6);
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns, and coordinates with a few decimals.
        double w;
        // Odd rounds take raw bits, reaching subnormals and extreme exponents; even rounds keep 0
        // to 8 decimals, e.g. factor 100 gives -12345.67.
        if (i % 2) {
            std::uint64_t bits = zufall();
            std::memcpy(&w, &bits, sizeof w);
            if (!std::isfinite(w))
                continue;
        } else {
            const double f = std::pow(10.0, stellen(zufall));
            w = std::round(koordinate(zufall) * f) / f;
        }
        ASSERT_EQ(zahlschreiben(w), nachprintf(w)) << std::hexfloat << w;
    }
    // Values around the switch between fixed and exponent forms, the smallest subnormal, the
    // smallest normal and the largest double.
    for (double w : {1e-4, 9.99999999999999e-5, 1e-5, 1e14, 1e15, 999999999999999.0, 1e16, 1e23,
                     5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1, 1e9,
                     999999999.999999, 123456789.123456})
        EXPECT_EQ(zahlschreiben(w), nachprintf(w)) << w;

    // The buffer form writes the same text.
    char b[zahltextgroesse];
    const double w = -0.000123456789012345;
    // The buffer form's return value marks the end of the text in b.
    EXPECT_EQ(std::string(b, zahlschreiben(b, w)), zahlschreiben(w));
}
