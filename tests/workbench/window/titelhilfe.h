#pragma once
// Whether a window is wide enough for the window manager to show its caption
// whole: the caption in the system font, bold, and 100 pixels for the icon,
// the buttons and the frame (what the title bars took where captions were
// seen cut off).
#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

inline bool titelpasst(const QWidget* w)
{
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    return w->width() >= QFontMetrics(schrift).horizontalAdvance(w->windowTitle()) + 100;
}

// Whether the control, designed at `links` pixels in a window `breite`
// pixels wide, has moved right by half the width the window gained (within
// a pixel): the design stays centred.
inline bool mittig(const QWidget* c, int links, int breite)
{
    return qAbs(2 * (c->x() - links) - (c->parentWidget()->width() - breite)) <= 1;
}
