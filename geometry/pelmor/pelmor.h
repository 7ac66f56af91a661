#pragma once
// libpelmor.so: junction type and kink of two arcs, fillets and tangent
// bridges between two arcs. Every slot by reference; angles in radians,
// counter-clockwise; an arc is centre x, centre y, radius, start, end.
#include "geometry/export.h"

#include <cstdint>

// Junction code of arcs A and B (0 none; +-1 A's end = B's start, +-2 A's
// start = B's end, +-3 both starts, +-4 both ends; the sign tells the turn)
// and the kink at the joint in [0, pi], 0 for a tangent joint. The arcs are
// only read.
KV_EXPORT void gettyp2(double* acx, double* acy, double* ar, double* as, double* ae,
                       double* bcx, double* bcy, double* br, double* bs, double* be,
                       std::int16_t* typ, double* kink);

// Fillet of radius rf between A and B by mode (a junction code); mode 2 and 1
// build a fillet that encloses both circles. Slots as quenda's sround22x:
// mode in, status out (0 done, 1 failed with every slot as on entry).
KV_EXPORT void sround2(double* acx, double* acy, double* ar, double* as, double* ae,
                       double* bcx, double* bcy, double* br, double* bs, double* be,
                       double* fcx, double* fcy, double* rf, double* fs, double* fe,
                       std::int16_t* mode);

// Searches the fillet radius itself. fcx in: scale factor for the minimum
// length test; rf out: the radius found (0 when none). mode in: -4 .. -1, 3
// or 4; out: 0 done, 1 failed (arcs as on entry).
KV_EXPORT void sroundm1(double* acx, double* acy, double* ar, double* as, double* ae,
                        double* bcx, double* bcy, double* br, double* bs, double* be,
                        double* fcx, double* fcy, double* rf, double* fs, double* fe,
                        std::int16_t* mode);

// Straight bridge between A and B along a common tangent: rundett1 at the
// joint where A ends and B starts, rundett2 where A starts and B ends. The
// touch points come back in (tax, tay) and (tbx, tby); unused is not read.
// status: 0 done, 1 no bridge (every slot as on entry).
KV_EXPORT void rundett1(double* acx, double* acy, double* ar, double* as, double* ae,
                        double* bcx, double* bcy, double* br, double* bs, double* be,
                        double* tax, double* tay, double* unused, double* tbx, double* tby,
                        std::int16_t* status);
KV_EXPORT void rundett2(double* acx, double* acy, double* ar, double* as, double* ae,
                        double* bcx, double* bcy, double* br, double* bs, double* be,
                        double* tax, double* tay, double* unused, double* tbx, double* tby,
                        std::int16_t* status);
