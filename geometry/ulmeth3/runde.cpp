// The two tries of libulmeth3.so.
#include "ulmeth3.h"

#include "geometry/tangenz/boegen.h"

using tangenz::runde;
using tangenz::Wahl;

void runde3bc(double* acx, double* acy, double* ar, double* aa1, double* aa2,
              double* bcx, double* bcy, double* br, double* ba1, double* ba2,
              std::int16_t* err, std::int16_t* typ)
{
    // Slots pass through in their declared order, A's five then B's five; runde3b makes the same
    // call and differs only in the Wahl, here geringste.
    runde({acx, acy, ar, aa1, aa2, bcx, bcy, br, ba1, ba2}, err, typ, {3}, Wahl::geringste);
}

void runde3b(double* acx, double* acy, double* ar, double* aa1, double* aa2,
             double* bcx, double* bcy, double* br, double* ba1, double* ba2,
             std::int16_t* err, std::int16_t* typ)
{
    // The same forwarding with Wahl::naechste, so both tries go through the same runde.
    runde({acx, acy, ar, aa1, aa2, bcx, bcy, br, ba1, ba2}, err, typ, {3}, Wahl::naechste);
}
