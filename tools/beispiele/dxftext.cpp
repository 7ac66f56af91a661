/*
 * Collects lines, arcs and circles as DXF text and writes them as a complete R12 ASCII file. Each
 * entity call appends its groups to text_ through gruppe and widens the extents through nimm.
 * schreiben then puts the header with those extents and the tables in front of the entities and
 * writes the whole text in one go. Numbers go through zahl, so the output does not depend on the
 * locale.
 */
#include "tools/beispiele/dxftext.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Six decimals, trailing zeros dropped: short files, exact enough for mm.
std::string zahl(double w)
{
    char b[64];
    // Fixed format with precision 6 always writes a point and six decimals, independent of the
    // locale. For example, 2.5 becomes "2.500000".
    auto e = std::to_chars(b, b + sizeof b, w, std::chars_format::fixed, 6).ptr;
    std::string s(b, e);
    // The loop trims zeros and stops at the point, because six decimals always follow it.
    // "2.500000" becomes "2.5", and "3.000000" becomes "3.".
    while (s.back() == '0')
        s.pop_back();
    // This restores one digit after a bare point, so "3." becomes "3.0" and "0." becomes "0.0".
    if (s.back() == '.')
        s += '0';
    // A tiny negative such as -1e-9 formats as "-0.000000" and trims to "-0.0", which is written
    // as "0.0".
    return s == "-0.0" ? "0.0" : s;
}

void gruppe(std::string& t, int code, const std::string& wert)
{
    char b[8];
    // The group code is right-aligned in three columns, so 8 is written as "  8" and 40 as " 40".
    std::snprintf(b, sizeof b, "%3d", code);
    t += b;
    t += "\r\n";
    t += wert;
    t += "\r\n";
}

void gruppe(std::string& t, int code, double wert) { gruppe(t, code, zahl(wert)); }

}  // namespace

void Dxfzeichnung::nimm(double x, double y)
{
    // The extents start at ±1e300, so the first point sets all four values.
    xmin_ = std::fmin(xmin_, x), xmax_ = std::fmax(xmax_, x);
    ymin_ = std::fmin(ymin_, y), ymax_ = std::fmax(ymax_, y);
}

void Dxfzeichnung::linie(Punkt a, Punkt b)
{
    gruppe(text_, 0, "LINE");
    gruppe(text_, 8, "0");
    gruppe(text_, 10, a.x);
    gruppe(text_, 20, a.y);
    gruppe(text_, 11, b.x);
    gruppe(text_, 21, b.y);
    nimm(a.x, a.y);
    nimm(b.x, b.y);
}

void Dxfzeichnung::bogen(Punkt m, double r, double a1, double a2)
{
    gruppe(text_, 0, "ARC");
    gruppe(text_, 8, "0");
    gruppe(text_, 10, m.x);
    gruppe(text_, 20, m.y);
    gruppe(text_, 40, r);
    gruppe(text_, 50, a1);
    gruppe(text_, 51, a2);
    // Arcs widen the extents by the box of the full circle, not only by the swept part.
    nimm(m.x - r, m.y - r);
    nimm(m.x + r, m.y + r);
}

void Dxfzeichnung::kreis(Punkt m, double r)
{
    gruppe(text_, 0, "CIRCLE");
    gruppe(text_, 8, "0");
    gruppe(text_, 10, m.x);
    gruppe(text_, 20, m.y);
    gruppe(text_, 40, r);
    nimm(m.x - r, m.y - r);
    nimm(m.x + r, m.y + r);
}

void Dxfzeichnung::zug(const std::vector<Punkt>& p, bool geschlossen)
{
    // Zero or one point writes nothing. The closing line is added only for three or more points,
    // so a two-point open run is not drawn back over itself.
    for (std::size_t k = 1; k < p.size(); ++k)
        linie(p[k - 1], p[k]);
    if (geschlossen && p.size() > 2)
        linie(p.back(), p.front());
}

// With no entities, the header extents stay at 1e300 and -1e300.
bool Dxfzeichnung::schreiben(const std::string& pfad) const
{
    std::string t;
    gruppe(t, 0, "SECTION");
    gruppe(t, 2, "HEADER");
    gruppe(t, 9, "$ACADVER");
    gruppe(t, 1, "AC1009");
    gruppe(t, 9, "$EXTMIN");
    gruppe(t, 10, xmin_);
    gruppe(t, 20, ymin_);
    gruppe(t, 9, "$EXTMAX");
    gruppe(t, 10, xmax_);
    gruppe(t, 20, ymax_);
    gruppe(t, 0, "ENDSEC");
    gruppe(t, 0, "SECTION");
    gruppe(t, 2, "TABLES");
    gruppe(t, 0, "TABLE");
    gruppe(t, 2, "LTYPE");
    gruppe(t, 70, "1");
    gruppe(t, 0, "LTYPE");
    gruppe(t, 2, "CONTINUOUS");
    gruppe(t, 70, "0");
    gruppe(t, 3, "Solid line");
    gruppe(t, 72, "65");
    gruppe(t, 73, "0");
    gruppe(t, 40, 0.0);
    gruppe(t, 0, "ENDTAB");
    gruppe(t, 0, "TABLE");
    gruppe(t, 2, "LAYER");
    gruppe(t, 70, "1");
    gruppe(t, 0, "LAYER");
    gruppe(t, 2, "0");
    gruppe(t, 70, "0");
    gruppe(t, 62, "7");
    gruppe(t, 6, "CONTINUOUS");
    gruppe(t, 0, "ENDTAB");
    gruppe(t, 0, "ENDSEC");
    gruppe(t, 0, "SECTION");
    gruppe(t, 2, "ENTITIES");
    t += text_;
    gruppe(t, 0, "ENDSEC");
    gruppe(t, 0, "EOF");

    // Binary mode writes the CR LF line ends exactly as built.
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(t.data(), 1, t.size(), f) == t.size();
    // fclose can fail while flushing buffered data, so its result counts toward success as well as
    // the fwrite count.
    return std::fclose(f) == 0 && ok;
}
