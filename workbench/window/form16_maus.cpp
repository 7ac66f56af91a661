// Form16: the mouse handlers of Bild1 in zoom mode, the return to zoom mode,
// and the two exclusive-or figures that the repaint and the zooms must know
// about: the rubber band (rechteck) and the dimension arrow (massanzeige).
// The selection and measuring modes (24, 25, 30) build on these.
#include "workbench/window/form16.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/bild1.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/runden.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

const char* const zoomtext =
    "Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<";

}  // namespace

void Form16::mausklick(std::int16_t Button, std::int16_t, float X, float Y)
{
    if (anzlinien == 0 && anzboegen == 0)
        return;
    try {
        if (Button == 2 && mausmodus != 0) {
            Frame2->hide();
            mausmodus = 0;
            status(zoomtext);
            massanzeige(0, 0, 0, 0, 2);
            if (rubberband == 1)
                rechteck(1);
            rubberband = 0;
            clickcount = 0;
            bild1->unsetCursor();
        } else if (mausmodus == 0) {
            mausx = X;
            mausy = Y;
            if (Button == 1)
                getzoom();
            else if (Button == 2)
                getzoom2();
        }
    } catch (const Laufzeitfehler&) {
        // A failing step is skipped.
    }
}

void Form16::mausbewegung(std::int16_t, std::int16_t, float X, float Y)
{
    try {
        mausx = X;
        mausy = Y;
        double x = 0, y = 0;
        drelkin::ersatz1(mausx, mausy, x, y, viewxmin, viewxmax, viewymin, viewymax);
        if (anzlinien > 0 || anzboegen > 0) {
            xwerta->setText(fenster::qtext(zahlschreiben(runde(x, 4))));
            ywerta->setText(fenster::qtext(zahlschreiben(runde(y, 4))));
        }
    } catch (const Laufzeitfehler&) {
    }
}

void Form16::breaks()
{
    for (int n = 0; n < 4; ++n)
        mausbewegung(5, 0, 100, 100);
}

void Form16::zoommodus()
{
    bild1->unsetCursor();
    if ((mausmodus == 24 || mausmodus == 25) && rubberband == 1) {
        rechteck(1);
        rubberband = 0;
    }
    rectx1 = recty1 = rectx2 = recty2 = 0;
    Frame2->hide();
    mausmodus = 0;
    clickcount = 0;
    status(zoomtext);
    massanzeige(0, 0, 0, 0, 2);
}

void Form16::zliner(double x1, double y1, double x2, double y2)
{
    double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    drelkin::ersatz2(px1, py1, x1, y1, viewxmin, viewxmax, viewymin, viewymax);
    drelkin::ersatz2(px2, py2, x2, y2, viewxmin, viewxmax, viewymin, viewymax);
    bild1->xorlinie(px1, py1, px2, py1, 15, true);
    bild1->xorlinie(px2, py1, px2, py2, 15, true);
    bild1->xorlinie(px2, py2, px1, py2, 15, true);
    bild1->xorlinie(px1, py2, px1, py1, 15, true);
}

void Form16::rechteck(std::int16_t flag)
{
    if (flag == 22) {
        rechteckgezeigt_ = 0;
        return;
    }
    if (flag == 0)
        zliner(rectx1, recty1, rectx2, recty2);
    const double sicht[4] = {viewxmin, viewxmax, viewymin, viewymax};
    if (!std::equal(sicht, sicht + 4, altsicht_))
        rechteckgezeigt_ = 0;
    if (rechteckgezeigt_ == 1)
        zliner(altrechteck_[0], altrechteck_[1], altrechteck_[2], altrechteck_[3]);
    rechteckgezeigt_ = flag == 1 ? 0 : 1;
    altrechteck_[0] = rectx1;
    altrechteck_[1] = recty1;
    altrechteck_[2] = rectx2;
    altrechteck_[3] = recty2;
    std::copy(sicht, sicht + 4, altsicht_);
}

void Form16::massanzeige(double x1, double y1, double x2, double y2, std::int16_t modus)
{
    Pfeilmerker& m = pfeilmerker;
    const bool gleichesicht = m.sxmin == viewxmin && m.sxmax == viewxmax &&
                              m.symin == viewymin && m.symax == viewymax;
    if (modus == 3 && m.gezeigt == 0)
        return;
    if (modus == 2) {
        if (m.gezeigt == 1 && gleichesicht)
            masspfeil(m.x1, m.y1, m.x2, m.y2);
        m = Pfeilmerker{};
        return;
    }
    if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) {
        x1 = m.x1;
        y1 = m.y1;
        x2 = m.x2;
        y2 = m.y2;
    }
    if (m.gezeigt == 1 && gleichesicht)
        masspfeil(m.x1, m.y1, m.x2, m.y2);
    masspfeil(x1, y1, x2, y2);
    m = Pfeilmerker{x1, y1, x2, y2, viewxmin, viewymin, viewxmax, viewymax, 1};
}

void Form16::masspfeil(double x1, double y1, double x2, double y2)
{
    constexpr double pi = 3.1415926535898, halbpi = 1.5707963267949;
    xormodus_ = true;
    try {
        zeichnelinie(x1, y1, x2, y2, 14);
        double w = 0;
        drelkin::winkelx(x1, y1, x2, y2, w);
        const double l = (viewxmax - viewxmin) / 60;
        const double h = double(0.35f) * l;
        const double nx = std::cos(w + halbpi), ny = std::sin(w + halbpi);
        auto kopf = [&](double px, double py, double richtung) {
            const double bx = px + l * std::cos(richtung), by = py + l * std::sin(richtung);
            zeichnelinie(bx + h * nx, by + h * ny, bx - h * nx, by - h * ny, 14);
            zeichnelinie(px, py, bx + h * nx, by + h * ny, 14);
            zeichnelinie(px, py, bx - h * nx, by - h * ny, 14);
            zeichnelinie(bx, by, bx + l * std::cos(richtung), by + l * std::sin(richtung), 14);
        };
        kopf(x1, y1, w + pi);
        kopf(x2, y2, w);
    } catch (const Laufzeitfehler&) {
    }
    xormodus_ = false;
}
