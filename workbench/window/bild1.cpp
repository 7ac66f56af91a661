/*
 * Keeps the drawing box's picture in an RGB32 image the size of the widget and scales picture
 * units to pixels with sx_ and sy_. Solid lines go straight into the image's pixels through
 * rasterlinie, while XOR strokes are kept in a toggle list that paintEvent draws over a copy of
 * the image. loeschen and resizeEvent both refit the image and scale and drop the XOR strokes.
 * Mouse events reach the optional callbacks in picture units, with bit-coded buttons and
 * modifiers.
 */
#include "workbench/window/bild1.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

QRgb palettenfarbe(int n)
{
    static constexpr QRgb vga[16] = {
        0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    // Masking with 15 keeps any n inside the table (17 gives entry 1), and the top byte makes the
    // colour fully opaque.
    return 0xFF000000u | vga[n & 15];
}

Bild1::Bild1(QWidget* eltern) : QWidget(eltern)
{
    // The image covers the whole box, so nothing behind it needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    loeschen();
}

QLineF Bild1::pixelstrecke(double x1, double y1, double x2, double y2) const
{
    // The stroke is kept in pixels: at 1278 pixels wide sx_ is 2, so picture x 100 becomes pixel
    // 200.
    return QLineF(x1 * sx_, y1 * sy_, x2 * sx_, y2 * sy_);
}

void Bild1::loeschen()
{
    xorstriche_.clear();
    // A box sized while hidden gets its resize event only when shown; the
    // picture follows the size at every clearing as well.
    if (bild_.size() != QSize(qMax(1, width()), qMax(1, height()))) {
        bild_ = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
        sx_ = width() / skalabreite;
        sy_ = height() / skalahoehe;
    }
    bild_.fill(palettenfarbe(15));
    update();
}

Pixelflaeche Bild1::flaeche()
{
    // bits() detaches the image from a copy someone holds.
    return {reinterpret_cast<std::uint32_t*>(bild_.bits()), static_cast<int>(bild_.bytesPerLine() / 4),
            bild_.width(), bild_.height()};
}

void Bild1::linie(double x1, double y1, double x2, double y2, int farbe)
{
    rasterlinie(flaeche(), x1 * sx_, y1 * sy_, x2 * sx_, y2 * sy_, palettenfarbe(farbe));
}

void Bild1::rahmen(double x1, double y1, double x2, double y2, int farbe)
{
    linie(x1, y1, x2, y1, farbe);
    linie(x2, y1, x2, y2, farbe);
    linie(x2, y2, x1, y2, farbe);
    linie(x1, y2, x1, y1, farbe);
}

void Bild1::xorlinie(double x1, double y1, double x2, double y2, int farbe, bool gestrichelt)
{
    const Xorstrich s{pixelstrecke(x1, y1, x2, y2), farbe, gestrichelt};
    // Strokes match on pixel line, colour and dash style, so a second identical call erases the
    // first.
    auto da = std::find(xorstriche_.begin(), xorstriche_.end(), s);
    if (da != xorstriche_.end())
        xorstriche_.erase(da);
    else
        xorstriche_.push_back(s);
    update();
}

void Bild1::zeigen() { update(); }

void Bild1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (xorstriche_.empty()) {
        p.drawImage(0, 0, bild_);
        return;
    }
    // XOR figures go over a copy so that the kept image stays as drawn.
    QImage oben = bild_.copy();
    {
        QPainter q(&oben);
        q.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (const Xorstrich& s : xorstriche_) {
            // Width 0 gives a cosmetic one-pixel pen.
            QPen stift(QColor(palettenfarbe(s.farbe)), 0);
            if (s.gestrichelt)
                stift.setStyle(Qt::DashLine);
            q.setPen(stift);
            q.drawLine(s.strecke);
        }
    }
    p.drawImage(0, 0, oben);
}

void Bild1::resizeEvent(QResizeEvent*)
{
    // A picture box keeps its picture where it still fits; the rest is background.
    QImage neu(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    neu.fill(palettenfarbe(15));
    {
        QPainter p(&neu);
        p.drawImage(0, 0, bild_);
    }
    bild_ = neu;
    sx_ = width() / skalabreite;
    sy_ = height() / skalahoehe;
    // The kept strokes are in old-scale pixels, so they are dropped rather than drawn in the wrong
    // places.
    xorstriche_.clear();
}

static int knopf(Qt::MouseButtons b)
{
    // Left and middle held give 1 | 4 = 5.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

static int umschalt(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

void Bild1::mousePressEvent(QMouseEvent* e)
{
    // A press reports only the button that changed, a move every button held; without a callback
    // the event does nothing.
    if (mausgedrueckt)
        mausgedrueckt(knopf(e->button()), umschalt(e->modifiers()),
                      einheitx(e->position().x()), einheity(e->position().y()));
}

void Bild1::mouseMoveEvent(QMouseEvent* e)
{
    if (mausbewegt)
        mausbewegt(knopf(e->buttons()), umschalt(e->modifiers()),
                   einheitx(e->position().x()), einheity(e->position().y()));
}
