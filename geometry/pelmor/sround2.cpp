/*
 * Exports the fillet between two arcs by handing all fifteen slots and the fitter that the mode
 * selects to the shared rundungsrahmen.
 */
#include "pelmor.h"
#include "rundungsfitter.h"

using namespace kreisbogen;

void sround2(
    double* acx, double* acy, double* ar, double* as, double* ae, double* bcx, double* bcy,
    double* br, double* bs, double* be, double* fcx, double* fcy, double* rf, double* fs,
    double* fe, std::int16_t* mode)
{
    double* const slot[15] = {acx, acy, ar, as, ae, bcx, bcy, br, bs, be, fcx, fcy, rf, fs, fe};
    // The fitter is picked from the mode on entry, before rundungsrahmen overwrites the mode slot
    // with the status.
    rundungsrahmen(slot, mode, pelmor::rundungsfitter(*mode));
}
