// Fillet of radius rf between an arc and a line that joins one of its ends;
// the arc and the line are trimmed to it. err is written only on failure.
#include "fillet.h"

namespace dk {

void roundkl(double& cx, double& cy, double& r, double& a1, double& a2,
             double& x1, double& y1, double& x2, double& y2, double rf,
             double& fcx, double& fcy, double& fs, double& fe, I& err)
{
    double sx, sy, ex, ey;
    kdaten(cx, cy, r, a1, sx, sy);
    kdaten(cx, cy, r, a2, ex, ey);

    // The joint, tested in this order: P1 at S, P2 at S, P1 at E, P2 at E.
    // J is the joining line end, O the other; at the arc's start the arc is
    // trimmed at a1, at its end at a2.
    const bool p1s = beieinander(x1, y1, sx, sy), p2s = beieinander(x2, y2, sx, sy);
    const bool p1e = beieinander(x1, y1, ex, ey), p2e = beieinander(x2, y2, ex, ey);
    if (!(p1s || p2s || p1e || p2e)) {
        err = 1;
        return;
    }
    const bool amstart = p1s || p2s;
    const bool p2gelenk = amstart ? !p1s : !p1e;
    const Punkt j = p2gelenk ? Punkt{x2, y2} : Punkt{x1, y1};
    const Punkt o = p2gelenk ? Punkt{x1, y1} : Punkt{x2, y2};

    // Offset segments from O to J extended by five fillet radii, moved by rf
    // to the left and to the right.
    double v;
    winkelx(o.x, o.y, j.x, j.y, v);
    Punkt jv;
    kdaten(j.x, j.y, 5 * rf, v, jv.x, jv.y);
    Punkt l1, l2, r1, r2;
    kdaten(o.x, o.y, rf, v + pi / 2, l1.x, l1.y);
    kdaten(jv.x, jv.y, rf, v + pi / 2, l2.x, l2.y);
    kdaten(o.x, o.y, rf, v - pi / 2, r1.x, r1.y);
    kdaten(jv.x, jv.y, rf, v - pi / 2, r2.x, r2.y);

    Kandidaten kand;
    const auto sammle = [&](const Punkt& p1, const Punkt& p2, double radius) {
        double xa = 0, ya = 0, xb = 0, yb = 0;
        I fa = 0, fb = 0;
        klschnittpunkt(p1.x, p1.y, p2.x, p2.y, cx, cy, radius, a1, a2, xa, ya, fa, xb, yb, fb);
        kand.nimm(xa, ya, fa, xb, yb, fb);
    };
    sammle(l1, l2, r + rf);
    sammle(r1, r2, r + rf);
    sammle(l1, l2, r - rf);
    sammle(r1, r2, r - rf);

    // The first candidate whose slightly enlarged circle meets both the arc
    // and the line is the fillet.
    bool gefunden = false;
    Punkt f{}, ta{}, tl{};
    for (int i = 0; i < kand.n && !gefunden; ++i) {
        const Punkt k = kand.p[i];
        const double rk = rf + 0.0001;
        double kxa = 0, kya = 0, kxb = 0, kyb = 0, lxa = 0, lya = 0, lxb = 0, lyb = 0;
        I kfa = 0, kfb = 0, lfa = 0, lfb = 0;
        kschnittpunkt(cx, cy, r, a1, a2, k.x, k.y, rk, 0, zweipi, kxa, kya, kfa, kxb, kyb, kfb);
        klschnittpunkt(x1, y1, x2, y2, k.x, k.y, rk, 0, zweipi, lxa, lya, lfa, lxb, lyb, lfb);
        const Punkt wahl[4][2] = {{{kxa, kya}, {lxa, lya}}, {{kxb, kyb}, {lxa, lya}},
                                  {{kxa, kya}, {lxb, lyb}}, {{kxb, kyb}, {lxb, lyb}}};
        const bool gilt[4] = {kfa == 1 && lfa == 1, kfb == 1 && lfa == 1,
                              kfa == 1 && lfb == 1, kfb == 1 && lfb == 1};
        for (int w = 0; w < 4 && !gefunden; ++w)
            if (gilt[w]) {
                gefunden = true;
                f = k;
                ta = wahl[w][0];
                tl = wahl[w][1];
            }
    }
    if (!gefunden) {
        err = 1;
        return;
    }

    double s, e, w;
    kurzerbogen(f, ta, tl, s, e);
    winkelx(cx, cy, ta.x, ta.y, w);
    // A non-finite result is the run-time failure; nothing is changed.
    if (!endlich(s, e) || !endlich(f.x, f.y) || !std::isfinite(w)) {
        err = 1;
        return;
    }
    fcx = f.x;
    fcy = f.y;
    fs = s;
    fe = e;
    // The line now starts at the fillet, whichever end was the joint.
    x1 = tl.x;
    y1 = tl.y;
    x2 = o.x;
    y2 = o.y;
    (amstart ? a1 : a2) = w;
}

}  // namespace dk
