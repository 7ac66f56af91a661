#include "drehbogen.h"
#include "pelmor.h"

#include <utility>

using namespace kreisbogen;

namespace {

struct Punkt {
    double x = 0, y = 0;
};

Punkt ort(double cx, double cy, double r, double a)
{
    Punkt p;
    pelmor::bogenpunkt(cx, cy, r, a, p.x, p.y);
    return p;
}

// Direction angle by the rules of richtwinkel, in extended precision.
double richtwinkelx(double x1, double y1, double x2, double y2)
{
    constexpr long double pil = 3.141592653589793238462643383279502884L;
    const long double dx = static_cast<long double>(x1) - x2;
    const long double dy = static_cast<long double>(y1) - y2;
    long double w = 0;
    if (dx != 0)
        w = std::atan(dy / dx);
    w = std::fabs(w);
    if (x1 > x2 && y1 < y2)
        w = pil - w;
    else if (x1 > x2 && y1 > y2)
        w = pil + w;
    else if (x1 < x2 && y1 > y2)
        w = pil * 2 - w;
    else if (x1 == x2 && y1 < y2)
        w = pil / 2;
    else if (x1 > x2 && y1 == y2)
        w = pil;
    else if (x1 == x2 && y1 > y2)
        w = pil * 3 / 2;
    return static_cast<double>(w);
}

// Intersection points of the segment (x1, y1)-(x2, y2) with a circle. A
// vertical segment is tilted by 0.001 at its second end so that it has a
// slope. A point is flagged when it lies on the circle within 0.005 and on
// the segment within 0.01.
Schnitt lkschnitt(double x1, double y1, double x2, double y2, double cx, double cy, double r)
{
    const Schnitt keiner;
    if (std::fabs(x2 - x1) < 0.001)
        x2 = x2 - 0.001;
    const double m = ((y2 - cy) - (y1 - cy)) / ((x2 - cx) - (x1 - cx));
    const double b = (y2 - cy) - (x2 - cx) * m;
    const double a = m * m + 1;
    const double p = -2 * m * b / a;
    const double q = -(b * b - r * r) / a;
    const double disc = (p / 2) * (p / 2) + q;
    if (!endlich(disc))
        return keiner;
    if (disc < 0)
        return keiner;
    Schnitt z;
    z.x1 = p / 2 + wurzel(disc) + cx;
    z.x2 = p / 2 - wurzel(disc) + cx;
    z.y1 = y2 + m * (z.x1 - x2);
    z.y2 = y2 + m * (z.x2 - x2);
    z.f1 = z.f2 = 1;
    const double laenge = abstand(x1, y1, x2, y2);
    auto pruefe = [&](double px, double py, int& f) {
        const double w = richtwinkelx(cx, cy, px, py);
        if (!(std::fabs(cx + r * std::cos(w) - px) <= 0.005) ||
            !(std::fabs(cy + r * std::sin(w) - py) <= 0.005) ||
            !(std::fabs(laenge - (abstand(x2, y2, px, py) + abstand(x1, y1, px, py))) <=
              double(0.01f)))
            f = 0;
    };
    pruefe(z.x1, z.y1, z.f1);
    pruefe(z.x2, z.y2, z.f2);
    if (!endlich(z.x1) || !endlich(z.y1) || !endlich(z.x2) || !endlich(z.y2))
        return keiner;
    return z;
}

struct Tangente {
    Punkt t1, t2;  // touch points on circle 1 and circle 2
    bool gueltig = false;
};

// One common tangent of the circles (c1, r1) and (c2, r2), chosen by the hint
// points: the last of the four (0, 1 outer, 2, 3 crossing) whose touch points
// lie on the hints' sides of the centre line. t1 lies on the larger circle.
bool kreistangente(Punkt c1, double r1, Punkt c2, double r2, Punkt h1, Punkt h2, Punkt& t1,
                   Punkt& t2)
{
    if (r2 > r1) {
        std::swap(c1, c2);
        std::swap(r1, r2);
        std::swap(h1, h2);
    }
    const double h = abstand(c1.x, c1.y, c2.x, c2.y) / 2;
    const double phi = richtwinkel(c1.x, c1.y, c2.x, c2.y);
    const Punkt mitte = ort(c1.x, c1.y, h, phi);
    Tangente tg[4];

    // Touch point on circle 1 in the direction of k, found on the segment of
    // the given length from c1.
    auto beruehrpunkt = [&](Tangente& t, double kx, double ky, double laenge) {
        const double u = richtwinkel(c1.x, c1.y, kx, ky);
        const Punkt ende = ort(c1.x, c1.y, laenge, u);
        const Schnitt s = lkschnitt(c1.x, c1.y, ende.x, ende.y, c1.x, c1.y, r1);
        if (s.f1 == 1)
            t.t1 = {s.x1, s.y1};
        else if (s.f2 == 1)
            t.t1 = {s.x2, s.y2};
        t.gueltig = s.f1 == 1 || s.f2 == 1;
    };

    // Outer tangents: the circle r1 - r2 about c1 meets the circle over the
    // centre line.
    if (r2 < r1) {
        const Schnitt k = kreisschnitt({c1.x, c1.y, r1 - r2, 0, 0}, {mitte.x, mitte.y, h, 0, 0});
        if (k.f1 == 1 && k.f2 == 1) {
            beruehrpunkt(tg[0], k.x1, k.y1, 1.2 * r1);
            beruehrpunkt(tg[1], k.x2, k.y2, r1 * 0.1 + r1);
            for (int i = 0; i < 2; ++i)
                tg[i].t2 = ort(c2.x, c2.y, r2, richtwinkel(c1.x, c1.y, tg[i].t1.x, tg[i].t1.y));
        }
    } else if (r2 == r1) {
        for (int i = 0; i < 2; ++i) {
            const double w = i == 0 ? phi + 1.570796327 : phi - 1.570796327;
            tg[i] = {ort(c1.x, c1.y, r1, w), ort(c2.x, c2.y, r2, w), true};
        }
    }
    // Crossing tangents: the circle r1 + r2 about c1 against the same circle.
    const Schnitt k = kreisschnitt({c1.x, c1.y, r1 + r2, 0, 0}, {mitte.x, mitte.y, h, 0, 0});
    if (k.f1 == 1 && k.f2 == 1) {
        beruehrpunkt(tg[2], k.x1, k.y1, 1.2 * (r1 + r2));
        beruehrpunkt(tg[3], k.x2, k.y2, 1.2 * (r1 + r2));
        for (int i = 2; i < 4; ++i)
            tg[i].t2 = ort(c2.x, c2.y, r2, richtwinkel(tg[i].t1.x, tg[i].t1.y, c1.x, c1.y));
    }

    // Side frame: c1 at the origin, c2 on the +x axis.
    auto seite = [&](Punkt p) {
        Bogen b{p.x, p.y, 2, 0, zweipi};
        pelmor::drehbogen(c1.x, c1.y, zweipi - phi, b);
        return b.cy - c1.y;
    };
    const double s1 = seite(h1), s2 = seite(h2);
    bool gefunden = false;
    for (int i = 0; i < 4; ++i) {
        if (!tg[i].gueltig)
            continue;
        double e1 = seite(tg[i].t1), e2 = seite(tg[i].t2);
        if (i >= 2)
            std::swap(e1, e2);
        if (s1 * e1 > 0 && s2 * e2 > 0) {
            gefunden = true;
            t1 = tg[i].t1;
            t2 = tg[i].t2;
        }
    }
    return gefunden;
}

// The bridge at A's end and B's start (amende) or at A's start and B's end.
bool rundett(Bogen& a, Bogen& b, Punkt& ta, Punkt& tb, bool amende)
{
    const double wa = amende ? b.s + 0.001 : a.s + 0.001;
    const double wb = amende ? a.e - 0.001 : b.e - 0.001;
    Punkt t1, t2;
    if (!kreistangente({a.cx, a.cy}, a.r, {b.cx, b.cy}, b.r, ort(a.cx, a.cy, a.r, wa),
                       ort(b.cx, b.cy, b.r, wb), t1, t2))
        return false;
    auto aufkreis = [](const Bogen& c, const Punkt& p) {
        return std::fabs(abstand(c.cx, c.cy, p.x, p.y) - c.r) < 0.0001;
    };
    if (!(aufkreis(a, t1) && aufkreis(b, t2))) {
        if (!(aufkreis(a, t2) && aufkreis(b, t1)))
            return false;
        std::swap(t1, t2);
    }
    const double na = richtwinkel(a.cx, a.cy, t1.x, t1.y);
    const double nb = richtwinkel(b.cx, b.cy, t2.x, t2.y);
    if (!endlich(na) || !endlich(nb) || !endlich(t1.x) || !endlich(t1.y) || !endlich(t2.x) ||
        !endlich(t2.y))
        return false;
    (amende ? a.e : a.s) = na;
    (amende ? b.s : b.e) = nb;
    ta = t1;
    tb = t2;
    return true;
}

void rundettslots(double* const slot[10], double* tax, double* tay, double* tbx, double* tby,
                  std::int16_t* status, bool amende)
{
    Bogen a{*slot[0], *slot[1], *slot[2], *slot[3], *slot[4]};
    Bogen b{*slot[5], *slot[6], *slot[7], *slot[8], *slot[9]};
    Punkt ta, tb;
    if (!rundett(a, b, ta, tb, amende)) {
        *status = 1;
        return;
    }
    *slot[3] = a.s;
    *slot[4] = a.e;
    *slot[8] = b.s;
    *slot[9] = b.e;
    *tax = ta.x;
    *tay = ta.y;
    *tbx = tb.x;
    *tby = tb.y;
    *status = 0;
}

}  // namespace

void rundett1(
    double* acx, double* acy, double* ar, double* as, double* ae, double* bcx, double* bcy,
    double* br, double* bs, double* be, double* tax, double* tay, double*, double* tbx,
    double* tby, std::int16_t* status)
{
    double* const slot[10] = {acx, acy, ar, as, ae, bcx, bcy, br, bs, be};
    rundettslots(slot, tax, tay, tbx, tby, status, true);
}

void rundett2(
    double* acx, double* acy, double* ar, double* as, double* ae, double* bcx, double* bcy,
    double* br, double* bs, double* be, double* tax, double* tay, double*, double* tbx,
    double* tby, std::int16_t* status)
{
    double* const slot[10] = {acx, acy, ar, as, ae, bcx, bcy, br, bs, be};
    rundettslots(slot, tax, tay, tbx, tby, status, false);
}
