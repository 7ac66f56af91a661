// Offering every element end point to schnittteilen.
#include "workbench/analysis/schnittanalyse.h"

#include "common/zahltext.h"
#include "workbench/analysis/teilen.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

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

// The last points at which the line pass finished a call: afterwards
// nothing can be split there (the call splits until nothing is left, and
// leaves out only the line that ends there). Until the tables change, a
// call at such a point from another line ending there finds nothing either,
// so where many lines share an end the calls at it are passed over.
class Erledigt {
public:
    bool hat(double x, double y)
    {
        vergessen();
        const Punkt p{std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)};
        return std::find(punkte_.begin(), punkte_.begin() + std::ptrdiff_t(zahl_), p) !=
               punkte_.begin() + std::ptrdiff_t(zahl_);
    }
    void merke(double x, double y)
    {
        vergessen();
        std::rotate(punkte_.begin(), punkte_.end() - 1, punkte_.end());
        punkte_[0] = {std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y)};
        zahl_ = std::min(zahl_ + 1, punkte_.size());
    }

private:
    // A split anywhere makes every point found before it doubtful.
    void vergessen()
    {
        if (stand_ != std::int64_t(anzlinien) + anzboegen)
            zahl_ = 0;
        stand_ = std::int64_t(anzlinien) + anzboegen;
    }

    using Punkt = std::array<std::uint64_t, 2>;
    std::array<Punkt, 4> punkte_{};
    std::size_t zahl_ = 0;
    std::int64_t stand_ = -1;  // the element count they hold for
};

// One pass over the lines; false when the analysis must end (stop or full table).
bool linienlauf(const Lauf& lauf, Teilgitter& t, std::int16_t& flag)
{
    const std::int32_t n = anzlinien;
    Erledigt erledigt;
    auto ende = [&](double x, double y, std::int32_t i) {
        if (erledigt.hat(x, y))
            return true;
        schnittteilen(t, x, y, 1, i, flag);
        if (flag == 1 || lauf.gestoppt())
            return false;
        erledigt.merke(x, y);
        return true;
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

bool boegenlauf(const Lauf& lauf, Teilgitter& t, std::int16_t& flag)
{
    const std::int32_t n = anzboegen;
    for (std::int32_t j = 0; j < n; ++j) {
        if (fortschritt(lauf, j, anzlinien + j))
            return false;
        const double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz;
        const double sx = bogcx[j] + bogr[j] * std::cos(a1), sy = bogcy[j] + bogr[j] * std::sin(a1);
        const double ex = bogcx[j] + bogr[j] * std::cos(a2), ey = bogcy[j] + bogr[j] * std::sin(a2);
        schnittteilen(t, sx, sy, 2, j, flag);
        if (flag == 1 || lauf.gestoppt())
            return false;
        if (punktartig(sx, sy, ex, ey))
            continue;
        schnittteilen(t, ex, ey, 2, j, flag);
        if (flag == 1 || lauf.gestoppt())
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
    // A pass that added elements runs once more over all of them.
    for (int runde = 0; runde < 2; ++runde) {
        const std::int32_t vorher = anzlinien;
        if (!linienlauf(lauf, t, flag))
            return;
        if (anzlinien == vorher)
            break;
    }
    for (int runde = 0; runde < 2; ++runde) {
        const std::int32_t vorher = anzboegen;
        if (!boegenlauf(lauf, t, flag))
            return;
        if (anzboegen == vorher)
            break;
    }
}
