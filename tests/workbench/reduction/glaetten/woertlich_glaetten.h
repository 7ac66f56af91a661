#pragma once
// The smoothing passes written as plainly as their loops read (every line
// with every arc, every pair of arcs, every pair of lines): the oracle of the
// shortlisting passes. They share the work on one pair with them.
#include "common/zahltext.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/bandpuffer.h"
#include "workbench/reduction/glaettpaare.h"

#include <cmath>
#include <cstdint>

namespace woertlich {

inline void kopf(const char* titel, const char* text)
{
    if (aktivform == 36) {
        anzeige().label(36, 3, titel);
        anzeige().label(36, 4, text);
        anzeige().ereignisse();
    }
}

// true: stopped.
inline bool zeile(std::int32_t i, std::int32_t takt, bool immer)
{
    if (i % takt == 0) {
        if (aktivform == 36)
            anzeige().label(36, 5, zahlschreiben(double(i)));
        if (aktivform == 36 || immer)
            anzeige().ereignisse();
    }
    return stopflag == 1;
}

inline void glaettelb()
{
    if (anzlinien == 0 || anzboegen == 0)
        return;
    bandneu();
    minbogenkopie = minbogen;
    konturanalyse();
    if (stopflag == 1)
        return;
    const double d = tglattkopie;
    kopf("Glätte.......", "Linie <> Bogen:");
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (zeile(i, 100, false))
            return;
        for (std::int32_t j = 0; j < anzboegen; ++j)
            lbpaar(i, j, d);
    }
}

inline void glaettebb()
{
    bandneu();
    if (anzboegen == 0)
        return;
    konturanalyse();
    if (stopflag == 1)
        return;
    Bbwerte w{tglattkopie, maxradius, minradius, 0};
    const std::int32_t nb = anzboegen;
    minbogenkopie = minbogen;
    kopf("Glätte.......", "Bogen <> Bogen:");
    for (std::int32_t i = 0; i < nb; ++i) {
        if (!(allekonturen == 1 || (allekonturen == 2 && bogsel[i] == 1)))
            continue;
        if (zeile(i, 100, false))
            return;
        for (std::int32_t j = i + 1; j < nb; ++j)
            bbpaar(i, j, w);
    }
}

inline void rundelb()
{
    if (anzlinien == 0 || anzboegen == 0)
        return;
    konturanalyse();
    if (stopflag == 1)
        return;
    const Rundwerte w{knickmin * 0.0174532925199433, knickmax * 0.0174532925199433,
                      tglattkopie};
    kopf("Glätte.......", "Linie<>Bogen:");
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (allekonturen == 2 && linsel[i] == 0)
            continue;
        if (zeile(i, 100, false))
            return;
        if (std::hypot(linx2[i] - linx1[i], liny2[i] - liny1[i]) < 0.02)
            continue;
        const std::int32_t nb = anzboegen;
        for (std::int32_t j = 0; j < nb; ++j)
            rundelbpaar(i, j, w);
    }
}

inline void rundebb()
{
    if (anzboegen == 0)
        return;
    konturanalyse();
    if (stopflag == 1)
        return;
    const double tol = tglattkopie;
    const std::int32_t nb = anzboegen;
    kopf("Glätte.......", "Bogen <> Bogen:");
    for (int suche = 1; suche <= 2; ++suche)
        for (std::int32_t i = 0; i < nb; ++i) {
            if (!(allekonturen == 1 || (allekonturen == 2 && bogsel[i] == 1)))
                continue;
            if (zeile(i, 50, false))
                return;
            for (std::int32_t j = i + 1; j < nb; ++j)
                rundebbpaar(suche, i, j, tol);
        }
    markcount = 0;
}

inline void rundell()
{
    if (anzlinien == 0)
        return;
    konturanalyse();
    if (stopflag == 1)
        return;
    const Rundwerte w{knickmin * 0.0174532925199433, knickmax * 0.0174532925199433,
                      tglattkopie};
    kopf("Glätte......", "Line<>Line:");
    for (int sweep = 0; sweep < 4; ++sweep) {
        const std::int32_t n = anzlinien;
        for (std::int32_t i = 0; i < n; ++i) {
            if (allekonturen == 2 && linsel[i] == 0)
                continue;
            if (zeile(i, 100, true))
                return;
            for (std::int32_t j = i + 1; j < n; ++j)
                rundellpaar(sweep, i, j, w);
        }
    }
}

}  // namespace woertlich
