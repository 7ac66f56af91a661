// Form16: the mouse wheel. Qt delivers wheel events directly; while the wheel
// handling is installed (radaktiv) the window watches every wheel event of
// the application and turns each notch (120 units) over one of its picture
// boxes into a zoom about the last pointer position in Bild1.
#include "workbench/window/form16.h"

#include "workbench/window/bild1.h"
#include "workbench/window/bildknopf.h"

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>

void Form16::mausanr()
{
    if (radaktiv != 0)
        return;
    qApp->installEventFilter(this);
    radrest_ = 0;
    radaktiv = 1;
}

void Form16::mausaus()
{
    if (radaktiv != 1)
        return;
    qApp->removeEventFilter(this);
    radaktiv = 0;
}

bool Form16::radereignis(QObject* o, QWheelEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this)
        return false;
    // The long-run lock keeps the view as it is while a pass runs.
    if (gesperrt_)
        return true;
    // Qt hands the event to the widget under the pointer first, then to its
    // parents; only a picture box under the pointer turns it into a zoom.
    const QPoint zeiger = e->globalPosition().toPoint();
    const bool bildbox = w->isVisible() &&
                         (qobject_cast<Bild1*>(w) || qobject_cast<Bildknopf*>(w) ||
                          w == Picture10 || w == Picture3);
    if (!bildbox)
        return false;
    radrest_ += e->angleDelta().y();
    while (radrest_ >= 120 || radrest_ <= -120) {
        std::int32_t keys = std::int32_t(e->buttons());
        std::int32_t rotation = radrest_ > 0 ? 120 : -120;
        std::int32_t x = zeiger.x(), y = zeiger.y();
        radrest_ -= rotation;
        mausrad(keys, rotation, x, y);
    }
    return true;
}

void Form16::mausrad(std::int32_t&, std::int32_t& Rotation, std::int32_t&, std::int32_t&)
{
    if (Rotation < 1)
        getzoom2();
    else
        getzoom();
}
