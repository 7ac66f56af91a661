#pragma once
// Measures of a smoothing result taken apart from the passes: the distance
// between two drawings both ways, sampled along every element that is not in
// both drawings bit for bit, and the small kinks where exactly two element
// ends meet.
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace messung {

inline constexpr double zweipi = 6.283185307179586;

// A line, or an arc from angle w (radians) counter-clockwise by sweep s.
struct Teil {
    bool bogen;
    double a, b, c, d, e;  // line x1 y1 x2 y2; arc cx cy r w s
    auto operator<=>(const Teil&) const = default;
};

inline std::vector<Teil> zeichnung()
{
    std::vector<Teil> v;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        // either way round: the chaining may turn a line it does not move
        const bool um = std::make_pair(linx2[i], liny2[i]) < std::make_pair(linx1[i], liny1[i]);
        v.push_back(um ? Teil{false, linx2[i], liny2[i], linx1[i], liny1[i], 0}
                       : Teil{false, linx1[i], liny1[i], linx2[i], liny2[i], 0});
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        double s = boga2[j] - boga1[j];
        if (s <= 0)
            s += 360;
        const double g = 3.141592653589793 / 180;
        v.push_back({true, bogcx[j], bogcy[j], bogr[j], boga1[j] * g, s * g});
    }
    return v;
}

inline double laenge(const Teil& t)
{
    return t.bogen ? t.c * t.e : std::hypot(t.c - t.a, t.d - t.b);
}

inline std::pair<double, double> bei(const Teil& t, double u)
{
    if (!t.bogen)
        return {t.a + u * (t.c - t.a), t.b + u * (t.d - t.b)};
    const double w = t.d + u * t.e;
    return {t.a + t.c * std::cos(w), t.b + t.c * std::sin(w)};
}

inline double abstand(const Teil& t, double x, double y)
{
    if (!t.bogen) {
        const double dx = t.c - t.a, dy = t.d - t.b, l2 = dx * dx + dy * dy;
        const double u = l2 > 0 ? std::clamp(((x - t.a) * dx + (y - t.b) * dy) / l2, 0.0, 1.0) : 0;
        return std::hypot(x - t.a - u * dx, y - t.b - u * dy);
    }
    const double w = std::fmod(std::fmod(std::atan2(y - t.b, x - t.a) - t.d, zweipi) + zweipi, zweipi);
    if (w <= t.e)
        return std::fabs(std::hypot(x - t.a, y - t.b) - t.c);
    const auto [ax, ay] = bei(t, 0);
    const auto [bx, by] = bei(t, 1);
    return std::min(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by));
}

// Samples no further apart than h, both ends included.
template <class F>
void proben(const Teil& t, double h, F&& f)
{
    const int n = std::max(1, int(std::ceil(laenge(t) / h)));
    for (int k = 0; k <= n; ++k) {
        const auto [x, y] = bei(t, double(k) / n);
        f(x, y);
    }
}

// Largest distance from a sample of `von` to the drawing `zu` (elements
// within one cell of a sample's cell; a sample farther than a cell from
// everything counts as one cell away, which is far beyond T).
inline double einseitig(const std::vector<Teil>& von, const std::vector<Teil>& zu, double zelle,
                        double h)
{
    std::map<std::pair<long, long>, std::set<std::size_t>> gitter;
    auto z = [&](double x, double y) {
        return std::make_pair(long(std::floor(x / zelle)), long(std::floor(y / zelle)));
    };
    for (std::size_t k = 0; k < zu.size(); ++k)
        proben(zu[k], zelle / 2, [&](double x, double y) { gitter[z(x, y)].insert(k); });
    double groesst = 0;
    for (const Teil& t : von)
        proben(t, h, [&](double x, double y) {
            const auto [cx, cy] = z(x, y);
            double best = zelle;
            for (long dx = -1; dx <= 1; ++dx)
                for (long dy = -1; dy <= 1; ++dy) {
                    auto it = gitter.find({cx + dx, cy + dy});
                    if (it != gitter.end())
                        for (std::size_t k : it->second)
                            best = std::min(best, abstand(zu[k], x, y));
                }
            groesst = std::max(groesst, best);
        });
    return groesst;
}

// The distance between two drawings both ways, sampled every h (the true
// value lies at most h / 2 above it).
inline double beidseitig(const std::vector<Teil>& a, const std::vector<Teil>& b, double t, double h)
{
    const std::set<Teil> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    std::vector<Teil> nura, nurb;
    for (const Teil& x : a)
        if (!sb.count(x))
            nura.push_back(x);
    for (const Teil& x : b)
        if (!sa.count(x))
            nurb.push_back(x);
    return std::max(einseitig(nura, b, 2 * t, h), einseitig(nurb, a, 2 * t, h));
}

// Junctions of exactly two element ends (within 1e-4) with a turning angle in
// 0.01 ... 0.4 rad.
inline int kleineknicke(const std::vector<Teil>& v)
{
    struct Ende {
        double x, y, w;  // direction into the element
    };
    std::vector<Ende> e;
    for (const Teil& t : v) {
        const auto [sx, sy] = bei(t, 0);
        const auto [ex, ey] = bei(t, 1);
        if (t.bogen) {
            e.push_back({sx, sy, t.d + zweipi / 4});
            e.push_back({ex, ey, t.d + t.e - zweipi / 4});
        } else {
            const double w = std::atan2(t.d - t.b, t.c - t.a);
            e.push_back({sx, sy, w});
            e.push_back({ex, ey, w + zweipi / 2});
        }
    }
    constexpr double treffer = 1e-4;
    std::map<std::pair<long, long>, std::vector<std::size_t>> gitter;
    for (std::size_t k = 0; k < e.size(); ++k)
        gitter[{long(std::floor(e[k].x / treffer)), long(std::floor(e[k].y / treffer))}].push_back(k);
    int n = 0;
    for (std::size_t k = 0; k < e.size(); ++k) {
        std::vector<std::size_t> nah;
        const long cx = long(std::floor(e[k].x / treffer)), cy = long(std::floor(e[k].y / treffer));
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy) {
                auto it = gitter.find({cx + dx, cy + dy});
                if (it != gitter.end())
                    for (std::size_t m : it->second)
                        if (m != k && std::fabs(e[m].x - e[k].x) < treffer &&
                            std::fabs(e[m].y - e[k].y) < treffer)
                            nah.push_back(m);
            }
        if (nah.size() != 1 || nah[0] < k)
            continue;
        double d = std::fmod(std::fabs(e[k].w - e[nah[0]].w), zweipi);
        d = std::min(d, zweipi - d);
        const double knick = zweipi / 2 - d;
        n += knick >= 0.01 && knick <= 0.4;
    }
    return n;
}

}  // namespace messung
