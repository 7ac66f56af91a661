// The select and deselect modes driven by the mouse: a click on a line or an
// arc, the end-point fallback, the rubber-band rectangle (both directions,
// inclusive corners, arcs by their whole box, a resize while it is open), the
// right-click cancel, and the selection commands with "Auswahl löschen" and
// its Undo.
#include "maushilfe.h"

#include "common/zahltext.h"
#include "workbench/model/undo.h"

#include <QAction>
#include <QFrame>

class Mausauswahl : public QObject {
    Q_OBJECT
    Mausumgebung u;

    static const char* auswahltext()
    {
        return "Linke Maustaste: Element(e) für Funktionen >Löschen oder Glätten< auswählen      "
               "--       Rechte Maustaste: Abbruch";
    }
    static QString zoomtext()
    {
        return "Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<";
    }

    // The drawing box as the screen shows it, the exclusive-or figures included.
    QImage schirm() { return u.form->bild1->grab().toImage(); }
    // Whether a vertical stroke (dashed or not) passes drawing point (x, y).
    bool strichbei(const QImage& b, double x, double y)
    {
        const QPoint p = u.pixel(x, y);
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (b.valid(p.x() + dx, p.y() + dy) &&
                    (b.pixel(p.x() + dx, p.y() + dy) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
        return false;
    }

    // Elements for the rectangle from (50, 50) to (200, 200).
    static void rechteckzeichnung()
    {
        neuelinie(60, 60, 190, 190, 0);    // 0 inside
        neuelinie(100, 100, 300, 100, 0);  // 1 reaches out
        neuerbogen(125, 125, 30, 0, 360, 0);   // 0 box inside
        neuerbogen(125, 180, 40, 340, 200, 0); // 1 ends inside, bulges out to y = 220
        ordnungneu();
    }

private slots:
    void initTestCase() { u.starten(); }
    void init()
    {
        u.frisch();
        u.form->paint(0);
    }

    // A click 0.5 tol beside the middle of a line selects it and draws it
    // green at once; the box is not repainted (a mark drawn before stays).
    void klickaufLinie()
    {
        neuelinie(100, 240, 500, 240, 0);
        ordnungneu();
        u.form->paint(0);
        u.form->auswahl->trigger();
        QCOMPARE(mausmodus, std::int16_t(24));
        QCOMPARE(u.form->Label20->text(), QString::fromUtf8(auswahltext()));
        QCOMPARE(u.form->bild1->cursor().shape(), Qt::CrossCursor);
        u.form->bild1->linie(10, 10, 30, 10, 5);
        u.form->bild1->zeigen();
        u.klick(300, 244);   // tol = 640 / 80 = 8
        QCOMPARE(linsel[0], std::int16_t(1));
        QVERIFY(u.farbebei(400, 240, 2, 0));
        QVERIFY(u.farbenahe(20, 10, 5, 0));
        QCOMPARE(clickcount, std::int16_t(0));
        QCOMPARE(rubberband, std::int16_t(0));

        // Deselect mode draws it black again.
        u.form->abwahlaus->trigger();
        QCOMPARE(mausmodus, std::int16_t(25));
        u.klick(200, 237);
        QCOMPARE(linsel[0], std::int16_t(0));
        QVERIFY(u.farbebei(400, 240, 0, 0));
    }

    // Beyond the line's end the click falls back to the end point.
    void endpunktfallback()
    {
        neuelinie(100, 240, 300, 240, 0);
        ordnungneu();
        u.form->auswahl->trigger();
        u.klick(305, 243);
        QCOMPARE(linsel[0], std::int16_t(1));
        QCOMPARE(clickcount, std::int16_t(0));
    }

    // An arc turns green at once in select mode and colour 12 in deselect
    // mode, with no repaint in between.
    void klickaufBogen()
    {
        neuerbogen(320, 240, 100, 0, 90, 0);
        ordnungneu();
        u.form->paint(0);
        const double c = std::cos(M_PI / 6) * 100, s = std::sin(M_PI / 6) * 100;
        QVERIFY(u.farbebei(320 + c, 240 + s, 12, 1));
        u.form->auswahl->trigger();
        u.form->bild1->linie(10, 10, 30, 10, 5);
        u.form->bild1->zeigen();
        u.klick(320 + 100 * std::cos(M_PI / 4) + 3, 240 + 100 * std::sin(M_PI / 4));
        QCOMPARE(bogsel[0], std::int16_t(1));
        QVERIFY(u.farbebei(320 + c, 240 + s, 2, 1));
        QVERIFY(!u.farbebei(320 + c, 240 + s, 12, 1));
        QVERIFY(u.farbenahe(20, 10, 5, 0));
        u.form->abwahlaus->trigger();
        u.klick(320 + 100 * std::cos(M_PI / 3), 240 + 100 * std::sin(M_PI / 3) - 2);
        QCOMPARE(bogsel[0], std::int16_t(0));
        QVERIFY(u.farbebei(320 + c, 240 + s, 12, 1));
        QVERIFY(!u.farbebei(320 + c, 240 + s, 2, 1));
        QVERIFY(u.farbenahe(20, 10, 5, 0));
    }

    // A rectangle selects lines with both ends inside and arcs with their
    // whole box inside, whichever corner comes first; deselect clears them.
    void rechteck_data()
    {
        QTest::addColumn<bool>("umgekehrt");
        QTest::newRow("lower left first") << false;
        QTest::newRow("upper right first") << true;
    }
    void rechteck()
    {
        QFETCH(bool, umgekehrt);
        rechteckzeichnung();
        u.form->auswahl->trigger();
        const QPointF a(50, 50), b(200, 200);
        const QPointF erste = umgekehrt ? b : a, zweite = umgekehrt ? a : b;
        u.bewege(erste.x(), erste.y());
        u.klick(erste.x(), erste.y());
        QCOMPARE(rubberband, std::int16_t(1));
        QCOMPARE(clickcount, std::int16_t(2));
        u.bewege(120, 130);
        QVERIFY(u.form->bild1->hatxorfiguren());
        u.bewege(zweite.x(), zweite.y());
        u.klick(zweite.x(), zweite.y());
        QCOMPARE(rubberband, std::int16_t(0));
        QCOMPARE(clickcount, std::int16_t(0));
        QVERIFY(rectx1 <= rectx2 && recty1 <= recty2);
        QCOMPARE(linsel[0], std::int16_t(1));
        QCOMPARE(linsel[1], std::int16_t(0));
        QCOMPARE(bogsel[0], std::int16_t(1));
        QCOMPARE(bogsel[1], std::int16_t(0));
        // Repainted: the rectangle is gone, the selection green.
        QVERIFY(!u.form->bild1->hatxorfiguren());
        QVERIFY(u.farbebei(125, 125, 2, 0));
        QVERIFY(u.farbebei(155, 125, 2, 1));
        QVERIFY(u.farbebei(200, 100, 0, 0));

        u.form->abwahlaus->trigger();
        u.klick(erste.x(), erste.y());
        u.klick(zweite.x(), zweite.y());
        QCOMPARE(linsel[0], std::int16_t(0));
        QCOMPARE(bogsel[0], std::int16_t(0));
        QVERIFY(!u.farbebei(125, 125, 2, 1));
    }

    // A corner exactly on a line's end point takes the line.
    void eckeninklusive()
    {
        const QPoint p1 = u.pixel(50, 50), p2 = u.pixel(200, 200);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        u.punkt(p1, x1, y1);
        u.punkt(p2, x2, y2);
        // The first corner's click must hit nothing, so the lines touch its edges away from it.
        neuelinie(x1, y1 + 20, x2, y2, 0);                // left edge to the second corner
        neuelinie(x1 + 30, y1, x2 - 20, y1 + 30, 0);      // from the bottom edge
        neuelinie(x1 + 20, y1 + 20, x2 + 1e-9, y2, 0);    // a hair outside
        ordnungneu();
        u.form->auswahl->trigger();
        u.klick(p1);
        QCOMPARE(rubberband, std::int16_t(1));
        u.klick(p2);
        QCOMPARE(linsel[0], std::int16_t(1));
        QCOMPARE(linsel[1], std::int16_t(1));
        QCOMPARE(linsel[2], std::int16_t(0));
    }

    // A right click ends the mode, drops an open rectangle, and leaves the
    // selection green; it does not zoom.
    void rechtsklick()
    {
        neuelinie(100, 240, 500, 240, 0);
        ordnungneu();
        u.form->auswahl->trigger();
        u.klick(300, 243);
        QCOMPARE(linsel[0], std::int16_t(1));
        u.bewege(50, 50);
        u.klick(50, 50);
        u.bewege(80, 90);
        QVERIFY(u.form->bild1->hatxorfiguren());
        u.klick(80, 90, Qt::RightButton);
        QCOMPARE(mausmodus, std::int16_t(0));
        QCOMPARE(rubberband, std::int16_t(0));
        QCOMPARE(clickcount, std::int16_t(0));
        QVERIFY(!u.form->bild1->hatxorfiguren());
        QCOMPARE(u.form->Label20->text(), zoomtext());
        QCOMPARE(u.form->bild1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(viewxmax - viewxmin, 640.0);
        QCOMPARE(colourmode, std::int16_t(2));
        QCOMPARE(linsel[0], std::int16_t(1));
        QVERIFY(u.farbebei(400, 240, 2, 0));
    }

    // After a resize wiped the open rectangle the next move forgets it rather
    // than drawing it once more; the move after draws only the new one.
    void groesseaenderung()
    {
        neuelinie(0, 0, 1, 1, 0);
        ordnungneu();
        u.form->auswahl->trigger();
        u.bewege(50, 50);
        u.klick(50, 50);
        u.bewege(150, 150);
        QVERIFY(u.form->bild1->hatxorfiguren());
        const QSize alt = u.form->bild1->size();
        u.form->bild1->resize(alt.width() + 40, alt.height() + 30);
        QVERIFY(!u.form->bild1->hatxorfiguren());
        u.bewege(150, 150);
        QVERIFY(!u.form->bild1->hatxorfiguren());
        u.bewege(250, 250);
        QVERIFY(u.form->bild1->hatxorfiguren());
        const QImage b = schirm();
        QVERIFY(strichbei(b, 250, 100));
        QVERIFY(!strichbei(b, 150, 100));
        u.form->bild1->resize(alt);
        u.form->zoommodus();
    }

    // A repaint in the same view (Check8 ticked while the rectangle is open)
    // wipes the rectangle; the next move draws only the new one.
    void repaintgleichesicht()
    {
        neuelinie(0, 0, 1, 1, 0);
        ordnungneu();
        u.form->auswahl->trigger();
        u.bewege(50, 50);
        u.klick(50, 50);
        u.bewege(150, 150);
        u.form->Check8->setChecked(true);
        QVERIFY(!u.form->bild1->hatxorfiguren());
        u.bewege(250, 250);
        QVERIFY(!u.form->Check8->isChecked());
        const QImage b = schirm();
        QVERIFY(strichbei(b, 250, 100));
        QVERIFY(!strichbei(b, 150, 100));
        // The right click removes it and leaves nothing behind.
        u.klick(250, 250, Qt::RightButton);
        QVERIFY(!u.form->bild1->hatxorfiguren());
    }

    // The commands on an empty drawing only report it.
    void leer()
    {
        for (QAction* a : {u.form->abwahl, u.form->allewa, u.form->auswahl, u.form->abwahlaus,
                           u.form->killauswahl})
            a->trigger();
        QCOMPARE(u.meldungen, std::vector<std::string>(5, "Exit: Keine Elemente vorhanden !"));
        QCOMPARE(mausmodus, std::int16_t(0));
        u.meldungen.clear();
        u.form->konaus->trigger();
        u.form->konaus->trigger();
        QVERIFY(u.meldungen.empty());
    }

    // "Alles auswählen" and "Alles abwählen" ask only when something is
    // selected, and only "J" goes on.
    void alles()
    {
        neuelinie(100, 240, 500, 240, 0);
        neuerbogen(320, 240, 100, 0, 90, 0);
        ordnungneu();
        u.form->Check8->setChecked(true);
        u.form->allewa->trigger();
        QVERIFY(u.fragen.empty());
        QVERIFY(!u.form->Check8->isChecked());
        QCOMPARE(colourmode, std::int16_t(2));
        QCOMPARE(linsel[0], std::int16_t(1));
        QCOMPARE(bogsel[0], std::int16_t(1));
        QCOMPARE(bogsel[1], std::int16_t(0));
        QVERIFY(u.farbebei(200, 240, 2, 0));
        QCOMPARE(mausx, 100.0);   // breaks moved the pointer

        u.antwort = "N";
        u.form->allewa->trigger();
        u.form->abwahl->trigger();
        QCOMPARE(u.fragen, (std::vector<std::string>{"Tarvello: Alles auswählen ?",
                                                     "Tarvello: Alles abwählen ?"}));
        QCOMPARE(linsel[0], std::int16_t(1));
        u.antwort = "J";
        u.form->abwahl->trigger();
        QCOMPARE(colourmode, std::int16_t(0));
        QCOMPARE(linsel[0], std::int16_t(0));
        QCOMPARE(bogsel[0], std::int16_t(0));
        QVERIFY(u.farbebei(200, 240, 0, 0));
        u.fragen.clear();
        u.form->abwahl->trigger();
        QVERIFY(u.fragen.empty());
    }

    // "Auswahl löschen": nothing selected is reported; otherwise the kept
    // elements close up in their order, and Undo gives the drawing back.
    void loeschen()
    {
        neuelinie(0, 0, 10, 0, 0);
        neuelinie(0, 10, 10, 10, 0);
        neuelinie(0, 20, 10, 20, 0);
        neuerbogen(5, 5, 3, 0, 90, 0);
        neuerbogen(50, 50, 3, 10, 20, 0);
        ordnungneu();
        u.form->killauswahl->trigger();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Exit: Keine Elemente ausgewählt !"});
        QCOMPARE(anzlinien, 3);

        linsel[1] = 1;
        bogsel[0] = 1;
        markcount = 5;
        markermode = 2;
        kinkhover = 1;
        u.form->Check8->setChecked(true);
        u.form->killauswahl->trigger();
        QCOMPARE(anzlinien, 2);
        QCOMPARE(anzboegen, 1);
        QCOMPARE(liny1[0], 0.0);
        QCOMPARE(liny1[1], 20.0);
        QCOMPARE(bogcx[0], 50.0);
        QCOMPARE(boga1[0], 10.0);
        QCOMPARE(linsel[1], std::int16_t(0));
        QCOMPARE(bogsel[0], std::int16_t(0));
        QCOMPARE(reihenfolge[0], bogencode);
        QCOMPARE(reihenfolge[1], 0);
        QCOMPARE(reihenfolge[2], 1);
        QCOMPARE(markcount, 0);
        QCOMPARE(markermode, std::int16_t(0));
        QCOMPARE(kinkhover, std::int16_t(0));
        QVERIFY(!u.form->Check8->isChecked());
        QCOMPARE(u.form->wert1->text(), QString(" 2"));
        QCOMPARE(u.form->wert2->text(), QString(" 1"));
        QCOMPARE(undoda, std::int16_t(1));
        QVERIFY(u.form->undos->isEnabled());

        u.form->undos->trigger();
        QCOMPARE(anzlinien, 3);
        QCOMPARE(anzboegen, 2);
        QCOMPARE(liny1[1], 10.0);
        QCOMPARE(bogcx[0], 5.0);
        QCOMPARE(u.form->wert1->text(), QString(" 3"));
    }

    // Everything selected: empty tables, " 0" in both counters, an empty box.
    void allesloeschen()
    {
        neuelinie(100, 240, 500, 240, 0);
        neuerbogen(320, 240, 100, 0, 90, 0);
        ordnungneu();
        u.form->allewa->trigger();
        u.form->killauswahl->trigger();
        QCOMPARE(anzlinien, 0);
        QCOMPARE(anzboegen, 0);
        QCOMPARE(u.form->wert1->text(), QString(" 0"));
        QCOMPARE(u.form->wert2->text(), QString(" 0"));
        QCOMPARE(u.form->Text2->text(), QString(" 0"));
        const QImage& b = u.form->bild1->bild();
        for (int n : {0, 2, 12})
            QCOMPARE(u.anzahl(n), 0);
        QVERIFY(!b.isNull());
        // A click now does nothing at all.
        u.klick(300, 240);
        QCOMPARE(viewxmax - viewxmin, 640.0);
    }
};

QTEST_MAIN(Mausauswahl)
#include "maus_auswahl.moc"
