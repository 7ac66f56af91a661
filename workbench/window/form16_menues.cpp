// Form16: the menu bar built from the command table, each item's click sent
// through the table, and the picture buttons likewise.
#include "workbench/window/form16.h"

#include "workbench/window/bildknopf.h"

#include <QMenuBar>

// Walks the command table in order. An entry with untermenue becomes a menu kept in that member;
// any other entry becomes an action kept in eintrag. b.in names an already built parent menu, and
// none means the menu bar, so parents must come first. Only actions with a handler or a file are
// connected.
void Form16::menueserstellen()
{
    QMenuBar* leiste = menuBar();
    for (const Menuebefehl& b : menuebefehle()) {
        const QString text = QString::fromUtf8(b.text);
        QAction* a = nullptr;
        if (b.untermenue) {
            QMenu* m = b.in ? (this->*b.in)->addMenu(text) : leiste->addMenu(text);
            this->*b.untermenue = m;
            a = m->menuAction();
        } else {
            a = b.in ? (this->*b.in)->addAction(text) : leiste->addAction(text);
            this->*b.eintrag = a;
            if (b.handler || b.datei)
                connect(a, &QAction::triggered, this, [this, &b] { ausfuehren(b); });
        }
        if (b.anfang == Anfang::verborgen)
            a->setVisible(false);
        // Entries that are hidden or not on at start are disabled.
        if (b.anfang != Anfang::an)
            a->setEnabled(false);
    }
}

void Form16::knoepfeverbinden()
{
    for (const Knopfbefehl& b : knopfbefehle())
        connect(this->*b.knopf, &Bildknopf::geklickt, this, [this, &b] { ausfuehren(b); });
}
