// Triangle solver: sides a, b, c and the opposite angles al, be, ga. A part
// counts as known when it is greater than 0; a step writes a part only when
// it is exactly 0. The rules run once each, in a fixed order.
#include "intern.h"

#include <initializer_list>

namespace dk {

namespace {

struct Dreieck {
    double a, b, c, al, be, ga;

    static bool da(double v) { return v > 0; }

    // Exactly one angle unknown: the angle sum gives it.
    void dritterwinkel()
    {
        if (al == 0 && da(be) && da(ga))
            al = pikurz - be - ga;
        else if (be == 0 && da(al) && da(ga))
            be = pikurz - al - ga;
        else if (ga == 0 && da(al) && da(be))
            ga = pikurz - al - be;
    }

    // Angle w opposite side s from the known angle wk opposite side sk.
    void winkelsinus(double& w, double s, double wk, double sk)
    {
        if (w == 0)
            arcsin(s * std::sin(wk) / sk, w);
        dritterwinkel();
    }

    void alkosinus()
    {
        if (al == 0) {
            double t = (b * b + c * c - a * a) / (2 * b * c);
            arccos(t, al);
        }
        dritterwinkel();
    }

    void bekosinus()
    {
        if (be == 0) {
            double t = (c * c + a * a - b * b) / (2 * a * c);
            arccos(t, be);
        }
        dritterwinkel();
    }

    // Side s from the sides u, v enclosing its opposite angle w.
    static void seitekosinus(double& s, double u, double v, double w)
    {
        const double radikand = u * u + v * v - 2 * u * v * std::cos(w);
        if (s == 0 && radikand > 0)
            s = std::sqrt(radikand);
    }
    void akosinus() { seitekosinus(a, b, c, al); }
    void bkosinus() { seitekosinus(b, c, a, be); }
    void ckosinus() { seitekosinus(c, a, b, ga); }

    // Side s := other side u * sin(angle of s) / sin(angle of u).
    static void seitesinus(double& s, double u, double ws, double wu)
    {
        if (s == 0)
            s = u * std::sin(ws) / std::sin(wu);
    }

    void loese()
    {
        // Above it an angle not between the two known sides takes the sine rule.
        constexpr double stumpf = double(1.57f);
        dritterwinkel();
        if (da(a) && da(b) && da(be)) {
            if (be > stumpf) {
                winkelsinus(al, a, be, b);
                ckosinus();
            } else if (da(al) && da(ga)) {
                ckosinus();
                if (da(c))
                    alkosinus();
            }
        }
        if (da(b) && da(c) && da(ga)) {
            if (ga > stumpf) {
                winkelsinus(be, b, ga, c);
                akosinus();
            } else if (da(al) && da(be)) {
                akosinus();
                if (da(a))
                    alkosinus();
            }
        }
        if (da(a) && da(c) && da(al)) {
            if (al > stumpf) {
                winkelsinus(ga, c, al, a);
                bkosinus();
            } else if (da(be) && da(ga)) {
                seitesinus(b, a, be, al);
                if (da(b))
                    bekosinus();
            }
        }
        if (da(a) && da(b) && da(al)) {
            if (al > stumpf) {
                winkelsinus(be, b, al, a);
                ckosinus();
            } else if (da(be) && da(ga)) {
                ckosinus();
                if (da(c))
                    bekosinus();
            }
        }
        if (da(b) && da(c) && da(be)) {
            if (be > stumpf) {
                winkelsinus(ga, c, be, b);
                akosinus();
            } else if (da(al) && da(ga)) {
                akosinus();
                if (da(a))
                    alkosinus();
            }
        }
        if (da(a) && da(c) && da(ga) && ga > stumpf) {
            winkelsinus(al, a, ga, c);
            bkosinus();
        }
        if (da(c) && da(al) && da(ga)) {
            seitesinus(a, c, al, ga);
            bkosinus();
        }
        if (da(b) && da(al) && da(be)) {
            seitesinus(a, b, al, be);
            ckosinus();
        }
        if (da(a) && da(al) && da(be)) {
            seitesinus(b, a, be, al);
            ckosinus();
        }
        if (da(a) && da(b) && da(c)) {
            alkosinus();
            bekosinus();
        }
        if (da(a) && da(c) && da(be)) {
            bkosinus();
            alkosinus();
        }
        if (da(b) && da(c) && da(al)) {
            akosinus();
            bekosinus();
        }
        if (da(a) && da(b) && da(ga)) {
            ckosinus();
            alkosinus();
        }
    }

    bool stimmt() const
    {
        constexpr double toleranz = double(0.1f);
        if (std::fabs(b * std::sin(al) - a * std::sin(be)) > toleranz)
            return false;
        if (std::fabs(b * std::cos(al) + a * std::cos(be) - c) > toleranz)
            return false;
        if (std::fabs(180 - (al + be + ga) * 180 / pikurz) > toleranz)
            return false;
        return a * b * c != 0 && al > 0 && be > 0 && ga > 0;
    }
};

}  // namespace

void dreieck(double& a, double& b, double& c, double& al, double& be, double& ga, I& err)
{
    err = 0;
    Dreieck d{a, b, c, al, be, ga};
    d.loese();
    // A non-finite part is the run-time failure: err = 1, nothing written.
    for (const double v : {d.a, d.b, d.c, d.al, d.be, d.ga})
        if (!std::isfinite(v)) {
            err = 1;
            return;
        }
    err = d.stimmt() ? 0 : 1;
    a = d.a;
    b = d.b;
    c = d.c;
    al = d.al;
    be = d.be;
    ga = d.ga;
}

}  // namespace dk
