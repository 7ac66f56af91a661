#include "quenda.h"

#include "geometry/bogenpaar/bogenrundung.h"

using namespace kreisbogen;

namespace {

// Negative codes at an end-to-start joint and the codes -3, -4 are the
// mirror images of the others: the same fitter with the arcs exchanged.
Fitter fitterfuer(int code)
{
    switch (code) {
    case -1: return vertauscht<rundinnen>;
    case 1: return vertauscht<rundaussen>;
    case 2: return rundaussen;
    case 3: return rundaussinnen;
    case 4: return rundaussinnen2;
    case -4: return vertauscht<rundaussinnen2>;
    case -2: return rundinnen;
    case -3: return vertauscht<rundaussinnen>;
    default: return nullptr;
    }
}

}  // namespace

void sround22x(
    double* acx, double* acy, double* ar, double* as, double* ae, double* bcx, double* bcy,
    double* br, double* bs, double* be, double* fcx, double* fcy, double* rf, double* fs,
    double* fe, std::int16_t* code)
{
    double* const slot[15] = {acx, acy, ar, as, ae, bcx, bcy, br, bs, be, fcx, fcy, rf, fs, fe};
    rundungsrahmen(slot, code, fitterfuer(*code));
}
