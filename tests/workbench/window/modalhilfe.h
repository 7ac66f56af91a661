#pragma once
// Answers the next modal window of type T from inside its own event loop:
// waits until such a window is the active modal widget, then hands it to the
// given action. A window the action leaves open (a failed check) is closed so
// the test cannot hang.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

template <class T>
void beimodal(std::function<void(T*)> aktion)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, aktion] {
        T* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        t->stop();
        t->deleteLater();
        QPointer<T> offen(w);
        aktion(w);
        if (offen && offen->isVisible())
            offen->close();
    });
    t->start();
}
