// Plain quadratic versions of the duplicate and joining passes.
#include "woertlich.h"

#include "common/zahltext.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/lauf.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Writes the text to the progress label and runs pending events, then returns false once the run
// is stopped, so each caller returns at that progress point with the tables as they stand.
bool melde(const Lauf& lauf, const char* text)
{
    anzeige().label(16, 20, text);
    lauf.ereignisse();
    return !lauf.gestoppt();
}

bool melde(const Lauf& lauf, const std::string& text)
{
    return melde(lauf, text.c_str());
}

}  // namespace

// Removes every line that matches another one within tolerance, the same way round or reversed,
// and arcs that match on all five fields, and then packs both tables. A deleted line is marked by
// setting all four coordinates to 0. A deleted arc is marked by setting its radius to 0. Marked
// elements are skipped from then on as either i or j.
void woertlichsuchedoppelt(const Lauf& lauf)
{
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        // At i = 0 both texts are shown. A stop returns before the packing, so the zeroed elements
        // stay in the tables.
        if (i % 30 == 0 && !melde(lauf, "Search duplicate elements..."))
            return;
        if (i % 50 == 0 && !melde(lauf, "Search duplicate elements.........."))
            return;
        double li;
        abstand(linx1[i], liny1[i], linx2[i], liny2[i], li);
        if (li == 0)
            continue;
        // The tolerance is 0.01, or 1% of the length for lines shorter than 0.1, and the pair uses
        // the smaller of the two. For example, lengths 0.05 and 2 give 0.0005 and 0.01, so t =
        // 0.0005.
        double ti = 0.01;
        if (li < 0.1)
            ti = 0.01 * li;
        for (std::int32_t j = 0; j < anzlinien; ++j) {
            if (j == i)
                continue;
            double lj;
            abstand(linx1[j], liny1[j], linx2[j], liny2[j], lj);
            if (lj == 0)
                continue;
            double tj = 0.01;
            if (lj < 0.1)
                tj = 0.01 * lj;
            double t = 0.01;
            if (ti < 0.01)
                t = ti;
            if (tj < t)
                t = tj;
            // This floor keeps very short lines from needing exact equality.
            if (t < 1e-6)
                t = 1e-6;
            const double x1 = linx1[j], y1 = liny1[j], x2 = linx2[j], y2 = liny2[j];
            bool weg = false;
            if (std::fabs(linx1[i] - x1) < t && std::fabs(liny1[i] - y1) < t &&
                std::fabs(linx2[i] - x2) < t && std::fabs(liny2[i] - y2) < t)
                weg = true;
            if (std::fabs(linx1[i] - x2) < t && std::fabs(liny1[i] - y2) < t &&
                std::fabs(linx2[i] - x1) < t && std::fabs(liny2[i] - y1) < t)
                weg = true;
            if (weg)
                linx1[j] = liny1[j] = linx2[j] = liny2[j] = 0;
        }
    }
    // Arcs have only one fixed tolerance of 0.01, and it includes equality. Start and end are
    // compared as they stand, with no swapped form.
    for (std::int32_t i = 0; i < anzboegen; ++i) {
        if (bogr[i] == 0)
            continue;
        if (i % 30 == 0 && !melde(lauf, "Search duplicate elements..."))
            return;
        if (i % 50 == 0 && !melde(lauf, "Search duplicate elements.........."))
            return;
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            if (j == i || bogr[j] == 0)
                continue;
            if (std::fabs(bogr[i] - bogr[j]) <= 0.01 && std::fabs(bogcx[i] - bogcx[j]) <= 0.01 &&
                std::fabs(bogcy[i] - bogcy[j]) <= 0.01 && std::fabs(boga1[i] - boga1[j]) <= 0.01 &&
                std::fabs(boga2[i] - boga2[j]) <= 0.01)
                bogr[j] = 0;
        }
    }
    // Lines of length 0 are dropped here, whether they were marked or were zero length from the
    // start. The survivors are rewritten from index 0 in their old order.
    std::vector<double> l, b;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        double li;
        abstand(linx1[i], liny1[i], linx2[i], liny2[i], li);
        if (li != 0)
            l.insert(l.end(), {linx1[i], liny1[i], linx2[i], liny2[i]});
    }
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogr[j] != 0)
            b.insert(b.end(), {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]});
    anzlinien = anzboegen = 0;
    for (std::size_t k = 0; k < l.size(); k += 4, ++anzlinien) {
        linx1[anzlinien] = l[k];
        liny1[anzlinien] = l[k + 1];
        linx2[anzlinien] = l[k + 2];
        liny2[anzlinien] = l[k + 3];
    }
    for (std::size_t k = 0; k < b.size(); k += 5, ++anzboegen) {
        bogcx[anzboegen] = b[k];
        bogcy[anzboegen] = b[k + 1];
        bogr[anzboegen] = b[k + 2];
        boga1[anzboegen] = b[k + 3];
        boga2[anzboegen] = b[k + 4];
    }
    anzeige().label(16, 20, "");
}

// Copies the lines in the order of the order list and sets anzlinien to the number of codes below
// 1000000 found among the first anzlinien + anzboegen entries. A code listed twice is copied
// twice, and a line that is not listed is lost. The order list itself is left unchanged.
void woertlichumordnen()
{
    std::vector<double> l;
    for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p) {
        const std::int32_t c = reihenfolge[p];
        if (c < 1000000)
            l.insert(l.end(), {linx1[c], liny1[c], linx2[c], liny2[c]});
    }
    anzlinien = 0;
    for (std::size_t k = 0; k < l.size(); k += 4, ++anzlinien) {
        linx1[anzlinien] = l[k];
        liny1[anzlinien] = l[k + 1];
        linx2[anzlinien] = l[k + 2];
        liny2[anzlinien] = l[k + 3];
    }
}

// For each line k, the first later line j that meets it and carries on straight is joined into k:
// k then runs from its far end to j's far end, and j is deleted. The scan then goes on at k + 1,
// so k is not compared again in this pass.
void woertlichlinienverbinden(const Lauf& lauf)
{
    std::int32_t start = 0;
neu:
    for (std::int32_t k = start; k <= anzlinien - 2; ++k) {
        // Every hundredth k reports its index. After a join the count restarts from k + 1.
        if (k % 100 == 0 && !melde(lauf, "Vergleiche Linien...." + zahlschreiben(k)))
            return;
        const double x1 = linx1[k], y1 = liny1[k], x2 = linx2[k], y2 = liny2[k];
        double sk;
        abstand2(linx1[k], liny1[k], linx2[k], liny2[k], sk);
        // This is k's bounding box padded by 0.05. A line j with both ends beyond one side cannot
        // meet k.
        const double xa = std::min(x1, x2) - 0.05, xb = std::max(x1, x2) + 0.05;
        const double ya = std::min(y1, y2) - 0.05, yb = std::max(y1, y2) + 0.05;
        for (std::int32_t j = k + 1; j <= anzlinien - 1; ++j) {
            double px1 = x1, py1 = y1, px2 = x2, py2 = y2;
            double qx1 = linx1[j], qy1 = liny1[j], qx2 = linx2[j], qy2 = liny2[j];
            if (qx1 > xb && qx2 > xb)
                continue;
            if (qx1 < xa && qx2 < xa)
                continue;
            if (qy1 > yb && qy2 > yb)
                continue;
            if (qy1 < ya && qy2 < ya)
                continue;
            double d1, d2, d3, d4;
            abstand2(px1, py1, qx1, qy1, d1);
            abstand2(px2, py2, qx1, qy1, d2);
            abstand2(px1, py1, qx2, qy2, d3);
            abstand2(px2, py2, qx2, qy2, d4);
            // This picks the closest pair of ends whose abstand2 value is below 1e-6; if two
            // values are equal, the earlier of d1 to d4 wins. In the tests a gap of 0.0009 joins
            // and a gap of 0.0011 does not.
            int wahl = 0;
            double klein = 1e-6;
            if (d1 < klein) {
                wahl = 1;
                klein = d1;
            }
            if (d2 < klein) {
                wahl = 2;
                klein = d2;
            }
            if (d3 < klein) {
                wahl = 3;
                klein = d3;
            }
            if (d4 < klein)
                wahl = 4;
            if (wahl == 0)
                continue;
            // After the swaps, p2 and q1 are the meeting ends, so p runs into the joint and q
            // leads away from it.
            if (wahl == 1 || wahl == 3) {
                tausche(px1, px2);
                tausche(py1, py2);
            }
            if (wahl == 3 || wahl == 4) {
                tausche(qx1, qx2);
                tausche(qy1, qy2);
            }
            double sj;
            abstand2(qx1, qy1, qx2, qy2, sj);
            double wk = 0, wj = 0;
            if (sk != 0)
                drelkin::winkelx(px1, py1, px2, py2, wk);
            if (sj != 0)
                drelkin::winkelx(qx1, qy1, qx2, qy2, wj);
            double diff = 0;
            if (sk != 0 && sj != 0)
                winkeldiff(wk, wj, diff);
            // If either line is shorter than 0.0001 by sk or sj, its direction does not count. The
            // bound is 2e-4 degrees in radians: 0.0001 degrees joins, 0.0003 does not.
            if (sk < 0.0001 || sj < 0.0001)
                diff = 0;
            if (diff > 2 * 1.74532925199433e-06)
                continue;
            // h is the distance of the joint p2 from the chord p1 to q2, using the angle at p1
            // from the law of cosines. If a or b is 0, h stays 0.
            double a, b, c;
            abstand(px1, py1, qx2, qy2, a);
            abstand(px1, py1, px2, py2, b);
            abstand(px2, py2, qx2, qy2, c);
            double h = 0;
            if (2 * a * b != 0) {
                double cosw = (b * b + a * a - c * c) / (2 * a * b);
                double w;
                arkuskosinus(cosw, w);
                h = b * std::fabs(std::sin(w));
            }
            if (h > 0.0001)
                continue;
            linx1[k] = px1;
            liny1[k] = py1;
            linx2[k] = qx2;
            liny2[k] = qy2;
            loeschlinie(j);
            start = k + 1;
            goto neu;
        }
    }
}

// Repeatedly finds the first pair with i < j where j starts where i ends, extends i (or closes it
// to 0 to 360), deletes j, and rescans from i = 0. An arc that ends where an earlier one starts is
// never joined to it.
void woertlichverbindeboegen(const Lauf& lauf)
{
    const double rad = 0.01745329251994;
    std::int32_t verbunden = 0;
    for (;;) {
        // Stops once the joins exceed the arcs left. For example, ten chained arcs stop after 6
        // joins, leaving 4.
        if (verbunden > anzboegen)
            return;
        bool gefunden = false;
        for (std::int32_t i = 0; i <= anzboegen - 2 && !gefunden; ++i) {
            // Each rescan reports again from index 0, once at the start and once after every join.
            if (i % 100 == 0 && !melde(lauf, "Vergleiche Bögen...." + zahlschreiben(i)))
                return;
            for (std::int32_t j = i + 1; j <= anzboegen - 1; ++j) {
                if (!(std::fabs(bogr[i] - bogr[j]) < 0.001))
                    continue;
                if (!(std::fabs(boga2[i] - boga1[j]) < 0.01))
                    continue;
                if (!(std::fabs(bogcx[i] - bogcx[j]) < 0.001 && std::fabs(bogcy[i] - bogcy[j]) < 0.001))
                    continue;
                const double ex = bogcx[i] + bogr[i] * std::cos(boga2[i] * rad);
                const double ey = bogcy[i] + bogr[i] * std::sin(boga2[i] * rad);
                const double sx = bogcx[j] + bogr[j] * std::cos(boga1[j] * rad);
                const double sy = bogcy[j] + bogr[j] * std::sin(boga1[j] * rad);
                if (!(std::fabs(ex - sx) < 0.001 && std::fabs(ey - sy) < 0.001))
                    continue;
                // If j's end falls within i's own span, with wrap handled when a1 > a2, the union
                // covers the whole circle. For example, 90..270 followed by 270..100 has 100
                // inside 90..270, so i becomes 0..360.
                const double a1 = boga1[i], a2 = boga2[i], b2 = boga2[j];
                bool zu = false;
                if (a1 < a2 && a1 <= b2 && b2 <= a2)
                    zu = true;
                if (a1 > a2 && (b2 >= a1 || b2 <= a2))
                    zu = true;
                if (zu) {
                    boga1[i] = 0;
                    boga2[i] = 360;
                } else {
                    boga2[i] = b2;
                }
                loeschbogen(j);
                ++verbunden;
                gefunden = true;
                break;
            }
        }
        if (!gefunden)
            return;
    }
}
