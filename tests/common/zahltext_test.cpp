#include "common/zahltext.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

TEST(Zahltext, SchreibtWieDasProgramm)
{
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
        const double zurueck = zahllesen(zahlschreiben(w));
        EXPECT_NEAR(zurueck, w, std::fabs(w) * 1e-14) << w;
    }
}

TEST(Zahltext, UnabhaengigVomGebietsschema)
{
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
