#pragma once
// libquenda.so: the fillet between two arcs that meet end to end, chosen by
// the junction code of pelmor's gettyp2. Every slot by reference; angles in
// radians, counter-clockwise.
#include "geometry/export.h"

#include <cstdint>

// Arc A (acx .. ae) and arc B (bcx .. be) are trimmed at the joint to the
// tangent points of a fillet of radius rf, which comes back as (fcx, fcy),
// fs .. fe. code in: the junction code -4 .. -1, 1 .. 4; out: 0 done,
// 1 failed (every slot as on entry). Any other code does nothing and gives 0.
// rf is never written.
KV_EXPORT void sround22x(double* acx, double* acy, double* ar, double* as, double* ae,
                         double* bcx, double* bcy, double* br, double* bs, double* be,
                         double* fcx, double* fcy, double* rf, double* fs, double* fe,
                         std::int16_t* code);
