#include "workbench/reduction/kacheln.h"

#include "workbench/model/undo.h"

namespace {

// First index c in 1 ... g whose span [von + (c - 1) * breite, von + c * breite]
// holds v; 0 when none does. The end of span c is the start of span c + 1,
// computed alike, so the spans rise monotonically and the first one that
// reaches v is found by bisection.
std::int32_t erste(double v, double von, double breite, std::int32_t g)
{
    if (!(v >= von && v <= von + g * breite))
        return 0;
    std::int32_t lo = 1, hi = g;
    while (lo < hi) {
        const std::int32_t c = lo + (hi - lo) / 2;
        if (von + c * breite >= v)
            hi = c;
        else
            lo = c + 1;
    }
    return lo;
}

// Cell number of a point, 0 when it lies in none.
std::int32_t zelle(double x, double y, const Kachelraster& r)
{
    const std::int32_t c = erste(x, r.xmin, r.w, r.g);
    if (c == 0)
        return 0;
    const std::int32_t z = erste(y, r.ymin, r.h, r.g);
    if (z == 0)
        return 0;
    return (z - 1) * r.g + c;
}

}  // namespace

std::vector<std::vector<std::int32_t>> kachelnverteilen(const Kachelraster& r)
{
    std::vector<std::vector<std::int32_t>> zellen(std::size_t(r.g) * std::size_t(r.g));
    for (std::int32_t i = 0; i < undolinien; ++i) {
        const std::int32_t a = zelle(undox1[i], undoy1[i], r);
        const std::int32_t b = zelle(undox2[i], undoy2[i], r);
        const std::int32_t k = a == 0 ? b : b == 0 ? a : a < b ? a : b;
        if (k > 0)
            zellen[std::size_t(k - 1)].push_back(i);
    }
    return zellen;
}
