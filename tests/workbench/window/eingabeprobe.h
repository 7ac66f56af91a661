#pragma once
// Whether user input is being discarded now, seen as the user would see it:
// a key press sent to a window of its own, which no lock names as a stop
// control and which did not open modally during a lock.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

inline bool eingabeverworfen()
{
    struct Probe : QWidget {
        bool angekommen = false;
        void keyPressEvent(QKeyEvent*) override { angekommen = true; }
    } probe;
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&probe, &taste);
    return !probe.angekommen;
}
