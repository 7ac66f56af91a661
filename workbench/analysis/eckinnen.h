#pragma once
// The inner ends of a corner scan: a grid of the ends of the inner table
// (id 2j: start of element j, 2j + 1: its end). A scan asks for the inner
// elements of its contour whose end lies near an outer end, in index order.
// Where many ends share a point, the point's ends are ordered by end,
// contour number and index, so the ends of other contours cost nothing, and
// a run of ends that leave the point the same way can be passed over at
// once when the first of them makes no corner.
#include "workbench/analysis/orte.h"
#include "workbench/model/gitter/punktgitter.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class Eckinnen {
public:
    using Punkt = void (*)(std::int32_t id, double& x, double& y);
    using Kontur = std::int32_t (*)(std::int32_t j);
    using Aus = double (*)(std::int32_t j, bool ende);  // leaving into j at that end

    // n ends; aus only orders the ends at crowded points.
    Eckinnen(std::int32_t n, Punkt punkt, Kontur kontur, Aus aus);

    // What the visitor asks for next.
    enum Weiter { naechster, gleiche, schluss };
    // Calls f(j) for the inner elements j >= ab of contour t whose end
    // `ende` lies in the box of half-width w around (x, y), in rising j.
    // f answers `gleiche` only when its answer holds for every further end
    // at the same point that leaves the same way: those are passed over.
    // False when f answered `schluss`.
    template <class F>
    bool besuche(double x, double y, double w, bool ende, std::int32_t ab, std::int32_t t, F&& f);

private:
    struct Eintrag {
        bool ende;
        std::int32_t kontur;
        std::int32_t j;
        double aus;
        std::int32_t lauf;  // the next entry that leaves otherwise (or is of another group)
    };
    // The order of a point's entries: by end, contour number, index.
    static bool vor(const Eintrag& a, const Eintrag& b)
    {
        return a.ende != b.ende       ? a.ende < b.ende
               : a.kontur != b.kontur ? a.kontur < b.kontur
                                      : a.j < b.j;
    }
    bool passt(std::int32_t id, bool ende, std::int32_t ab, std::int32_t t) const
    {
        return bool(id & 1) == ende && (id >> 1) >= ab && kontur_(id >> 1) == t;
    }
    const std::vector<Eintrag>& nabe(std::int32_t k);

    std::int32_t n_;
    Punkt punkt_;
    Kontur kontur_;
    Aus aus_;
    Punktgitter gitter_;
    std::optional<Orte> orte_;  // once a box held many ends
    std::unordered_map<std::int32_t, std::vector<Eintrag>> naben_;
    std::vector<std::int32_t> v_, punkte_;
};

template <class F>
bool Eckinnen::besuche(double x, double y, double w, bool ende, std::int32_t ab, std::int32_t t,
                       F&& f)
{
    // More ends than this in the box: the scan asks for distinct points.
    constexpr std::int32_t gedraengt = 64, wenige = 16;
    v_.clear();
    if (!orte_) {
        std::int32_t zahl = 0;
        const bool voll = gitter_.suche(x - w, y - w, x + w, y + w, [&](std::int32_t id) {
            if (++zahl > gedraengt)
                return true;
            if (passt(id, ende, ab, t))
                v_.push_back(id >> 1);
            return false;
        });
        if (voll) {
            v_.clear();
            orte_.emplace(Orte::aufbauen(n_, punkt_));
        }
    }
    if (orte_) {
        punkte_.clear();
        orte_->gitter.suche(x - w, y - w, x + w, y + w, [&](std::int32_t k) {
            punkte_.push_back(k);
            return false;
        });
        // The entries of point k's group from ab on.
        auto gruppe = [&](const std::vector<Eintrag>& e) {
            const Eintrag erster{ende, t, ab, 0, 0};
            return std::size_t(std::lower_bound(e.begin(), e.end(), erster, vor) - e.begin());
        };
        auto drin = [&](const std::vector<Eintrag>& e, std::size_t i) {
            return i < e.size() && e[i].ende == ende && e[i].kontur == t;
        };
        if (punkte_.size() == 1 && orte_->groesse(punkte_[0]) > wenige) {
            // One crowded point: its group in order, runs passed over.
            const std::vector<Eintrag>& e = nabe(punkte_[0]);
            for (std::size_t i = gruppe(e); drin(e, i);) {
                const Weiter r = f(e[i].j);
                if (r == schluss)
                    return false;
                i = r == gleiche ? std::size_t(e[i].lauf) : i + 1;
            }
            return true;
        }
        for (std::int32_t k : punkte_) {
            if (orte_->groesse(k) <= wenige) {
                const std::int32_t bis = orte_->anfang[std::size_t(k) + 1];
                for (std::int32_t i = orte_->anfang[std::size_t(k)]; i < bis; ++i)
                    if (passt(orte_->ids[std::size_t(i)], ende, ab, t))
                        v_.push_back(orte_->ids[std::size_t(i)] >> 1);
                continue;
            }
            const std::vector<Eintrag>& e = nabe(k);
            for (std::size_t i = gruppe(e); drin(e, i); ++i)
                v_.push_back(e[i].j);
        }
    }
    std::sort(v_.begin(), v_.end());
    for (std::int32_t j : v_)
        if (f(j) == schluss)
            return false;
    return true;
}
