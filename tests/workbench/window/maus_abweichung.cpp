// "Gesamt-Abweichung": the check for an unchanged drawing, the deviation mode,
// clicks that measure across a line and an arc with the arrow and the
// "Abstand: " text, and the arrow through zooms, resizes and further clicks.
#include "maushilfe.h"

#include "common/zahltext.h"

#include <QAction>
#include <QFrame>
#include <QResizeEvent>

class Mausabweichung : public QObject {
    Q_OBJECT
    Mausumgebung u;

    static QString folgetext()
    {
        return QString::fromUtf8("    Linke Maustaste: Wählen Sie einen Punkt der Bearbeitungskontur"
                                 "        ---        Rechte Maustaste: Abbruch");
    }
    static QString anweisung()
    {
        return QString::fromUtf8("Abweichung vom Orginal.   Linke Maustaste: Wählen Sie einen "
                                 "Punkt der Bearbeitungskontur        ---        Rechte "
                                 "Maustaste: Abbruch");
    }
    static QString abstandtext(double d)
    {
        return "Abstand: " + QString::fromStdString(zahlschreiben(d)) + folgetext();
    }

    // The tables become the drawing as loaded.
    static void alsgeladen()
    {
        for (auto* s : {&origx1, &origy1, &origx2, &origy2})
            s->neu(anzlinien + 1);
        for (auto* s : {&origcx, &origcy, &origr, &origa1, &origa2})
            s->neu(anzboegen + 1);
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            origx1[i] = linx1[i];
            origy1[i] = liny1[i];
            origx2[i] = linx2[i];
            origy2[i] = liny2[i];
        }
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            origcx[j] = bogcx[j];
            origcy[j] = bogcy[j];
            origr[j] = bogr[j];
            origa1[j] = boga1[j];
            origa2[j] = boga2[j];
        }
        origlinien = anzlinien;
        origboegen = anzboegen;
    }

    // Loaded: a line at y = 240 and an arc of radius 100 about (320, 100);
    // then the line moved by `dy` and the arc's radius changed by `dr`.
    void bearbeitet(double dy, double dr)
    {
        neuelinie(100, 240, 500, 240, 0);
        neuerbogen(320, 100, 100, 200, 340, 0);
        ordnungneu();
        alsgeladen();
        liny1[0] += dy;
        liny2[0] += dy;
        bogr[0] += dr;
        u.form->messeab->trigger();
        QCOMPARE(mausmodus, std::int16_t(30));
    }

    // The drawing box as the screen shows it (the arrow included): whether a
    // pixel near drawing point (x, y) differs from the kept picture.
    bool pfeilbei(double x, double y)
    {
        const QImage schirm = u.form->bild1->grab().toImage();
        const QImage& bild = u.form->bild1->bild();
        const QPoint p = u.pixel(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (bild.valid(p.x() + dx, p.y() + dy) &&
                    schirm.pixel(p.x() + dx, p.y() + dy) != bild.pixel(p.x() + dx, p.y() + dy))
                    return true;
        return false;
    }

private slots:
    void initTestCase() { u.starten(); }
    void init() { u.frisch(); }

    void keineelemente()
    {
        u.form->messeab->trigger();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Exit: Keine Elemente vorhanden !"});
    }

    // Unchanged only when counts and every coordinate are equal.
    void unveraendert_data()
    {
        QTest::addColumn<int>("aenderung");
        QTest::addColumn<bool>("modus");
        QTest::newRow("as loaded") << 0 << false;
        QTest::newRow("one coordinate") << 1 << true;
        QTest::newRow("an arc angle") << 2 << true;
        QTest::newRow("fewer elements") << 3 << true;
        QTest::newRow("more elements") << 4 << true;
    }
    void unveraendert()
    {
        QFETCH(int, aenderung);
        QFETCH(bool, modus);
        neuelinie(100, 240, 500, 240, 0);
        neuelinie(500, 240, 500, 300, 0);
        neuerbogen(320, 100, 100, 200, 340, 0);
        ordnungneu();
        alsgeladen();
        switch (aenderung) {
        case 1: linx2[1] = 500.000001; break;
        case 2: boga2[0] = 341; break;
        case 3: anzlinien = 1; break;
        case 4: neuelinie(0, 0, 1, 1, 0); break;
        }
        u.form->Check8->setChecked(false);
        u.form->messeab->trigger();
        if (!modus) {
            QCOMPARE(u.meldungen, std::vector<std::string>{
                                      "Abbruch: Orginalkontur = Bearbeitungskontur. Keine "
                                      "Abweichung !"});
            QCOMPARE(mausmodus, std::int16_t(0));
            QVERIFY(u.form->Frame2->isHidden());
            return;
        }
        QVERIFY(u.meldungen.empty());
        QCOMPARE(mausmodus, std::int16_t(30));
        QVERIFY(u.form->Check8->isChecked());
        QVERIFY(!u.form->Frame2->isHidden());
        QCOMPARE(u.form->Label4->text(), anweisung());
        QCOMPARE(u.form->Label20->text(), QString());
        QCOMPARE(u.form->bild1->cursor().shape(), Qt::CrossCursor);
        // The drawing as loaded is shown behind, in colour 9.
        if (aenderung == 3)
            QVERIFY(u.farbebei(500, 270, 9, 1));
    }

    // A line 0.5 beside its counterpart: the arrow across the gap and
    // "Abstand:  .5"; 5 units away: nothing, the instruction stays.
    void linie_data()
    {
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("treffer");
        QTest::newRow("0.5") << 0.5 << true;
        QTest::newRow("-0.5") << -0.5 << true;
        QTest::newRow("5") << 5.0 << false;
    }
    void linie()
    {
        QFETCH(double, dy);
        QFETCH(bool, treffer);
        bearbeitet(dy, 0);
        u.klick(300, 240 + dy + 2);
        if (!treffer) {
            QCOMPARE(pfeilmerker.gezeigt, std::int16_t(0));
            QCOMPARE(u.form->Label4->text(), anweisung());
            QVERIFY(!u.form->bild1->hatxorfiguren());
            return;
        }
        QCOMPARE(u.form->Label4->text(), abstandtext(0.5));
        QCOMPARE(u.form->Label20->text(), QString());
        QCOMPARE(pfeilmerker.gezeigt, std::int16_t(1));
        QCOMPARE(pfeilmerker.y1, 240 + dy);
        QCOMPARE(pfeilmerker.y2, 240.0);
        QCOMPARE(pfeilmerker.x1, pfeilmerker.x2);
        // The tails of the two heads point away from the gap, L = 640 / 60 long.
        const double l = 640.0 / 60, s = dy > 0 ? 1 : -1;
        QVERIFY(pfeilbei(pfeilmerker.x1, 240 + dy + s * 1.5 * l));
        QVERIFY(pfeilbei(pfeilmerker.x1, 240 - s * 1.5 * l));
        QVERIFY(!pfeilbei(pfeilmerker.x1 + 40, 240));
    }

    // An arc 2 inside or outside its counterpart: the radial distance 2.
    void bogen_data()
    {
        QTest::addColumn<double>("dr");
        QTest::newRow("counterpart further out") << -2.0;
        QTest::newRow("counterpart further in") << 2.0;
    }
    void bogen()
    {
        QFETCH(double, dr);
        bearbeitet(0, dr);
        // The lowest point of the arc, at 270 degrees.
        u.klick(320, 0 - dr + 1);
        QCOMPARE(u.form->Label4->text(), abstandtext(2));
        QCOMPARE(pfeilmerker.gezeigt, std::int16_t(1));
        QVERIFY(std::fabs(pfeilmerker.y2 - 0) < 0.01);
        QVERIFY(std::fabs(pfeilmerker.y1 + dr) < 0.01);
    }

    // A zoom repaints and draws the arrow again in the new view; a resize of
    // the window removes it; a right click leaves the mode.
    void zoomundgroesse()
    {
        bearbeitet(0.5, 0);
        u.klick(300, 242);
        QCOMPARE(pfeilmerker.gezeigt, std::int16_t(1));
        const double x = pfeilmerker.x1;
        u.form->pic17();   // about the view centre (320, 240)
        QCOMPARE(viewxmax - viewxmin, 320.0);
        QCOMPARE(pfeilmerker.gezeigt, std::int16_t(1));
        QCOMPARE(pfeilmerker.sxmin, viewxmin);
        QVERIFY(u.form->bild1->hatxorfiguren());
        QVERIFY(pfeilbei(x, 240 + 1.5 * 320 / 60));
        // The mouse wheel zooms as well.
        mausx = 320;
        mausy = 240;
        u.form->getzoom2();
        QVERIFY(pfeilbei(x, 240 + 1.5 * (viewxmax - viewxmin) / 60));

        // The window has a fixed size; its resize event comes from the layout.
        QResizeEvent groesse(u.form->size(), u.form->size());
        QApplication::sendEvent(u.form.get(), &groesse);
        QCOMPARE(pfeilmerker.gezeigt, std::int16_t(0));
        QVERIFY(!u.form->bild1->hatxorfiguren());
        QCoreApplication::processEvents();

        u.klick(300, 242);
        QCOMPARE(pfeilmerker.gezeigt, std::int16_t(1));
        u.klick(300, 242, Qt::RightButton);
        QCOMPARE(mausmodus, std::int16_t(0));
        QVERIFY(u.form->Frame2->isHidden());
        QCOMPARE(pfeilmerker.gezeigt, std::int16_t(0));
        QVERIFY(!u.form->bild1->hatxorfiguren());
        QCOMPARE(u.form->Label20->text(),
                 QString("Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<"));
    }

    // An arrow wiped by a repaint in the same view is not drawn again by the
    // next click's removal.
    void repaintgleichesicht()
    {
        bearbeitet(0.5, 0);
        u.klick(200, 242);
        const double x1 = pfeilmerker.x1;
        u.form->paint(0);
        QVERIFY(!pfeilbei(x1, 240 + 1.5 * 640 / 60));
        u.klick(400, 242);
        QVERIFY(!pfeilbei(x1, 240 + 1.5 * 640 / 60));
        QVERIFY(pfeilbei(pfeilmerker.x1, 240 + 1.5 * 640 / 60));
    }

    // Two clicks: only the second arrow stays; a click beside everything
    // keeps the arrow and the text.
    void zweiklicks()
    {
        bearbeitet(0.5, 0);
        u.klick(200, 242);
        const double x1 = pfeilmerker.x1;
        QVERIFY(pfeilbei(x1, 240 + 1.5 * 640 / 60));
        u.klick(400, 242);
        const double x2 = pfeilmerker.x1;
        QVERIFY(x2 > x1 + 150);
        QVERIFY(!pfeilbei(x1, 240 + 1.5 * 640 / 60));
        QVERIFY(pfeilbei(x2, 240 + 1.5 * 640 / 60));
        u.klick(600, 400);
        QCOMPARE(pfeilmerker.x1, x2);
        QVERIFY(pfeilbei(x2, 240 + 1.5 * 640 / 60));
        QCOMPARE(u.form->Label4->text(), abstandtext(0.5));
    }
};

QTEST_MAIN(Mausabweichung)
#include "maus_abweichung.moc"
