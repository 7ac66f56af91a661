#include "loader/dxfpruefung.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cadschicht {

namespace {

// dxflib reads each line with a buffer of 1024 bytes, line break included;
// a longer line would be split and shift every later group.
constexpr std::size_t hoechstzeile = 1023;

std::string_view getrimmt(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r'))
        t.remove_suffix(1);
    return t;
}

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

// Only codes of an accepted code line (0 to hoechstcode) are asked for.
bool zahlgruppe(int code) { return zahlgruppen[static_cast<std::size_t>(code)]; }

// A decimal number, as fast as the reader's own pace allows: the syntax is
// checked by hand; only numbers with an exponent are converted, to see that
// they stay finite. A decimal comma (files written under a German locale)
// counts as the point, as dxflib reads it.
bool istzahl(std::string_view t)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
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
    std::from_chars(t.data(), t.data() + t.size(), wert);
    return wert;
}

// Control characters other than tab and CR do not belong in a DXF text line.
bool steuerzeichen(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && c != '\t' && c != '\r';
}

class Pruefer {
public:
    explicit Pruefer(std::int64_t dateigroesse) : groesse(dateigroesse) {}

    // One line without its '\n'; false when the file is not acceptable.
    // A line whose control characters the caller has looked at already
    // comes with sauber set.
    bool zeile(std::string_view z, bool sauber = false)
    {
        if (z.size() + 1 > hoechstzeile)
            return false;
        if (!sauber)
            for (char c : z)
                if (steuerzeichen(c))
                    return false;
        if (erste) {
            erste = false;
            if (z.substr(0, 3) == "\xEF\xBB\xBF")
                z.remove_prefix(3);
        }
        if (codezeile) {
            codezeile = false;
            const auto t = getrimmt(z);
            auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), code);
            return fehler == std::errc() && ende == t.data() + t.size() && !t.empty() &&
                   code >= 0 && code <= hoechstcode;
        }
        codezeile = true;
        ++gruppen;
        const auto t = getrimmt(z);
        if (zahlgruppe(code)) {
            if (!istzahl(t))
                return false;
            // A count below zero makes dxflib write through a null pointer
            // (a count of -2147483648 passes its index test by overflow).
            if (zaehltvor(code) &&
                (zahl(t) < 0 || zahl(t) > static_cast<double>(groesse) / 8))
                return false;
        }
        if (code == 0) {
            if (!angefangen && t != "SECTION")
                return false;
            angefangen = true;
            art = t == "LWPOLYLINE" || t == "HATCH" ? Art::lwpolylinie
                  : t == "SPLINE"                  ? Art::spline
                  : t == "LEADER"                  ? Art::leader
                                                   : Art::andere;
            if (t == "EOF")
                fertig = true;
        } else if (code != 999 && !angefangen) {
            return false;
        }
        return true;
    }

    bool codezeile = true;
    bool fertig = false;
    std::int64_t gruppen = 0;

private:
    // Counts by which dxflib reserves arrays before the data follows.
    enum class Art { andere, lwpolylinie, spline, leader };
    bool zaehltvor(int c) const
    {
        switch (art) {
        case Art::lwpolylinie: return c >= 90 && c <= 93;
        case Art::spline: return c >= 72 && c <= 74;
        case Art::leader: return c == 76;
        case Art::andere: return false;
        }
        return false;
    }

    std::int64_t groesse;
    bool erste = true, angefangen = false;
    int code = 0;
    Art art = Art::andere;
};

}  // namespace

Pruefung dxfpruefen(const std::string& pfad)
{
    Pruefung ergebnis;
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ergebnis;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ergebnis;
    }
    Pruefer pruefer(st.st_size);
    std::vector<char> puffer(1 << 20);
    std::string rest;  // an unfinished line from the previous piece
    bool gut = true;
    while (gut && !pruefer.fertig) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            gut = false;
            break;
        }
        if (n == 0) {
            if (!rest.empty())
                gut = pruefer.zeile(rest);
            break;
        }
        // Lines are short: one pass per line finds its end and its control
        // characters together.
        const char* p = puffer.data();
        const char* const e = p + n;
        while (gut && !pruefer.fertig && p < e) {
            const char* q = p;
            bool steuer = false;
            for (; q < e; ++q)
                if (static_cast<unsigned char>(*q) < 0x20) {
                    if (*q == '\n')
                        break;
                    steuer |= steuerzeichen(*q);
                }
            const std::string_view z(p, static_cast<std::size_t>(q - p));
            if (q == e) {
                rest.append(z);
                gut = rest.size() < hoechstzeile;
                break;
            }
            if (rest.empty()) {
                gut = !steuer && pruefer.zeile(z, true);
            } else {
                rest.append(z);
                gut = pruefer.zeile(rest);
                rest.clear();
            }
            p = q + 1;
        }
    }
    ::close(fd);
    ergebnis.gut = gut && pruefer.fertig;
    ergebnis.gruppen = pruefer.gruppen;
    return ergebnis;
}

}  // namespace cadschicht
