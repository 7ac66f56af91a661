// Offering every element end point to schnittteilen.
#include "workbench/analysis/schnittanalyse.h"

#include "common/zahltext.h"
#include "workbench/analysis/teilen.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <cmath>

namespace {

// Progress every 100 elements, in the dialogs only; true when the run is
// stopped.
bool fortschritt(const Lauf& lauf, std::int32_t i, std::int32_t anzeigewert)
{
    if (i % 100 == 0 && lauf.imdialog()) {
        lauf.label(5, zahlschreiben(anzeigewert));
        lauf.ereignisse();
    }
    return lauf.gestoppt();
}

// Both ends closer than this (in x and in y) make an element a point.
constexpr double punktrand = 0.001;

bool punktartig(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) <= punktrand && std::fabs(y1 - y2) <= punktrand;
}

// One pass over the lines; false when the analysis must end (stop or full table).
bool linienlauf(const Lauf& lauf, Teilgitter& t, std::int16_t& flag)
{
    const std::int32_t n = anzlinien;
    for (std::int32_t i = 0; i < n; ++i) {
        if (fortschritt(lauf, i, i))
            return false;
        if (punktartig(linx1[i], liny1[i], linx2[i], liny2[i]))
            continue;
        schnittteilen(t, linx1[i], liny1[i], 1, i, flag);
        if (flag == 1 || lauf.gestoppt())
            return false;
        schnittteilen(t, linx2[i], liny2[i], 1, i, flag);
        if (flag == 1 || lauf.gestoppt())
            return false;
    }
    return true;
}

bool boegenlauf(const Lauf& lauf, Teilgitter& t, std::int16_t& flag)
{
    const std::int32_t n = anzboegen;
    for (std::int32_t j = 0; j < n; ++j) {
        if (fortschritt(lauf, j, anzlinien + j))
            return false;
        const double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz;
        const double sx = bogcx[j] + bogr[j] * std::cos(a1), sy = bogcy[j] + bogr[j] * std::sin(a1);
        const double ex = bogcx[j] + bogr[j] * std::cos(a2), ey = bogcy[j] + bogr[j] * std::sin(a2);
        schnittteilen(t, sx, sy, 2, j, flag);
        if (flag == 1 || lauf.gestoppt())
            return false;
        if (punktartig(sx, sy, ex, ey))
            continue;
        schnittteilen(t, ex, ey, 2, j, flag);
        if (flag == 1 || lauf.gestoppt())
            return false;
    }
    return true;
}

}  // namespace

void schnittanalyse(const Lauf& lauf, std::int16_t& flag)
{
    flag = 0;
    if (!schnittbeginn(lauf))
        return;
    Teilgitter t(lauf);
    if (lauf.gestoppt())
        return;
    // A pass that added elements runs once more over all of them.
    for (int runde = 0; runde < 2; ++runde) {
        const std::int32_t vorher = anzlinien;
        if (!linienlauf(lauf, t, flag))
            return;
        if (anzlinien == vorher)
            break;
    }
    for (int runde = 0; runde < 2; ++runde) {
        const std::int32_t vorher = anzboegen;
        if (!boegenlauf(lauf, t, flag))
            return;
        if (anzboegen == vorher)
            break;
    }
}
