// The long-run lock, the stop picture, the size read-out and the model
// hooks that the main window installs.
#include "form16hilfe.h"

#include "workbench/model/undo.h"
#include "workbench/window/bildknopf.h"

#include <QFrame>
#include <QMenu>

class Form16sperre : public QObject {
    Q_OBJECT
    Form16umgebung u;

    QList<QAction*> gesperrte() const
    {
        Form16& f = *u.form;
        return {f.dateien->menuAction(), f.optinoen, f.undos, f.pruefen, f.help, f.liz,
                f.nepglatt->menuAction(), f.bearbeiten->menuAction(), f.messeab, f.video,
                f.demos->menuAction()};
    }

private slots:
    void initTestCase() { u.starten(); }

    void sperrenundentsperren_data()
    {
        QTest::addColumn<int>("undo");
        QTest::newRow("ohne Undo") << 0;
        QTest::newRow("mit Undo") << 1;
    }
    void sperrenundentsperren()
    {
        QFETCH(int, undo);
        Form16& f = *u.form;
        undoda = std::int16_t(undo);
        f.bildmitte();
        f.menusperren();
        QVERIFY(f.gesperrt());
        for (QAction* a : gesperrte())
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QWidget* w : std::initializer_list<QWidget*>{f.bild1, f.Frame1, f.elements})
            QVERIFY(!w->isEnabled());
        QVERIFY(!f.Picture9->isEnabled());
        // Only the stop picture and ">Hinweis !<" stay usable.
        QVERIFY(f.hinweis->isEnabled());
        QVERIFY(f.Picture10->isVisible() && f.Picture10->isEnabled());
        QCOMPARE(f.Picture10->geometry().center(), f.bild1->geometry().center());
        // The undo state may change during the lock without unlocking "Undo".
        undosmenue(true);
        QVERIFY(!f.undos->isEnabled());

        stopflag = 0;
        QTest::mouseClick(f.Picture10, Qt::LeftButton);
        QCOMPARE(stopflag, std::int16_t(1));
        stopflag = 0;

        f.menuentsperren();
        f.Picture10->hide();
        QVERIFY(!f.gesperrt());
        for (QAction* a : gesperrte())
            if (a != f.undos)
                QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QVERIFY(f.bild1->isEnabled() && f.Picture9->isEnabled());
        QCOMPARE(f.undos->isEnabled(), undo == 1);
        undoda = 0;
        undosmenue(false);
    }

    void groessenanzeige()
    {
        Form16& f = *u.form;
        Form16umgebung::leeren();
        neuelinie(0, 0, 1.23456789, 2.5, 0);
        double b = 0, h = 0;
        f.getmima(b, h);
        QCOMPARE(b, 1.23456789);
        QCOMPARE(h, 2.5);
        QCOMPARE(f.Text2->text(), QString(" 1.235"));
        QCOMPARE(f.Text3->text(), QString(" 2.5"));
        // A typed text is rounded again; letters read as 0.
        f.Text2->setText("abc");
        QCOMPARE(f.Text2->text(), QString(" 0"));
        f.Text3->setText("-0.98765");
        QCOMPARE(f.Text3->text(), QString("-.988"));
        anzlinien = 0;
        f.getmima(b, h);
        QCOMPARE(b, 0.0);
        QCOMPARE(f.Text2->text(), QString(" 0"));
    }

    void modellhaken()
    {
        Form16& f = *u.form;
        oberflaeche::status("Status aus dem Modell");
        QCOMPARE(f.Label20->text(), QString("Status aus dem Modell"));
        f.Label3->setText("Marker");
        f.Label2->show();
        oberflaeche::markeranzeigeaus();
        QCOMPARE(f.Label3->text(), QString());
        QVERIFY(f.Label2->isHidden());
        undosmenue(true);
        QVERIFY(f.undos->isEnabled());
        undosmenue(false);
        QVERIFY(!f.undos->isEnabled());
        f.bild1->linie(0, 0, 600, 400, 0);
        oberflaeche::bildloeschen();
        QCOMPARE(u.anzahl(0), 0);
    }
};

QTEST_MAIN(Form16sperre)
#include "form16_sperre.moc"
