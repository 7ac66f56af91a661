#include "workbench/model/vorgaben.h"

#include "common/programmordner.h"
#include "common/zahltext.h"
#include "common/zeilenleser.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

double tglaett = 0, tbogen = 0, treduz = 0;
double maxradius = 0, minradius = 0, minbogen = 0;

namespace {

struct Schliesser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Datei = std::unique_ptr<std::FILE, Schliesser>;

// Reads up to three values; returns how many lines were there. A value that
// is not finite (an overflowing number) counts as no number: 0.
int dreilesen(const std::string& pfad, double* werte[3])
{
    Datei f(std::fopen(pfad.c_str(), "rb"));
    if (!f)
        return 0;
    // With the exchange file's bound on a line: a file without line breaks
    // cannot fill memory.
    Zeilenleser leser(f.get());
    std::string_view zeile;
    int n = 0;
    while (n < 3 && leser.naechste(zeile)) {
        const double w = zahllesen(zeile);
        *werte[n++] = std::isfinite(w) ? w : 0.0;
    }
    return n;
}

bool dreischreiben(const std::string& pfad, double a, double b, double c)
{
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f)
        return false;
    bool gut = zeileschreiben(f, zahlschreiben(a)) && zeileschreiben(f, zahlschreiben(b)) &&
               zeileschreiben(f, zahlschreiben(c));
    gut = (std::fclose(f) == 0) && gut;
    return gut;
}

}  // namespace

bool lesepro(const std::string& pfad)
{
    double* werte[3] = {&tglaett, &tbogen, &treduz};
    return dreilesen(pfad, werte) == 3;
}

bool schreibepro(const std::string& pfad) { return dreischreiben(pfad, tglaett, tbogen, treduz); }

void leseoptionen()
{
    double a = 0, b = 0, c = 0;
    double* werte[3] = {&a, &b, &c};
    if (dreilesen(programmpfad("work\\dxfver.dat"), werte) == 3) {
        maxradius = a;
        minradius = b;
        minbogen = c;
    } else {
        maxradius = 9999;
        minradius = 0.02;
        minbogen = 0.02;
    }
}

bool schreibeoptionen()
{
    return dreischreiben(programmpfad("work\\dxfver.dat"), maxradius, minradius, minbogen);
}
