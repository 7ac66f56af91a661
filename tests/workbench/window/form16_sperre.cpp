// The long-run lock, the stop picture, the size read-out and the main
// window as the model's port.
#include "form16hilfe.h"

#include "workbench/model/undo.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/fensterschicht.h"

#include <QFrame>
#include <QMenu>

// Tests of the lock a long run puts on the main window. One Form16umgebung is started once for all
// tests, so the window and the model globals carry over from test to test; each test puts back
// what it changed (undoda, stopflag, anzlinien, anzboegen, Check2).
class Form16sperre : public QObject {
    Q_OBJECT
    Form16umgebung u;

    // The actions the lock must disable. Menus count by their menuAction, plain entries directly.
    // "Undo" is in the list, so the unlock check skips it: after unlocking its state follows
    // undoda, not the lock.
    QList<QAction*> gesperrte() const
    {
        Testform16& f = *u.form;
        return {f.dateien->menuAction(), f.optinoen, f.undos, f.pruefen, f.help, f.liz,
                f.nepglatt->menuAction(), f.bearbeiten->menuAction(), f.messeab, f.video,
                f.demos->menuAction()};
    }

private slots:
    void initTestCase() { u.starten(); }

    // The lock cycle runs once with undoda 0 and once with 1, to show that unlocking brings "Undo"
    // back only when there is something to undo.
    void sperrenundentsperren_data()
    {
        QTest::addColumn<int>("undo");
        QTest::newRow("ohne Undo") << 0;
        QTest::newRow("mit Undo") << 1;
    }
    void sperrenundentsperren()
    {
        QFETCH(int, undo);
        Testform16& f = *u.form;
        undoda = std::int16_t(undo);
        // bildmitte is called before the lock, and the stop picture is then expected centred on
        // Bild1.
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

        // stopflag is cleared first, so the value 1 can come only from the click on the stop
        // picture. It is cleared again afterwards for later tests.
        stopflag = 0;
        QTest::mouseClick(f.Picture10, Qt::LeftButton);
        QCOMPARE(stopflag, std::int16_t(1));
        stopflag = 0;

        f.menuentsperren();
        // The stop picture is hidden by the test itself after unlocking, before gesperrt is read
        // again.
        f.Picture10->hide();
        QVERIFY(!f.gesperrt());
        for (QAction* a : gesperrte())
            if (a != f.undos)
                QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QVERIFY(f.bild1->isEnabled() && f.Picture9->isEnabled());
        // "Undo" is usable after unlocking exactly when undoda was 1, that is only in the "mit
        // Undo" row.
        QCOMPARE(f.undos->isEnabled(), undo == 1);
        undoda = 0;
        undosmenue(false);
    }

    // getmima returns the extent of the drawing; the line from (0, 0) to (1.23456789, 2.5) gives
    // width 1.23456789 and height 2.5. The fields show values rounded to three decimals, with a
    // leading blank for values not below 0 and without the leading zero: -0.98765 becomes "-.988".
    void groessenanzeige()
    {
        Testform16& f = *u.form;
        // The model is emptied first, so the single line alone sets the extent.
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
        // With no lines left the extent falls to 0, and the width field shows " 0" again.
        anzlinien = 0;
        f.getmima(b, h);
        QCOMPARE(b, 0.0);
        QCOMPARE(f.Text2->text(), QString(" 0"));
    }

    // The main window is the model's port.
    void alsanzeige()
    {
        Testform16& f = *u.form;
        // anzeige() hands out the main window itself, so calls from the model land on its labels,
        // menus and picture.
        QCOMPARE(&anzeige(), static_cast<Anzeige*>(&f));
        anzeige().label(hauptfenster, 20, "Status aus dem Modell");
        QCOMPARE(f.Label20->text(), QString("Status aus dem Modell"));
        f.Label3->setText("Marker");
        f.Label2->show();
        anzeige().markeranzeigeaus();
        QCOMPARE(f.Label3->text(), QString());
        QVERIFY(f.Label2->isHidden());
        undosmenue(true);
        QVERIFY(f.undos->isEnabled());
        undosmenue(false);
        QVERIFY(!f.undos->isEnabled());
        f.bild1->linie(0, 0, 600, 400, 0);
        anzeige().bildloeschen();
        QCOMPARE(u.anzahl(0), 0);

        anzeige().label(hauptfenster, 2, "Info");
        QVERIFY(!f.Label2->isHidden());
        // The colour is taken as 0x00BBGGRR, so 0x0000FF sets red 255, green 0, blue 0.
        f.label20farbe(0x0000FF);   // red as 0x00BBGGRR
        QCOMPARE(f.Label20->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        f.label20farbe(0);
        f.Check2->setChecked(true);
        QCOMPARE(anzeige().check(2), std::int16_t(1));
        QCOMPARE(anzeige().check(3), std::int16_t(0));
        f.Check2->setChecked(false);
        anzlinien = 12;
        anzboegen = 3;
        // zaehler writes the line and arc counts with a leading blank: 12 lines give " 12", 3 arcs
        // give " 3".
        anzeige().zaehler();
        QCOMPARE(f.wert1->text(), QString(" 12"));
        QCOMPARE(f.wert2->text(), QString(" 3"));
        anzlinien = anzboegen = 0;
    }

    // Progress of a batch dialog goes to the labels it registered while it
    // is open; without one, or once they are gone, it is ignored.
    void dialoglabels()
    {
        // Before any dialog registers, a label for bogenform has nowhere to go and must be
        // ignored.
        anzeige().label(bogenform, 3, "ohne Dialog");
        {
            // The labels live only in this block. After it they are destroyed while still
            // registered, which is the case checked next.
            QLabel l3, l4, l5;
            fenster::meldedialogan(bogenform, &l3, &l4, &l5);
            anzeige().label(bogenform, 3, "Titel");
            anzeige().label(bogenform, 4, "Text");
            anzeige().label(bogenform, 5, " 17");
            // Only bogenform has labels registered, so text for glaettform must not reach l3, l4
            // or l5.
            anzeige().label(glaettform, 5, "anderer Dialog");
            QCOMPARE(l3.text(), QString("Titel"));
            QCOMPARE(l4.text(), QString("Text"));
            QCOMPARE(l5.text(), QString(" 17"));
        }
        anzeige().label(bogenform, 5, "Label schon weg");   // no crash
        // After unregistering, later labels for bogenform are ignored again.
        fenster::meldedialogab(bogenform);
        anzeige().label(bogenform, 5, "abgemeldet");
    }
};

// QTEST_MAIN builds the application and runs initTestCase, then each test slot with each of its
// data rows.
QTEST_MAIN(Form16sperre)
#include "form16_sperre.moc"
