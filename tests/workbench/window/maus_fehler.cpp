// A library that cannot be called inside a mouse handler skips that step:
// without libtosvar.so a click in deviation mode measures nothing, and the
// window goes on working.
#include "maushilfe.h"

#include <QAction>
#include <QFrame>

#include <filesystem>

class Mausfehler : public QObject {
    Q_OBJECT
    Mausumgebung u;
    QTemporaryDir bibliotheken;

private slots:
    void initTestCase()
    {
        u.starten();
        // drelkin is there, tosvar is not.
        namespace fs = std::filesystem;
        fs::create_symlink(fs::path(KV_PROGRAMMORDNER) / "libdrelkin.so",
                           fs::path(bibliotheken.path().toStdString()) / "libdrelkin.so");
        bindung::setzeordner(bibliotheken.path().toStdString());
    }
    void cleanupTestCase() { bindung::setzeordner(KV_PROGRAMMORDNER); }

    void ohnetosvar()
    {
        u.frisch();
        neuelinie(100, 240, 500, 240, 0);
        ordnungneu();
        origx1.neu(1);
        origy1.neu(1);
        origx2.neu(1);
        origy2.neu(1);
        origx1[0] = 100;
        origy1[0] = 240.5;
        origx2[0] = 500;
        origy2[0] = 240.5;
        origlinien = 1;
        u.form->messeab->trigger();
        QCOMPARE(mausmodus, std::int16_t(30));
        const QString vorher = u.form->Label4->text();
        u.klick(300, 242);
        QCOMPARE(u.form->Label4->text(), vorher);
        QCOMPARE(pfeilmerker.gezeigt, std::int16_t(0));
        // The handlers go on working.
        u.bewege(300, 242);
        QVERIFY(!u.form->xwerta->text().isEmpty());
        u.klick(300, 242, Qt::RightButton);
        QCOMPARE(mausmodus, std::int16_t(0));
        u.form->auswahl->trigger();
        u.klick(300, 242);
        QCOMPARE(linsel[0], std::int16_t(1));
    }
};

QTEST_MAIN(Mausfehler)
#include "maus_fehler.moc"
