#include "workbench/reduction/endenindex.h"

#include "workbench/model/tabellen.h"
#include "workbench/reduction/konstanten.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this radius an arc end point computed by another routine may stray
// by more than the base margin; such arcs carry a margin of their own.
constexpr double relativ = 1e-9;
constexpr double weitgrenze = 1.0;  // margins above this: always a candidate

std::int32_t anzahl(Endenindex::Art art)
{
    return art == Endenindex::Art::linien ? anzlinien : anzboegen;
}

}  // namespace

void Endenindex::punkte(Art art, std::int32_t e, double& x1, double& y1, double& x2, double& y2)
{
    if (art == Art::linien) {
        x1 = linx1[e], y1 = liny1[e], x2 = linx2[e], y2 = liny2[e];
        return;
    }
    const double cx = bogcx[e], cy = bogcy[e], r = bogr[e];
    const double a1 = boga1[e] * gradinrad, a2 = boga2[e] * gradinrad;
    x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
    x2 = cx + r * std::cos(a2), y2 = cy + r * std::sin(a2);
}

double Endenindex::spiel(Art art, std::int32_t e)
{
    if (art == Art::linien)
        return 0;
    const double m = relativ * (std::fabs(bogr[e]) + std::fabs(bogcx[e]) + std::fabs(bogcy[e]));
    return std::isfinite(m) ? m : 0;  // non-finite points are returned to every query
}

Endenindex::Endenindex(Art art) : art_(art), gebaut_(anzahl(art))
{
    gitter_.bauen(2 * gebaut_, [&](std::int32_t k, double& x, double& y) {
        double x1, y1, x2, y2;
        punkte(art_, k / 2, x1, y1, x2, y2);
        x = k % 2 ? x2 : x1;
        y = k % 2 ? y2 : y1;
    });
    verschoben_.assign(std::size_t(gebaut_), 0);
    for (std::int32_t e = 0; e < gebaut_; ++e) {
        const double m = spiel(art_, e);
        if (m > weitgrenze)
            weit_.push_back(e);
        else
            maxspiel_ = std::max(maxspiel_, m);
    }
    // The rewritten elements stay near the built ones: size the box grid
    // from the bulk of the built points.
    zusatz_ = Kastengitter::fuerpunkte(
        2 * std::int64_t(gebaut_), [&](std::int64_t k, double& x, double& y) {
            double x1, y1, x2, y2;
            punkte(art_, std::int32_t(k / 2), x1, y1, x2, y2);
            x = k % 2 ? x2 : x1;
            y = k % 2 ? y2 : y1;
        });
}

void Endenindex::aendern(std::int32_t e)
{
    if (e < gebaut_)
        verschoben_[std::size_t(e)] = 1;
    if (std::size_t(e) >= stelle_.size())
        stelle_.resize(std::size_t(e) + 1, 0);
    std::int32_t& s = stelle_[std::size_t(e)];
    if (s == 0) {
        eintraege_.push_back({e, 0, 0, 0, 0, 0});
        s = std::int32_t(eintraege_.size());
    } else {
        const Eintrag& alt = eintraege_[std::size_t(s - 1)];
        zusatz_.entfernen(e, alt.x1 - alt.m, alt.y1 - alt.m, alt.x1 + alt.m, alt.y1 + alt.m);
        zusatz_.entfernen(e, alt.x2 - alt.m, alt.y2 - alt.m, alt.x2 + alt.m, alt.y2 + alt.m);
    }
    Eintrag& n = eintraege_[std::size_t(s - 1)];
    punkte(art_, e, n.x1, n.y1, n.x2, n.y2);
    n.m = spiel(art_, e);
    zusatz_.einfuegen(e, n.x1 - n.m, n.y1 - n.m, n.x1 + n.m, n.y1 + n.m);
    zusatz_.einfuegen(e, n.x2 - n.m, n.y2 - n.m, n.x2 + n.m, n.y2 + n.m);
}

void Endenindex::kandidaten(double x, double y, double spiel, std::int32_t von, std::int32_t bis,
                            std::vector<std::int32_t>& v) const
{
    v.clear();
    auto nimm = [&](std::int32_t e) {
        if (e >= von && e < bis)
            v.push_back(e);
        return false;
    };
    for (std::int32_t e : weit_)
        if (!verschoben_[std::size_t(e)])
            nimm(e);
    // The built points share the largest margin among them; a wider one is in weit_.
    const double w = spiel + maxspiel_ + endenspiel;
    gitter_.suche(x - w, y - w, x + w, y + w, [&](std::int32_t k) {
        const std::int32_t e = k / 2;
        return !verschoben_[std::size_t(e)] && nimm(e);
    });
    zusatz_.suche(x - spiel - endenspiel, y - spiel - endenspiel, x + spiel + endenspiel,
                  y + spiel + endenspiel, nimm);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}
