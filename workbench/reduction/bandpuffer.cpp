/*
 * Defines the candidate and reference columns of the tolerance-band check and their element
 * counts, which start at zero; bandneu zeroes every column.
 */
#include "workbench/reduction/bandpuffer.h"

#include <algorithm>

Bandspalte kandx1, kandy1, kandx2, kandy2;
Bandspalte kandcx, kandcy, kandr, kanda1, kanda2;
std::int32_t kandlinien = 0, kandboegen = 0;

Bandspalte refx1, refy1, refx2, refy2;
Bandspalte refcx, refcy, refr, refa1, refa2;
std::int32_t reflinien = 0, refboegen = 0;

void bandneu()
{
    // Each column is filled to its full bandkap entries through its data pointer.
    for (Bandspalte* s : {&kandx1, &kandy1, &kandx2, &kandy2, &kandcx, &kandcy, &kandr, &kanda1,
                          &kanda2, &refx1, &refy1, &refx2, &refy2, &refcx, &refcy, &refr, &refa1,
                          &refa2})
        std::fill(s->daten(), s->daten() + bandkap, 0.0);
}
