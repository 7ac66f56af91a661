#pragma once
// The routines of libulmeth2.so … libulmeth5.so as the main program calls
// them: by name, through the library binding, every argument by reference,
// typed by the library headers' own declarations (a changed argument list
// fails to build). Angles in radians; arcs run counter-clockwise from a1 to
// a2.
#include "geometry/ulmeth2/ulmeth2.h"
#include "geometry/ulmeth3/ulmeth3.h"
#include "geometry/ulmeth4/ulmeth4.h"
#include "geometry/ulmeth5/ulmeth5.h"
#include "workbench/model/bindung.h"

#include <cstdint>

// Two joined arcs A and B reworked to meet tangentially, far ends fixed: err
// 0 with the result in the ten slots, else no result (slots unchanged). typ,
// the junction code of gettyp2, is only read. Per library a first and a
// second try with different moves.
#define KV_RUNDE(bibliothek, name)                                                            \
    inline void name(double& acx, double& acy, double& ar, double& aa1, double& aa2,          \
                     double& bcx, double& bcy, double& br, double& ba1, double& ba2,          \
                     std::int16_t& err, std::int16_t& typ)                                    \
    {                                                                                         \
        KV_ROUTINE(#bibliothek, name);                                                        \
        f(&acx, &acy, &ar, &aa1, &aa2, &bcx, &bcy, &br, &ba1, &ba2, &err, &typ);              \
    }

namespace ulmeth2 {
// Junction codes ±1 and ±2.
KV_RUNDE(ulmeth2, runde2b)
KV_RUNDE(ulmeth2, runde1b)
}  // namespace ulmeth2

namespace ulmeth3 {
// Junction code ±3.
KV_RUNDE(ulmeth3, runde3bc)
KV_RUNDE(ulmeth3, runde3b)
}  // namespace ulmeth3

namespace ulmeth4 {
// Junction code ±4.
KV_RUNDE(ulmeth4, runde4bc)
KV_RUNDE(ulmeth4, runde4b)
}  // namespace ulmeth4

namespace ulmeth5 {

// flag 1 when the line and the arc meet end to end; kink the turning angle
// there (0 tangent). The nine geometry values are only read.
inline void getkl2(double& cx, double& cy, double& r, double& a1, double& a2, double& x1,
                   double& y1, double& x2, double& y2, std::int16_t& flag, double& kink)
{
    KV_ROUTINE("ulmeth5", getkl2);
    f(&cx, &cy, &r, &a1, &a2, &x1, &y1, &x2, &y2, &flag, &kink);
}

// Fillet of radius rf at the junction: bad 0 with the trimmed arc and line
// and the fillet (fcx, fcy, rf, fa1 -> fa2 counter-clockwise); rf is never
// written.
inline void klrund(double& cx, double& cy, double& r, double& a1, double& a2, double& x1,
                   double& y1, double& x2, double& y2, double& fcx, double& fcy, double& rf,
                   double& fa1, double& fa2, std::int16_t& bad)
{
    KV_ROUTINE("ulmeth5", klrund);
    f(&cx, &cy, &r, &a1, &a2, &x1, &y1, &x2, &y2, &fcx, &fcy, &rf, &fa1, &fa2, &bad);
}

}  // namespace ulmeth5

#undef KV_RUNDE
