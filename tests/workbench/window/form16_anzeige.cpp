// What the user reads on the main window: the status line shows each of its
// texts whole, in the design and in the fitted layout, and the size read-outs
// cannot be typed over.
#include "form16hilfe.h"
#include "workbench/window/bildknopf.h"

#include <QFrame>
#include <QScreen>
#include <QWindow>

class Form16anzeige : public QObject {
    Q_OBJECT
    Form16umgebung u;

    // The whole text fits the label as laid out, inside the window.
    static void ganzsichtbar(const QLabel* l)
    {
        const QRect innen = l->contentsRect();
        const QFontMetrics m(l->font());
        const QRect noetig =
            l->wordWrap() ? m.boundingRect(innen, Qt::TextWordWrap, l->text()) :
                            QRect(innen.topLeft(), QSize(m.horizontalAdvance(l->text()), m.height()));
        QVERIFY2(noetig.width() <= innen.width() && noetig.height() <= innen.height(),
                 qPrintable(QString("%1 needs %2 x %3, has %4 x %5")
                                .arg(l->text())
                                .arg(noetig.width())
                                .arg(noetig.height())
                                .arg(innen.width())
                                .arg(innen.height())));
        const QWidget* mitte = l->parentWidget();
        QVERIFY(mitte->rect().contains(l->geometry()));
    }

    void eineslinie()
    {
        u.leeren();
        anzlinien = 1;
        linx1[0] = 0;
        liny1[0] = 0;
        linx2[0] = 100;
        liny2[0] = 0;
        reihenfolge[0] = 0;
    }

private slots:
    void initTestCase() { u.starten(); }

    void statuszeileganz()
    {
        Testform16& f = *u.form;
        eineslinie();
        ganzsichtbar(f.Label20);   // zoom mode
        f.auswahl->trigger();
        QCOMPARE(mausmodus, std::int16_t(24));
        ganzsichtbar(f.Label20);
        f.abwahlaus->trigger();
        QCOMPARE(mausmodus, std::int16_t(25));
        ganzsichtbar(f.Label20);
        f.zoommodus();
        // The deviation frame below the status line stays inside the window
        // and clear of it.
        QVERIFY(f.Frame2->geometry().top() >= f.Label20->geometry().bottom());
        QVERIFY(f.centralWidget()->rect().contains(f.Frame2->geometry()));
    }

    // The width and height boxes are read-outs: keys typed into them never
    // change the size they show.
    void groessenanzeigenichtbeschreibbar()
    {
        Testform16& f = *u.form;
        eineslinie();
        double b = 0, h = 0;
        f.getmima(b, h);
        QCOMPARE(f.Text2->text(), QString(" 100"));
        QCOMPARE(f.Text3->text(), QString(" 0"));
        for (QLineEdit* t : {f.Text2, f.Text3}) {
            const QString vorher = t->text();
            t->setFocus();
            t->end(false);
            QTest::keyClicks(t, "12");
            QCOMPARE(t->text(), vorher);
        }
        f.formrefresh();
        QVERIFY(f.Text2->isEnabled() && f.Text3->isEnabled());
    }

    // A drawing too small or too large to draw in its fitted view: the status
    // line names the zoom that brings it into range, and following that
    // advice draws it. ("Zeige alles" fits the same view again.)
    void sichtbreitehinweis_data()
    {
        QTest::addColumn<double>("groesse");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("winzig") << 0.001 << "Zoom -";
        QTest::newRow("riesig") << 500000.0 << "Zoom +";
    }
    void sichtbreitehinweis()
    {
        QFETCH(double, groesse);
        QFETCH(QString, knopf);
        Testform16& f = *u.form;
        u.leeren();
        // A square with a line through its middle, which every zoom about
        // the centre keeps in view.
        neuelinie(0, 0, groesse, 0, 0);
        neuelinie(0, groesse, groesse, groesse, 0);
        neuelinie(0, groesse / 2, groesse, groesse / 2, 0);
        f.zoommodus();
        const QString zoomtext = f.Label20->text();
        f.pic9();
        QVERIFY(u.anzahl(0) == 0);
        const QString hinweis = f.Label20->text();
        QVERIFY2(hinweis.contains(knopf) && !hinweis.contains("Zeige alles"), qPrintable(hinweis));
        ganzsichtbar(f.Label20);
        for (int n = 0; n < 8 && u.anzahl(0) == 0; ++n)
            emit (knopf == "Zoom -" ? f.Picture11 : f.Picture17)->geklickt();
        QVERIFY(u.anzahl(0) > 0);
        QCOMPARE(f.Label20->text(), zoomtext);
    }

    // A resize by the user (here: the window system resizing the window)
    // snaps back to the layout's size and centres the window on the screen.
    void handgroesseschnapptzurueck()
    {
        Testform16& f = *u.form;
        const QSize soll = f.size();
        f.windowHandle()->setGeometry(QRect(f.geometry().topLeft() + QPoint(37, 21),
                                            QSize(600, 500)));
        QTRY_COMPARE(f.size(), QSize(600, 500));
        QTRY_COMPARE(f.size(), soll);
        QCoreApplication::processEvents();
        const QRect schirm = f.screen()->geometry();
        const QPoint m = f.frameGeometry().center(), s = schirm.center();
        // A few pixels for frame margins that a platform reports late.
        QVERIFY2(qAbs(m.x() - s.x()) <= 3 && qAbs(m.y() - s.y()) <= 3,
                 qPrintable(QString("window centre %1,%2 size %5x%6, screen centre %3,%4")
                                .arg(m.x())
                                .arg(m.y())
                                .arg(s.x())
                                .arg(s.y())
                                .arg(f.width())
                                .arg(f.height())));
    }

    void statuszeileganzimeingepasstenlayout()
    {
        Testform16& f = *u.form;
        f.arbeitbreite = f.entwurfbreite * 1.5;
        f.arbeithoehe = f.entwurfhoehe * 1.5;
        emit f.Picture1->geklickt();
        QCOMPARE(f.einpassen, std::int16_t(1));
        QCoreApplication::processEvents();
        f.auswahl->trigger();
        ganzsichtbar(f.Label20);
        QVERIFY(f.centralWidget()->rect().contains(f.Frame2->geometry()));
        // The dividing line under the panels spans the wider window too.
        QCOMPARE(f.Linie1->width(), f.centralWidget()->width());
        f.zoommodus();
        emit f.Picture1->geklickt();
        QCOMPARE(f.einpassen, std::int16_t(0));
        QCOMPARE(f.Linie1->width(), f.centralWidget()->width());
    }
};

QTEST_MAIN(Form16anzeige)
#include "form16_anzeige.moc"
