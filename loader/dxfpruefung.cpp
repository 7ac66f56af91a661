/*
 * Validates a DXF text file line by line as a reader delivers it. codezeile takes each group's
 * code line and stores the code, and wertzeile then judges the value line against that code, so
 * the two calls must alternate with the code line first. A shared table marks which codes need
 * numeric values. The value of the last code-0 group decides which codes count as array sizes, and
 * each such size is bounded by the file size.
 */
#include "loader/dxfpruefung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace cadschicht {

namespace {

// Blanks and tabs go at both ends, but a CR goes only at the end, where a CRLF line break leaves
// it.
std::string_view getrimmt(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

// Largest code accepted; it also sizes the table below, so every code that passes codezeile
// indexes it in range.
constexpr int hoechstcode = 1071;

// Group codes whose values are numbers, as a table: asked once per group.
constexpr auto zahlgruppen = [] {
    std::array<bool, hoechstcode + 1> t{};
    for (int c = 0; c <= hoechstcode; ++c)
        t[static_cast<std::size_t>(c)] =
            (c >= 10 && c <= 99) || (c >= 110 && c <= 149) || (c >= 160 && c <= 179) ||
            (c >= 210 && c <= 239) || (c >= 270 && c <= 299) || (c >= 370 && c <= 389) ||
            (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 469) ||
            (c >= 1010 && c <= hoechstcode);
    return t;
}();

// A decimal number, checked by hand at the reader's pace; only numbers with
// an exponent are converted, to see that they stay finite. A decimal comma
// (files written under a German locale) counts as the point.
bool istzahl(std::string_view t)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    // Digits before and after the separator are counted together, so "5." and ",5" pass while "."
    // or "-" alone fails.
    std::size_t ziffern = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9')
        ++i, ++ziffern;
    if (i < n && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i, ++ziffern;
    }
    if (ziffern == 0)
        return false;
    if (i == n)
        return true;
    if (t[i] != 'e' && t[i] != 'E')
        return false;
    // from_chars takes no leading '+' and no comma, hence the copy; "1e400" fails as out of range.
    std::string punkt(t.front() == '+' ? t.substr(1) : t);
    std::replace(punkt.begin(), punkt.end(), ',', '.');
    double wert;
    auto [ende, fehler] = std::from_chars(punkt.data(), punkt.data() + punkt.size(), wert);
    return fehler == std::errc() && ende == punkt.data() + punkt.size() && std::isfinite(wert);
}

double zahl(std::string_view t)
{
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    double wert = 0;
    // On a parse failure wert stays 0; a comma stops parsing, so "3,7" gives 3.
    std::from_chars(t.data(), t.data() + t.size(), wert);
    return wert;
}

// Control characters other than tab and CR do not belong in a DXF text line.
bool sauber(std::string_view z)
{
    bool steuer = false;
    for (const char c : z) {
        const auto u = static_cast<unsigned char>(c);
        steuer |= u < 0x20 && c != '\t' && c != '\r';
    }
    return !steuer;
}

}  // namespace

bool Pruefer::zaehltvor(int c) const
{
    // art comes from the last code-0 value, so these codes count as sizes only inside that entity.
    switch (art) {
    case Art::lwpolylinie: return c >= 90 && c <= 93;
    case Art::spline: return c >= 72 && c <= 74;
    case Art::leader: return c == 76;
    case Art::andere: return false;
    }
    return false;
}

bool Pruefer::codezeile(std::string_view zeile, std::size_t laenge, int& code)
{
    // The +1 is for the removed '\n': with hoechstzeile 1023, a line of 1022 bytes passes and one
    // of 1023 fails.
    if (laenge + 1 > hoechstzeile || !sauber(zeile))
        return false;
    if (erste) {
        erste = false;
        // Checked only on the very first line of the file.
        if (zeile.substr(0, 3) == "\xEF\xBB\xBF")
            zeile.remove_prefix(3);
    }
    const auto c = getrimmt(zeile);
    // from_chars accepts no '+' or inner blanks; "-1" parses but fails the range test.
    const auto [ende, fehler] = std::from_chars(c.data(), c.data() + c.size(), code);
    if (fehler != std::errc() || ende != c.data() + c.size() || c.empty() || code < 0 ||
        code > hoechstcode)
        return false;
    code_ = code;
    return true;
}

bool Pruefer::wertzeile(std::string_view zeile, std::size_t laenge, std::string_view& wert)
{
    // Valid only right after a successful codezeile, whose code this is.
    const int code = code_;
    if (laenge + 1 > hoechstzeile || !sauber(zeile))
        return false;
    wert = getrimmt(zeile);
    if (zahlgruppen[static_cast<std::size_t>(code)]) {
        if (!istzahl(wert))
            return false;
        // For an 800-byte file an announced count may be at most 100.
        if (zaehltvor(code) && (zahl(wert) < 0 || zahl(wert) > static_cast<double>(groesse) / 8))
            return false;
    }
    if (code == 0) {
        // Before the first SECTION only comment groups (999) are allowed.
        if (!angefangen && wert != "SECTION")
            return false;
        angefangen = true;
        art = wert == "LWPOLYLINE" || wert == "HATCH" ? Art::lwpolylinie
              : wert == "SPLINE"                     ? Art::spline
              : wert == "LEADER"                     ? Art::leader
                                                     : Art::andere;
        // Reset at every code-0 group, so it stays set only when the last such group is EOF.
        fertig_ = wert == "EOF";
    } else if (code != 999 && !angefangen) {
        return false;
    }
    return true;
}

}  // namespace cadschicht
