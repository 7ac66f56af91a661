// The repaint of Bild1: colours at known places, the flags that change it,
// the view-width window, the drawing as loaded behind, end-point and marker
// boxes, and the XOR overlay that the kept image never holds.
#include "form16hilfe.h"

#include "workbench/window/bildknopf.h"

class Form16paint : public QObject {
    Q_OBJECT
    Form16umgebung u;

    // View 0 ... 640 x 0 ... 480: drawing x is picture x, picture y = 480 - y.
    static void bildsicht() { Form16umgebung::sicht(0, 640, 0, 480); }

    static void original(double x1, double y1, double x2, double y2)
    {
        origlinien = 1;
        origboegen = 0;
        for (auto* s : {&origx1, &origy1, &origx2, &origy2})
            s->neu(1);
        origx1[0] = x1;
        origy1[0] = y1;
        origx2[0] = x2;
        origy2[0] = y2;
    }

private slots:
    void initTestCase() { u.starten(); }

    void init()
    {
        Form16umgebung::leeren();
        bildsicht();
        u.form->Check8->setChecked(false);
        u.form->bild1->loeschen();
    }

    void linienundboegen()
    {
        neuelinie(100, 100, 500, 100, 0);        // picture y 380
        neuerbogen(320, 240, 100, 0, 90, 0);     // upper right quarter
        u.form->paint(0);
        QVERIFY(u.farbenahe(300, 380, 0));
        QVERIFY(u.farbenahe(320 + 70.71, 240 - 70.71, 12));
        QVERIFY(u.farbenahe(420, 240, 12));
        QVERIFY(u.farbenahe(320, 140, 12));
        // Not on the lower left quarter, nothing elsewhere.
        QVERIFY(!u.farbenahe(320 - 70.71, 240 + 70.71, 12, 3));
        QCOMPARE(u.pixel(50, 50), palettenfarbe(15) & 0xFFFFFF);
        QCOMPARE(u.anzahl(2), 0);
    }

    void auswahlgruen()
    {
        neuelinie(100, 100, 500, 100, 0);
        neuelinie(100, 300, 500, 300, 0);
        linsel[0] = 1;
        colourmode = 2;
        u.form->paint(0);
        linsel[0] = 0;
        QVERIFY(u.farbenahe(300, 380, 2));
        QVERIFY(u.farbenahe(300, 180, 0));
        QVERIFY(!u.farbenahe(300, 180, 2));
    }

    // colourmode 1: no clearing, everything in colour 9 over what is there.
    void colourmode1()
    {
        neuelinie(100, 100, 500, 100, 0);
        u.form->paint(0);
        linx1[0] = 100;
        liny1[0] = 300;
        linx2[0] = 500;
        liny2[0] = 300;
        colourmode = 1;
        u.form->paint(0);
        QVERIFY(u.farbenahe(300, 380, 0));
        QVERIFY(u.farbenahe(300, 180, 9));
    }

    void nopaint1()
    {
        neuelinie(100, 100, 500, 100, 0);
        u.form->paint(0);
        const QImage vorher = u.form->bild1->bild().copy();
        nopaint = 1;
        liny1[0] = liny2[0] = 300;
        u.form->paint(0);
        nopaint = 0;
        QCOMPARE(u.form->bild1->bild(), vorher);
    }

    void sichtbreite_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<bool>("gezeichnet");
        QTest::newRow("0.01") << 0.01 << true;
        QTest::newRow("0.00999") << 0.00999 << false;
        QTest::newRow("200000") << 200000.0 << true;
        QTest::newRow("200001") << 200001.0 << false;
    }
    void sichtbreite()
    {
        QFETCH(double, breite);
        QFETCH(bool, gezeichnet);
        const double hoehe = breite * 0.75;
        neuelinie(0, hoehe / 2, breite, hoehe / 2, 0);
        Form16umgebung::sicht(0, breite, 0, hoehe);
        u.form->status("vorher");
        u.form->paint(0);
        QCOMPARE(u.farbenahe(320, 240, 0), gezeichnet);
        // An empty box gets a word in the status line, which goes once it draws.
        QCOMPARE(u.form->Label20->text() != "vorher", !gezeichnet);
        bildsicht();
        linx2[0] = 640;
        liny1[0] = liny2[0] = 240;
        u.form->paint(0);
        QCOMPARE(u.form->Label20->text(), QString("vorher"));
    }

    void winkelueber360()
    {
        neuerbogen(320, 240, 100, 370, 400, 0);
        neuerbogen(320, 240, 50, 730, 740, 0);
        u.form->paint(0);
        QCOMPARE(boga1[0], 10.0);
        QCOMPARE(boga2[0], 40.0);
        QCOMPARE(boga1[1], 370.0);
        QCOMPARE(boga2[1], 380.0);
        // 10 ... 40 degrees: the point at 25 degrees is drawn.
        QVERIFY(u.farbenahe(320 + 100 * std::cos(25 * M_PI / 180),
                            240 - 100 * std::sin(25 * M_PI / 180), 12));
    }

    // Equal angles: drawn as the full turn that bogenlaenge counts.
    void gleichewinkel()
    {
        neuerbogen(320, 240, 100, 45, 45, 0);
        u.form->paint(0);
        QVERIFY(u.farbenahe(220, 240, 12));
        QVERIFY(u.farbenahe(320, 340, 12));
    }

    // An arc passing 0 degrees: both halves drawn, nothing on the far side.
    void bogenueber0()
    {
        neuerbogen(320, 240, 100, 300, 60, 0);
        u.form->paint(0);
        QVERIFY(u.farbenahe(420, 240, 12));
        QVERIFY(u.farbenahe(320 + 50, 240 - 86.6, 12));
        QVERIFY(u.farbenahe(320 + 50, 240 + 86.6, 12));
        QVERIFY(!u.farbenahe(220, 240, 12, 3));
    }

    void originalimhintergrund()
    {
        original(100, 300, 500, 300);   // picture y 180
        u.form->Check8->setChecked(true);   // its click repaints
        QVERIFY(u.farbenahe(300, 180, 9));
        QCOMPARE(origbackground, std::int16_t(1));
        // "Orginal DXF im Hintergrund" toggles the box, and the drawing goes.
        u.form->Picture2_Click();
        QVERIFY(!u.form->Check8->isChecked());
        QVERIFY(!u.farbenahe(300, 180, 9));
        QCOMPARE(origbackground, std::int16_t(0));
        // A change by code under check8lock does not repaint.
        check8lock = 1;
        u.form->Check8->setChecked(true);
        check8lock = 0;
        QVERIFY(!u.farbenahe(300, 180, 9));
        origlinien = 0;
    }

    void abweichungsmodushaeltcheck8()
    {
        mausmodus = 30;
        u.form->Check8->setChecked(true);
        u.form->Check8->setChecked(false);
        QVERIFY(u.form->Check8->isChecked());
        mausmodus = 0;
    }

    void kaestchen()
    {
        neuelinie(100, 100, 500, 100, 0);
        markermode = 1;
        u.form->paint(0);
        // Boxes of +-3 units around both end points, in colour 9.
        QVERIFY(u.farbenahe(97, 380, 9, 1));
        QVERIFY(u.farbenahe(503, 380, 9, 1));
        QVERIFY(!u.farbenahe(300, 377, 9, 1));
        markermode = 2;
        markcount = 1;
        markx[0] = 320;
        marky[0] = 240;
        u.form->paint(0);
        QVERIFY(u.farbenahe(317, 240, 9, 1));
        QVERIFY(!u.farbenahe(97, 380, 9, 1));
        // No elements: no boxes.
        anzlinien = 0;
        u.form->paint(0);
        QCOMPARE(u.anzahl(9), 0);
    }

    // Drawn twice = removed; the kept image never holds the overlay, and
    // clearing the box forgets it.
    void xoroverlay()
    {
        Bild1* b = u.form->bild1;
        b->xorlinie(10, 10, 200, 10, 15, false);
        QVERIFY(b->hatxorfiguren());
        QCOMPARE(b->grab().toImage().pixel(100, 10) & 0xFFFFFF, 0u);   // white XOR white
        QCOMPARE(u.pixel(100, 10), palettenfarbe(15) & 0xFFFFFF);
        b->xorlinie(10, 10, 200, 10, 15, false);
        QVERIFY(!b->hatxorfiguren());
        b->xorlinie(10, 10, 200, 10, 15, false);
        u.form->paint(0);
        QVERIFY(!b->hatxorfiguren());
    }
};

QTEST_MAIN(Form16paint)
#include "form16_paint.moc"
