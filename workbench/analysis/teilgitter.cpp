// The grids that shortlist the elements a point or a pair can concern.
#include "workbench/analysis/teilgitter.h"

#include "workbench/analysis/endpunktsuche.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Room per unit of magnitude: ten times the tolerance of the intersection
// routines, far above the rounding of any test at that magnitude.
constexpr double anteil = 1e-9;

// Returns the largest magnitude among the finite values, skipping infinities and NaN, or 0 when
// none is finite. For example {3, -7, inf} gives 7, so the room becomes 7e-9.
double groesste(std::initializer_list<double> werte)
{
    double g = 0;
    for (double w : werte)
        if (std::isfinite(w))
            g = std::max(g, std::fabs(w));
    return g;
}

// Widens the box by `rand` on all four sides; a negative `rand` would shrink it.
Kasten weiter(Kasten k, double rand)
{
    return {k.xa - rand, k.ya - rand, k.xb + rand, k.yb + rand};
}

}  // namespace

Kasten linienkasten(std::int32_t i)
{
    return {std::min(linx1[i], linx2[i]), std::min(liny1[i], liny2[i]),
            std::max(linx1[i], linx2[i]), std::max(liny1[i], liny2[i])};
}

Kreisbogen bogenlage(std::int32_t j) { return {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]}; }

Kasten bogenkasten(std::int32_t j) { return bogenkasten(bogenlage(j)); }

double linienspiel(std::int32_t i) { return linienspiel(linie(i)); }

// The room comes from the segment's own coordinates. For example, a line from (0, 0) to (-2000,
// 500) gets 2000 * 1e-9 = 2e-6.
double linienspiel(const Strecke& s) { return anteil * groesste({s.x1, s.y1, s.x2, s.y2}); }

// The room comes from centre and radius only, not from the angles. So a split that changes only
// the angles keeps the same room, which bogenaendern relies on.
double bogenspiel(std::int32_t j)
{
    return anteil * groesste({bogcx[j], bogcy[j], bogr[j]});
}

double punktspiel(Kasten k) { return anteil * groesste({k.xa, k.ya, k.xb, k.yb}); }

Strecke linie(std::int32_t i) { return {linx1[i], liny1[i], linx2[i], liny2[i]}; }

Teilgitter::Teilgitter(const Lauf& lauf) : lauf_(&lauf)
{
    // Lines are built first, then arcs. If either build is stopped, the constructor returns before
    // any arc is recorded in ausserhalb, and the grid is left incomplete.
    if (!liniengitter(true) || !boegengitter(true))
        return;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        merke(j);
}

Teilgitter::~Teilgitter() = default;

void Teilgitter::punktsuche(std::vector<double> x, std::vector<double> y, bool genau)
{
    // Replaces any earlier index. Its yield callback is ereignisse, which returns true once the
    // run is stopped.
    endpunkte_ = std::make_unique<Endpunktsuche>([this] { return ereignisse(); }, std::move(x),
                                                 std::move(y), genau, linien_.leer(),
                                                 boegen_.leer());
    // When the index reports it cannot be used, it is dropped, and linienampunkt / boegenampunkt
    // answer from the grids again.
    if (!endpunkte_->brauchbar())
        endpunkte_.reset();
}

// Every 65,536 entries a yield keeps the window alive while a large grid is
// built; a stop ends the first build early (the pass then returns without
// using the grid), a rebuild is always finished.
bool Teilgitter::liniengitter(bool abbrechbar)
{
    // Records the count the grid was built for; linieneu compares the table against it to decide
    // on a rebuild.
    gebautlinien_ = anzlinien;
    std::vector<Kasten> kaesten(static_cast<std::size_t>(anzlinien));
    for (std::int32_t i = 0; i < anzlinien; ++i)
        kaesten[std::size_t(i)] = linienkasten(i);
    lauf_->ereignisse();
    linien_ = Kastengitter::fuerelemente(kaesten);
    return linien_.fuellen(
        anzlinien, [](std::int32_t i, auto&& eintrag) { eintrag(linie(i), linienspiel(i)); },
        [&] {
            lauf_->ereignisse();
            return abbrechbar && lauf_->gestoppt();
        });
}

bool Teilgitter::boegengitter(bool abbrechbar)
{
    gebautboegen_ = anzboegen;
    std::vector<Kasten> kaesten(static_cast<std::size_t>(anzboegen));
    for (std::int32_t j = 0; j < anzboegen; ++j)
        kaesten[std::size_t(j)] = bogenkasten(j);
    lauf_->ereignisse();
    boegen_ = Kastengitter::fuerelemente(kaesten);
    return boegen_.fuellen(
        anzboegen, [](std::int32_t j, auto&& eintrag) { eintrag(bogenlage(j), bogenspiel(j)); },
        [&] {
            lauf_->ereignisse();
            return abbrechbar && lauf_->gestoppt();
        });
}

// Only ever adds arcs; an arc leaves the set only in the arc scan of teileelemente. Because it is
// a set, marking an arc twice keeps one entry.
void Teilgitter::merke(std::int32_t j)
{
    auto draussen = [](double a) { return a > 360 || a < 0; };
    if (draussen(boga1[j]) || draussen(boga2[j]))
        ausserhalb.insert(j);
}

void Teilgitter::linieneu(std::int32_t i)
{
    geaendertelinien_.push_back(i);
    if (endpunkte_)
        endpunkte_->linieneu(i);
    // For example, a grid built at 5000 lines is rebuilt once the table exceeds 11000. The rebuild
    // reads the whole table, new line included, so it is not inserted again. The change list and
    // the index were already told above.
    if (anzlinien > 2 * std::int64_t(gebautlinien_) + 1000) {
        liniengitter(false);
        return;
    }
    linien_.einfuegen(i, linie(i), linienspiel(i));
}

void Teilgitter::bogenneu(std::int32_t j)
{
    geaendertebogen_.push_back(j);
    if (endpunkte_)
        endpunkte_->bogenneu(j);
    merke(j);
    if (anzboegen > 2 * std::int64_t(gebautboegen_) + 1000) {
        boegengitter(false);
        return;
    }
    boegen_.einfuegen(j, bogenlage(j), bogenspiel(j));
}

void Teilgitter::linieaendern(std::int32_t i, const Strecke& alt)
{
    // The change is recorded before either grid or index is touched, so geaendertelinien lists it
    // even when the grid is only widened.
    geaendertelinien_.push_back(i);
    if (endpunkte_) {
        // The grid then answers only where the index cannot: a superset will do.
        endpunkte_->linieaendern(i, alt);
        linien_.ausdehnen(i, alt, linienspiel(alt), linie(i), linienspiel(i));
        return;
    }
    linien_.aendern(i, alt, linienspiel(alt), linie(i), linienspiel(i));
}

// Centre and radius stay, so the room does too.
void Teilgitter::bogenaendern(std::int32_t j, const Kreisbogen& alt)
{
    geaendertebogen_.push_back(j);
    // A split can move an angle out of range, so the arc is checked again; merke never takes it
    // out of the set.
    merke(j);
    if (endpunkte_) {
        endpunkte_->bogenaendern(j, alt);
        boegen_.ausdehnen(j, alt, bogenlage(j), bogenspiel(j));
        return;
    }
    boegen_.aendern(j, alt, bogenlage(j), bogenspiel(j));
}

template <class S>
const std::vector<std::int32_t>& Teilgitter::sammle(S&& suche)
{
    // liste_ is shared by every query, including linienampunkt and boegenampunkt. A returned
    // reference is overwritten by the next query of any kind, so callers must finish with a list
    // before asking again.
    liste_.clear();
    suche([this](std::int32_t id) {
        liste_.push_back(id);
        return false;
    });
    return liste_;
}

const std::vector<std::int32_t>& Teilgitter::linien(Kasten k, std::int32_t grenze)
{
    // Searches from index 0 to below grenze, in the box widened by the room for the box's own
    // magnitude.
    return sammle([&](auto&& nimm) { linien_.suche(weiter(k, punktspiel(k)), 0, grenze, nimm); });
}

const std::vector<std::int32_t>& Teilgitter::boegen(Kasten k, std::int32_t grenze)
{
    return sammle([&](auto&& nimm) { boegen_.suche(weiter(k, punktspiel(k)), 0, grenze, nimm); });
}

const std::vector<std::int32_t>& Teilgitter::linienampunkt(double px, double py, Kasten k,
                                                           std::int32_t grenze)
{
    // The index fills liste_ and returns true when it can answer. Otherwise the same widened query
    // goes to the grid.
    if (endpunkte_ && endpunkte_->linien(px, py, weiter(k, punktspiel(k)), grenze, liste_))
        return liste_;
    return linien(k, grenze);
}

const std::vector<std::int32_t>& Teilgitter::boegenampunkt(double px, double py, Kasten k,
                                                           std::int32_t grenze)
{
    if (endpunkte_ && endpunkte_->boegen(px, py, weiter(k, punktspiel(k)), grenze, liste_))
        return liste_;
    return boegen(k, grenze);
}

const std::vector<std::int32_t>& Teilgitter::linienbeilinie(std::int32_t i, std::int32_t von,
                                                            std::int32_t grenze)
{
    return sammle(
        [&](auto&& nimm) { linien_.suche(linie(i), linienspiel(i), von, grenze, nimm); });
}

const std::vector<std::int32_t>& Teilgitter::boegenbeilinie(std::int32_t i, std::int32_t von,
                                                            std::int32_t grenze)
{
    return sammle(
        [&](auto&& nimm) { boegen_.suche(linie(i), linienspiel(i), von, grenze, nimm); });
}

const std::vector<std::int32_t>& Teilgitter::boegenbeibogen(std::int32_t j, std::int32_t von,
                                                            std::int32_t grenze)
{
    return sammle(
        [&](auto&& nimm) { boegen_.suche(bogenlage(j), bogenspiel(j), von, grenze, nimm); });
}

bool Teilgitter::ereignisse() const
{
    // Yields once and reports whether the run is stopped. takt uses this every 1000th unit of
    // work, and the endpoint index uses it as its yield callback.
    lauf_->ereignisse();
    return lauf_->gestoppt();
}
