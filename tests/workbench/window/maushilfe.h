#pragma once
// Mouse helpers of the mouse-tool tests: positions in drawing units turned
// into pixels of Bild1 (through the picture mapping and the box's scale of
// 639 x 479 units), the drawing point the handlers see for a pixel, clicks
// and pointer moves; the message and yes/no boxes answer "J".
#include "form16hilfe.h"

#include "workbench/model/drelkin.h"

#include <QMouseEvent>

#include <string>
#include <vector>

struct Mausumgebung : Form16umgebung {
    void starten()
    {
        antwort = "J";
        Form16umgebung::starten();
    }

    // The pixel of Bild1 nearest to drawing point (x, y).
    QPoint pixel(double x, double y) const
    {
        double px = 0, py = 0;
        drelkin::ersatz2(px, py, x, y, viewxmin, viewxmax, viewymin, viewymax);
        return QPoint(qRound(px * form->bild1->width() / Bild1::skalabreite),
                      qRound(py * form->bild1->height() / Bild1::skalahoehe));
    }

    // The drawing point that the handlers compute for pixel p (the picture
    // units reach them in single precision).
    void punkt(QPoint p, double& x, double& y) const
    {
        double px = float(form->bild1->einheitx(p.x())), py = float(form->bild1->einheity(p.y()));
        drelkin::ersatz1(px, py, x, y, viewxmin, viewxmax, viewymin, viewymax);
    }

    // Picture units of drawing point (x, y), for the pixel checks.
    static QPointF bildpunkt(double x, double y)
    {
        double px = 0, py = 0;
        drelkin::ersatz2(px, py, x, y, viewxmin, viewxmax, viewymin, viewymax);
        return {px, py};
    }
    bool farbebei(double x, double y, int n, int d = 2) const
    {
        const QPointF p = bildpunkt(x, y);
        return farbenahe(p.x(), p.y(), n, d);
    }

    void klick(QPoint p, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QTest::mouseClick(form->bild1, knopf, {}, p);
    }
    void klick(double x, double y, Qt::MouseButton knopf = Qt::LeftButton)
    {
        klick(pixel(x, y), knopf);
    }

    void bewege(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), form->bild1->mapToGlobal(QPointF(p)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->bild1, &e);
    }
    void bewege(double x, double y) { bewege(pixel(x, y)); }

    // A fresh drawing state: empty tables, zoom mode, view 0 ... 640 x 0 ... 480.
    void frisch()
    {
        form->zoommodus();
        leeren();
        kinkhover = 0;
        std::fill_n(linsel.daten(), linsel.kapazitaet, std::int16_t(0));
        std::fill_n(bogsel.daten(), bogsel.kapazitaet, std::int16_t(0));
        sicht(0, 640, 0, 480);
        form->Check8->setChecked(false);
        meldungen.clear();
        fragen.clear();
        antwort = 'J';
    }
};
