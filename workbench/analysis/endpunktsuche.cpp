/*
 * Keeps the touching pass's shortlists right while lines and arcs change. Queries first read
 * naehe_'s index of the drawing as it stood, filtered by each line's Zustand, then the grids of
 * changed elements. A split line whose pieces stay near it and in order answers from stuecke_;
 * otherwise its pieces move to neuelinien_. A split left pending in offen_ is completed only by a
 * matching linieneu.
 */
#include "workbench/analysis/endpunktsuche.h"

#include "workbench/analysis/teilgitter.h"
#include "workbench/model/tabellen.h"

#include <cmath>
#include <limits>

namespace {

// A piece passes the line test at a point within 1.6e-4 of it, so the
// point's place along the line as it was lies within this of the piece's
// stretch there.
constexpr double lagerand = 3e-4;

}  // namespace

Endpunktsuche::Endpunktsuche(const std::function<bool()>& pause, std::vector<double> x,
                             std::vector<double> y, bool genau, Kastengitter linien,
                             Kastengitter boegen)
    : naehe_(pause, std::move(x), std::move(y), genau),
      neuelinien_(std::move(linien)),
      neueboegen_(std::move(boegen)),
      ursprung_(std::size_t(anzlinien))
{
    // Without a usable index the vectors stay empty and every update returns early.
    if (!naehe_.brauchbar())
        return;
    // Each indexed line starts as its own root and whole; lines naehe_ leaves unindexed start
    // fern.
    wurzel_.resize(ursprung_);
    for (std::size_t i = 0; i < ursprung_; ++i)
        wurzel_[i] = std::int32_t(i);
    zustand_.assign(ursprung_, Zustand::ganz);
    for (std::int32_t i : naehe_.fernlinien())
        zustand_[std::size_t(i)] = Zustand::fern;
    beginn_.assign(ursprung_, 0);
    imgitter_.assign(ursprung_, 0);
    urplatz_.assign(ursprung_, -1);
    bogengeaendert_.assign(std::size_t(anzboegen), 0);
}

void Endpunktsuche::wachsen(std::int32_t i)
{
    const std::size_t n = std::size_t(i) + 1;
    if (wurzel_.size() >= n)
        return;
    wurzel_.resize(n, i);
    zustand_.resize(n, Zustand::eigen);
    beginn_.resize(n, 0);
    imgitter_.resize(n, 0);
    urplatz_.resize(n, -1);
}

double Endpunktsuche::lage(std::int32_t wurzel, double px, double py) const
{
    const Strecke& s = ur_[std::size_t(urplatz_[std::size_t(wurzel)])];
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l = std::sqrt(dx * dx + dy * dy);
    // Distance along the original line to P's projection: for (0,0)-(4,0) and P (1,3) it is 1; it
    // is 0 when the line has no length.
    return l > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / l : 0;
}

bool Endpunktsuche::abseits(std::int32_t wurzel, double px, double py) const
{
    return !(streckenabstand(px, py, ur_[std::size_t(urplatz_[std::size_t(wurzel)])]) <=
             abweichung);
}

void Endpunktsuche::ingitter(std::int32_t i, const Strecke* alt)
{
    // A line already in the grid moves its box from the old shape to the new; otherwise it is
    // inserted and flagged.
    if (imgitter_[std::size_t(i)] && alt) {
        neuelinien_.aendern(i, *alt, linienspiel(*alt), linie(i), linienspiel(i));
        return;
    }
    imgitter_[std::size_t(i)] = 1;
    neuelinien_.einfuegen(i, linie(i), linienspiel(i));
}

void Endpunktsuche::eigen(std::int32_t wurzel)
{
    zustand_[std::size_t(wurzel)] = Zustand::eigen;
    // The keys of line wurzel sort from (wurzel, -inf, 0) on, so a..e spans its pieces; they move
    // to the grid and leave the set.
    const auto a = stuecke_.lower_bound({wurzel, -INFINITY, 0});
    auto e = a;
    for (; e != stuecke_.end() && std::get<0>(*e) == wurzel; ++e)
        ingitter(std::get<2>(*e), nullptr);
    stuecke_.erase(a, e);
}

// A split shortens piece i to end at P and appends the rest from P (see
// teilelinie): the piece keeps its start and its place in the order, the
// rest follows it there.
void Endpunktsuche::linieaendern(std::int32_t i, const Strecke& alt)
{
    if (!naehe_.brauchbar())
        return;
    wachsen(i);
    offen_ = -1;
    const std::int32_t w = wurzel_[std::size_t(i)];
    switch (zustand_[std::size_t(w)]) {
    case Zustand::fern:
        zustand_[std::size_t(w)] = Zustand::eigen;
        ingitter(i, nullptr);
        return;
    case Zustand::eigen:
        ingitter(i, &alt);
        return;
    case Zustand::ganz:
        // First split: the old shape goes to ur_ for lage, and the line enters the set as its own
        // first piece, at 0.
        urplatz_[std::size_t(w)] = std::int32_t(ur_.size());
        ur_.push_back(alt);
        zustand_[std::size_t(w)] = Zustand::geteilt;
        beginn_[std::size_t(w)] = lage(w, alt.x1, alt.y1);
        stuecke_.insert({w, beginn_[std::size_t(w)], w});
        break;
    case Zustand::geteilt:
        break;
    }
    const double s = lage(w, linx1[i], liny1[i]), e = lage(w, linx2[i], liny2[i]);
    // The piece's key in stuecke_ needs its start unchanged, and order needs the new end between
    // start and old end, near the line: (0,0)-(10,0) cut at (4, 0.0005) gives s 0, e 4, old end
    // 10, with 0.0005 within abweichung, so the split stays pending at 4.
    if (s != beginn_[std::size_t(i)] || !(s < e && e < lage(w, alt.x2, alt.y2)) ||
        abseits(w, linx2[i], liny2[i])) {
        eigen(w);
        return;
    }
    offen_ = i;
    offenlage_ = e;
    offenende_ = {alt.x2, alt.y2};
}

void Endpunktsuche::linieneu(std::int32_t i)
{
    if (!naehe_.brauchbar())
        return;
    wachsen(i);
    const std::int32_t o = offen_;
    offen_ = -1;
    // The new line is the other half only when it runs exactly from the shortened piece's new end
    // to its old end while the root is still split; it then enters the set at offenlage_.
    if (o >= 0 && zustand_[std::size_t(wurzel_[std::size_t(o)])] == Zustand::geteilt &&
        linx1[i] == linx2[o] && liny1[i] == liny2[o] && linx2[i] == offenende_[0] &&
        liny2[i] == offenende_[1]) {
        const std::int32_t w = wurzel_[std::size_t(o)];
        wurzel_[std::size_t(i)] = w;
        beginn_[std::size_t(i)] = offenlage_;
        stuecke_.insert({w, offenlage_, i});
        return;
    }
    wurzel_[std::size_t(i)] = i;
    zustand_[std::size_t(i)] = Zustand::eigen;
    ingitter(i, nullptr);
}

void Endpunktsuche::bogenaendern(std::int32_t j, const Kreisbogen& alt)
{
    if (!naehe_.brauchbar())
        return;
    if (std::size_t(j) >= bogengeaendert_.size())
        bogengeaendert_.resize(std::size_t(j) + 1, 0);
    // The first change of an arc inserts it into neueboegen_, and the flag hides it from naehe_'s
    // lists in boegen; later changes move its box.
    if (bogengeaendert_[std::size_t(j)]) {
        neueboegen_.aendern(j, alt, bogenlage(j), bogenspiel(j));
        return;
    }
    bogengeaendert_[std::size_t(j)] = 1;
    neueboegen_.einfuegen(j, bogenlage(j), bogenspiel(j));
}

void Endpunktsuche::bogenneu(std::int32_t j)
{
    if (!naehe_.brauchbar())
        return;
    if (std::size_t(j) >= bogengeaendert_.size())
        bogengeaendert_.resize(std::size_t(j) + 1, 0);
    bogengeaendert_[std::size_t(j)] = 1;
    neueboegen_.einfuegen(j, bogenlage(j), bogenspiel(j));
}

template <class A>
bool Endpunktsuche::sammle(double x, double y, const Kasten& k, std::int32_t grenze,
                           const Kastengitter& neue, std::vector<std::int32_t>& liste, A&& alte)
{
    const std::int32_t p = naehe_.punkt(x, y);
    // No indexed point near (x, y): liste is left untouched and the caller asks its own grid.
    if (p < 0)
        return false;
    liste.clear();
    alte(p);
    neue.suche(k, 0, grenze, [&](std::int32_t i) {
        liste.push_back(i);
        return false;
    });
    return true;
}

bool Endpunktsuche::linien(double x, double y, const Kasten& k, std::int32_t grenze,
                           std::vector<std::int32_t>& liste)
{
    // The state switch below lists a line from the old index only while it is in no grid.
    auto dazu = [&](std::int32_t i) {
        if (i < grenze)
            liste.push_back(i);
    };
    return sammle(x, y, k, grenze, neuelinien_, liste, [&](std::int32_t p) {
        for (std::int32_t w : naehe_.linien(p))
            switch (zustand_[std::size_t(w)]) {
            case Zustand::ganz:
                dazu(w);
                break;
            case Zustand::geteilt: {
                // The piece reaching into the window from before it, and those
                // starting in it.
                const double t = lage(w, x, y);
                // Finds the first piece starting at or after t - lagerand; the piece before it
                // starts earlier and may reach t. E.g. pieces at 0, 4 and 7 with t 5: s is the
                // piece at 7, so the one at 4 is listed, and 7 > 5.0003 ends the loop.
                auto s = stuecke_.lower_bound(
                    {w, t - lagerand, std::numeric_limits<std::int32_t>::min()});
                if (s != stuecke_.begin() && std::get<0>(*std::prev(s)) == w)
                    dazu(std::get<2>(*std::prev(s)));
                for (; s != stuecke_.end() && std::get<0>(*s) == w &&
                       std::get<1>(*s) <= t + lagerand;
                     ++s)
                    dazu(std::get<2>(*s));
                break;
            }
            case Zustand::fern:
            case Zustand::eigen:
                break;
            }
        // Unindexed lines may lie anywhere, so each that is still fern is offered at every point.
        for (std::int32_t w : naehe_.fernlinien())
            if (zustand_[std::size_t(w)] == Zustand::fern)
                dazu(w);
    });
}

bool Endpunktsuche::boegen(double x, double y, const Kasten& k, std::int32_t grenze,
                           std::vector<std::int32_t>& liste)
{
    auto dazu = [&](std::int32_t j) {
        if (j < grenze && !bogengeaendert_[std::size_t(j)])
            liste.push_back(j);
    };
    return sammle(x, y, k, grenze, neueboegen_, liste, [&](std::int32_t p) {
        for (std::int32_t j : naehe_.boegen(p))
            dazu(j);
        for (std::int32_t j : naehe_.fernboegen())
            dazu(j);
    });
}
