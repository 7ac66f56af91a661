#pragma once
// The repaint's per-point arithmetic without a library call per point: the
// same operations as drelkin's ersatz2 (drawing -> picture, extended
// precision, rounded on the store), kdaten2 (a point of a circle in picture
// units) and bilz for a segment that lies wholly on the clip area, so the
// results are bit for bit those of the library.
#include "workbench/model/drelkin.h"

#include <cmath>
#include <cstdint>
#include <utility>

// ersatz2 with the view fixed: px = 640 (x - xmin) / (xmax - xmin),
// py = 480 (ymax - y) / (ymax - ymin); an empty span writes nothing.
class Bildabbildung {
public:
    Bildabbildung(double xmin, double xmax, double ymin, double ymax)
        : xmin_(xmin), ymax_(ymax), breite_(L(xmax) - L(xmin)), hoehe_(L(ymax) - L(ymin))
    {
    }
    void operator()(double x, double y, double& px, double& py) const
    {
        if (breite_ == 0 || hoehe_ == 0)
            return;
        px = static_cast<double>(640.0L * (L(x) - xmin_) / breite_);
        py = static_cast<double>(480.0L * (ymax_ - L(y)) / hoehe_);
    }

private:
    using L = long double;
    L xmin_, ymax_, breite_, hoehe_;
};

// kdaten2: the point at angle w of the circle (cx, cy, r), y down.
inline void kreispunkt(double cx, double cy, double r, double w, double& x, double& y)
{
    y = cy - r * std::sin(w);
    x = cx + r * std::cos(w);
}

// bilz: a segment with both ends on 0 ... 639 x 0 ... 479 keeps its points,
// ordered as bilz orders them; any other goes to bilz itself.
inline void bildschnitt(double& x1, double& y1, double& x2, double& y2, std::int16_t& aus)
{
    if (x1 >= 0 && x1 <= 639 && x2 >= 0 && x2 <= 639 && y1 >= 0 && y1 <= 479 && y2 >= 0 &&
        y2 <= 479) {
        if (x2 < x1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        if (y2 < y1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        aus = 0;
        return;
    }
    drelkin::bilz(x1, y1, x2, y2, aus);
}
