/*
 * A label acting as a tool button: it swaps to its pressed picture during druecken and emits
 * geklickt on a left release.
 */
#include "workbench/window/bildknopf.h"

#include "workbench/model/drelkin.h"

#include <QMouseEvent>

Bildknopf::Bildknopf(const QPixmap& bild, const QPixmap& gedrueckt, const QString& tipp,
                     QWidget* eltern)
    : QLabel(eltern), bild_(bild), gedrueckt_(gedrueckt)
{
    setPixmap(bild_);
    setToolTip(tipp);
    setFixedSize(bild_.size());
}

void Bildknopf::setzebild(const QPixmap& bild)
{
    bild_ = bild;
    setPixmap(bild_);
    repaint();
}

void Bildknopf::druecken()
{
    if (gedrueckt_.isNull())
        return;
    setPixmap(gedrueckt_);
    repaint();
    double s = 0.2;
    drelkin::mpause(s);
    setPixmap(bild_);
    repaint();
}

void Bildknopf::mouseReleaseEvent(QMouseEvent* e)
{
    // The release must fall inside the label, so moving off before letting go cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        emit geklickt();
}
