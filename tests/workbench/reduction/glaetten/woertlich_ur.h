#pragma once
// The check against the drawing as it was, as plainly as it is stated:
// every sample measured against every element, every original rewritten
// before or replaced now and within 2 T of the replaced elements (by boxes)
// checked for cover. The oracle of the check the smoothing runs.
#include "workbench/model/tabellen.h"
#include "workbench/reduction/urzeichnung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace woertlich {

class Urzeichnung : public ::Urzeichnung {
public:
    using ::Urzeichnung::Urzeichnung;

    bool annehmen(const Ersatz& e) override
    {
        auto d = [&](double x, double y) { return urabstand(x, y); };
        for (int k = 0; k < e.neuzahl; ++k)
            if (!imband(e.neu[k], d))
                return false;
        const Alte l = alte(e);
        auto g = [&](double x, double y) { return nachher(e, x, y); };
        for (std::int32_t id = 0; id < 2 * std::max(urlinien(), urboegen()); ++id)
            if (da(id) && (beruehrt(id) || ersetzt(e, id)) && nahe(l, ur(id)) &&
                !gedeckt(l, ur(id), g))
                return false;
        return true;
    }

private:
    // Distance to the original drawing, capped at T.
    double urabstand(double x, double y) const
    {
        double d = t_;
        for (std::int32_t id = 0; id < 2 * std::max(urlinien(), urboegen()); ++id)
            if (da(id))
                d = std::fmin(d, stueckabstand(ur(id), x, y));
        return d;
    }
    // Distance to the drawing as the rework would leave it, capped at T.
    double nachher(const Ersatz& e, double x, double y) const
    {
        double d = t_;
        for (int k = 0; k < e.neuzahl; ++k)
            d = std::fmin(d, stueckabstand(e.neu[k], x, y));
        for (std::int32_t k = 0; k < anzlinien; ++k)
            d = std::fmin(d, abstandvon(e, linienid(k), x, y));
        for (std::int32_t k = 0; k < anzboegen; ++k)
            d = std::fmin(d, abstandvon(e, bogenid(k), x, y));
        return d;
    }
    // Element id as the drawing after the rework holds it: the original
    // where never rewritten, as it stands where rewritten, none where
    // replaced now.
    double abstandvon(const Ersatz& e, std::int32_t id, double x, double y) const
    {
        if (ersetzt(e, id))
            return INFINITY;
        return stueckabstand(beruehrt(id) ? tabellenstueck(id) : ur(id), x, y);
    }
    // The box of o meets a box of the replaced elements widened by 2 T.
    bool nahe(const Alte& l, const Stueck& o) const
    {
        double b[4];
        stueckkasten(o, 0, b);
        for (int k = 0; k < l.zahl; ++k) {
            double a[4];
            stueckkasten(l.stueck[k], nahfaktor * t_, a);
            if (a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3])
                return true;
        }
        return false;
    }
};

inline std::unique_ptr<::Urzeichnung> urzeichnung(double t)
{
    return std::make_unique<Urzeichnung>(t);
}

}  // namespace woertlich
