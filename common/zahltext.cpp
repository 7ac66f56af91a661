#include "common/zahltext.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// printf's %.15G of a positive finite value, 'E' for the exponent and no 0
// before the point.
char* langsam(char* p, double a)
{
    char* const anfang = p;
    p = std::to_chars(p, p + 24, a, std::chars_format::general, 15).ptr;
    if (p - anfang > 1 && anfang[0] == '0' && anfang[1] == '.') {
        std::memmove(anfang, anfang + 1, static_cast<std::size_t>(p - anfang - 1));
        --p;
    }
    for (char* z = anfang; z < p; ++z)
        if (*z == 'e')
            *z = 'E';
    return p;
}

// The digits of zahlschreiben: 15 significant digits in the layout of
// printf's %g, 'E', no 0 before the point. The shortest form that reads
// back is much cheaper to find; when it has at most 15 digits, they are
// the 15-digit rounding too (every 15-digit decimal survives the trip
// through a normal double), and only the layout is left to build.
char* ziffern(char* p, double a)
{
    // Most coordinates have a few decimals: when a decimal with six is
    // the number (the division is rounded correctly), it is the same
    // decimal, in the layout of %g's fixed form (1E-4 <= a < 1E9).
    const double m = std::nearbyint(a * 1e6);
    if (m >= 100 && m < 1e15 && m / 1e6 == a) {
        const auto g = static_cast<std::uint64_t>(m);
        auto ganz = g / 1000000;
        auto teil = static_cast<std::uint32_t>(g % 1000000);
        if (ganz > 0)
            p = std::to_chars(p, p + 16, ganz).ptr;
        if (teil > 0) {
            int stellen = 6;
            while (teil % 10 == 0) {
                teil /= 10;
                --stellen;
            }
            *p++ = '.';
            char* const ende = p + stellen;
            for (char* z = ende; z > p; teil /= 10)
                *--z = static_cast<char>('0' + teil % 10);
            p = ende;
        }
        return p;
    }
    char s[32];
    const char* const se = std::to_chars(s, s + sizeof s, a, std::chars_format::scientific).ptr;
    char d[20];
    int k = 0;
    const char* c = s;
    for (; c < se && *c != 'e'; ++c)
        if (*c != '.' && k < 20)
            d[k++] = *c;
    int x = 0;
    std::from_chars(c + 1 + (c[1] == '+'), se, x);
    if (a < std::numeric_limits<double>::min() || k > 15)
        return langsam(p, a);
    if (x < -4 || x >= 15) {
        for (c = s; c < se; ++c)
            *p++ = *c == 'e' ? 'E' : *c;
    } else if (x < 0) {
        *p++ = '.';
        for (int i = -1; i > x; --i)
            *p++ = '0';
        for (int i = 0; i < k; ++i)
            *p++ = d[i];
    } else {
        for (int i = 0; i <= x; ++i)
            *p++ = i < k ? d[i] : '0';
        if (k > x + 1) {
            *p++ = '.';
            for (int i = x + 1; i < k; ++i)
                *p++ = d[i];
        }
    }
    return p;
}

}  // namespace

char* zahlschreiben(char* ziel, double wert)
{
    char* p = ziel;
    if (wert == 0.0) {  // also -0
        *p++ = ' ';
        *p++ = '0';
        return p;
    }
    if (std::isnan(wert)) {
        std::memcpy(p, " NaN", 4);
        return p + 4;
    }
    if (std::isinf(wert)) {
        std::memcpy(p, wert > 0 ? " Inf" : "-Inf", 4);
        return p + 4;
    }
    *p++ = wert < 0 ? '-' : ' ';
    return ziffern(p, std::fabs(wert));
}

std::string zahlschreiben(double wert)
{
    char puffer[zahltextgroesse];
    return std::string(puffer, zahlschreiben(puffer, wert));
}

namespace {

double ueberlauflesen(const std::string& zahl)
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(zahl.c_str(), nullptr, c);
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double zahllesen(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    const size_t anfang = i;
    size_t vorkomma = 0, nachkomma = 0;
    while (i < n && ziffer(text[i])) {
        ++i;
        ++vorkomma;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && ziffer(text[i])) {
            ++i;
            ++nachkomma;
        }
    }
    if (vorkomma + nachkomma == 0)
        return 0.0;
    size_t ende = i;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && ziffer(text[j])) {
            while (j < n && ziffer(text[j]))
                ++j;
            ende = j;
        }
    }
    double wert = 0.0;
    auto [p, fehler] = std::from_chars(text.data() + anfang, text.data() + ende, wert,
                                       std::chars_format::general);
    (void)p;
    if (fehler == std::errc::result_out_of_range)
        wert = ueberlauflesen(std::string(text.substr(anfang, ende - anfang)));
    return negativ ? -wert : wert;
}

bool zeileschreiben(std::FILE* datei, std::string_view zeile)
{
    if (std::fwrite(zeile.data(), 1, zeile.size(), datei) != zeile.size())
        return false;
    return std::fputs("\r\n", datei) >= 0;
}
