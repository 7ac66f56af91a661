/*
 * Runs each smoothing pass with plain nested loops over every candidate pair, with no
 * shortlisting, so its results can be compared with the product passes. Each pass returns at once
 * on empty tables, runs the contour analysis and quits if the run was stopped during it. It then
 * shows a heading through kopf and walks the outer index, calling zeile before each row so a stop
 * request ends the pass at once. The work on one pair is done by the shared pair functions, which
 * take the values built here and the optional Urzeichnung check.
 */
#pragma once
// The smoothing passes written as plainly as their loops read (every line
// with every arc, every pair of arcs, every pair of lines): the oracle of the
// shortlisting passes. They share the work on one pair with them.
#include "common/zahltext.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/bandpuffer.h"
#include "workbench/reduction/glaettpaare.h"

#include <cmath>
#include <cstdint>

namespace woertlich {

inline void kopf(const Lauf& lauf, const char* titel, const char* text)
{
    // The labels are written only while the run is shown, so a hidden run gets no heading and no
    // event round here.
    if (lauf.zeigt()) {
        lauf.label(3, titel);
        lauf.label(4, text);
        lauf.ereignisse();
    }
}

// true: stopped.
inline bool zeile(const Lauf& lauf, std::int32_t i, std::int32_t takt, bool immer)
{
    // Only every takt-th row updates the counter label; with takt 100 the label shows 0, 100, 200
    // and so on. With immer set, events are handled even in a hidden run.
    if (i % takt == 0) {
        lauf.label(5, zahlschreiben(double(i)));
        if (lauf.zeigt() || immer)
            lauf.ereignisse();
    }
    // The stop flag is read on every row, not only on the labelled ones.
    return lauf.gestoppt();
}

inline Rundwerte werte(const Lauf& lauf, Urzeichnung* ur)
{
    const Laufoptionen& o = lauf.optionen;
    // Degrees become radians; for example, knickmax 179.9 gives about 3.1399.
    return {o.knickmin * 0.0174532925199433, o.knickmax * 0.0174532925199433, o.t, o.minbogen,
            o.nurauswahl, ur};
}

inline void glaettelb(const Lauf& lauf, Urzeichnung* ur = nullptr)
{
    // This pass returns before bandneu when either table is empty, while glaettebb below calls
    // bandneu first.
    if (anzlinien == 0 || anzboegen == 0)
        return;
    bandneu();
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    const Rundwerte w = werte(lauf, ur);
    kopf(lauf, "Glätte.......", "Linie <> Bogen:");
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (zeile(lauf, i, 100, false))
            return;
        for (std::int32_t j = 0; j < anzboegen; ++j)
            lbpaar(i, j, w);
    }
}

inline void glaettebb(const Lauf& lauf, Urzeichnung* ur = nullptr)
{
    bandneu();
    if (anzboegen == 0)
        return;
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    Bbwerte w{lauf.optionen.t, maxradius, minradius, 0, lauf.optionen.nurauswahl, ur};
    // The arc count is fixed before the loop, so arcs added by bbpaar are not visited, and j
    // starting at i + 1 visits each pair once.
    const std::int32_t nb = anzboegen;
    kopf(lauf, "Glätte.......", "Bogen <> Bogen:");
    for (std::int32_t i = 0; i < nb; ++i) {
        // The selection filters only the outer arc; the inner loop still takes unselected
        // partners.
        if (w.nurauswahl && bogsel[i] != 1)
            continue;
        if (zeile(lauf, i, 100, false))
            return;
        for (std::int32_t j = i + 1; j < nb; ++j)
            bbpaar(i, j, w);
    }
}

inline void rundelb(const Lauf& lauf, Urzeichnung* ur = nullptr)
{
    if (anzlinien == 0 || anzboegen == 0)
        return;
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    const Rundwerte w = werte(lauf, ur);
    kopf(lauf, "Glätte.......", "Linie<>Bogen:");
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (w.nurauswahl && linsel[i] == 0)
            continue;
        if (zeile(lauf, i, 100, false))
            return;
        // Lines shorter than 0.02 are skipped as partners for rounding.
        if (std::hypot(linx2[i] - linx1[i], liny2[i] - liny1[i]) < 0.02)
            continue;
        // The count is re-read for each line, so arcs added while earlier lines were handled are
        // paired with later ones.
        const std::int32_t nb = anzboegen;
        for (std::int32_t j = 0; j < nb; ++j)
            rundelbpaar(i, j, w);
    }
}

inline void rundebb(const Lauf& lauf, Urzeichnung* ur = nullptr)
{
    if (anzboegen == 0)
        return;
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    const Rundwerte w = werte(lauf, ur);
    const std::int32_t nb = anzboegen;
    kopf(lauf, "Glätte.......", "Bogen <> Bogen:");
    // Two searches run over all pairs, and the index passed in tells rundebbpaar which search it
    // is in.
    for (int suche = 1; suche <= 2; ++suche)
        for (std::int32_t i = 0; i < nb; ++i) {
            if (w.nurauswahl && bogsel[i] != 1)
                continue;
            if (zeile(lauf, i, 50, false))
                return;
            for (std::int32_t j = i + 1; j < nb; ++j)
                rundebbpaar(suche, i, j, w);
        }
    // This line is reached only when neither search was stopped, because a stop returns before it.
    markcount = 0;
}

inline void rundell(const Lauf& lauf, Urzeichnung* ur = nullptr)
{
    if (anzlinien == 0)
        return;
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    const Rundwerte w = werte(lauf, ur);
    kopf(lauf, "Glätte......", "Line<>Line:");
    for (int sweep = 0; sweep < 4; ++sweep) {
        // Each of the four sweeps re-reads the line count, so lines added in one sweep are
        // included in the next.
        const std::int32_t n = anzlinien;
        for (std::int32_t i = 0; i < n; ++i) {
            if (w.nurauswahl && linsel[i] == 0)
                continue;
            if (zeile(lauf, i, 100, true))
                return;
            for (std::int32_t j = i + 1; j < n; ++j)
                rundellpaar(sweep, i, j, w);
        }
    }
}

}  // namespace woertlich
