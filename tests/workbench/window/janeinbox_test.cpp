// The yes/no box form100 behind frage: its texts, answers and placement.
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "modalhilfe.h"
#include "titelhilfe.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/jafrage.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/form100.h"

// A port whose yes/no box is the real form100, as the main window's.
struct Boxanzeige : FalscheAnzeige {
    // Only the yes/no entry is redirected to janeinboxzeigen; every other call keeps
    // FalscheAnzeige's behaviour.
    void janeinbox() override { janeinboxzeigen(); }
};

class JaNeinBox : public QObject {
    Q_OBJECT
    QMainWindow haupt;
    Boxanzeige fenster;

    // What the handler reads off the open box, kept so each test can compare it after frage has
    // returned.
    struct Gesehen {
        QString titel, text;
        QPoint mitte;
        QSize groesse;
        // festerrahmen holds when the box has neither a minimize nor a maximize button and its
        // minimum size equals its maximum size; titelpasst is whatever titelpasst(box) reports.
        bool festerrahmen = false, titelpasst = false;
    };

    // Asks one question and answers it with the given action on the box.
    Gesehen fragen(const std::string& titel, const std::string& text,
                   std::function<void(Form100*)> antwort)
    {
        Gesehen g;
        // The question goes in through the shared jntitel and jntext, which frage is then handed
        // together with jnantwort, where the answer lands.
        jntitel = titel;
        jntext = text;
        // The handler is registered before frage, so it is in place when the box shows; it reads
        // everything first and runs the answer last, because the answer closes the box.
        beimodal<Form100>([&](Form100* box) {
            g.titel = box->windowTitle();
            g.text = box->label1->text();
            // Frame geometry includes the window frame, so this centre compares directly with the
            // main window's frameGeometry centre.
            g.mitte = box->frameGeometry().center();
            g.groesse = box->size();
            g.titelpasst = titelpasst(box);
            const auto f = box->windowFlags();
            g.festerrahmen = !(f & Qt::WindowMinimizeButtonHint) &&
                             !(f & Qt::WindowMaximizeButtonHint) &&
                             box->minimumSize() == box->maximumSize();
            antwort(box);
        });
        frage(jntitel, jntext, jnantwort);
        return g;
    }

private slots:
    void initTestCase()
    {
        // A fixed, exposed main window gives the box a known centre to be placed over; it is
        // registered as main window only once it is shown.
        haupt.setGeometry(40, 30, 700, 500);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        fenster::setzehauptfenster(&haupt);
    }

    void jaundnein()
    {
        // Pre-set to "N" so that the "J" after the click proves the Ja button changed it.
        jnantwort = 'N';  // a char: GCC 12 warns wrongly on a literal's copy
        auto g = fragen("Tarvello", "Undo ?", [](Form100* b) {
            QCOMPARE(b->command1->text(), QString("Ja"));
            b->command1->click();
        });
        QCOMPARE(jnantwort, std::string("J"));
        QCOMPARE(g.titel, QString("Tarvello"));
        QCOMPARE(g.text, QString("Undo ?"));

        // jnantwort still holds "J" here, so the "N" checked next can only come from the Nein
        // button.
        fragen("Tarvello", "Exit ?", [](Form100* b) {
            QCOMPARE(b->command3->text(), QString("Nein"));
            b->command3->click();
        });
        QCOMPARE(jnantwort, std::string("N"));
    }

    // The second box shows the second question, and closing it after a "Ja"
    // answers "N", not the previous answer.
    void zweifragenhintereinander()
    {
        fragen("Tarvello", "Undo ?", [](Form100* b) { b->command1->click(); });
        QCOMPARE(jnantwort, std::string("J"));
        // Closing the window without a button, right after a "Ja", must give "N".
        auto g = fragen("Datei", "DXF-Datei erneut laden ?", [](Form100* b) { b->close(); });
        QCOMPARE(g.titel, QString("Datei"));
        QCOMPARE(g.text, QString("DXF-Datei erneut laden ?"));
        QCOMPARE(jnantwort, std::string("N"));

        fragen("Tarvello", "Undo ?", [](Form100* b) { b->command1->click(); });
        // Escape after another "Ja" must also give "N".
        fragen("Längere Berechnungszeit", "Kontrolle fortsetzen ? Anzahl Elemente>10000",
               [](Form100* b) { QTest::keyClick(b, Qt::Key_Escape); });
        QCOMPARE(jnantwort, std::string("N"));
    }

    // A caption longer than the design width has room for widens the box;
    // its controls stay together, centred.
    void langertitel()
    {
        Form100* gesehen = nullptr;
        int mitte = 0;
        auto g = fragen("Längere Berechnungszeit", "Kontrolle fortsetzen ? Anzahl Elemente>10000",
                        [&](Form100* b) {
                            gesehen = b;
                            // Middle of the button row, from command1's left edge to command3's
                            // right edge.
                            mitte = (b->command1->x() + b->command3->geometry().right()) / 2;
                            b->command3->click();
                        });
        QVERIFY(gesehen);
        QVERIFY(g.titelpasst);
        QVERIFY(g.festerrahmen);
        // Only the width grows; the height stays at the design's 1365 twips.
        QCOMPARE(g.groesse.height(), fenster::pixely(1365));
        QVERIFY(g.groesse.width() > fenster::pixelx(4065));
        // The buttons' middle moves with the design's (1080 ... 3735 twips of 4065).
        const int versatz = (g.groesse.width() - fenster::pixelx(4065)) / 2;
        // Example: a box 40 pixels wider than 4065 twips gives versatz 20, so the row's middle
        // must sit at pixelx(2407.5) + 20, within a pixel for rounding.
        QVERIFY(qAbs(mitte - versatz - fenster::pixelx((1080 + 3735) / 2.0)) <= 1);
    }

    void festerrahmenzentriertueberhauptfenster()
    {
        auto g = fragen("Alles glätten",
                        "Auswahl für die Funktionen >Auswahl glätten< oder >Auswahl löschen< "
                        "wird gelöscht. Weiter ?",
                        [](Form100* b) { b->command3->click(); });
        QCOMPARE(g.titel, QString::fromUtf8("Alles glätten"));
        QVERIFY(g.titelpasst);
        QVERIFY(g.festerrahmen);
        // A caption that fits leaves the box at exactly the design size.
        QCOMPARE(g.groesse, QSize(fenster::pixelx(4065), fenster::pixely(1365)));
        const QPoint h = haupt.frameGeometry().center();
        // One pixel of slack allows for halving odd sizes; on failure both centres are printed.
        QVERIFY2(qAbs(g.mitte.x() - h.x()) <= 1 && qAbs(g.mitte.y() - h.y()) <= 1,
                 qPrintable(QString("box %1,%2 main %3,%4")
                                .arg(g.mitte.x()).arg(g.mitte.y()).arg(h.x()).arg(h.y())));
    }
};

QTEST_MAIN(JaNeinBox)
#include "janeinbox_test.moc"
