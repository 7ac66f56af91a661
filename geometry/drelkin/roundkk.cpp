// Fillet of radius rf between two arcs that share an end point; both arcs are
// trimmed to it.
#include "fillet.h"

namespace dk {

void roundkk(double& cx1, double& cy1, double& r1, double& s1, double& e1,
             double& cx2, double& cy2, double& r2, double& s2, double& e2,
             double& fcx, double& fcy, double rf, double& fs, double& fe, I& err)
{
    err = 0;
    double s1x, s1y, e1x, e1y, s2x, s2y, e2x, e2y;
    kdaten(cx1, cy1, r1, s1, s1x, s1y);
    kdaten(cx1, cy1, r1, e1, e1x, e1y);
    kdaten(cx2, cy2, r2, s2, s2x, s2y);
    kdaten(cx2, cy2, r2, e2, e2x, e2y);

    // The joint, tested in this order: S2 at S1, E2 at S1, S2 at E1, E2 at E1;
    // it decides which end of each arc is trimmed.
    err = 1;
    const bool s2s1 = beieinander(s2x, s2y, s1x, s1y), e2s1 = beieinander(e2x, e2y, s1x, s1y);
    const bool s2e1 = beieinander(s2x, s2y, e1x, e1y), e2e1 = beieinander(e2x, e2y, e1x, e1y);
    if (!(s2s1 || e2s1 || s2e1 || e2e1))
        return;
    err = 0;
    const bool start1 = s2s1 || e2s1;
    const bool start2 = start1 ? s2s1 : s2e1;

    // Candidate centres: crossings of the two circles at offset radii.
    Kandidaten kand;
    const auto sammle = [&](double ra, double rb) {
        double xa = 0, ya = 0, xb = 0, yb = 0;
        I fa = 0, fb = 0;
        kschnittpunkt(cx1, cy1, ra, 0, zweipi, cx2, cy2, rb, 0, zweipi, xa, ya, fa, xb, yb, fb);
        kand.nimm(xa, ya, fa, xb, yb, fb);
    };
    sammle(r1 + rf, r2 + rf);
    sammle(r1 - rf, r2 + rf);
    sammle(r1 - rf, r2 - rf);
    sammle(r1 + rf, r2 - rf);

    // Every candidate whose slightly enlarged circle meets both arcs replaces
    // the one before: the last in the list wins.
    bool gefunden = false;
    Punkt f{}, t1{}, t2{};
    for (int i = 0; i < kand.n; ++i) {
        const Punkt k = kand.p[i];
        const double rk = rf + 1e-05;
        double axa = 0, aya = 0, axb = 0, ayb = 0, bxa = 0, bya = 0, bxb = 0, byb = 0;
        I afa = 0, afb = 0, bfa = 0, bfb = 0;
        kschnittpunkt(k.x, k.y, rk, 0, zweipi, cx1, cy1, r1, s1, e1, axa, aya, afa, axb, ayb, afb);
        kschnittpunkt(k.x, k.y, rk, 0, zweipi, cx2, cy2, r2, s2, e2, bxa, bya, bfa, bxb, byb, bfb);
        const Punkt wahl[4][2] = {{{axa, aya}, {bxa, bya}}, {{axa, aya}, {bxb, byb}},
                                  {{axb, ayb}, {bxa, bya}}, {{axb, ayb}, {bxb, byb}}};
        const bool gilt[4] = {afa == 1 && bfa == 1, afa == 1 && bfb == 1,
                              afb == 1 && bfa == 1, afb == 1 && bfb == 1};
        for (int w = 0; w < 4; ++w)
            if (gilt[w]) {
                gefunden = true;
                f = k;
                t1 = wahl[w][0];
                t2 = wahl[w][1];
                break;
            }
    }
    if (!gefunden) {
        err = 1;
        return;
    }

    double s, e, w1, w2;
    kurzerbogen(f, t1, t2, s, e);
    winkelx(cx1, cy1, t1.x, t1.y, w1);
    winkelx(cx2, cy2, t2.x, t2.y, w2);
    // A non-finite result is the run-time failure; nothing is changed.
    if (!endlich(s, e) || !endlich(f.x, f.y) || !endlich(w1, w2)) {
        err = 1;
        return;
    }
    fcx = f.x;
    fcy = f.y;
    fs = s;
    fe = e;
    (start1 ? s1 : e1) = w1;
    (start2 ? s2 : e2) = w2;
}

}  // namespace dk
