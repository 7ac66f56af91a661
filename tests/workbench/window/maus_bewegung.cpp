// Pointer moves over the drawing box: the read-outs, the Check8 adjustment of
// the modes, and the kink-angle hover over many markers.
#include "maushilfe.h"

#include "common/zahltext.h"

class Mausbewegung : public QObject {
    Q_OBJECT
    Mausumgebung u;

private slots:
    void initTestCase() { u.starten(); }
    void init()
    {
        u.frisch();
        neuelinie(0, 0, 10, 0, 0);
        ordnungneu();
    }
    void cleanup() { kinkhover = 0; }

    void anzeige()
    {
        const QPoint p = u.pixel(123.45678, 300);
        double x = 0, y = 0;
        u.punkt(p, x, y);
        u.bewege(p);
        QCOMPARE(u.form->xwerta->text(),
                 QString::fromStdString(zahlschreiben(std::nearbyint(x * 1e4) / 1e4)));
        QCOMPARE(u.form->ywerta->text(),
                 QString::fromStdString(zahlschreiben(std::nearbyint(y * 1e4) / 1e4)));
        QCOMPARE(mausx, double(float(u.form->bild1->einheitx(p.x()))));
    }

    // Select and deselect modes clear Check8; deviation mode ticks it.
    void check8()
    {
        u.form->Check8->setChecked(true);
        u.bewege(20, 20);
        QVERIFY(u.form->Check8->isChecked());
        mausmodus = 24;
        u.bewege(20, 20);
        QVERIFY(!u.form->Check8->isChecked());
        mausmodus = 30;
        u.bewege(20, 20);
        QVERIFY(u.form->Check8->isChecked());
        // Clearing it in deviation mode ticks it again at once.
        u.form->Check8->setChecked(false);
        QVERIFY(u.form->Check8->isChecked());
        mausmodus = 0;
    }

    // 40000 markers: one beyond index 32767 still shows its angle; an angle
    // that rounds to 180 shows 0; away from every marker the label is empty.
    void knickwinkel()
    {
        markcount = 40000;
        for (std::int32_t m = 0; m < markcount; ++m) {
            markx[m] = 1000 + m;
            marky[m] = 1000;
            markangle[m] = 90;
        }
        markx[39000] = 300;
        marky[39000] = 200;
        markangle[39000] = 134.754;
        markx[39001] = 100;
        marky[39001] = 100;
        markangle[39001] = 0.004;
        kinkhover = 1;
        u.bewege(301, 201);   // r = 640 / 160 = 4
        QCOMPARE(u.form->Label2->text(), QString("Knickwinkel: 45.25 Grad"));
        u.bewege(100, 100);
        QCOMPARE(u.form->Label2->text(), QString("Knickwinkel: 0 Grad"));
        u.bewege(200, 100);
        QCOMPARE(u.form->Label2->text(), QString());
        // Without the hover the label stays as it is.
        u.bewege(100, 100);
        kinkhover = 0;
        u.bewege(300, 200);
        QCOMPARE(u.form->Label2->text(), QString("Knickwinkel: 0 Grad"));
    }

    // Of several markers under the pointer the last one wins.
    void letztergewinnt()
    {
        markcount = 2;
        markx[0] = markx[1] = 300;
        marky[0] = marky[1] = 200;
        markangle[0] = 170;
        markangle[1] = 160;
        kinkhover = 1;
        u.bewege(300, 200);
        QCOMPARE(u.form->Label2->text(), QString("Knickwinkel: 20 Grad"));
    }
};

QTEST_MAIN(Mausbewegung)
#include "maus_bewegung.moc"
