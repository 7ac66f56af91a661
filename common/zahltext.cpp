#include "common/zahltext.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

std::string zahlschreiben(double wert)
{
    if (wert == 0.0)
        return " 0";  // also -0
    if (std::isnan(wert))
        return " NaN";
    if (std::isinf(wert))
        return wert > 0 ? " Inf" : "-Inf";

    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                        std::chars_format::general, 15);
    (void)fehler;
    std::string_view ziffern(puffer, static_cast<size_t>(ende - puffer));

    std::string text;
    text.reserve(24);
    text.push_back(wert < 0 ? '-' : ' ');
    if (ziffern.size() > 1 && ziffern[0] == '0' && ziffern[1] == '.')
        ziffern.remove_prefix(1);  // no digit before the point below 1
    for (char c : ziffern)
        text.push_back(c == 'e' ? 'E' : c);
    return text;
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

bool zeilelesen(std::FILE* datei, std::string& zeile)
{
    zeile.clear();
    int c;
    bool gelesen = false;
    while ((c = std::getc(datei)) != EOF) {
        gelesen = true;
        if (c == '\n')
            break;
        zeile.push_back(static_cast<char>(c));
    }
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return gelesen;
}

bool zeileschreiben(std::FILE* datei, std::string_view zeile)
{
    if (std::fwrite(zeile.data(), 1, zeile.size(), datei) != zeile.size())
        return false;
    return std::fputs("\r\n", datei) >= 0;
}
