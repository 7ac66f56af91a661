#include "workbench/model/lesen.h"

#include "common/austausch.h"
#include "common/ladetexte.h"
#include "common/programmordner.h"
#include "common/zahltext.h"
#include "workbench/model/ausdehnung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

enum class Ergebnis { gut, kaputt, zugross };

struct Schliesser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Room for every element the file can hold, so that the columns are never
// copied as they grow: a line record takes at least 6 bytes, an arc record
// 7. Slots not written are never touched, so they cost no memory.
void platzschaffen(Lesepuffer& p, std::uintmax_t bytes)
{
    const auto bis = [&](std::uintmax_t satz, std::int64_t deckel) {
        return static_cast<std::size_t>(std::min<std::uintmax_t>(bytes / satz, deckel) + 1);
    };
    const std::size_t n = bis(6, maxlinien), m = bis(7, maxboegen);
    for (auto* v : {&p.x1, &p.y1, &p.x2, &p.y2})
        v->reserve(n);
    for (auto* v : {&p.cx, &p.cy, &p.r, &p.a1, &p.a2})
        v->reserve(m);
    p.reihe.reserve(bis(6, maxlinien + maxboegen));
}

// Reads the records into p, in file order into its order list. Anything but
// a kind line "1" or "2" ends the data; the end of the file before that, or
// inside a record, is a malformed file.
Ergebnis lesen(const std::string& pfad, Lesepuffer& p)
{
    std::unique_ptr<std::FILE, Schliesser> f(std::fopen(pfad.c_str(), "rb"));
    if (!f)
        return Ergebnis::kaputt;
    std::error_code fehler;
    const std::uintmax_t bytes = std::filesystem::file_size(pfad, fehler);
    platzschaffen(p, fehler ? 0 : bytes);
    Austauschleser leser(f.get());
    double w[5];
    for (;;) {
        switch (leser.naechster(w)) {
        case Austauschleser::Satz::bogen: {
            const auto j = static_cast<std::int32_t>(p.cx.size());
            if (j >= maxboegen)
                return Ergebnis::zugross;
            winkelnorm(w[3]);
            winkelnorm(w[4]);
            p.cx.push_back(w[0]);
            p.cy.push_back(w[1]);
            p.r.push_back(w[2]);
            p.a1.push_back(w[3]);
            p.a2.push_back(w[4]);
            p.reihe.push_back(bogencode + j);
            break;
        }
        case Austauschleser::Satz::linie: {
            const auto i = static_cast<std::int32_t>(p.x1.size());
            if (i >= maxlinien)
                return Ergebnis::zugross;
            p.x1.push_back(w[0]);
            p.y1.push_back(w[1]);
            p.x2.push_back(w[2]);
            p.y2.push_back(w[3]);
            p.reihe.push_back(i);
            break;
        }
        case Austauschleser::Satz::ende:
            return Ergebnis::gut;
        case Austauschleser::Satz::kaputt:
            return Ergebnis::kaputt;
        }
    }
}

template <class F>
void jedespalte(Lesepuffer& p, F f)
{
    for (auto* v : {&p.x1, &p.y1, &p.x2, &p.y2, &p.cx, &p.cy, &p.r, &p.a1, &p.a2})
        f(*v);
}

// Extents of the drawing in p, as fitfenster takes them.
void ausdehnungvon(Lesepuffer& p, double& xmin, double& ymin, double& xmax, double& ymax)
{
    xmin = ymin = ausdehnungstart;
    xmax = ymax = -ausdehnungstart;
    ausdehnung(p.x1.data(), p.y1.data(), p.x2.data(), p.y2.data(),
               static_cast<std::int32_t>(p.x1.size()), p.cx.data(), p.cy.data(), p.r.data(),
               p.a1.data(), p.a2.data(), static_cast<std::int32_t>(p.cx.size()), xmin, ymin,
               xmax, ymax);
}

// Moves the drawing in p so that its lower-left extent lies at (0, 0) and
// fits the view to it; false when the spread or the view overflows (finite
// values that cannot be moved or shown).
bool verschieben(Lesepuffer& p)
{
    double xmin, ymin, xmax, ymax;
    ausdehnungvon(p, xmin, ymin, xmax, ymax);
    if (!std::isfinite(xmax - xmin) || !std::isfinite(ymax - ymin))
        return false;
    for (std::size_t i = 0; i < p.x1.size(); ++i) {
        p.x1[i] = p.x1[i] - xmin;
        p.x2[i] = p.x2[i] - xmin;
        p.y1[i] = p.y1[i] - ymin;
        p.y2[i] = p.y2[i] - ymin;
    }
    for (std::size_t j = 0; j < p.cx.size(); ++j) {
        p.cx[j] = p.cx[j] - xmin;
        p.cy[j] = p.cy[j] - ymin;
    }
    p.xmin = xmin;
    p.ymin = ymin;

    double v[4];
    ausdehnungvon(p, v[0], v[1], v[2], v[3]);
    einpassen(v[0], v[1], v[2], v[3]);
    for (int k = 0; k < 4; ++k) {
        if (!std::isfinite(v[k]))
            return false;
        p.sicht[k] = v[k];
    }
    return true;
}

}  // namespace

bool einlesen(const std::string& name, Lesepuffer& p)
{
    p = Lesepuffer{};
    anzeige().label(hauptfenster, 20, zoomhinweis);
    anzeige().ereignisseohneeingabe();  // once, before the file is read

    Ergebnis e;
    try {
        e = lesen(programmpfad(name), p);
        if (e == Ergebnis::gut && ((p.x1.empty() && p.cx.empty()) || !verschieben(p)))
            e = Ergebnis::kaputt;
        if (e == Ergebnis::gut)  // the copy's unused last slot
            jedespalte(p, [](std::vector<double>& v) { v.push_back(0); });
    } catch (const std::exception&) {
        e = Ergebnis::kaputt;
    }
    if (e == Ergebnis::gut)
        return true;
    p = Lesepuffer{};
    if (e == Ergebnis::zugross)
        anzeige().meldung(zugrosstext, "Error", Symbol::kritisch);
    else
        anzeige().meldung(lesefehlertext, "Read error", Symbol::kritisch);
    return false;
}

void uebernehmen(Lesepuffer& p)
{
    markermode = 0;
    anzeige().markeranzeigeaus();
    undoverwerfen();
    zeichnunggesichert();
    anzeige().bildloeschen();

    const auto n = static_cast<std::int32_t>(p.x1.size() - 1);
    const auto m = static_cast<std::int32_t>(p.cx.size() - 1);
    std::copy_n(p.x1.data(), n, linx1.daten());
    std::copy_n(p.y1.data(), n, liny1.daten());
    std::copy_n(p.x2.data(), n, linx2.daten());
    std::copy_n(p.y2.data(), n, liny2.daten());
    std::copy_n(p.cx.data(), m, bogcx.daten());
    std::copy_n(p.cy.data(), m, bogcy.daten());
    std::copy_n(p.r.data(), m, bogr.daten());
    std::copy_n(p.a1.data(), m, boga1.daten());
    std::copy_n(p.a2.data(), m, boga2.daten());
    std::copy(p.reihe.begin(), p.reihe.end(), reihenfolge.daten());
    anzlinien = n;
    anzboegen = m;

    // The columns read become the copy as loaded; the old copy goes with p.
    origx1.tauschen(p.x1);
    origy1.tauschen(p.y1);
    origx2.tauschen(p.x2);
    origy2.tauschen(p.y2);
    origcx.tauschen(p.cx);
    origcy.tauschen(p.cy);
    origr.tauschen(p.r);
    origa1.tauschen(p.a1);
    origa2.tauschen(p.a2);
    origlinien = n;
    origboegen = m;
    offsetx = p.xmin;
    offsety = p.ymin;
    viewxmin = p.sicht[0];
    viewymin = p.sicht[1];
    viewxmax = p.sicht[2];
    viewymax = p.sicht[3];
    p = Lesepuffer{};
}

bool extract(const std::string& name)
{
    Lesepuffer p;
    if (!einlesen(name, p))
        return false;
    uebernehmen(p);
    return true;
}
