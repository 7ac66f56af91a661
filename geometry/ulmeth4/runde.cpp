// The two tries of libulmeth4.so.
#include "ulmeth4.h"

#include "geometry/tangenz/boegen.h"

using tangenz::runde;
using tangenz::Wahl;

void runde4bc(double* acx, double* acy, double* ar, double* aa1, double* aa2,
              double* bcx, double* bcy, double* br, double* ba1, double* ba2,
              std::int16_t* err, std::int16_t* typ)
{
    // Wahl::geringste makes this the least-straying first try of the header; {4} limits runde to
    // junction codes ±4, any other typ giving err 1.
    runde({acx, acy, ar, aa1, aa2, bcx, bcy, br, ba1, ba2}, err, typ, {4}, Wahl::geringste);
}

void runde4b(double* acx, double* acy, double* ar, double* aa1, double* aa2,
             double* bcx, double* bcy, double* br, double* ba1, double* ba2,
             std::int16_t* err, std::int16_t* typ)
{
    // Only the Wahl differs from runde4bc: naechste takes the joint nearest the old junction.
    runde({acx, acy, ar, aa1, aa2, bcx, bcy, br, ba1, ba2}, err, typ, {4}, Wahl::naechste);
}
