/*
 * Plain-scan versions of the splitting passes over the global line and arc tables: schnittteilen
 * splits every element through one point, teileelemente does the same with tighter line
 * tolerances, schnittanalyse offers each element's ends to that split, and kreuzanalyse first
 * collects all pairwise crossings and then splits through each kept point. Every split goes
 * through linieteilen or bogenteilen, which append the far piece as a new element and shorten the
 * original in place. Both also count the split, so that a test can set grenze to halt the passes
 * after a given number of splits. neu resets that count and the halt before a run, and progress,
 * events and stops go through the Lauf passed in.
 */
#include "literal.h"

#include "common/zahltext.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/tosvar.h"

#include <cmath>
#include <vector>

namespace literal {

// Split count after which the passes halt; any negative value, as the default -1, means no limit.
std::int64_t grenze = -1;

namespace {
// Splits since the last neu, compared with grenze in geteilt.
std::int64_t teilungen = 0;
// Set once teilungen reaches grenze; each splitting loop returns as soon as it sees it, leaving
// the tables as they were after that split.
bool halt = false;
}  // namespace

// Call before each counted run: otherwise splits of an earlier run count toward grenze and halt
// may already be set.
void neu()
{
    teilungen = 0;
    halt = false;
}

bool angehalten() { return halt; }

namespace {

// With grenze = 3 the third split sets halt; with grenze = 0 the first split already does, since
// the test is >=.
void geteilt()
{
    ++teilungen;
    if (grenze >= 0 && teilungen >= grenze)
        halt = true;
}

// A box test, not a distance: strict on both axes, so a point exactly tol off on one axis is
// outside, while one 0.99 tol off on both axes (about 1.4 tol on the diagonal) is inside.
bool innerhalb(double px, double py, double x, double y, double tol)
{
    return std::fabs(px - x) < tol && std::fabs(py - y) < tol;
}

// The appended line runs from the point to the old end with the parent's tag and selection; the
// original keeps its start and now ends at the point, so index i still names the first piece.
void linieteilen(std::int32_t i, double px, double py)
{
    const std::int32_t neu = anzlinien;
    neuelinie(px, py, linx2[i], liny2[i], lintag[i]);
    linsel[neu] = linsel[i];
    linx2[i] = px;
    liny2[i] = py;
    geteilt();
}

// Same scheme for arcs, with w in radians: the appended arc runs from w to the old end, the
// original from its old start to w, both on the same centre and radius.
void bogenteilen(std::int32_t j, double w)
{
    const std::int32_t neu = anzboegen;
    const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
    neuerbogen(bogcx[j], bogcy[j], bogr[j], w * radingrad, a2 * radingrad, bogtag[j]);
    bogsel[neu] = bogsel[j];
    boga1[j] = a1 * radingrad;
    boga2[j] = w * radingrad;
    geteilt();
}

// Open test with all three angles in one unit: a1 < a2 is a plain span, a1 > a2 a span through
// zero, e.g. 300 and 30 accept 350 and 10 but neither 30 nor 200; equal angles accept nothing.
bool imspann(double w, double a1, double a2)
{
    if (a1 < a2)
        return a1 < w && w < a2;
    if (a1 > a2)
        return w > a1 || w < a2;
    return false;
}

// P not near an end of arc j, near its circle, strictly inside its span.
bool bogentest(std::int32_t j, double px, double py, double& w)
{
    double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
    const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
    // Within 0.001 on both axes of either end point, the point counts as that end and the arc is
    // not split there.
    if (innerhalb(px, py, cx + r * std::cos(a1), cy + r * std::sin(a1), 0.001))
        return false;
    if (innerhalb(px, py, cx + r * std::cos(a2), cy + r * std::sin(a2), 0.001))
        return false;
    double d;
    abstand(cx, cy, px, py, d);
    // Radial tolerance 0.001; the negated comparison also rejects a NaN distance.
    if (!(std::fabs(d - r) <= 0.001))
        return false;
    drelkin::winkelx(cx, cy, px, py, w);
    // No split at an angle that is already a stored end of the arc.
    return imspann(w, a1, a2) && imspann(w * radingrad, boga1[j], boga2[j]);
}

// Splits each line, then each arc, through (px, py), skipping the element of the given kind (1
// lines, 2 arcs) at index, which is the one offering the point; flag becomes 1 only when a table
// is full.
void teilen(const Lauf& lauf, double px, double py, std::int16_t kind, std::int32_t index,
            std::int16_t& flag)
{
    flag = 0;
    // A 0.01 box around the point skips elements lying wholly to one side of it.
    const double xa = px - 0.01, xb = px + 0.01, ya = py - 0.01, yb = py + 0.01;
    std::int32_t i = 0;
    // i advances only when line i is not split: after a split it is tested again, now ending at
    // the point and so refused, and the appended piece, starting at the point, is refused when
    // reached.
    while (i <= anzlinien - 1) {
        if (i % 1000 == 0) {
            lauf.ereignisse();
            if (lauf.gestoppt())
                return;
        }
        bool teilen = false;
        if (!(kind == 1 && i == index)) {
            double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
            const bool draussen = (x1 < xa && x2 < xa) || (x1 > xb && x2 > xb) ||
                                  (y1 < ya && y2 < ya) || (y1 > yb && y2 > yb);
            if (!draussen && !innerhalb(px, py, x1, y1, 0.001) &&
                !innerhalb(px, py, x2, y2, 0.001)) {
                const double d1q = (px - x1) * (px - x1) + (py - y1) * (py - y1);
                const double d2q = (px - x2) * (px - x2) + (py - y2) * (py - y2);
                const double lq = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
                // Squared limits: the point may be no farther from the start than the length, and
                // must be at least 0.001 from both ends.
                if (d1q <= lq && d1q >= 0.000001 && d2q >= 0.000001) {
                    double w;
                    drelkin::winkelx(x1, y1, x2, y2, w);
                    const double d = std::sqrt(d1q);
                    // The point taken d along the line from its start must land within 0.0001 on
                    // each axis; for line (0,0)-(10,0) a point at (5, 0.00005) gives the foot
                    // (5,0) and splits, one at (5, 0.0001) does not.
                    teilen = innerhalb(px, py, x1 + d * std::cos(w), y1 + d * std::sin(w), 0.0001);
                }
            }
        }
        if (!teilen) {
            ++i;
            continue;
        }
        // Checked before splitting, so the table never exceeds 999999 lines; the pass ends with
        // flag 1 and arcs are not scanned.
        if (anzlinien >= 999999) {
            anzeige().meldung("Zu viele Linien !", "Error", Symbol::kritisch);
            flag = 1;
            return;
        }
        linieteilen(i, px, py);
        if (halt)
            return;
    }
    std::int32_t j = 0;
    while (j <= anzboegen - 1) {
        if (j % 1000 == 0) {
            lauf.ereignisse();
            if (lauf.gestoppt())
                return;
        }
        bool teilen = false;
        double w = 0;
        if (!(kind == 2 && j == index)) {
            const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
            // Arcs are boxed by their whole circle, whatever their span.
            const bool draussen = cx + r < xa || cx - r > xb || cy + r < ya || cy - r > yb;
            teilen = !draussen && bogentest(j, px, py, w);
        }
        if (!teilen) {
            ++j;
            continue;
        }
        if (anzboegen >= 149999) {
            anzeige().meldung("Zu viele Bögen !", "Error", Symbol::kritisch);
            flag = 1;
            return;
        }
        bogenteilen(j, w);
        if (halt)
            return;
    }
}

void elemente(const Lauf& lauf, double px, double py);

}  // namespace

void schnittteilen(const Lauf& lauf, double px, double py, std::int16_t kind,
                   std::int32_t index, std::int16_t& flag)
{
    teilen(lauf, px, py, kind, index, flag);
}

void teileelemente(const Lauf& lauf, double px, double py)
{
    elemente(lauf, px, py);
}

void schnittanalyse(const Lauf& lauf, std::int16_t& flag)
{
    // Up to two rounds per kind: a round covers only the n elements present at its start, and the
    // second runs only if the first added pieces.
    flag = 0;
    if (lauf.imdialog()) {
        lauf.label(3, "Schnittpunkt Analyse");
        lauf.label(4, "Element:");
        lauf.label(5, zahlschreiben(anzlinien));
    }
    lauf.ereignisse();
    if (lauf.gestoppt())
        return;
    for (int runde = 0; runde < 2; ++runde) {
        const std::int32_t n = anzlinien;
        for (std::int32_t i = 0; i <= n - 1; ++i) {
            if (i % 100 == 0 && lauf.imdialog()) {
                lauf.label(5, zahlschreiben(i));
                lauf.ereignisse();
            }
            if (lauf.gestoppt())
                return;
            // Lines shorter than 0.001 on both axes offer no ends.
            if (std::fabs(linx1[i] - linx2[i]) <= 0.001 && std::fabs(liny1[i] - liny2[i]) <= 0.001)
                continue;
            // Each end goes to every other element; line i itself is excluded through kind 1 and
            // index i.
            teilen(lauf, linx1[i], liny1[i], 1, i, flag);
            if (flag == 1 || lauf.gestoppt() || halt)
                return;
            teilen(lauf, linx2[i], liny2[i], 1, i, flag);
            if (flag == 1 || lauf.gestoppt() || halt)
                return;
        }
        if (anzlinien == n)
            break;
    }
    for (int runde = 0; runde < 2; ++runde) {
        const std::int32_t n = anzboegen;
        for (std::int32_t j = 0; j <= n - 1; ++j) {
            if (j % 100 == 0 && lauf.imdialog()) {
                lauf.label(5, zahlschreiben(anzlinien + j));
                lauf.ereignisse();
            }
            if (lauf.gestoppt())
                return;
            const double k = gradinradkurz;
            const double sx = bogcx[j] + bogr[j] * std::cos(boga1[j] * k);
            const double sy = bogcy[j] + bogr[j] * std::sin(boga1[j] * k);
            const double ex = bogcx[j] + bogr[j] * std::cos(boga2[j] * k);
            const double ey = bogcy[j] + bogr[j] * std::sin(boga2[j] * k);
            teilen(lauf, sx, sy, 2, j, flag);
            if (flag == 1 || lauf.gestoppt() || halt)
                return;
            // When start and end coincide, as on a full circle, only the start is offered.
            if (std::fabs(sx - ex) <= 0.001 && std::fabs(sy - ey) <= 0.001)
                continue;
            teilen(lauf, ex, ey, 2, j, flag);
            if (flag == 1 || lauf.gestoppt() || halt)
                return;
        }
        if (anzboegen == n)
            break;
    }
}

namespace {

// A split result that cannot fit ends the run as a stop does.
void zuviele(const Lauf& lauf, const char* text)
{
    anzeige().meldung(text, "Error", Symbol::kritisch);
    // There is no flag here: callers see the overflow as lauf.gestoppt.
    lauf.stoppen();
}

// Splits through (px, py) one element at a time, each time rescanning from index 0 and splitting
// the first match, at most as many times as there were elements at entry.
void elemente(const Lauf& lauf, double px, double py)
{
    const std::int32_t nl = anzlinien;
    for (std::int32_t mal = 0; mal < nl; ++mal) {
        std::int32_t gefunden = -1;
        for (std::int32_t i = 0; i <= anzlinien - 1; ++i) {
            if (i % 1000 == 0) {
                lauf.ereignisse();
                if (lauf.gestoppt())
                    return;
            }
            double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
            double d1, d2, l;
            abstand(px, py, x1, y1, d1);
            abstand(px, py, x2, y2, d2);
            abstand(x2, y2, x1, y1, l);
            // Unlike teilen there is no box prefilter, and the end margin and the distance off the
            // line are both 0.00001.
            if (d1 <= l && d1 >= 0.00001 && d2 >= 0.00001) {
                double w;
                drelkin::winkelx(x1, y1, x2, y2, w);
                if (innerhalb(px, py, x1 + d1 * std::cos(w), y1 + d1 * std::sin(w), 0.00001)) {
                    gefunden = i;
                    break;
                }
            }
        }
        if (gefunden < 0)
            break;
        if (anzlinien >= 999999) {
            zuviele(lauf, "Zu viele Linien !");
            return;
        }
        linieteilen(gefunden, px, py);
        if (halt)
            return;
    }
    const std::int32_t nb = anzboegen;
    for (std::int32_t mal = 0; mal < nb; ++mal) {
        std::int32_t gefunden = -1;
        double w = 0;
        for (std::int32_t j = 0; j <= anzboegen - 1; ++j) {
            if (j % 1000 == 0) {
                lauf.ereignisse();
                if (lauf.gestoppt())
                    return;
            }
            // Angles move toward 0..360 by one step of 360 per scan, so 725 becomes 365 on one
            // scan and 5 on a later one; a scan that breaks early leaves the later arcs as they
            // are.
            if (boga1[j] > 360)
                boga1[j] = boga1[j] - 360;
            if (boga1[j] < 0)
                boga1[j] = boga1[j] + 360;
            if (boga2[j] > 360)
                boga2[j] = boga2[j] - 360;
            if (boga2[j] < 0)
                boga2[j] = boga2[j] + 360;
            // Arcs still use bogentest's 0.001 tolerances.
            if (bogentest(j, px, py, w)) {
                gefunden = j;
                break;
            }
        }
        if (gefunden < 0)
            break;
        if (anzboegen >= 149999) {
            zuviele(lauf, "Zu viele Bögen !");
            return;
        }
        bogenteilen(gefunden, w);
        if (halt)
            return;
    }
}

}  // namespace

// Collects the crossings of all pairs of the elements present at entry, thins and counts them, and
// only then splits through each kept point.
void kreuzanalyse(const Lauf& lauf)
{
    const std::int32_t nl = anzlinien, nb = anzboegen;
    // Arc end points are taken once here, before any split shortens an arc.
    std::vector<double> sx(nb), sy(nb), ex(nb), ey(nb);
    for (std::int32_t j = 0; j < nb; ++j) {
        const double k = gradinradkurz;
        sx[j] = bogcx[j] + bogr[j] * std::cos(boga1[j] * k);
        sy[j] = bogcy[j] + bogr[j] * std::sin(boga1[j] * k);
        ex[j] = bogcx[j] + bogr[j] * std::cos(boga2[j] * k);
        ey[j] = bogcy[j] + bogr[j] * std::sin(boga2[j] * k);
    }
    if (lauf.imdialog()) {
        lauf.label(3, "Schnittpunkt Analyse");
        lauf.label(4, "Element:");
        lauf.label(5, zahlschreiben(anzlinien));
    }
    lauf.ereignisse();
    if (lauf.gestoppt())
        return;

    std::vector<double> kx, ky;
    std::vector<int> art;  // 0 line pair, 1 line and arc, 2 arc pair
    // Ends of the first element (u) and the second (v), the found points.
    auto sammle = [&](int a, const double u[4], const double v[4], int anzahl, double* x,
                      double* y, std::int16_t* f) {
        // A found point is dropped when the two elements share an end within 0.0001 and the point
        // lies at that end, so joints end to end are no crossings; of two kept points within
        // 0.0001 of each other, as at a tangent, the second is dropped.
        bool nehmen[2] = {false, false};
        for (int p = 0; p < anzahl; ++p) {
            nehmen[p] = f[p] == 1;
            for (int a = 0; a < 2 && nehmen[p]; ++a)
                for (int b = 0; b < 2 && nehmen[p]; ++b)
                    if (innerhalb(u[2 * a], u[2 * a + 1], v[2 * b], v[2 * b + 1], 0.0001) &&
                        innerhalb(x[p], y[p], u[2 * a], u[2 * a + 1], 0.0001))
                        nehmen[p] = false;
        }
        if (anzahl == 2 && nehmen[0] && nehmen[1] && innerhalb(x[1], y[1], x[0], y[0], 0.0001))
            nehmen[1] = false;
        for (int p = 0; p < anzahl; ++p)
            if (nehmen[p]) {
                kx.push_back(x[p]);
                ky.push_back(y[p]);
                art.push_back(a);
            }
    };
    auto fortschritt = [&](std::int32_t i) {
        if (i % 100 == 0 && lauf.imdialog()) {
            lauf.label(5, zahlschreiben(i));
            lauf.ereignisse();
        }
        return lauf.gestoppt();
    };

    for (std::int32_t i = 0; i <= nl - 2; ++i) {
        if (fortschritt(i))
            return;
        for (std::int32_t j = i + 1; j <= nl - 1; ++j) {
            double x[1] = {0}, y[1] = {0};
            std::int16_t f[1] = {0};
            tosvar::lschnittpunktn(linx1[i], liny1[i], linx2[i], liny2[i], linx2[j], liny2[j],
                                   linx1[j], liny1[j], x[0], y[0], f[0]);
            const double u[4] = {linx1[i], liny1[i], linx2[i], liny2[i]};
            const double v[4] = {linx1[j], liny1[j], linx2[j], liny2[j]};
            sammle(0, u, v, 1, x, y, f);
        }
    }
    for (std::int32_t i = 0; i <= nl - 1; ++i) {
        if (fortschritt(i))
            return;
        for (std::int32_t j = 0; j <= nb - 1; ++j) {
            double x[2] = {0, 0}, y[2] = {0, 0};
            std::int16_t f[2] = {0, 0};
            double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz;
            tosvar::klschnittpunktneu(linx1[i], liny1[i], linx2[i], liny2[i], bogcx[j], bogcy[j],
                                      bogr[j], a1, a2, x[0], y[0], f[0], x[1], y[1], f[1]);
            const double u[4] = {linx1[i], liny1[i], linx2[i], liny2[i]};
            const double v[4] = {sx[j], sy[j], ex[j], ey[j]};
            sammle(1, u, v, 2, x, y, f);
        }
    }
    for (std::int32_t i = 0; i <= nb - 2; ++i) {
        if (fortschritt(i))
            return;
        for (std::int32_t j = i + 1; j <= nb - 1; ++j) {
            double x[2] = {0, 0}, y[2] = {0, 0};
            std::int16_t f[2] = {0, 0};
            double s1 = boga1[i] * gradinradkurz, e1 = boga2[i] * gradinradkurz;
            double s2 = boga1[j] * gradinradkurz, e2 = boga2[j] * gradinradkurz;
            tosvar::kschnittpunkt(bogcx[i], bogcy[i], bogr[i], s1, e1, bogcx[j], bogcy[j],
                                  bogr[j], s2, e2, x[0], y[0], f[0], x[1], y[1], f[1]);
            const double u[4] = {sx[i], sy[i], ex[i], ey[i]};
            const double v[4] = {sx[j], sy[j], ex[j], ey[j]};
            sammle(2, u, v, 2, x, y, f);
        }
    }

    const std::size_t n = kx.size();
    // -10000 in either coordinate marks a point as removed.
    auto entfernt = [&](std::size_t k) { return kx[k] == -10000 || ky[k] == -10000; };
    // Thinning runs in list order and only kept points remove others: with a, b, c found in that
    // order, a removes b, and c stays although it lay near b.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (entfernt(k))
            continue;
        for (std::size_t m = k + 1; m < n; ++m)
            if (innerhalb(kx[m], ky[m], kx[k], ky[k], 0.0001)) {
                kx[m] = -10000;
                ky[m] = -10000;
            }
    }
    // Each point kept splits at least one of its elements (a line pair's
    // only lines, an arc pair's only arcs): more than the free places cannot fit.
    const std::int64_t freil = 999999 - std::int64_t(nl), freib = 149999 - std::int64_t(nb);
    std::int64_t zahl[3] = {0, 0, 0};
    for (std::size_t k = 0; k < n; ++k) {
        if (entfernt(k))
            continue;
        ++zahl[art[k]];
        // All kept points are counted before the first split, so a run that cannot fit leaves the
        // tables unchanged.
        if (zahl[0] > freil || zahl[0] + zahl[1] + zahl[2] > freil + freib) {
            zuviele(lauf, "Zu viele Linien !");
            return;
        }
        if (zahl[2] > freib) {
            zuviele(lauf, "Zu viele Bögen !");
            return;
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (entfernt(k))
            continue;
        // elemente looks for the point on every element, pieces included, so where three or more
        // elements cross at one spot each of them is split.
        elemente(lauf, kx[k], ky[k]);
        if (lauf.gestoppt() || halt)
            return;
    }
}

}  // namespace literal
