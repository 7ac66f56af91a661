#pragma once
// The bulk of a point set: the box between the q and 1 - q quantiles of the
// x and of the y coordinates of a sample, and the share of the sampled
// points inside it. The grids take their cell size from the bulk, so a few
// far-out points (the centres of flat arcs, a stray element) cannot make the
// cells so large that the rest shares one of them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct Punktkern {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    double anteil = 0;  // of the finite sampled points inside the box; 0: none finite

    // Half the width and the height: finite for any finite box, where the
    // width itself may overflow.
    double halbbreite() const { return xmax * 0.5 - xmin * 0.5; }
    double halbhoehe() const { return ymax * 0.5 - ymin * 0.5; }
};

// Points 0 ... n - 1; punkt(k, x, y) writes point k. With `alle`, or for a
// few points, the box holds every finite point.
template <class P>
Punktkern punktkern(std::int64_t n, double q, bool alle, P&& punkt)
{
    constexpr std::int64_t stichprobe = 65536;
    constexpr std::int64_t wenige = 64;
    std::vector<double> qx, qy;
    const std::int64_t schritt = std::max<std::int64_t>(1, n / stichprobe);
    for (std::int64_t k = 0; k < n; k += schritt) {
        double x, y;
        punkt(k, x, y);
        if (std::isfinite(x) && std::isfinite(y)) {
            qx.push_back(x);
            qy.push_back(y);
        }
    }
    Punktkern kern;
    if (qx.empty())
        return kern;
    if (alle || n <= wenige) {
        if (alle && schritt > 1) {  // the sample is not every point
            qx.clear(), qy.clear();
            for (std::int64_t k = 0; k < n; ++k) {
                double x, y;
                punkt(k, x, y);
                if (std::isfinite(x) && std::isfinite(y)) {
                    qx.push_back(x);
                    qy.push_back(y);
                }
            }
        }
        const auto [x0, x1] = std::minmax_element(qx.begin(), qx.end());
        const auto [y0, y1] = std::minmax_element(qy.begin(), qy.end());
        kern.xmin = *x0, kern.xmax = *x1, kern.ymin = *y0, kern.ymax = *y1;
        kern.anteil = 1;
        return kern;
    }
    const std::vector<double> px = qx, py = qy;
    auto quantil = [](std::vector<double>& v, double p) {
        auto it = v.begin() + std::ptrdiff_t(double(v.size() - 1) * p);
        std::nth_element(v.begin(), it, v.end());
        return *it;
    };
    kern.xmin = quantil(qx, q), kern.xmax = quantil(qx, 1 - q);
    kern.ymin = quantil(qy, q), kern.ymax = quantil(qy, 1 - q);
    std::size_t drin = 0;
    for (std::size_t k = 0; k < px.size(); ++k)
        drin += px[k] >= kern.xmin && px[k] <= kern.xmax && py[k] >= kern.ymin && py[k] <= kern.ymax;
    kern.anteil = double(drin) / double(px.size());
    return kern;
}
