// Form16: "Gesamt-Abweichung", the deviation of the current drawing from the
// drawing as loaded. A click sends a probe across the picked element; the
// nearest crossing with the drawing as loaded gets the dimension arrow.
#include "workbench/window/form16.h"

#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/tosvar.h"
#include "workbench/window/bild1.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/messen.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include <cmath>

// Compares the counts first, then every coordinate exactly against the drawing as loaded; any
// difference makes it false.
bool unveraendert()
{
    if (anzlinien != origlinien || anzboegen != origboegen)
        return false;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (linx1[i] != origx1[i] || linx2[i] != origx2[i] || liny1[i] != origy1[i] ||
            liny2[i] != origy2[i])
            return false;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogcx[j] != origcx[j] || bogcy[j] != origcy[j] || bogr[j] != origr[j] ||
            boga1[j] != origa1[j] || boga2[j] != origa2[j])
            return false;
    return true;
}

// Intersects the probe p1–p2 with every original line and arc and keeps the crossing nearest (fx,
// fy) in (hx, hy). ok is 1 and dist is that distance, or ok is 0 if none was found.
void naechstertreffer(double& fx, double& fy, double& p1x, double& p1y, double& p2x,
                      double& p2y, double& dist, std::int16_t& ok, double& hx, double& hy)
{
    ok = 0;
    // Starting at 4 means any crossing 4 units or more away is ignored.
    dist = 4.0;
    auto nimm = [&](double x, double y) {
        double d = 0;
        abstand(fx, fy, x, y, d);
        if (d < dist) {
            hx = x;
            hy = y;
            ok = 1;
            dist = d;
        }
    };
    for (std::int32_t i = 0; i < origlinien; ++i) {
        double x1 = origx1[i], y1 = origy1[i], x2 = origx2[i], y2 = origy2[i];
        double xs = 0, ys = 0;
        std::int16_t found = 0;
        tosvar::lschnittpunktn(x1, y1, x2, y2, p1x, p1y, p2x, p2y, xs, ys, found);
        if (found == 1)
            nimm(xs, ys);
    }
    std::int16_t fa = 0, fb = 0;
    for (std::int32_t j = 0; j < origboegen; ++j) {
        double cx = origcx[j], cy = origcy[j], r = origr[j];
        double a1 = origa1[j] * gradinrad, a2 = origa2[j] * gradinrad;
        double xa = 0, ya = 0, xb = 0, yb = 0;
        // The arc angles are passed in radians, and up to two crossings (fa, fb) are returned.
        tosvar::klschnittpunktneu(p1x, p1y, p2x, p2y, cx, cy, r, a1, a2, xa, ya, fa, xb, yb, fb);
        if (fa == 1)
            nimm(xa, ya);
        if (fb == 1)
            nimm(xb, yb);
    }
}

// After the table's guards: elements present, changed, the zoom tool.
void Form16::messeab_Click()
{
    // Check8 is set at entry, matching what mausbewegung enforces in mode 30.
    Check8->setChecked(true);
    mausmodus = 30;
    status("");
    Frame2->show();
    Label4->setText(QString::fromUtf8(
        "Abweichung vom Orginal.   Linke Maustaste: Wählen Sie einen Punkt der "
        "Bearbeitungskontur        ---        Rechte Maustaste: Abbruch"));
    bild1->setCursor(Qt::CrossCursor);
}

void Form16::abstandlinie(std::int32_t index, double fx, double fy, double& dist,
                          std::int16_t& ok)
{
    double x1 = linx1[index], y1 = liny1[index], x2 = linx2[index], y2 = liny2[index];
    double w = 0;
    drelkin::winkelx(x1, y1, x2, y2, w);
    // The probe runs 10 units each way across the line through the picked point. For example, a
    // line along the x axis (w = 0) gives a probe from (fx, fy+10) to (fx, fy−10).
    double p1x = fx + 10 * std::cos(w + halbpi), p1y = fy + 10 * std::sin(w + halbpi);
    double p2x = fx + 10 * std::cos(w - halbpi), p2y = fy + 10 * std::sin(w - halbpi);
    double hx = 0, hy = 0;
    naechstertreffer(fx, fy, p1x, p1y, p2x, p2y, dist, ok, hx, hy);
    if (ok == 1)
        massanzeige(fx, fy, hx, hy, 1);
}

void Form16::abstandbogen(std::int32_t index, double fx, double fy, double& dist,
                          std::int16_t& ok)
{
    double cx = bogcx[index], cy = bogcy[index], r = bogr[index];
    double w = 0;
    drelkin::winkelx(cx, cy, fx, fy, w);
    double p1x = cx, p1y = cy;
    // The probe runs from the centre along the radius through the picked point to 10 beyond the
    // arc. For example, centre (0,0), r 5 and a point at angle 0 give a probe from (0,0) to
    // (15,0).
    double p2x = cx + (r + 10) * std::cos(w), p2y = cy + (r + 10) * std::sin(w);
    double hx = 0, hy = 0;
    naechstertreffer(fx, fy, p1x, p1y, p2x, p2y, dist, ok, hx, hy);
    if (ok == 1)
        massanzeige(fx, fy, hx, hy, 1);
}
