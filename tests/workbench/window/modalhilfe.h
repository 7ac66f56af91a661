#pragma once
// Answers the next modal window from inside its own event loop: waits until a
// modal widget is active, then hands it to the given action. A window the
// action leaves open (a failed check) is closed so the test cannot hang.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

inline void beimodal(std::function<void(QWidget*)> aktion)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, aktion] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        t->stop();
        t->deleteLater();
        QPointer<QWidget> offen(w);
        aktion(w);
        if (offen && offen->isVisible())
            offen->close();
    });
    t->start();
}
