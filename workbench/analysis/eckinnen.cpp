/*
 * Builds the end grid at once and, for each crowded point of orte_, a sorted entry list on first
 * demand, cached in naben_.
 */
#include "workbench/analysis/eckinnen.h"

Eckinnen::Eckinnen(std::int32_t n, Punkt punkt, Kontur kontur, Aus aus)
    : n_(n), punkt_(punkt), kontur_(kontur), aus_(aus)
{
    gitter_.bauen(n, punkt);
}

const std::vector<Eckinnen::Eintrag>& Eckinnen::nabe(std::int32_t k)
{
    auto it = naben_.find(k);
    if (it != naben_.end())
        return it->second;
    std::vector<Eintrag> e;
    // Point k's ends are ids[anfang[k] .. anfang[k + 1]).
    const std::int32_t bis = orte_->anfang[std::size_t(k) + 1];
    for (std::int32_t i = orte_->anfang[std::size_t(k)]; i < bis; ++i) {
        const std::int32_t id = orte_->ids[std::size_t(i)], j = id >> 1;
        e.push_back({bool(id & 1), kontur_(j), j, aus_(j, id & 1), 0});
    }
    std::sort(e.begin(), e.end(), vor);
    // Runs of equal leaving directions within one group, from the back.
    for (std::size_t i = e.size(); i-- > 0;) {
        const bool letzter = i + 1 == e.size() || e[i + 1].ende != e[i].ende ||
                             e[i + 1].kontur != e[i].kontur;
        // lauf is the index just after an entry's run of equal aus within its group: aus 1, 1, 2
        // in one group give lauf 2, 2, 3.
        e[i].lauf = letzter || e[i + 1].aus != e[i].aus ? std::int32_t(i + 1) : e[i + 1].lauf;
    }
    return naben_.emplace(k, std::move(e)).first->second;
}
