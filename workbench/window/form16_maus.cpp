// Form16: the mouse handlers of Bild1 (zoom, select, deselect and deviation
// measuring), the return to zoom mode, and the two exclusive-or figures that
// the repaint and the zooms must know about: the rubber band (rechteck) and
// the dimension arrow (massanzeige).
#include "workbench/window/form16.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/window/bild1.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/picken.h"
#include "workbench/window/runden.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

// Appended after the measured distance in Label4, so the click instructions that messeab_Click put
// there stay visible once a distance is shown.
const char* const folgetext =
    "    Linke Maustaste: Wählen Sie einen Punkt der Bearbeitungskontur        ---        "
    "Rechte Maustaste: Abbruch";

// One step of a mouse handler: a run-time error (a library that cannot be
// called, a table index out of range) skips it and the handler goes on.
template <class F>
void schritt(F&& f)
{
    // Only Laufzeitfehler is caught; any other exception still leaves the whole handler.
    try {
        f();
    } catch (const Laufzeitfehler&) {
    }
}

}  // namespace

// Button 2 cancels any mode other than zoom (mausmodus 0). In zoom mode button 1 calls getzoom and
// button 2 calls getzoom2. Modes 24 (select), 25 (deselect) and 30 (measure) act on button 1 only.
void Form16::mausklick(std::int16_t Button, std::int16_t, float X, float Y)
{
    // With no lines and no arcs there is nothing to zoom, pick or measure, so every click is
    // ignored.
    if (anzlinien == 0 && anzboegen == 0)
        return;
    // The order of the cancel is hide the instruction frame, return to zoom mode, erase the arrow,
    // erase a rubber band still being dragged, then clear the click state.
    if (Button == 2 && mausmodus != 0) {
        Frame2->hide();
        mausmodus = 0;
        status(zoomhinweis);
        // Modus 2 erases the arrow only if it is still on the surface, then forgets it.
        schritt([&] { massanzeige(0, 0, 0, 0, 2); });
        // rechteck(1) draws the last outline once more, which erases it, and records it as gone.
        if (rubberband == 1)
            schritt([&] { rechteck(1); });
        rubberband = 0;
        clickcount = 0;
        bild1->unsetCursor();
        return;
    }
    if (mausmodus == 0) {
        // The press position is recorded in mausx and mausy before zooming, just as mausbewegung
        // records it on every move.
        mausx = X;
        mausy = Y;
        if (Button == 1)
            schritt([&] { getzoom(); });
        else if (Button == 2)
            schritt([&] { getzoom2(); });
        return;
    }
    // Any other button, or any other mode, ends the click here.
    if (Button != 1 || (mausmodus != 24 && mausmodus != 25 && mausmodus != 30))
        return;

    double px = X, py = Y, x = 0, y = 0;
    // ersatz1 turns the pixel position into drawing coordinates within the current view; x and y
    // stay 0 if it fails.
    schritt([&] { drelkin::ersatz1(px, py, x, y, viewxmin, viewxmax, viewymin, viewymax); });
    // The pick tolerance is 1/80 of the visible width, so it follows the zoom. For example, a view
    // 160 units wide gives a tolerance of 2.
    double tol = (viewxmax - viewxmin) / 80;
    double fx = 0, fy = 0;
    std::int16_t found = 0;
    std::int32_t index = 0;
    // While a band is open, the second corner is taken where clicked, even on an element, so no
    // search is made.
    if (rubberband != 1) {
        // found 1 means a line and any other non-zero value an arc; index is its row in that
        // table.
        schritt([&] { naechsteselement(tol, x, y, fx, fy, found, index); });
        // The endpoint search is a fallback for the select modes only, since measuring needs a
        // point on an element.
        if (found == 0 && mausmodus != 30)
            schritt([&] { naechsterendpunkt(tol, x, y, fx, fy, found, index); });
    }

    if (mausmodus == 30) {
        if (found == 0)
            return;
        double d = 0;
        std::int16_t ok = 0;
        schritt([&] {
            if (found == 1)
                abstandlinie(index, fx, fy, d, ok);
            else
                abstandbogen(index, fx, fy, d, ok);
        });
        if (ok == 1) {
            // ok stays 0 when the probe meets the original drawing nowhere within 4 units, and
            // Label4 then keeps its text.
            d = runde(d, 6);
            status("");
            Label4->setText(fenster::qtext("Abstand: " + zahlschreiben(d) + folgetext));
        }
        return;
    }

    // wert is written into linsel or bogsel: 1 in mode 24 selects, 0 in mode 25 deselects.
    const std::int16_t wert = mausmodus == 24 ? 1 : 0;
    // The states of clickcount: a click on empty space takes it from 0 to 1 and then to 2, the
    // next click makes it 3 and closes the band, and a click on an element takes it from 0 to 1
    // and back to 0.
    clickcount = std::int16_t(clickcount + 1);
    if (clickcount == 3) {
        // The click that closes the rectangle.
        rubberband = 0;
        clickcount = 0;
        rectx2 = x;
        recty2 = y;
        // The corners are sorted so the band can be dragged in any direction.
        if (rectx1 > rectx2)
            std::swap(rectx1, rectx2);
        if (recty1 > recty2)
            std::swap(recty1, recty2);
        // The bounds are inclusive, so a point on the edge counts as inside.
        auto innen = [](double ax, double ay) {
            return ax >= rectx1 && ax <= rectx2 && ay >= recty1 && ay <= recty2;
        };
        // A line changes only when both endpoints are inside; lines crossing the edge keep their
        // state.
        for (std::int32_t i = 0; i < anzlinien; ++i)
            schritt([&] {
                if (innen(linx1[i], liny1[i]) && innen(linx2[i], liny2[i]))
                    linsel[i] = wert;
            });
        for (std::int32_t j = 0; j < anzboegen; ++j)
            schritt([&] {
                double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
                double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
                double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
                // bogenbox gives the arc's bounding box from the angles in radians, and the arc
                // changes only when that whole box lies inside.
                bogenbox(cx, cy, r, a1, a2, xmin, ymin, xmax, ymax);
                if (innen(xmin, ymin) && innen(xmax, ymax))
                    bogsel[j] = wert;
            });
        // The band is erased before paint(0) redraws the drawing with the new selection states.
        schritt([&] { rechteck(1); });
        schritt([&] { paint(0); });
    } else if (found == 0 && clickcount == 1) {
        // A click on empty space: the first corner.
        rectx1 = x;
        recty1 = y;
        // Setting clickcount to 2 makes the next click reach 3. rubberband 1 makes mausbewegung
        // drag the band and stops the element search.
        clickcount = 2;
        rubberband = 1;
    } else if (found != 0 && clickcount == 1) {
        // A click on an element: drawn in its new colour at once, no repaint.
        clickcount = 0;
        if (found == 1) {
            schritt([&] {
                // The line is redrawn at once in colour 2 when selecting and 0 when deselecting.
                zeichnelinie(linx1[index], liny1[index], linx2[index], liny2[index],
                             wert == 1 ? 2 : 0);
            });
            schritt([&] { linsel[index] = wert; });
        } else {
            schritt([&] { bogsel[index] = wert; });
            schritt([&] {
                // The centre is converted to pixels, and rpx, the pixel x of viewxmin + r, is
                // passed to kreis as the radius.
                double cx = bogcx[index], cy = bogcy[index], r = bogr[index];
                double bpx = 0, bpy = 0, rpx = 0, ry = 0, rx = viewxmin + r;
                drelkin::ersatz2(bpx, bpy, cx, cy, viewxmin, viewxmax, viewymin, viewymax);
                drelkin::ersatz2(rpx, ry, rx, cy, viewxmin, viewxmax, viewymin, viewymax);
                kreis(bpx, bpy, rpx, boga1[index] * gradinrad, boga2[index] * gradinrad,
                      wert == 1 ? 2 : 12);
            });
        }
        // zeigen shows the changed element without a full repaint.
        bild1->zeigen();
    }
}

// Keeps Check8 in step with the mode (checked in mode 30, unchecked in 24 and 25) and repaints
// only when that changes. It then updates the coordinate readout, the rubber band and the
// kink-angle text.
void Form16::mausbewegung(std::int16_t, std::int16_t, float X, float Y)
{
    schritt([&] {
        if (mausmodus == 30 && !Check8->isChecked()) {
            Check8->setChecked(true);
            paint(0);
        } else if ((mausmodus == 24 || mausmodus == 25) && Check8->isChecked()) {
            Check8->setChecked(false);
            paint(0);
        }
    });
    mausx = X;
    mausy = Y;
    double x = 0, y = 0;
    schritt([&] { drelkin::ersatz1(mausx, mausy, x, y, viewxmin, viewxmax, viewymin, viewymax); });
    if (anzlinien > 0 || anzboegen > 0) {
        // The readout is rounded to 4 decimals.
        xwerta->setText(fenster::qtext(zahlschreiben(runde(x, 4))));
        ywerta->setText(fenster::qtext(zahlschreiben(runde(y, 4))));
    }
    if ((mausmodus == 24 || mausmodus == 25) && rubberband == 1) {
        rectx2 = x;
        recty2 = y;
        const float breite = float(bild1->width());
        // altbildbreite is stored at the end of every move, so a different width means the picture
        // was resized since the last move. rechteck(22) only forgets the band, and the next move
        // draws it afresh.
        if (breite != altbildbreite) {
            // A resize wiped the surface and the rectangle with it.
            rechteck(22);
            altbildbreite = breite;
            return;
        }
        // rechteck(0) draws the band at the new corner and erases the old one.
        schritt([&] { rechteck(0); });
    }
    if (kinkhover == 1) {
        schritt([&] {
            // The hover radius is 1/160 of the view width, half the pick tolerance.
            const double r = (viewxmax - viewxmin) / 160;
            QString text;
            // When several marks are in reach, the last one wins; with none, Label2 is cleared
            // with the empty text.
            for (std::int32_t m = 0; m < markcount; ++m) {
                if (std::fabs(x - markx[m]) < r && std::fabs(y - marky[m]) < r) {
                    // The text shows 180 − markangle, rounded to 2 decimals. For example,
                    // markangle 135 gives 45, and markangle 0 gives 180, which is shown as 0.
                    double a = runde(180 - markangle[m], 2);
                    if (a == 180)
                        a = 0;
                    text = fenster::qtext("Knickwinkel:" + zahlschreiben(a) + " Grad");
                }
            }
            Label2->setText(text);
        });
    }
    altbildbreite = float(bild1->width());
}

void Form16::breaks()
{
    // Runs mausbewegung four times at pixel (100,100). The first two arguments are ignored there,
    // so this only re-syncs Check8, the readout, the band and altbildbreite.
    for (int n = 0; n < 4; ++n)
        mausbewegung(5, 0, 100, 100);
}

// Does the same as the right-button cancel and also clears the stored rectangle corners.
void Form16::zoommodus()
{
    bild1->unsetCursor();
    if ((mausmodus == 24 || mausmodus == 25) && rubberband == 1) {
        // The band is erased while its flag is still set, so no outline is left on the surface.
        rechteck(1);
        rubberband = 0;
    }
    rectx1 = recty1 = rectx2 = recty2 = 0;
    Frame2->hide();
    mausmodus = 0;
    clickcount = 0;
    status(zoomhinweis);
    massanzeige(0, 0, 0, 0, 2);
}

void Form16::zliner(double x1, double y1, double x2, double y2)
{
    double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    drelkin::ersatz2(px1, py1, x1, y1, viewxmin, viewxmax, viewymin, viewymax);
    drelkin::ersatz2(px2, py2, x2, y2, viewxmin, viewxmax, viewymin, viewymax);
    // Each side is an exclusive-or line in colour 15, so drawing the same rectangle twice removes
    // it.
    bild1->xorlinie(px1, py1, px2, py1, 15, true);
    bild1->xorlinie(px2, py1, px2, py2, 15, true);
    bild1->xorlinie(px2, py2, px1, py2, 15, true);
    bild1->xorlinie(px1, py2, px1, py1, 15, true);
}

// flag 0 draws the current corners and erases the previous outline, flag 1 only erases the
// previous one, and flag 22 forgets it without drawing. The corners and the view are stored for
// the next call.
void Form16::rechteck(std::int16_t flag)
{
    if (flag == 22) {
        rechteckgezeigt_ = 0;
        return;
    }
    // This is checked before the new outline is drawn, so it reflects only what was there before
    // this call.
    const bool gewischt = !bild1->hatxorfiguren();
    if (flag == 0)
        zliner(rectx1, recty1, rectx2, recty2);
    const double sicht[4] = {viewxmin, viewxmax, viewymin, viewymax};
    // In another view the old outline stood at other pixels and was cleared by the zoom's repaint,
    // so it must not be drawn again.
    if (!std::equal(sicht, sicht + 4, altsicht_))
        rechteckgezeigt_ = 0;
    // A repaint in the same view (Check8 changed, say) wiped it as well; drawn
    // again it would come back as a ghost. In these modes it is the only
    // exclusive-or figure on the surface.
    if (gewischt)
        rechteckgezeigt_ = 0;
    if (rechteckgezeigt_ == 1)
        zliner(altrechteck_[0], altrechteck_[1], altrechteck_[2], altrechteck_[3]);
    // After flag 1 nothing is on the surface. After flag 0 the new outline is.
    rechteckgezeigt_ = flag == 1 ? 0 : 1;
    altrechteck_[0] = rectx1;
    altrechteck_[1] = recty1;
    altrechteck_[2] = rectx2;
    altrechteck_[3] = recty2;
    std::copy(sicht, sicht + 4, altsicht_);
}

// modus 1 draws an arrow between the given points and removes the previous one. modus 2 removes it
// and forgets it. modus 3 redraws the stored arrow only if one is recorded.
void Form16::massanzeige(double x1, double y1, double x2, double y2, std::int16_t modus)
{
    Pfeilmerker& m = pfeilmerker;
    // Still on the surface: drawn in this view and not wiped by a repaint
    // since (the arrow is the only exclusive-or figure of deviation mode).
    const bool gleichesicht = m.sxmin == viewxmin && m.sxmax == viewxmax &&
                              m.symin == viewymin && m.symax == viewymax &&
                              bild1->hatxorfiguren();
    // With modus 3, all-zero coordinates take the stored points. After a zoom gleichesicht is
    // false, so the arrow is simply drawn in the new view.
    if (modus == 3 && m.gezeigt == 0)
        return;
    if (modus == 2) {
        if (m.gezeigt == 1 && gleichesicht)
            masspfeil(m.x1, m.y1, m.x2, m.y2);
        m = Pfeilmerker{};
        return;
    }
    // All-zero coordinates mean reuse the stored arrow.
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
    constexpr double pi = 3.1415926535898;
    // The flag is set only around these lines and is reset even when a Laufzeitfehler stops the
    // drawing.
    xormodus_ = true;
    try {
        zeichnelinie(x1, y1, x2, y2, 14);
        double w = 0;
        drelkin::winkelx(x1, y1, x2, y2, w);
        // The head length l is 1/60 of the view width and its half-width h is 0.35·l. For example,
        // a width of 120 gives l = 2 and h = 0.7.
        const double l = (viewxmax - viewxmin) / 60;
        const double h = double(0.35f) * l;
        // (nx, ny) is the unit normal of the arrow, used to spread each head.
        const double nx = std::cos(w + halbpi), ny = std::sin(w + halbpi);
        // Each head is drawn as a crossbar at distance l from the tip along richtung, two sides
        // from the tip to the crossbar ends, and a tail l long beyond it.
        auto kopf = [&](double px, double py, double richtung) {
            const double bx = px + l * std::cos(richtung), by = py + l * std::sin(richtung);
            zeichnelinie(bx + h * nx, by + h * ny, bx - h * nx, by - h * ny, 14);
            zeichnelinie(px, py, bx + h * nx, by + h * ny, 14);
            zeichnelinie(px, py, bx - h * nx, by - h * ny, 14);
            zeichnelinie(bx, by, bx + l * std::cos(richtung), by + l * std::sin(richtung), 14);
        };
        // Here richtung is w + pi, so both heads lie outside the segment with their tips on the
        // endpoints.
        kopf(x1, y1, w + pi);
        kopf(x2, y2, w);
    } catch (const Laufzeitfehler&) {
    }
    xormodus_ = false;
}
