#include "workbench/window/eingabesperre.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

bool isteingabe(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The application-wide filter while a lock is held.
class Filter : public QObject {
public:
    std::vector<QPointer<QWidget>> stopp;  // the stop controls of the open locks
    QPointer<QWidget> modalvorher;         // the modal window when the outermost lock began
    int tiefe = 0;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        return isteingabe(e->type()) && !durchlassen(o);
    }

private:
    // A window that opened modally while the lock holds (a message box).
    bool neuesmodal(const QWidget* fenster) const
    {
        const QWidget* m = QApplication::activeModalWidget();
        return m && m == fenster && m != modalvorher;
    }

    bool durchlassen(QObject* o) const
    {
        if (o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            for (const auto& s : stopp)
                if (s && s->isVisible() && s->isEnabled() && (s == w || s->isAncestorOf(w)))
                    return true;
            return neuesmodal(w->window());
        }
        // A window of the platform passes its input on to the widget under
        // the pointer or with the focus, which is judged then; only windows
        // holding a stop control or opened modally meanwhile get it at all.
        if (o->isWindowType()) {
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (t->windowHandle() != o)
                    continue;
                for (const auto& s : stopp)
                    if (s && s->window() == t)
                        return true;
                return neuesmodal(t);
            }
        }
        return false;  // actions and shortcuts
    }
};

std::unique_ptr<Filter> filter;

}  // namespace

Eingabesperre::Eingabesperre(std::initializer_list<QWidget*> stopp) : anzahl_(stopp.size())
{
    if (!filter) {
        filter = std::make_unique<Filter>();
        filter->modalvorher = QApplication::activeModalWidget();
        qApp->installEventFilter(filter.get());
    }
    ++filter->tiefe;
    for (QWidget* w : stopp)
        filter->stopp.emplace_back(w);
}

// Locks end in the reverse order they began (scopes), so each takes its own
// stop controls off the end of the list.
Eingabesperre::~Eingabesperre()
{
    filter->stopp.resize(filter->stopp.size() - anzahl_);
    if (--filter->tiefe > 0)
        return;
    // What arrived while the work kept the event loop waiting goes now.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    if (filter && filter->tiefe == 0) {
        if (QCoreApplication::instance())
            qApp->removeEventFilter(filter.get());
        filter.reset();
    }
}
