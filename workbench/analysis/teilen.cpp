#include "workbench/analysis/teilen.h"

#include "common/zahltext.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool imbereich(double a) { return a >= 0 && a <= 360; }

void dazu(Kasten& k, double x, double y)
{
    k.xa = std::min(k.xa, x);
    k.ya = std::min(k.ya, y);
    k.xb = std::max(k.xb, x);
    k.yb = std::max(k.yb, y);
}

// Largest finite magnitude in the box; 0 for a box that is not finite.
double groesse(const Kasten& k)
{
    double g = 0;
    for (double v : {k.xa, k.ya, k.xb, k.yb})
        if (std::isfinite(v))
            g = std::max(g, std::fabs(v));
    return g;
}

Raster raster(double xmin, double ymin, double xmax, double ymax, std::int64_t anzahl)
{
    if (!(xmin <= xmax && ymin <= ymax))
        xmin = ymin = 0, xmax = ymax = 1;
    return Raster::fuer(xmin, ymin, xmax, ymax, anzahl);
}

}  // namespace

bool imdialog()
{
    return aktivform == bogenform || aktivform == glaettform || aktivform == reduzierform;
}

bool schnittbeginn()
{
    if (imdialog()) {
        anzeige().label(aktivform, 3, "Schnittpunkt Analyse");
        anzeige().label(aktivform, 4, "Element:");
        anzeige().label(aktivform, 5, zahlschreiben(anzlinien));
    }
    anzeige().ereignisse();
    return stopflag != 1;
}

Kasten linienkasten(std::int32_t i)
{
    Kasten k{linx1[i], liny1[i], linx1[i], liny1[i]};
    dazu(k, linx2[i], liny2[i]);
    return k;
}

Kasten bogenkasten(std::int32_t j)
{
    const double cx = bogcx[j], cy = bogcy[j], r = bogr[j], a1 = boga1[j], a2 = boga2[j];
    const double ra = std::fabs(r);
    if (!(r > 0) || !imbereich(a1) || !imbereich(a2) || a1 == a2)
        return {cx - ra, cy - ra, cx + ra, cy + ra};
    // The end points and every axis point that the sweep passes; an axis
    // point a hair outside the sweep counts too, as the angle conversions
    // of the passes differ in the last bits.
    Kasten k{cx + r * std::cos(a1 * gradinrad), cy + r * std::sin(a1 * gradinrad), 0, 0};
    k.xb = k.xa;
    k.yb = k.ya;
    dazu(k, cx + r * std::cos(a2 * gradinrad), cy + r * std::sin(a2 * gradinrad));
    constexpr double haar = 0.000001;  // degrees
    const struct {
        double winkel, x, y;
    } achsen[] = {{0, cx + r, cy},  {90, cx, cy + r}, {180, cx - r, cy},
                  {270, cx, cy - r}, {360, cx + r, cy}};
    for (const auto& a : achsen) {
        const bool ueber = a1 < a2 ? a.winkel >= a1 - haar && a.winkel <= a2 + haar
                                   : a.winkel >= a1 - haar || a.winkel <= a2 + haar;
        if (ueber)
            dazu(k, a.x, a.y);
    }
    return k;
}

Teilraster::Teilraster() : linien_(0, 0, 1), boegen_(0, 0, 1)
{
    alle_ = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    double m = 1;
    auto nimm = [&](const Kasten& k) {
        m = std::max(m, groesse(k));
        if (std::isfinite(k.xa) && std::isfinite(k.ya) && std::isfinite(k.xb) &&
            std::isfinite(k.yb)) {
            dazu(alle_, k.xa, k.ya);
            dazu(alle_, k.xb, k.yb);
        }
    };
    for (std::int32_t i = 0; i < anzlinien; ++i)
        nimm(linienkasten(i));
    for (std::int32_t j = 0; j < anzboegen; ++j)
        nimm(bogenkasten(j));
    spiel_ = 1e-9 * m;
    if (!linienraster(true) || !boegenraster(true))
        return;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        merke(j);
}

// Every 65,536 entries a yield keeps the window alive while a large grid is
// built; a stop ends the first build early (the pass then returns without
// using the grid), a rebuild is always finished.
bool Teilraster::linienraster(bool abbrechbar)
{
    gebautlinien_ = anzlinien;
    linien_ = raster(alle_.xa, alle_.ya, alle_.xb, alle_.yb, anzlinien);
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if ((i & 0xFFFF) == 0xFFFF) {
            anzeige().ereignisse();
            if (abbrechbar && stopflag == 1)
                return false;
        }
        const Kasten k = linienkasten(i);
        linien_.einfuegen(i, k.xa, k.ya, k.xb, k.yb);
    }
    return true;
}

bool Teilraster::boegenraster(bool abbrechbar)
{
    gebautboegen_ = anzboegen;
    boegen_ = raster(alle_.xa, alle_.ya, alle_.xb, alle_.yb, anzboegen);
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        if ((j & 0xFFFF) == 0xFFFF) {
            anzeige().ereignisse();
            if (abbrechbar && stopflag == 1)
                return false;
        }
        const Kasten k = bogenkasten(j);
        boegen_.einfuegen(j, k.xa, k.ya, k.xb, k.yb);
    }
    return true;
}

void Teilraster::merke(std::int32_t j)
{
    auto draussen = [](double a) { return a > 360 || a < 0; };
    if (draussen(boga1[j]) || draussen(boga2[j]))
        ausserhalb.insert(j);
}

void Teilraster::linieneu(std::int32_t i)
{
    if (anzlinien > 2 * std::int64_t(gebautlinien_) + 1000) {
        linienraster(false);
        return;
    }
    const Kasten k = linienkasten(i);
    linien_.einfuegen(i, k.xa, k.ya, k.xb, k.yb);
}

void Teilraster::bogenneu(std::int32_t j)
{
    merke(j);
    if (anzboegen > 2 * std::int64_t(gebautboegen_) + 1000) {
        boegenraster(false);
        return;
    }
    const Kasten k = bogenkasten(j);
    boegen_.einfuegen(j, k.xa, k.ya, k.xb, k.yb);
}

void Teilraster::linieaendern(std::int32_t i, const Kasten& alt)
{
    linien_.entfernen(i, alt.xa, alt.ya, alt.xb, alt.yb);
    const Kasten k = linienkasten(i);
    linien_.einfuegen(i, k.xa, k.ya, k.xb, k.yb);
}

void Teilraster::bogenaendern(std::int32_t j, const Kasten& alt)
{
    merke(j);
    boegen_.entfernen(j, alt.xa, alt.ya, alt.xb, alt.yb);
    const Kasten k = bogenkasten(j);
    boegen_.einfuegen(j, k.xa, k.ya, k.xb, k.yb);
}

const std::vector<std::int32_t>& Teilraster::linien(Kasten k, std::int32_t grenze)
{
    return kandidaten(linien_, k, grenze);
}

const std::vector<std::int32_t>& Teilraster::boegen(Kasten k, std::int32_t grenze)
{
    return kandidaten(boegen_, k, grenze);
}

const std::vector<std::int32_t>& Teilraster::kandidaten(const Raster& r, Kasten k,
                                                        std::int32_t grenze)
{
    liste_.clear();
    r.suche(k.xa - spiel_, k.ya - spiel_, k.xb + spiel_, k.yb + spiel_, [&](std::int32_t id) {
        if (id < grenze)
            liste_.push_back(id);
    });
    std::sort(liste_.begin(), liste_.end());
    liste_.erase(std::unique(liste_.begin(), liste_.end()), liste_.end());
    return liste_;
}

bool Teilraster::takt()
{
    if (++takte_ % 1000 != 0)
        return false;
    anzeige().ereignisse();
    return stopflag == 1;
}

bool teilelinie(Teilraster& t, std::int32_t i, double px, double py)
{
    if (anzlinien >= maxlinien)
        return false;
    const std::int32_t neu = anzlinien;
    const Kasten alt = linienkasten(i);
    neuelinie(px, py, linx2[i], liny2[i], lintag[i]);
    linsel[neu] = linsel[i];
    linx2[i] = px;
    liny2[i] = py;
    t.linieaendern(i, alt);  // P may lie a hair beside the line, outside its old box
    t.linieneu(neu);
    return true;
}

bool teilebogen(Teilraster& t, std::int32_t j, double w)
{
    if (anzboegen >= maxboegen)
        return false;
    const std::int32_t neu = anzboegen;
    const Kasten alt = bogenkasten(j);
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
    const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
    if (nahe(px, py, cx + r * std::cos(a1), cy + r * std::sin(a1), 0.001) ||
        nahe(px, py, cx + r * std::cos(a2), cy + r * std::sin(a2), 0.001))
        return false;
    double d;
    abstand(cx, cy, px, py, d);
    if (!(std::fabs(d - r) <= 0.001))
        return false;
    drelkin::winkelx(cx, cy, px, py, w);
    // Also inside the stored span once converted as a piece would store it:
    // at a point exactly the tolerance off the circle, on an axis, the end
    // test and the circle test disagree by a rounding, and a piece whose
    // stored end already is the split angle would be split again and again
    // into arcs of no extent until the table is full.
    return innen(w, a1, a2) && innen(w * radingrad, boga1[j], boga2[j]);
}
