/*
 * Finds, for a point, an untagged element with an end within 0.001 of it, trying the same elements
 * in the same order as nachbarsuche. The constructor recomputes every arc's two ends and records
 * versatz_, the largest gap between these ends and the ends in the end-point grid. stelle asks the
 * grid for the elements near the point, or reuses the list of a point asked before. suche walks
 * that list from its weiter mark and leaves the mark on the element it returns, so the next search
 * at the same point resumes there.
 */
#include "workbench/analysis/nachbarn.h"

#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr double nachbartol = 0.001;  // box of nachbarsuche
// A point with at least this many elements near it keeps its list, up to
// this many candidates kept in all.
constexpr std::size_t viele = 256;
constexpr std::size_t hoechstens = std::size_t(1) << 24;

// An open box: an end exactly 0.001 away in x or y does not count as a hit.
bool trifft(double px, double py, double x, double y)
{
    return std::fabs(px - x) < nachbartol && std::fabs(py - y) < nachbartol;
}

}  // namespace

Nachbarn::Nachbarn(const Endpunkte& ep) : ep_(ep)
{
    const std::size_t n = ep.b.sx.size();
    sx_.resize(n), sy_.resize(n), ex_.resize(n), ey_.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        const double cx = bogcx[std::int32_t(j)], cy = bogcy[std::int32_t(j)],
                     r = bogr[std::int32_t(j)];
        const double a1 = boga1[std::int32_t(j)] * gradinrad,
                     a2 = boga2[std::int32_t(j)] * gradinrad;
        sx_[j] = cx + r * std::cos(a1);
        sy_[j] = cy + r * std::sin(a1);
        ex_[j] = cx + r * std::cos(a2);
        ey_[j] = cy + r * std::sin(a2);
        // The grid was built on the ends in ep.b. stelle widens its query by versatz_ so that no
        // arc is missed whose end computed here lies in reach while the grid's end for it does
        // not.
        for (double d : {sx_[j] - ep.b.sx[j], sy_[j] - ep.b.sy[j], ex_[j] - ep.b.ex[j],
                         ey_[j] - ep.b.ey[j]})
            versatz_ = std::fmax(versatz_, std::fabs(d));
    }
}

Nachbarn::Stelle& Nachbarn::stelle(double px, double py)
{
    // The first call never takes this path, because NaN compares unequal even to itself.
    if (px == letztx_ && py == letzty_)
        return *jetzt_;
    letztx_ = px, letzty_ = py;
    // The key holds the coordinates' bit patterns, so 0.0 and -0.0 are different points.
    const Schluessel s{std::bit_cast<std::uint64_t>(px), std::bit_cast<std::uint64_t>(py)};
    if (const auto g = viele_.find(s); g != viele_.end())
        return *(jetzt_ = &g->second);
    Stelle& l = letzte_;
    const double w = 2 * nachbartol + versatz_;
    l.kandidaten.clear();
    ep_.gitter.suche(px - w, py - w, px + w, py + w, [&](std::int32_t id) {
        // The grid has two ids per element (id >> 1 is the element), so both ends of one element
        // give the same number, and the unique below removes the copy.
        l.kandidaten.push_back(id >> 1);
        return false;
    });
    std::sort(l.kandidaten.begin(), l.kandidaten.end());
    l.kandidaten.erase(std::unique(l.kandidaten.begin(), l.kandidaten.end()), l.kandidaten.end());
    // Arcs sort after lines by element number; take them first.
    std::rotate(l.kandidaten.begin(),
                std::lower_bound(l.kandidaten.begin(), l.kandidaten.end(), ep_.linien),
                l.kandidaten.end());
    l.weiter = 0;
    jetzt_ = &l;
    // For example, 300 candidates are kept while at most 16776916 are kept already. After the
    // move, letzte_ is reset to an empty list for the next point.
    if (l.kandidaten.size() >= viele && behalten_ + l.kandidaten.size() <= hoechstens) {
        behalten_ += l.kandidaten.size();
        jetzt_ = &(viele_[s] = std::move(l));
        letzte_ = {};
    }
    return *jetzt_;
}

void Nachbarn::suche(double px, double py, double& ox, double& oy, std::int16_t& art,
                     std::int32_t& index, std::int16_t& gefunden)
{
    gefunden = 0;
    art = 0;
    const std::int32_t linien = ep_.linien;
    Stelle& st = stelle(px, py);
    for (std::size_t k = st.weiter; k < st.kandidaten.size(); ++k) {
        const std::int32_t e = st.kandidaten[k];
        // An element that already has a tag is passed over for good.
        if (e < linien ? lintag[e] != -1 : bogtag[e - linien] != -1)
            continue;
        double sx, sy, ex, ey;
        if (e >= linien) {
            const std::size_t j = std::size_t(e - linien);
            sx = sx_[j], sy = sy_[j], ex = ex_[j], ey = ey_[j];
        } else {
            sx = linx1[e], sy = liny1[e], ex = linx2[e], ey = liny2[e];
        }
        if (trifft(px, py, sx, sy)) {
            gefunden = 1;
            ox = ex, oy = ey;
        } else if (trifft(px, py, ex, ey)) {
            gefunden = 2;
            ox = sx, oy = sy;
        } else {
            continue;
        }
        // The mark stays on the element found, not the one after it, so this element is tried
        // first next time.
        st.weiter = k;
        art = e >= linien ? 2 : 1;
        index = e >= linien ? e - linien : e;
        return;
    }
    // Nothing matched, so a later search at this point returns nothing at once.
    st.weiter = st.kandidaten.size();
}
