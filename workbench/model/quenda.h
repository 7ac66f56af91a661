#pragma once
// The routine of libquenda.so as the main program calls it: by name, through
// the library binding, every argument by reference, typed by the library
// header's own declaration (a changed argument list fails to build). Angles in
// radians.
#include "geometry/quenda/quenda.h"
#include "workbench/model/bindung.h"

#include <cstdint>

namespace quenda {

using F = double;
using I = std::int16_t;

// Fillet of radius rf at the joint of arcs A and B chosen by the junction
// code of gettyp2; code comes back as the status (0 done, 1 failed).
inline void sround22x(F& acx, F& acy, F& ar, F& as, F& ae, F& bcx, F& bcy, F& br, F& bs, F& be,
                      F& fcx, F& fcy, F& rf, F& fs, F& fe, I& code)
{
    KV_ROUTINE("quenda", sround22x);
    f(&acx, &acy, &ar, &as, &ae, &bcx, &bcy, &br, &bs, &be, &fcx, &fcy, &rf, &fs, &fe, &code);
}

}  // namespace quenda
