/*
 * Marks the middle of each short element, taken in reihenfolge order. It also gathers the size
 * figures of the analysis report from the line and arc tables.
 */
#include "workbench/analysis/kleinelemente.h"

#include "workbench/analysis/eckwinkel.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <cmath>

namespace {

constexpr double kurz = 0.05;           // shorter elements are marked
constexpr double laengenzugabe = 0.00001;  // added before comparing

}  // namespace

void kleinelemente()
{
    const std::int32_t n = anzlinien + anzboegen;
    for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t code = reihenfolge[k];
        double x, y;
        if (code < bogencode) {
            double x1 = linx1[code], y1 = liny1[code], x2 = linx2[code], y2 = liny2[code];
            double l, w;
            abstand(x1, y1, x2, y2, l);
            // The test is negated, so an element is marked only when its length plus 1e-5 is below
            // 0.05, and a NaN length is skipped.
            if (!(l + laengenzugabe < kurz))
                continue;
            drelkin::winkelx(x1, y1, x2, y2, w);
            // The midpoint lies half the length along the line's direction from its start.
            x = x1 + l / 2 * std::cos(w);
            y = y1 + l / 2 * std::sin(w);
        } else {
            const std::int32_t j = code - bogencode;
            const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
            // Take a1 = 6.0 and a2 = 0.5 in radians: since a2 < a1, s = volldrehung - 6.0 + 0.5,
            // the sweep across angle zero, and the middle lies at a1 + s/2.
            const double s = a1 < a2 ? a2 - a1 : a2 < a1 ? volldrehung - a1 + a2 : volldrehung;
            if (!(s * bogr[j] + laengenzugabe < kurz))
                continue;
            x = bogcx[j] + bogr[j] * std::cos(a1 + s / 2);
            y = bogcy[j] + bogr[j] * std::sin(a1 + s / 2);
        }
        markx[markcount] = x;
        marky[markcount] = y;
        markelem[markcount] = code;
        // The marker is written before this check: once markcount reaches kleinkap it stays there,
        // and the scan stops.
        if (markcount >= kleinkap)
            return;
        ++markcount;
    }
}

Analysezahlen analysezahlen()
{
    Analysezahlen z;
    // The flags become true only inside the loops, so they show whether any arc or line exists;
    // otherwise the default figures remain.
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        z.boegen = true;
        double r = bogr[j], a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad, len;
        if (r > z.groessterradius)
            z.groessterradius = r;
        if (r < z.kleinsterradius)
            z.kleinsterradius = r;
        bogenlaenge(r, a1, a2, len);
        if (len < z.kleinsterbogen)
            z.kleinsterbogen = len;
    }
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        z.linien = true;
        double l;
        abstand(linx1[i], liny1[i], linx2[i], liny2[i], l);
        if (l < z.kleinstelinie)
            z.kleinstelinie = l;
    }
    return z;
}
