#pragma once
// The bulk of a point set, from a sample: the box between the q and 1 - q
// quantiles of the x and of the y coordinates, and the share of the sampled
// points inside it. The grids take their cell size from the bulk, so far-out
// points (the centres of flat arcs, stray elements) cannot make the cells so
// large that the rest shares one of them.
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

class Stichprobe {
public:
    // Points 0 ... n - 1, punkt(k, x, y) writes point k: at most 65,536 of
    // them, evenly spaced by index; with `alle` every point.
    template <class P>
    Stichprobe(std::int64_t n, bool alle, P&& punkt)
    {
        const std::int64_t schritt = alle ? 1 : std::max<std::int64_t>(1, n / 65536);
        for (std::int64_t k = 0; k < n; k += schritt) {
            double x, y;
            punkt(k, x, y);
            if (std::isfinite(x) && std::isfinite(y)) {
                x_.push_back(x);
                y_.push_back(y);
            }
        }
    }

    std::size_t groesse() const { return x_.size(); }

    // The box of the q and 1 - q quantiles (q = 0: of all sampled points).
    Punktkern kern(double q) const
    {
        Punktkern k;
        if (x_.empty())
            return k;
        const std::size_t a = std::size_t(double(x_.size() - 1) * q),
                          b = std::size_t(double(x_.size() - 1) * (1 - q) + 0.5);
        quantile(x_, a, b, k.xmin, k.xmax);
        quantile(y_, a, b, k.ymin, k.ymax);
        std::size_t drin = 0;
        for (std::size_t i = 0; i < x_.size(); ++i)
            drin += x_[i] >= k.xmin && x_[i] <= k.xmax && y_[i] >= k.ymin && y_[i] <= k.ymax;
        k.anteil = double(drin) / double(x_.size());
        return k;
    }

private:
    // The a-th and the b-th smallest of v (a <= b).
    static void quantile(const std::vector<double>& v, std::size_t a, std::size_t b, double& va,
                         double& vb)
    {
        std::vector<double> w = v;
        std::nth_element(w.begin(), w.begin() + std::ptrdiff_t(a), w.end());
        va = w[a];
        std::nth_element(w.begin() + std::ptrdiff_t(a), w.begin() + std::ptrdiff_t(b), w.end());
        vb = w[b];
    }

    std::vector<double> x_, y_;  // as sampled
};
