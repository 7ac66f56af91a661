// Offering every element end point to schnittteilen.
#include "workbench/analysis/schnittanalyse.h"

#include "common/zahltext.h"
#include "workbench/analysis/punktnaehe.h"
#include "workbench/analysis/teilen.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Progress every 100 elements, in the dialogs only; true when the run is
// stopped.
bool fortschritt(const Lauf& lauf, std::int32_t i, std::int32_t anzeigewert)
{
    if (i % 100 == 0 && lauf.imdialog()) {
        lauf.label(5, zahlschreiben(anzeigewert));
        lauf.ereignisse();
    }
    return lauf.gestoppt();
}

// Both ends closer than this (in x and in y) make an element a point.
constexpr double punktrand = 0.001;

bool punktartig(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) <= punktrand && std::fabs(y1 - y2) <= punktrand;
}

// The points at which a call finished: it left nothing there to split (it
// splits until nothing is left, and leaves out only the element that ends
// there, which a later call tests too). A later call at such a point tests
// only the elements changed since; where many changes came between, it asks
// the grid as usual.
class Erledigt {
public:
    explicit Erledigt(const Teilgitter& t) : t_(t) {}

    const Erledigtseit* seit(double x, double y)
    {
        const auto p = punkte_.find(schluessel(x, y));
        if (p == punkte_.end() ||
            t_.geaendertelinien().size() - p->second.linien > wenige ||
            t_.geaendertebogen().size() - p->second.boegen > wenige)
            return nullptr;
        return &p->second;
    }
    void merke(double x, double y, std::int16_t kind, std::int32_t index)
    {
        punkte_[schluessel(x, y)] = {t_.geaendertelinien().size(), t_.geaendertebogen().size(),
                                     kind, index};
    }

private:
    static constexpr std::size_t wenige = 256;
    using Punkt = std::pair<std::uint64_t, std::uint64_t>;
    struct Streuung {
        std::size_t operator()(const Punkt& p) const
        {
            return std::hash<std::uint64_t>()(p.first ^ (p.second * 0x9E3779B97F4A7C15ull));
        }
    };
    static Punkt schluessel(double x, double y)
    {
        return {std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)};
    }

    const Teilgitter& t_;
    std::unordered_map<Punkt, Erledigtseit, Streuung> punkte_;
};

// Offers the end point (x, y) of element k (kind 1 line, 2 arc) to
// schnittteilen and notes the point done; false when the analysis must end.
bool anbieten(const Lauf& lauf, Teilgitter& t, Erledigt& erledigt, double x, double y,
              std::int16_t art, std::int32_t k, std::int16_t& flag)
{
    schnittteilen(t, x, y, art, k, flag, erledigt.seit(x, y));
    if (flag == 1 || lauf.gestoppt())
        return false;
    erledigt.merke(x, y, art, k);
    return true;
}

// One pass over the lines; false when the analysis must end (stop or full table).
bool linienlauf(const Lauf& lauf, Teilgitter& t, Erledigt& erledigt, std::int16_t& flag)
{
    const std::int32_t n = anzlinien;
    auto ende = [&](double x, double y, std::int32_t i) {
        return anbieten(lauf, t, erledigt, x, y, 1, i, flag);
    };
    for (std::int32_t i = 0; i < n; ++i) {
        if (fortschritt(lauf, i, i))
            return false;
        if (punktartig(linx1[i], liny1[i], linx2[i], liny2[i]))
            continue;
        if (!ende(linx1[i], liny1[i], i) || !ende(linx2[i], liny2[i], i))
            return false;
    }
    return true;
}

bool boegenlauf(const Lauf& lauf, Teilgitter& t, Erledigt& erledigt, std::int16_t& flag)
{
    const std::int32_t n = anzboegen;
    auto ende = [&](double x, double y, std::int32_t j) {
        return anbieten(lauf, t, erledigt, x, y, 2, j, flag);
    };
    for (std::int32_t j = 0; j < n; ++j) {
        if (fortschritt(lauf, j, anzlinien + j))
            return false;
        const double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz;
        const double sx = bogcx[j] + bogr[j] * std::cos(a1), sy = bogcy[j] + bogr[j] * std::sin(a1);
        const double ex = bogcx[j] + bogr[j] * std::cos(a2), ey = bogcy[j] + bogr[j] * std::sin(a2);
        if (!ende(sx, sy, j))
            return false;
        if (punktartig(sx, sy, ex, ey))
            continue;
        if (!ende(ex, ey, j))
            return false;
    }
    return true;
}

}  // namespace

void schnittanalyse(const Lauf& lauf, std::int16_t& flag)
{
    flag = 0;
    if (!schnittbeginn(lauf))
        return;
    Teilgitter t(lauf);
    if (lauf.gestoppt())
        return;
    std::vector<double> x, y;
    Punktnaehe::endpunkte(x, y);
    t.punktsuche(std::move(x), std::move(y), false);
    if (lauf.gestoppt())
        return;
    Erledigt erledigt(t);
    // A pass that added elements runs once more over all of them.
    for (int runde = 0; runde < 2; ++runde) {
        const std::int32_t vorher = anzlinien;
        if (!linienlauf(lauf, t, erledigt, flag))
            return;
        if (anzlinien == vorher)
            break;
    }
    for (int runde = 0; runde < 2; ++runde) {
        const std::int32_t vorher = anzboegen;
        if (!boegenlauf(lauf, t, erledigt, flag))
            return;
        if (anzboegen == vorher)
            break;
    }
}
