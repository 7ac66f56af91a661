#pragma once
// The routine of libsorvak.so as the main program calls it: by name, through
// the library binding, every argument by reference, typed by the library
// header's own declaration (a changed argument list fails to build).
#include "geometry/sorvak/sorvak.h"
#include "workbench/model/bindung.h"

#include <cstdint>

namespace sorvak {

// The arc (angles in radians) and the line made to meet tangentially, far
// ends fixed: bad 0 with the result in the nine slots, else no result.
inline void kliner(double& cx, double& cy, double& r, double& a1, double& a2, double& x1,
                   double& y1, double& x2, double& y2, std::int16_t& bad)
{
    KV_ROUTINE("sorvak", kliner);
    f(&cx, &cy, &r, &a1, &a2, &x1, &y1, &x2, &y2, &bad);
}

}  // namespace sorvak
