#pragma once
// What the two chaining passes (the contour analysis and the corner sort)
// share: the walk's counters over the end-point grid, the numbering of an
// element into the order list, the shortlist of unnumbered elements near a
// point, the restart from the lowest unnumbered element, and the order list
// completed after an early end.
#include "workbench/analysis/endpunkte.h"
#include "workbench/analysis/orte.h"

#include <cstdint>
#include <optional>
#include <vector>

struct Kettenlauf {
    Endpunkte ep;
    std::int32_t p = 0, n = 0;  // next position in the order list, contour number
    std::int64_t s = 0, grenze = 0;
    std::int32_t naechsterbogen = 0, naechstelinie = 0;  // nothing unnumbered below
    std::vector<std::int32_t> kandidaten;
    // The distinct end points (ids as in ep), once a box has held many ends,
    // and for each its first end whose element may still be unnumbered.
    std::optional<Orte> orte;
    std::vector<std::int32_t> weiter;

    // Element `code` gets contour number n and the next position.
    void setze(std::int32_t code);
    // Whether element e (ep's numbering) has no contour number yet.
    bool frei(std::int32_t e) const;
    // The unnumbered elements with an end in the box of half-width w around
    // (x, y) into `kandidaten`, in element order, each once. Once a box has
    // held many ends, the distinct points in the box are asked instead and
    // wahl(k) adds those elements of point k that could win there.
    template <class Wahl>
    void sammle(double x, double y, double w, Wahl&& wahl);
    // The first unnumbered element with an end at point k, or -1: numbers
    // are only ever given, so the search goes on where the last one ended.
    std::int32_t erstes(std::int32_t k);
    // The unnumbered arc of lowest index, else the line of lowest index,
    // numbered, with its start and end point; false when none is left.
    bool reststart(double& sx, double& sy, double& ex, double& ey, std::int32_t& code);

private:
    // sammle over the ends; false, with nothing collected, when the box
    // holds more ends than a step should read.
    bool sammleenden(double x, double y, double w);
    void ordnen();
};

template <class Wahl>
void Kettenlauf::sammle(double x, double y, double w, Wahl&& wahl)
{
    if (!orte) {
        if (sammleenden(x, y, w))
            return;
        const std::int32_t enden = 2 * (ep.linien + std::int32_t(ep.b.sx.size()));
        orte.emplace(Orte::aufbauen(
            enden, [&](std::int32_t id, double& x, double& y) { ep.punkt(id, x, y); }));
        weiter.assign(orte->anfang.begin(), orte->anfang.end() - 1);
    }
    kandidaten.clear();
    orte->gitter.suche(x - w, y - w, x + w, y + w, [&](std::int32_t k) {
        wahl(k);
        return false;
    });
    ordnen();
}

// After an early end: the elements not placed follow by code from position
// p on, so the order list still holds every live element once.
void restanhaengen(std::int32_t p);
