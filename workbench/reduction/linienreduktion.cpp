// "Linien reduzieren" over the whole tables, and its chord search.
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/helfer.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/laeufe.h"
#include "workbench/reduction/linienreduktion.h"
#include "workbench/reduction/tabellevoll.h"

namespace {

void sehne(Punktspalte& xs, Punktspalte& ys, std::int32_t von, std::int32_t bis)
{
    if (!neuelinie(xs[von], ys[von], xs[bis], ys[bis], 0))
        throw Tabellevoll(zuvielelinien);
}

// Every vertex i ... i + k lies within t of the chord P[i] -> P[i+k].
bool sehnehaelt(Punktspalte& xs, Punktspalte& ys, std::int32_t i, std::int32_t k, double& t)
{
    double x1 = xs[i], y1 = ys[i], x2 = xs[i + k], y2 = ys[i + k];
    for (std::int32_t j = i; j <= i + k; ++j) {
        double px = xs[j], py = ys[j];
        std::int16_t flag;
        punktaufstrecke(x1, y1, x2, y2, px, py, t, flag);
        if (flag == 0)
            return false;
    }
    return true;
}

}  // namespace

void linienzusammen(std::int32_t& first, std::int32_t& last, Punktspalte& xs, Punktspalte& ys)
{
    double t = treduz;
    std::int32_t i = first;
    while (i + 1 <= last) {
        std::int32_t ende = -1;  // end vertex of the longest chord that held
        std::int32_t k = 1;
        while (i + k <= last && sehnehaelt(xs, ys, i, k, t)) {
            ende = i + k;
            ++k;
        }
        if (ende < 0) {
            sehne(xs, ys, i, i + 1);
            ++i;
        } else {
            sehne(xs, ys, i, ende);
            i = ende;
        }
    }
}

void linienreduktion()
{
    konturanalyse();
    if (stopflag == 1)
        return;
    Laufliste liste;
    const bool fertig = laeufe(liste, [](std::int32_t m, std::int32_t) {
        std::int32_t first = 0, last = m;
        linienzusammen(first, last, markx, marky);
        return true;
    });
    if (!fertig || !verdichte(liste))
        return;
    ordnungneu();
}
