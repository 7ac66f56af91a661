// The check buttons of the tool bar and the menu command "Analyse" headless:
// corner, open-end, small-element and end-point boxes drawn where the
// markers are, the questions before long scans, the stop picture during a
// scan, the pointer's angle read-out and the report dialog form400.
#include "maushilfe.h"
#include "modalhilfe.h"

#include "workbench/model/konstanten.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/form400.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class Markenwerkzeuge : public QObject {
    Q_OBJECT
    Mausumgebung u;

    // The idle hint of the status line; tests compare against it to show that the line was
    // restored after a command.
    static QString zoomtext()
    {
        return "Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<";
    }
    void drueck(Bildknopf* k) { QTest::mouseClick(k, Qt::LeftButton); }

    // A box (colour 9) around drawing point (x, y): its left and right edges.
    bool kasten(double x, double y)
    {
        // bildpunkt maps the drawing point to widget pixels; colour 9 must appear 3 pixels to both
        // sides, so one nearby edge alone is not enough.
        const QPointF p = u.bildpunkt(x, y);
        return u.farbenahe(p.x() - 3, p.y(), 9, 1) && u.farbenahe(p.x() + 3, p.y(), 9, 1);
    }

    static void quadrat()
    {
        // A 200×200 square with its corners at 100 and 300.
        neuelinie(100, 100, 300, 100, 0);
        neuelinie(300, 300, 300, 100, 0);  // drawn the other way
        neuelinie(300, 300, 100, 300, 0);
        neuelinie(100, 300, 100, 100, 0);
        ordnungneu();
    }
    static void viele(int n)
    {
        // Lines of length 1, 6 apart in x and 4 in y, so none shares an end with another.
        for (int k = 0; k < n; ++k)
            neuelinie(k % 100 * 6, k / 100 * 4, k % 100 * 6 + 1, k / 100 * 4, 0);
        ordnungneu();
    }

    // Clicks the stop picture once the status line shows a text starting so.
    QTimer* stoppen(const QString& bei)
    {
        // Interval 0 fires on each event-loop pass, which can only happen while the running
        // command processes events; the caller deletes the timer afterwards.
        auto* t = new QTimer(this);
        t->setInterval(0);
        connect(t, &QTimer::timeout, this, [this, t, bei] {
            // Clicks only once, on the first pass where the stop picture shows and the status line
            // starts with bei.
            if (u.form->Picture10->isVisible() && u.form->Label20->text().startsWith(bei)) {
                QTest::mouseClick(u.form->Picture10, Qt::LeftButton);
                t->stop();
            }
        });
        t->start();
        return t;
    }

private slots:
    void initTestCase() { u.starten(); }
    void init()
    {
        u.frisch();
        // "N" by default, so any question is declined unless a test sets "J".
        u.antwort = "N";
        u.form->paint(0);
    }

    void eckenquadrat()
    {
        quadrat();
        drueck(u.form->Picture13);
        // One marker per corner; mode 2 and kinkhover 1 are the settings the corner check leaves.
        QCOMPARE(markcount, 4);
        QCOMPARE(markermode, std::int16_t(2));
        QCOMPARE(kinkhover, std::int16_t(1));
        QCOMPARE(u.form->Label3->text(), QString("Knickwinkel>0.1 - Ecken: 4"));
        QCOMPARE(u.form->Label20->text(), zoomtext());
        QVERIFY(!u.form->Picture10->isVisible());
        QVERIFY(!u.form->gesperrt());
        QCOMPARE(aktivform, std::int16_t(0));
        QVERIFY(u.fragen.empty());
        for (auto [x, y] : {std::pair{100, 100}, {300, 100}, {300, 300}, {100, 300}})
            QVERIFY(kasten(x, y));
        QVERIFY(!kasten(200, 100));
        // The walk turned the lines drawn against it.
        QCOMPARE(liny1[1], 100.0);
        // The pointer over a corner reports its angle.
        u.bewege(300, 300);
        QCOMPARE(u.form->Label2->text(), QString("Knickwinkel: 90 Grad"));

        // End points replace the corner boxes; no angles any more.
        drueck(u.form->Picture8);
        // Picture8 switches to end-point markers in mode 1 and turns the angle read-out off;
        // corner (100,100) is an end point too, so it keeps a box.
        QCOMPARE(markermode, std::int16_t(1));
        QCOMPARE(kinkhover, std::int16_t(0));
        QVERIFY(kasten(100, 100));
        // Cleared first, so an empty text proves that the move wrote nothing.
        u.form->Label2->setText("");
        u.bewege(300, 300);
        QCOMPARE(u.form->Label2->text(), QString());

        // Picture19 removes all markers and every colour-9 pixel.
        drueck(u.form->Picture19);
        QCOMPARE(markermode, std::int16_t(0));
        QCOMPARE(markcount, 0);
        QCOMPARE(u.anzahl(9), 0);
    }

    void eckenohneelemente()
    {
        drueck(u.form->Picture13);
        // An empty drawing ends in the message instead of a scan.
        QCOMPARE(u.meldungen, std::vector<std::string>{"Exit: Keine Elemente vorhanden !"});
    }

    void fragevorgrossenzeichnungen_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<int>("elemente");
        QTest::addColumn<bool>("frage");
        // Rows straddle each limit: the corner check asks above 5000 elements, the open-end check
        // above 10000.
        QTest::newRow("Ecken 5000") << 13 << 5000 << false;
        QTest::newRow("Ecken 5001") << 13 << 5001 << true;
        QTest::newRow("Offen 10000") << 15 << 10000 << false;
        QTest::newRow("Offen 10001") << 15 << 10001 << true;
    }
    void fragevorgrossenzeichnungen()
    {
        QFETCH(int, knopf);
        QFETCH(int, elemente);
        QFETCH(bool, frage);
        viele(elemente);
        markcount = 1;  // shown before: "N" keeps it
        markx[0] = marky[0] = 7;
        markermode = 2;
        drueck(knopf == 13 ? u.form->Picture13 : u.form->Picture15);
        if (frage) {
            const std::string text = knopf == 13
                                         ? "Längere Berechnungszeit: Kontrolle fortsetzen ? "
                                           "Anzahl Elemente > 5000"
                                         : "Längere Berechnungszeit: Kontrolle fortsetzen ? "
                                           "Anzahl Elemente>10000";
            // The two question texts differ in the spacing around ">" and are compared exactly.
            QCOMPARE(u.fragen, std::vector<std::string>{text});
            // After declining, the old marker, the first line's tag and the first order entry are
            // untouched.
            QCOMPARE(markcount, 1);
            QCOMPARE(lintag[0], 0);
            QCOMPARE(reihenfolge[0], 0);
        } else {
            QVERIFY(u.fragen.empty());
            QCOMPARE(markermode, std::int16_t(2));
            // Without a question the scan ran and replaced the single planted marker.
            QVERIFY(markcount != 1);
        }
    }

    void stopimeckentest_data()
    {
        QTest::addColumn<QString>("bei");
        QTest::newRow("im Sortieren") << ">Sortiere<";
        QTest::newRow("in einem Scan") << "Scanne Linie";
    }
    void stopimeckentest()
    {
        QFETCH(QString, bei);
        viele(3000);
        u.antwort = "J";
        // The stop is clicked once the sort or a line scan reports progress.
        QTimer* t = stoppen(bei);
        drueck(u.form->Picture13);
        delete t;
        QCOMPARE(markcount, 0);
        QCOMPARE(u.form->Label3->text(), QString());
        QVERIFY(!u.form->Picture10->isVisible());
        QVERIFY(!u.form->gesperrt());
        QCOMPARE(u.form->Label20->text(), zoomtext());
        // Stopped in the sort: every element still once in the order list.
        std::vector<int> gesehen(3000, 0);
        for (std::int32_t p = 0; p < 3000; ++p)
            ++gesehen[std::size_t(reihenfolge[p])];
        QCOMPARE(std::count(gesehen.begin(), gesehen.end(), 1), 3000L);
    }

    void offeneenden()
    {
        neuelinie(100, 100, 300, 100, 0);
        neuelinie(300, 100, 300, 300, 0);
        ordnungneu();
        drueck(u.form->Picture15);
        // The two lines meet at (300,100); only the far ends (100,100) and (300,300) are open.
        QCOMPARE(markcount, 2);
        QCOMPARE(markermode, std::int16_t(2));
        QCOMPARE(kinkhover, std::int16_t(0));
        QVERIFY(kasten(100, 100));
        QVERIFY(kasten(300, 300));
        QVERIFY(!kasten(300, 100));
        QCOMPARE(u.form->Label3->text(), QString());

        // Stopped: no boxes, labels cleared, no repaint.
        viele(3000);
        u.antwort = "J";
        // A second run on 3000 lines is stopped during its scan; stopping leaves no markers.
        QTimer* t = stoppen("Scan");
        drueck(u.form->Picture15);
        delete t;
        QCOMPARE(markcount, 0);
        QCOMPARE(u.form->Label3->text(), QString());
        QVERIFY(!u.form->gesperrt());
    }

    void kleineelemente()
    {
        neuelinie(100, 100, 100.0499, 100, 0);
        neuelinie(200, 100, 200.05, 100, 0);
        neuerbogen(300, 300, 1, 10, 12, 0);
        ordnungneu();
        drueck(u.form->Picture18);
        QCOMPARE(markcount, 2);
        QCOMPARE(markermode, std::int16_t(2));
        // Boxes sit at an element's middle: the short line's midpoint, and the arc at 11 degrees,
        // halfway between 10 and 12.
        QVERIFY(kasten(100.02495, 100));
        QVERIFY(!kasten(200.025, 100));
        QVERIFY(kasten(300 + std::cos(11 * gradinrad), 300 + std::sin(11 * gradinrad)));
        QVERIFY(u.form->Label2->isVisible());
    }

    void analyse_data()
    {
        QTest::addColumn<int>("zeichnung");
        QTest::addColumn<QStringList>("texte");  // Text6, Text5, Text4, Text3, Label9
        QTest::addColumn<QColor>("farbe");
        // Values show four decimals without a leading zero, e.g. 0.123456 as " .1235"; "-" stands
        // in the fields of a kind of element the drawing lacks. Green for closed, red for open.
        QTest::newRow("Linien, geschlossen")
            << 0 << QStringList{" .1235", " -", " -", " -", "Ok ! Keine offene Kontur gefunden."}
            << QColor(0, 128, 0);
        QTest::newRow("Linien, offen")
            << 1 << QStringList{" 2", " -", " -", " -", "Offene Kontur(en) vorhanden !"}
            << QColor(192, 0, 0);
        // 3.1416 equals the circumference of the radius-0.5 circle, 2π × 0.5.
        QTest::newRow("Bögen")
            << 2
            << QStringList{" -", " 3.1416", " 2", " .5", "Ok ! Keine offene Kontur gefunden."}
            << QColor(0, 128, 0);
    }
    void analyse()
    {
        QFETCH(int, zeichnung);
        QFETCH(QStringList, texte);
        QFETCH(QColor, farbe);
        if (zeichnung == 0) {
            neuelinie(0, 0, 0.123456, 0, 0);
            neuelinie(0.123456, 0, 0.123456, 1, 0);
            neuelinie(0.123456, 1, 0, 1, 0);
            neuelinie(0, 1, 0, 0, 0);
        } else if (zeichnung == 1) {
            neuelinie(0, 0, 2, 0, 0);
        } else {
            neuerbogen(0, 0, 2, 0, 360, 0);
            neuerbogen(9, 9, 0.5, 90, 90, 0);  // equal angles: a full turn
        }
        ordnungneu();
        // Planted markers show that the report clears them once it closes.
        markcount = 3;
        markermode = 2;
        QStringList gelesen;
        QColor gelesenfarbe;
        bool gesperrt = true;
        beimodal<Form400>([&](Form400* f) {
            gelesen = {f->Text6->text(), f->Text5->text(), f->Text4->text(), f->Text3->text(),
                       f->Label9->text()};
            gelesenfarbe = f->Label9->palette().color(QPalette::WindowText);
            // Read while the report is open: the form must not be locked at that point.
            gesperrt = u.form->gesperrt();
            QCOMPARE(f->windowTitle(), QString("Analyse"));
            QCOMPARE(f->Frame2->title(), QString("Geometrie"));
            QTest::mouseClick(f->Abbrechen, Qt::LeftButton);
        });
        u.form->pruefen->trigger();
        QCOMPARE(gelesen, texte);
        QCOMPARE(gelesenfarbe, farbe);
        QVERIFY(!gesperrt);
        QCOMPARE(markcount, 0);
        QCOMPARE(markermode, std::int16_t(0));
        QCOMPARE(u.form->Label20->text(), zoomtext());
    }

    void analyseohneelementeundgross()
    {
        bool offen = false;
        u.form->pruefen->trigger();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Exit: Keine Elemente vorhanden !"});

        viele(10001);
        u.form->pruefen->trigger();  // "N"
        QCOMPARE(u.fragen, std::vector<std::string>{"Längere Berechnungszeit: Kontrolle "
                                                    "fortsetzen ? Anzahl Elemente>10000"});
        u.fragen.clear();
        // Starts over, so that exactly 10000 lines, the largest count without a question, reach
        // the report.
        u.frisch();
        viele(10000);
        beimodal<Form400>([&](Form400* f) {
            offen = true;
            f->accept();
        });
        u.form->pruefen->trigger();
        QVERIFY(offen);
        QVERIFY(u.fragen.empty());
    }

    // A stop during the report's scan closes the dialog as soon as it shows.
    void analysegestoppt()
    {
        viele(5000);
        bool haengt = false;
        // Single-shot safety net: if the report is still the modal window after 5 seconds, it is
        // rejected and noted, so a missed stop fails the test instead of hanging it.
        QTimer notbremse;
        notbremse.setSingleShot(true);
        connect(&notbremse, &QTimer::timeout, this, [&] {
            if (auto* f = qobject_cast<Form400*>(QApplication::activeModalWidget())) {
                haengt = true;
                f->reject();
            }
        });
        notbremse.start(5000);
        // Stops during the report's scan, before the dialog is reached.
        QTimer* t = stoppen("Scan");
        u.form->pruefen->trigger();
        delete t;
        QVERIFY(!haengt);
        // The stop flag is reset once the command is over.
        QCOMPARE(stopflag, std::int16_t(0));
        QCOMPARE(markcount, 0);
        QVERIFY(!u.form->gesperrt());
    }
};

QTEST_MAIN(Markenwerkzeuge)
#include "marken_werkzeuge.moc"
