// Many deletions at once: the same tables, spare rows and order list as one
// loeschlinie / loeschbogen after the other, with a current and a stale list.
#include "doppelthilfe.h"
#include "zufall.h"

#include "workbench/analysis/loeschliste.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// Rows of `anzahl` in a random order of deletion, about a third of them.
std::vector<std::int32_t> auswahl(std::mt19937_64& z, std::int32_t anzahl)
{
    std::vector<std::int32_t> v(static_cast<std::size_t>(anzahl));
    std::iota(v.begin(), v.end(), 0);
    std::shuffle(v.begin(), v.end(), z);
    v.resize(std::size_t(anzahl / 3));
    return v;
}

// The same deletions one by one: each row's index at its turn.
template <class Loesche>
void einzeln(std::vector<std::int32_t> weg, Loesche loesche)
{
    for (std::size_t k = 0; k < weg.size(); ++k) {
        loesche(weg[k]);
        for (std::size_t l = k + 1; l < weg.size(); ++l)
            if (weg[l] > weg[k])
                --weg[l];
    }
}

}  // namespace

TEST_F(Doppelt, SammelloeschenWieEinzeln)
{
    for (std::uint64_t saat = 1; saat <= 8; ++saat) {
        SCOPED_TRACE(saat);
        const bool veraltet = saat % 2 == 0;
        auto aufbauen = [&] {
            leeren();
            std::mt19937_64 z(saat);
            zufall::linienlaeufe(saat, 40);
            zufall::bogenstuecke(saat, 40);  // lines and arcs in one order list
            linx1[anzlinien] = 4242;         // the spare rows the shifts read
            bogcx[anzboegen] = 4343;
            if (veraltet) {
                reihenfolge[2] = reihenfolge[7];
                reihenfolge[4] = 999999;
            }
        };
        aufbauen();
        std::mt19937_64 z(saat + 100);
        const auto wegl = auswahl(z, anzlinien), wegb = auswahl(z, anzboegen);
        const std::int32_t n0 = anzlinien, m0 = anzboegen;
        einzeln(wegl, [](std::int32_t i) { loeschlinie(i); });
        einzeln(wegb, [](std::int32_t j) { loeschbogen(j); });
        const Stand soll = Stand::jetzt(n0, m0, n0 + m0);
        aufbauen();
        linienloeschen(wegl);
        boegenloeschen(wegb);
        EXPECT_TRUE(Stand::jetzt(n0, m0, n0 + m0) == soll);
    }
}
