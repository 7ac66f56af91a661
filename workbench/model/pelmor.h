#pragma once
// The routines of libpelmor.so as the main program calls them: by name, through
// the library binding, every argument by reference, typed by the library
// header's own declaration (a changed argument list fails to build). Angles in
// radians.
#include "geometry/pelmor/pelmor.h"
#include "workbench/model/bindung.h"

#include <cstdint>

namespace pelmor {

using F = double;
using I = std::int16_t;

// Junction code of arcs A and B (0 none, +-1 .. +-4) and the kink at the joint.
inline void gettyp2(F& acx, F& acy, F& ar, F& as, F& ae, F& bcx, F& bcy, F& br, F& bs, F& be,
                    I& typ, F& kink)
{
    KV_ROUTINE("pelmor", gettyp2);
    f(&acx, &acy, &ar, &as, &ae, &bcx, &bcy, &br, &bs, &be, &typ, &kink);
}
// Fillet of radius rf by mode; mode comes back as the status (0 done).
inline void sround2(F& acx, F& acy, F& ar, F& as, F& ae, F& bcx, F& bcy, F& br, F& bs, F& be,
                    F& fcx, F& fcy, F& rf, F& fs, F& fe, I& mode)
{
    KV_ROUTINE("pelmor", sround2);
    f(&acx, &acy, &ar, &as, &ae, &bcx, &bcy, &br, &bs, &be, &fcx, &fcy, &rf, &fs, &fe, &mode);
}
// Fillet with a searched radius; fcx in: the scale factor, rf out: the radius.
inline void sroundm1(F& acx, F& acy, F& ar, F& as, F& ae, F& bcx, F& bcy, F& br, F& bs, F& be,
                     F& fcx, F& fcy, F& rf, F& fs, F& fe, I& mode)
{
    KV_ROUTINE("pelmor", sroundm1);
    f(&acx, &acy, &ar, &as, &ae, &bcx, &bcy, &br, &bs, &be, &fcx, &fcy, &rf, &fs, &fe, &mode);
}
// Tangent bridge where A ends and B starts (rundett1) or A starts and B ends
// (rundett2); the touch points come back in (tax, tay) and (tbx, tby).
inline void rundett1(F& acx, F& acy, F& ar, F& as, F& ae, F& bcx, F& bcy, F& br, F& bs, F& be,
                     F& tax, F& tay, F& unbenutzt, F& tbx, F& tby, I& status)
{
    KV_ROUTINE("pelmor", rundett1);
    f(&acx, &acy, &ar, &as, &ae, &bcx, &bcy, &br, &bs, &be, &tax, &tay, &unbenutzt, &tbx, &tby,
      &status);
}
inline void rundett2(F& acx, F& acy, F& ar, F& as, F& ae, F& bcx, F& bcy, F& br, F& bs, F& be,
                     F& tax, F& tay, F& unbenutzt, F& tbx, F& tby, I& status)
{
    KV_ROUTINE("pelmor", rundett2);
    f(&acx, &acy, &ar, &as, &ae, &bcx, &bcy, &br, &bs, &be, &tax, &tay, &unbenutzt, &tbx, &tby,
      &status);
}

}  // namespace pelmor
