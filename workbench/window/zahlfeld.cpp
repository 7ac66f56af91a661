/*
 * Checks that the whole trimmed text is a single number before it is handed to zahllesen;
 * otherwise it returns 0.
 */
#include "workbench/window/zahlfeld.h"

#include "common/zahltext.h"

#include <cmath>
#include <string>

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Digits from i on; returns how many.
std::size_t ziffern(const std::string& s, std::size_t& i)
{
    const std::size_t anfang = i;
    while (i < s.size() && ziffer(s[i]))
        ++i;
    return i - anfang;
}

}  // namespace

double zahlfeld(const QString& text)
{
    std::string s = text.trimmed().toStdString();
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t n = ziffern(s, i);
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        // A comma is rewritten to a point so that zahllesen sees one form only.
        s[i] = '.';
        ++i;
        n += ziffern(s, i);
    }
    // No digit on either side of the point, as in "-" or ".", means there is no number.
    if (n == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (ziffern(s, i) == 0)
            return 0;
    }
    if (i != s.size())
        return 0;
    const double wert = zahllesen(s);
    // A result that is not finite also reads as 0, like any other text that is no number.
    return std::isfinite(wert) ? wert : 0;
}
