#pragma once
// Arcs and call slots shared by the tests of pelmor and quenda: their fillet
// and bridge routines all take two arcs and the same sixteen slots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <random>

namespace boegentest {

constexpr double pi = 3.141592653589793;

struct Bogen {
    double cx, cy, r, s, e;
};

// The sixteen slots of sround2, sroundm1, rundett1, rundett2 and sround22x;
// for a fillet f11 .. f15 are its centre x, y, radius, start and end, and i16
// is the junction code in and the status out.
struct Aufruf {
    Bogen a, b;
    double f11 = -7.25, f12 = 3.5, f13 = 1, f14 = 0.125, f15 = -0.5;
    std::int16_t i16 = 0;
};

// The fifteen floating slots bit for bit and the flag; padding does not count.
inline bool bitgleich(const Aufruf& x, const Aufruf& y)
{
    return std::memcmp(&x, &y, offsetof(Aufruf, i16)) == 0 && x.i16 == y.i16;
}

using Routine = void(double*, double*, double*, double*, double*, double*, double*, double*,
                     double*, double*, double*, double*, double*, double*, double*, std::int16_t*);

inline void rufe(Routine* f, Aufruf& x)
{
    f(&x.a.cx, &x.a.cy, &x.a.r, &x.a.s, &x.a.e, &x.b.cx, &x.b.cy, &x.b.r, &x.b.s, &x.b.e, &x.f11,
      &x.f12, &x.f13, &x.f14, &x.f15, &x.i16);
}

// Calls f and expects the status `status` with every other slot bit for bit
// as on entry.
inline void unveraendert(Routine* f, Aufruf x, std::int16_t status)
{
    Aufruf vorher = x;
    rufe(f, x);
    EXPECT_EQ(x.i16, status);
    vorher.i16 = status;
    EXPECT_TRUE(bitgleich(x, vorher));
}

struct Punkt {
    double x, y;
};

inline Punkt punkt(double cx, double cy, double r, double w)
{
    return {cx + r * std::cos(w), cy + r * std::sin(w)};
}

inline Punkt punkt(const Bogen& b, double w)
{
    return punkt(b.cx, b.cy, b.r, w);
}

inline double abstand(Punkt p, Punkt q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Arc a0 ends at (0, 10) running towards -x; the partners meet it there.
inline const Bogen a0{0, 0, 10, 0, pi / 2};
inline const Bogen a0start{0, 0, 10, pi / 2, pi};   // starts at (0, 10)
inline const Bogen links{5, 10, 5, pi, 1.5 * pi};   // starts at (0, 10), turns left
inline const Bogen rechts{-5, 10, 5, 0, pi / 2};    // starts at (0, 10), turns right
inline const Bogen endelinks{5, 10, 5, pi / 2, pi}; // ends at (0, 10)
inline const Bogen endenull{-5, 10, 5, 1.5 * pi, 0};  // ends at (0, 10), passes 0

inline double normiert(double w)
{
    w = std::fmod(w, 2 * pi);
    return w < 0 ? w + 2 * pi : w;
}

// An arc of radius r that starts (or ends) at the joint j, leaving it at
// circle angle w, with the given sweep.
inline Bogen bogenan(Punkt j, double r, double w, double sweep, bool endeamgelenk)
{
    Bogen b{j.x - r * std::cos(w), j.y - r * std::sin(w), r, 0, 0};
    b.s = normiert(endeamgelenk ? w - sweep : w);
    b.e = normiert(endeamgelenk ? w : w + sweep);
    return b;
}

// A random corner: arcs A and B meeting at the joint j, by art 1 (A's end at
// B's start), 2 (A's start at B's end), 3 (both starts) or 4 (both ends).
struct Ecke {
    Punkt j;
    Bogen a, b;
};

class Zufallsecken {
public:
    explicit Zufallsecken(unsigned saat) : zufall(saat) {}

    Ecke operator()(int art)
    {
        const Punkt j{ort(zufall), ort(zufall)};
        const Bogen a = bogenan(j, radius(zufall), winkel(zufall), sweep(zufall), art == 1 || art == 4);
        const Bogen b = bogenan(j, radius(zufall), winkel(zufall), sweep(zufall), art == 2 || art == 4);
        return {j, a, b};
    }

private:
    std::mt19937 zufall;
    std::uniform_real_distribution<double> ort{-100, 100}, radius{0.5, 50}, winkel{0, 2 * pi},
        sweep{0.5, 3};
};

}  // namespace boegentest
