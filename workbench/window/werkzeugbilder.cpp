/*
 * Draws the tool-button pictures and the stop picture with QPainter instead of loading image
 * files. werkzeugbild fills a 32-pixel square, draws a bevelled edge and then has motiv draw the
 * motif for the tool. motiv uses the helpers lupe and kaestchen for the pieces that several motifs
 * share. Every colour comes from palettenfarbe by its index. stoppbild frames a text and picks the
 * largest bold pixel size at which that text still fits.
 */
#include "workbench/window/werkzeugbilder.h"

#include "workbench/window/bild1.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int seite = 32;

QColor farbe(int n) { return QColor(palettenfarbe(n)); }

void lupe(QPainter& p, bool plus)
{
    p.setPen(QPen(farbe(0), 2));
    p.setBrush(farbe(15));
    p.drawEllipse(QPointF(13, 13), 8, 8);
    p.setPen(QPen(farbe(6), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
    p.setPen(QPen(farbe(1), 2));
    p.drawLine(QPointF(9, 13), QPointF(17, 13));
    if (plus)
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
}

void kaestchen(QPainter& p, QPointF m)
{
    p.setPen(QPen(farbe(9), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(m.x() - 3, m.y() - 3, 6, 6));
}

void motiv(QPainter& p, Werkzeug w)
{
    switch (w) {
    case Werkzeug::zeigealles:
        p.setPen(QPen(farbe(1), 1));
        p.drawRect(4, 4, 23, 23);
        p.setPen(QPen(farbe(0), 2));
        p.drawLine(9, 22, 15, 10);
        p.drawLine(15, 10, 22, 20);
        p.setPen(QPen(farbe(12), 2));
        // Qt angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the circle.
        p.drawArc(QRectF(8, 8, 16, 16), 0, 180 * 16);
        break;
    case Werkzeug::zoomplus:
        lupe(p, true);
        break;
    case Werkzeug::zoomminus:
        lupe(p, false);
        break;
    case Werkzeug::endpunkte:
        p.setPen(QPen(farbe(0), 2));
        p.drawLine(7, 24, 24, 8);
        kaestchen(p, {7, 24});
        kaestchen(p, {24, 8});
        break;
    case Werkzeug::kleinelemente: {
        p.setPen(QPen(farbe(0), 2));
        p.drawLine(4, 22, 12, 22);
        p.drawLine(20, 22, 28, 22);
        p.setPen(QPen(farbe(12), 3));
        p.drawLine(14, 22, 18, 22);
        QFont f = p.font();
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(farbe(1));
        p.drawText(QRectF(0, 2, seite, 14), Qt::AlignCenter, "<.05");
        break;
    }
    case Werkzeug::offen:
        p.setPen(QPen(farbe(0), 2));
        p.drawPolyline(QPolygonF({{12, 6}, {6, 6}, {6, 26}, {26, 26}, {26, 14}}));
        p.setPen(QPen(farbe(12), 1));
        p.drawEllipse(QPointF(12, 6), 3, 3);
        p.drawEllipse(QPointF(26, 14), 3, 3);
        break;
    case Werkzeug::knick:
        p.setPen(QPen(farbe(0), 2));
        p.drawPolyline(QPolygonF({{4, 26}, {16, 8}, {28, 26}}));
        p.setPen(QPen(farbe(12), 1));
        // The circle is centred at (16, 8), the apex of the bend. The arc runs from 225° to 315°,
        // which is the part just below the apex, and so marks the angle.
        p.drawArc(QRectF(9, 1, 14, 14), 225 * 16, 90 * 16);
        break;
    case Werkzeug::ausblenden:
        kaestchen(p, {10, 10});
        kaestchen(p, {22, 22});
        kaestchen(p, {22, 10});
        p.setPen(QPen(farbe(4), 2));
        p.drawLine(5, 5, 27, 27);
        p.drawLine(27, 5, 5, 27);
        break;
    case Werkzeug::original: {
        QPainterPath weg;
        weg.moveTo(4, 24);
        weg.cubicTo(10, 4, 20, 28, 28, 8);
        p.setPen(QPen(farbe(9), 2));
        p.drawPath(weg);
        // The same curve is drawn a second time 4 pixels lower. The shift adds to the one-pixel
        // shift of a pressed button.
        p.translate(0, 4);
        p.setPen(QPen(farbe(0), 2));
        p.drawPath(weg);
        break;
    }
    case Werkzeug::entwurf:
    case Werkzeug::eingepasst: {
        const bool gross = w == Werkzeug::eingepasst;
        p.setPen(QPen(farbe(1), 1));
        p.setBrush(farbe(15));
        const QRectF r = gross ? QRectF(3, 3, 26, 26) : QRectF(8, 8, 16, 16);
        p.drawRect(r);
        // A 4-pixel strip across the top of the rectangle serves as the window's title bar.
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 4), farbe(1));
        p.setPen(QPen(farbe(0), 2));
        // Arrows outwards for "enlarge", inwards for "back to design size".
        const double a = gross ? 12 : 5, b = gross ? 6 : 1;
        p.drawLine(QPointF(16 - a, 16), QPointF(16 - b, 16));
        p.drawLine(QPointF(16 + b, 16), QPointF(16 + a, 16));
        break;
    }
    }
}

}  // namespace

QPixmap werkzeugbild(Werkzeug w, bool gedrueckt)
{
    QPixmap bild(seite, seite);
    bild.fill(farbe(7));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // A raised button, or a sunken one with its motif moved by one pixel.
    p.setPen(farbe(gedrueckt ? 8 : 15));
    p.drawLine(0, 0, seite - 1, 0);
    p.drawLine(0, 0, 0, seite - 1);
    p.setPen(farbe(gedrueckt ? 15 : 8));
    p.drawLine(seite - 1, 0, seite - 1, seite - 1);
    p.drawLine(0, seite - 1, seite - 1, seite - 1);
    // The shift comes after the border, so only the motif moves and the edge stays in place.
    if (gedrueckt)
        p.translate(1, 1);
    motiv(p, w);
    return bild;
}

QPixmap stoppbild()
{
    QPixmap bild(145, 66);
    bild.fill(farbe(15));
    QPainter p(&bild);
    p.setPen(QPen(farbe(1), 3));
    // The 3-pixel pen is centred on 1.5, so the stroke reaches the pixmap's outer edge on every
    // side.
    p.drawRect(QRectF(1.5, 1.5, 142, 63));
    QFont f = p.font();
    f.setBold(true);
    // The largest font whose words fit inside the frame.
    for (int groesse = 15; groesse > 6; --groesse) {
        f.setPixelSize(groesse);
        // 131 pixels leaves a margin inside the 3-pixel frame on both sides of the 145-pixel
        // picture.
        if (QFontMetrics(f).horizontalAdvance("Vorgang abbrechen") <= 131)
            break;
    }
    p.setFont(f);
    p.setPen(farbe(1));
    p.drawText(QRect(0, 0, 145, 66), Qt::AlignCenter, "Vorgang abbrechen");
    return bild;
}
