#include "workbench/model/lesen.h"

#include "common/ladetexte.h"
#include "common/programmordner.h"
#include "common/zahltext.h"
#include "common/zeilenleser.h"
#include "workbench/model/geometriekopie.h"
#include "workbench/model/helfer.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

namespace {

enum class Ergebnis { gut, kaputt, zugross };

bool buchstabe(char c, char klein) { return c == klein || c == klein - ('a' - 'A'); }

// A value line: its leading number, a line that is no number reading 0. A
// value that is not finite makes the file malformed: an overflowing number,
// and the text forms of NaN and infinity ("NaN", "Inf", Windows' "1.#INF").
bool wertlesen(std::string_view z, double& w)
{
    std::size_t i = 0;
    while (i < z.size() && (z[i] == ' ' || z[i] == '\t'))
        ++i;
    if (i < z.size() && (z[i] == '+' || z[i] == '-'))
        ++i;
    if (z.size() - i >= 3 && ((buchstabe(z[i], 'n') && buchstabe(z[i + 1], 'a') &&
                               buchstabe(z[i + 2], 'n')) ||
                              (buchstabe(z[i], 'i') && buchstabe(z[i + 1], 'n') &&
                               buchstabe(z[i + 2], 'f'))))
        return false;
    while (i < z.size() && ((z[i] >= '0' && z[i] <= '9') || z[i] == '.'))
        ++i;
    if (i < z.size() && z[i] == '#')
        return false;
    w = zahllesen(z);
    return std::isfinite(w);
}

struct Schliesser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads the records straight into the tables, in file order into the order
// list. Anything but a kind line "1" or "2" ends the data; the end of the
// file before that, or inside a record, is a malformed file.
Ergebnis einlesen(const std::string& pfad)
{
    std::unique_ptr<std::FILE, Schliesser> f(std::fopen(pfad.c_str(), "rb"));
    if (!f)
        return Ergebnis::kaputt;
    Zeilenleser leser(f.get());
    std::string_view zeile;
    double w[5];
    const auto werte = [&](int n) {
        for (int k = 0; k < n; ++k)
            if (!leser.naechste(zeile) || !wertlesen(zeile, w[k]))
                return false;
        return true;
    };
    std::int32_t p = 0;
    for (;;) {
        if (!leser.naechste(zeile))
            return Ergebnis::kaputt;
        if (zeile == "2") {
            if (!werte(5))
                return Ergebnis::kaputt;
            const std::int32_t j = anzboegen;
            bogcx[j] = w[0];
            bogcy[j] = w[1];
            bogr[j] = w[2];
            boga1[j] = w[3];
            boga2[j] = w[4];
            winkelnorm(boga1[j]);
            winkelnorm(boga2[j]);
            reihenfolge[p++] = bogencode + j;
            if (anzboegen >= maxboegen)
                return Ergebnis::zugross;
            ++anzboegen;
        } else if (zeile == "1") {
            if (!werte(4))
                return Ergebnis::kaputt;
            const std::int32_t i = anzlinien;
            linx1[i] = w[0];
            liny1[i] = w[1];
            linx2[i] = w[2];
            liny2[i] = w[3];
            reihenfolge[p++] = i;
            if (anzlinien >= maxlinien)
                return Ergebnis::zugross;
            ++anzlinien;
        } else {
            return Ergebnis::gut;
        }
    }
}

const Geometriekopie originalkopie{origx1, origy1, origx2, origy2, origcx,
                                   origcy, origr,  origa1, origa2};

// The copy of the drawing as loaded, after the move to (0, 0).
void kopieren()
{
    originalkopie.neu(anzlinien + 1, anzboegen + 1);
    originalkopie.sichern();
    origlinien = anzlinien;
    origboegen = anzboegen;
}

void leeren()
{
    anzlinien = 0;
    anzboegen = 0;
    origlinien = origboegen = 0;
    originalkopie.neu(1, 1);
}

}  // namespace

void extract(const std::string& name)
{
    markermode = 0;
    anzeige().markeranzeigeaus();
    undoverwerfen();
    leeren();
    anzeige().bildloeschen();
    anzeige().label(hauptfenster, 20, zoomhinweis);
    anzeige().ereignisseohneeingabe();  // once, before the file is read

    const auto unbrauchbar = [] {
        leeren();
        anzeige().meldung(lesefehlertext, "Read error", Symbol::kritisch);
    };
    Ergebnis e;
    try {
        e = einlesen(programmpfad(name));
    } catch (const std::exception&) {
        e = Ergebnis::kaputt;
    }
    if (e == Ergebnis::zugross) {
        leeren();
        anzeige().meldung(zugrosstext, "Error", Symbol::kritisch);
        return;
    }
    if (e == Ergebnis::kaputt)
        return unbrauchbar();

    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    fitfenster(xmin, ymin, xmax, ymax, 1);
    // Finite values whose spread overflows cannot be moved or shown.
    if (!std::isfinite(xmax - xmin) || !std::isfinite(ymax - ymin))
        return unbrauchbar();
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        linx1[i] = linx1[i] - xmin;
        linx2[i] = linx2[i] - xmin;
        liny1[i] = liny1[i] - ymin;
        liny2[i] = liny2[i] - ymin;
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        bogcx[j] = bogcx[j] - xmin;
        bogcy[j] = bogcy[j] - ymin;
    }
    offsetx = xmin;
    offsety = ymin;

    try {
        kopieren();
    } catch (const std::exception&) {
        return unbrauchbar();
    }

    // An empty drawing leaves the view as it was.
    const double alt[4] = {viewxmin, viewymin, viewxmax, viewymax};
    double vxmin = alt[0], vymin = alt[1], vxmax = alt[2], vymax = alt[3];
    fitfenster(vxmin, vymin, vxmax, vymax, 0);
    if (!std::isfinite(vxmin) || !std::isfinite(vymin) || !std::isfinite(vxmax) ||
        !std::isfinite(vymax)) {
        viewxmin = alt[0];  // the view stays as it was
        viewymin = alt[1];
        viewxmax = alt[2];
        viewymax = alt[3];
        return unbrauchbar();
    }
    viewxmin = vxmin;
    viewymin = vymin;
    viewxmax = vxmax;
    viewymax = vymax;

    if (anzlinien == 0 && anzboegen == 0)
        anzeige().meldung(lesefehlertext, "Read error", Symbol::kritisch);
}
