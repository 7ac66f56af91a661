#include "workbench/analysis/teilen.h"

#include "common/zahltext.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>

bool schnittbeginn(const Lauf& lauf)
{
    if (lauf.imdialog()) {
        lauf.label(3, "Schnittpunkt Analyse");
        lauf.label(4, "Element:");
        lauf.label(5, zahlschreiben(anzlinien));
    }
    lauf.ereignisse();
    return !lauf.gestoppt();
}

void zuviele(const Lauf& lauf, Teilung t)
{
    anzeige().meldung(t == Teilung::linienvoll ? "Zu viele Linien !" : "Zu viele Bögen !", "Error",
                      Symbol::kritisch);
    lauf.stoppen();
}

bool teilelinie(Teilgitter& t, std::int32_t i, double px, double py)
{
    if (anzlinien >= maxlinien)
        return false;
    const std::int32_t neu = anzlinien;
    const Strecke alt = linie(i);
    neuelinie(px, py, linx2[i], liny2[i], lintag[i]);
    linsel[neu] = linsel[i];
    linx2[i] = px;
    liny2[i] = py;
    t.linieaendern(i, alt);  // P may lie a hair beside the line, outside its old cells
    t.linieneu(neu);
    return true;
}

bool teilebogen(Teilgitter& t, std::int32_t j, double w)
{
    if (anzboegen >= maxboegen)
        return false;
    const std::int32_t neu = anzboegen;
    const Kreisbogen alt = bogenlage(j);
    const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
    neuerbogen(bogcx[j], bogcy[j], bogr[j], w * radingrad, a2 * radingrad, bogtag[j]);
    bogsel[neu] = bogsel[j];
    boga1[j] = a1 * radingrad;
    boga2[j] = w * radingrad;
    t.bogenaendern(j, alt);
    t.bogenneu(neu);
    return true;
}

namespace {

// Whether w lies strictly inside the span a1 … a2 (past 0 when a1 > a2).
bool innen(double w, double a1, double a2)
{
    if (a1 < a2)
        return a1 < w && w < a2;
    if (a1 > a2)
        return w > a1 || w < a2;
    return false;
}

}  // namespace

bool aufbogen(std::int32_t j, double px, double py, double& w)
{
    double cx = bogcx[j], cy = bogcy[j];
    const double r = bogr[j];
    // The circle test first: the tests have no side effects, and it is the cheaper one.
    if (!aufkreis(cx, cy, r, px, py))
        return false;
    const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
    if (nahe(px, py, cx + r * std::cos(a1), cy + r * std::sin(a1), 0.001) ||
        nahe(px, py, cx + r * std::cos(a2), cy + r * std::sin(a2), 0.001))
        return false;
    drelkin::winkelx(cx, cy, px, py, w);
    // Also inside the stored span once converted as a piece would store it:
    // at a point exactly the tolerance off the circle, on an axis, the end
    // test and the circle test disagree by a rounding, and a piece whose
    // stored end already is the split angle would be split again and again
    // into arcs of no extent until the table is full.
    return innen(w, a1, a2) && innen(w * radingrad, boga1[j], boga2[j]);
}
