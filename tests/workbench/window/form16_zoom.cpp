// Zooms and their limits, "Zeige alles", the mouse zoom and the wheel
// (one step per 120 units, only over picture boxes, nothing while locked).
#include "form16hilfe.h"

#include "workbench/window/bildknopf.h"

#include <QWheelEvent>

class Form16zoom : public QObject {
    Q_OBJECT
    Form16umgebung u;

    static double breite() { return viewxmax - viewxmin; }

    // A wheel turn of `winkel` units with the pointer on widget w.
    static void rad(QWidget* w, int winkel)
    {
        const QPointF hier(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(hier, w->mapToGlobal(hier), QPoint(), QPoint(0, winkel), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase() { u.starten(); }

    void init()
    {
        Form16umgebung::leeren();
        neuelinie(0, 0, 100, 0, 0);
        Form16umgebung::sicht(0, 640, 0, 480);
        mausx = 320;
        mausy = 240;
        if (u.form->gesperrt())
            u.form->menuentsperren();
        // Re-installing drops a part notch left over.
        u.form->mausaus();
        u.form->mausanr();
    }

    // Zoom operations on a view of the given width (height 3/4 of it),
    // centred on 0; the expected width afterwards.
    void grenzen_data()
    {
        QTest::addColumn<int>("zoom");   // 0 pic17, 1 pic11, 2 getzoom, 3 getzoom2
        QTest::addColumn<double>("vorher");
        QTest::addColumn<double>("nachher");
        QTest::newRow("pic17 halbiert") << 0 << 640.0 << 320.0;
        QTest::newRow("pic17 0.06") << 0 << 0.06 << 0.03;
        QTest::newRow("pic17 0.05 bleibt") << 0 << 0.05 << 0.05;
        QTest::newRow("pic11 verdoppelt") << 1 << 640.0 << 1280.0;
        QTest::newRow("pic11 100000") << 1 << 100000.0 << 200000.0;
        // Never wider than paint still draws.
        QTest::newRow("pic11 120000 bleibt") << 1 << 120000.0 << 120000.0;
        QTest::newRow("pic11 120001 bleibt") << 1 << 120001.0 << 120001.0;
        QTest::newRow("getzoom halbiert") << 2 << 640.0 << 320.0;
        QTest::newRow("getzoom 0.05 bleibt") << 2 << 0.05 << 0.05;
        QTest::newRow("getzoom2 2.2fach") << 3 << 640.0 << 1408.0;
        QTest::newRow("getzoom2 27272") << 3 << 27272.0 << 59998.4;
        QTest::newRow("getzoom2 30000 bleibt") << 3 << 30000.0 << 30000.0;
    }
    void grenzen()
    {
        QFETCH(int, zoom);
        QFETCH(double, vorher);
        QFETCH(double, nachher);
        Form16umgebung::sicht(-vorher / 2, vorher / 2, -vorher * 0.375, vorher * 0.375);
        switch (zoom) {
        case 0: u.form->pic17(); break;
        case 1: u.form->pic11(); break;
        case 2: u.form->getzoom(); break;
        case 3: u.form->getzoom2(); break;
        }
        QVERIFY(qAbs(breite() - nachher) <= nachher * 1e-12);
        // The aspect ratio stays and the centre stays (pointer in the middle).
        QVERIFY(qAbs((viewymax - viewymin) - nachher * 0.75) <= nachher * 1e-12);
        QVERIFY(qAbs(viewxmin + viewxmax) <= nachher * 1e-12);
    }

    // The mouse zooms put the drawing point under the pointer in the middle.
    void umdenzeiger()
    {
        mausx = 160;
        mausy = 120;   // drawing point (160, 360)
        u.form->getzoom();
        QCOMPARE(viewxmin, 0.0);
        QCOMPARE(viewxmax, 320.0);
        QCOMPARE(viewymin, 240.0);
        QCOMPARE(viewymax, 480.0);
    }

    void zeigealles()
    {
        u.form->pic9();
        QVERIFY(qAbs(viewxmin - -29.99999998) < 1e-9);
        QVERIFY(qAbs(viewxmax - 129.99999998) < 1e-9);
        QCOMPARE(viewymin, -60.0);
        QCOMPARE(viewymax, 60.0);
        anzlinien = 0;
        u.form->pic9();
        QCOMPARE(viewxmin, 0.0);
        QCOMPARE(viewxmax, 0.0);
        QCOMPARE(viewymin, 0.0);
        QCOMPARE(viewymax, 0.0);
    }

    void mausklick()
    {
        QTest::mouseClick(u.form->bild1, Qt::LeftButton, {}, QPoint(160, 120));
        QVERIFY(qAbs(breite() - 320) < 1e-9);
        QTest::mouseClick(u.form->bild1, Qt::RightButton, {}, QPoint(320, 240));
        QVERIFY(qAbs(breite() - 704) < 1e-9);
        // An empty drawing: no zoom.
        anzlinien = 0;
        QTest::mouseClick(u.form->bild1, Qt::LeftButton, {}, QPoint(320, 240));
        QVERIFY(qAbs(breite() - 704) < 1e-9);
    }

    void rad_data()
    {
        QTest::addColumn<QList<int>>("drehungen");
        QTest::addColumn<double>("nachher");
        QTest::newRow("vor") << QList<int>{120} << 320.0;
        QTest::newRow("zurueck") << QList<int>{-120} << 1408.0;
        QTest::newRow("zwei halbe") << QList<int>{60, 60} << 320.0;
        QTest::newRow("ein halber") << QList<int>{60} << 640.0;
        QTest::newRow("zwei auf einmal") << QList<int>{240} << 160.0;
    }
    void rad()
    {
        QFETCH(QList<int>, drehungen);
        QFETCH(double, nachher);
        for (int d : drehungen)
            rad(u.form->bild1, d);
        QVERIFY(qAbs(breite() - nachher) < 1e-9);
    }

    // Over a tool button the wheel zooms the drawing; over the status line not.
    void radueberanderen()
    {
        rad(u.form->Picture17, 120);
        QVERIFY(qAbs(breite() - 320) < 1e-9);
        rad(u.form->Label20, 120);
        rad(u.form->Text2, 120);
        QVERIFY(qAbs(breite() - 320) < 1e-9);
    }

    void radgesperrtoderaus()
    {
        u.form->menusperren();
        rad(u.form->bild1, 120);
        QCOMPARE(breite(), 640.0);
        u.form->menuentsperren();
        u.form->mausaus();
        rad(u.form->bild1, 120);
        QCOMPARE(breite(), 640.0);
        // Installed once however often the window paints.
        u.form->mausanr();
        u.form->mausanr();
        u.form->hauptfenstermalen();
        rad(u.form->bild1, 120);
        QVERIFY(qAbs(breite() - 320) < 1e-9);
    }
};

QTEST_MAIN(Form16zoom)
#include "form16_zoom.moc"
