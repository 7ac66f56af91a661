// The smoothing dialog form36 headless on the real main window: Load for
// both scopes, LostFocus of the tolerance box, the range check of T, the
// lines-only message, Stop answered "J", the rollback after a run-time error,
// Exit, and the menu commands "Alles glätten" and "Auswahl glätten".
#include "form16hilfe.h"
#include "titelhilfe.h"

#include "common/laufzeitfehler.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/glaettung.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/glaettdialog.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// Builds a QString from a UTF-8 literal, so captions and messages with umlauts compare equal to
// what the dialog and the message log hold.
QString q(const char* s) { return QString::fromUtf8(s); }

// Contours of lines and arcs with small kinks, enough for many yields.
void zeichnen(int konturen)
{
    // Lays the contours out ten to a row, 40 units apart; contour 13, for example, starts at (120,
    // 40).
    for (int k = 0; k < konturen; ++k) {
        const double ox = 40.0 * (k % 10), oy = 40.0 * (k / 10);
        double x = ox, y = oy;
        for (int s = 0; s < 12; ++s) {
            // The angle rises by 0.3 per segment, plus 0.05 on every segment whose index is not a
            // multiple of 3: s=1 gives 0.35, s=2 0.65, s=3 0.9. Those uneven turns are the kinks,
            // and each segment is 2 units long.
            const double w = 0.3 * s + (s % 3 ? 0.05 : 0);
            const double x2 = x + 2 * std::cos(w), y2 = y + 2 * std::sin(w);
            neuelinie(x, y, x2, y2, 0);
            x = x2, y = y2;
        }
        neuerbogen(ox + 5, oy - 5, 3, 10, 300, 0);  // wider than 180 degrees: halved first
    }
}

}  // namespace

// Each test builds its own Glaettdialog on the one main window that Form16umgebung shows, and init
// resets the shared globals the dialog reads (T, scope, selections, stop flag, active form).
class Glaettdialogtest : public QObject {
    Q_OBJECT
    Form16umgebung u;
    // A fresh timer is made in each init and deleted in cleanup; only menue starts it. Every 5 ms
    // it closes any modal smoothing dialog with Command2 and notes its title, so a menu command
    // that opens the dialog returns instead of blocking the test.
    QTimer* waechter = nullptr;
    // The titles of the dialogs the watcher closed, in the order they opened.
    QStringList geoeffnet;

private slots:
    void initTestCase() { u.starten(); }

    void init()
    {
        u.leeren();
        u.meldungen.clear();
        u.fragen.clear();
        // Every question in the test is answered "N" unless the test sets another answer.
        u.antwort = "N";
        // Both selection tables are cleared over their whole capacity, so a mark left by an
        // earlier test cannot count as a selection.
        std::fill_n(linsel.daten(), linsel.kapazitaet, std::int16_t(0));
        std::fill_n(bogsel.daten(), bogsel.kapazitaet, std::int16_t(0));
        for (QCheckBox* c : {u.form->Check1, u.form->Check8})
            c->setChecked(false);
        tglaett = 0;
        stopflag = knotcount = 0;
        aktivform = 0;
        allekonturen = 1;
        undoverwerfen();
        geoeffnet.clear();
        waechter = new QTimer(this);
        waechter->setInterval(5);
        connect(waechter, &QTimer::timeout, this, [this] {
            if (auto* d = qobject_cast<Glaettdialog*>(QApplication::activeModalWidget())) {
                geoeffnet << d->windowTitle();
                d->Command2->click();
            }
        });
    }
    void cleanup() { delete waechter; }

    void laden_data()
    {
        QTest::addColumn<int>("scope");
        QTest::addColumn<double>("t");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("regler");
        // A T of 0 shows the default, text "0.2" with the slider at 200. The slider holds T times
        // 1000, and the text is written with a leading space and no leading zero.
        QTest::newRow("alle ohne T") << 1 << 0.0 << q("Alle Konturen glätten") << "0.2" << 200;
        QTest::newRow("auswahl T 0.5") << 2 << 0.5 << q("Ausgewählte Konturen glätten") << " .5"
                                       << 500;
        QTest::newRow("alle T 2") << 1 << 2.0 << q("Alle Konturen glätten") << " 2" << 2000;
        // 2.0001 lies above the range 0.001 to 2, so the default is shown as for T 0.
        QTest::newRow("alle T 2.0001") << 1 << 2.0001 << q("Alle Konturen glätten") << "0.2"
                                       << 200;
        // 0.2345 times 1000 gives 234.5, and the slider takes 234. The text, " .234", follows the
        // slider and not the stored T.
        QTest::newRow("alle T 0.2345") << 1 << 0.2345 << q("Alle Konturen glätten") << " .234"
                                       << 234;
    }
    void laden()
    {
        QFETCH(int, scope);
        QFETCH(double, t);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        QFETCH(int, regler);
        allekonturen = std::int16_t(scope);
        tglaett = t;
        Glaettdialog d(*u.form);
        QCOMPARE(d.windowTitle(), titel);
        QCOMPARE(d.Text1->text(), text);
        QCOMPARE(d.HScroll1->value(), regler);
        QCOMPARE(d.HScroll1->minimum(), 1);
        QCOMPARE(d.HScroll1->maximum(), 2000);
        // Picture1 is centred horizontally in Frame1: left offset = (frame width − picture width)
        // / 2.
        QCOMPARE(d.Picture1->x(), (d.Frame1->width() - d.Picture1->width()) / 2);
        // As designed, or wider where the caption needs it, the design centred.
        QCOMPARE(d.height(), fenster::pixely(3615));
        QVERIFY(d.width() >= fenster::pixelx(4215));
        QVERIFY(titelpasst(&d));
        QVERIFY(mittig(d.Frame1, fenster::pixelx(60), fenster::pixelx(4215)));
        QVERIFY(mittig(d.Command1, fenster::pixelx(1515), fenster::pixelx(4215)));
        QCOMPARE(d.Check1->text(), QString("Linien - Linien"));
        QCOMPARE(d.Label2->text(), QString("Optional:"));
        QVERIFY(d.Command3->isEnabled() && d.Command2->isEnabled() && !d.Command1->isEnabled());
        // While the dialog exists it can be reached through the form number glaettform, and label
        // 5 is this dialog's Label5.
        QCOMPARE(fenster::dialoglabel(glaettform, 5), d.Label5);
        // Moving the slider rewrites the text: 1234 gives " 1.234".
        d.HScroll1->setValue(1234);
        QCOMPARE(d.Text1->text(), QString(" 1.234"));
    }

    // Leaving the box: a number in range moves the scroll bar, which
    // rewrites the text; 5 or text that is no number change nothing.
    void verlassen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("regler");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.5") << "1.5" << 1500 << " 1.5";
        // A comma is read as the decimal point.
        QTest::newRow("1,5") << "1,5" << 1500 << " 1.5";
        QTest::newRow("0,5") << "0,5" << 500 << " .5";
        // A number followed by other text is rejected as a whole.
        QTest::newRow("Zahl mit Rest") << "1.5abc" << 200 << "1.5abc";
        // 5 is outside 0.001..2, so neither the slider nor the text changes.
        QTest::newRow("5") << "5" << 200 << "5";
        QTest::newRow("keine Zahl") << "abc" << 200 << "abc";
        // 0.20 maps to 200, where the slider already stands. No value change happens, so the text
        // is not rewritten and keeps "0.20".
        QTest::newRow("gleicher Wert") << "0.20" << 200 << "0.20";
    }
    void verlassen()
    {
        QFETCH(QString, eingabe);
        QFETCH(int, regler);
        QFETCH(QString, text);
        Glaettdialog d(*u.form);
        d.Text1->setText(eingabe);
        QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(d.Text1, &raus);
        QCOMPARE(d.HScroll1->value(), regler);
        QCOMPARE(d.Text1->text(), text);
    }

    void bereich_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("angenommen");
        // Both range ends, 0.001 and 2, are accepted.
        QTest::newRow("0.001") << "0.001" << 0.001 << true;
        QTest::newRow("2") << "2" << 2.0 << true;
        QTest::newRow("0,5") << "0,5" << 0.5 << true;
        QTest::newRow("2.0001") << "2.0001" << 2.0001 << false;
        QTest::newRow("keine Zahl") << "abc" << 0.0 << false;
        QTest::newRow("Zahl mit Rest") << "1.5abc" << 0.0 << false;
    }
    void bereich()
    {
        QFETCH(QString, text);
        QFETCH(double, t);
        QFETCH(bool, angenommen);
        zeichnen(1);
        const auto vorher = geometriebits();
        Glaettdialog d(*u.form);
        d.show();
        d.Text1->setText(text);
        d.Command3->click();
        QCOMPARE(tglaett, t);  // stored before the check
        if (angenommen) {
            QVERIFY(u.meldungen.empty());
            QCOMPARE(d.ende(), Glaettende::fertig);
            QVERIFY(!d.isVisible());
            return;
        }
        QCOMPARE(u.meldungen,
                 std::vector<std::string>{"Abbruch: T außerhalb Wertbereich (0.001 bis 2)"});
        // A rejected T leaves the drawing bit for bit as it was, and no undo step is recorded.
        QCOMPARE(geometriebits(), vorher);
        QCOMPARE(undoda, std::int16_t(0));
        // After the message the dialog stays open with Start and the frame enabled, so the user
        // can correct T.
        QVERIFY(d.isVisible() && d.Command3->isEnabled() && d.Frame1->isEnabled());
        QCOMPARE(aktivform, std::int16_t(0));
    }

    // Lines only: without "Linien - Linien" the message and a finished run;
    // with it the corners are rounded.
    void nurlinien_data()
    {
        QTest::addColumn<bool>("linien");
        QTest::newRow("ohne") << false;
        QTest::newRow("mit") << true;
    }
    void nurlinien()
    {
        QFETCH(bool, linien);
        // Two lines meet at the corner (50, 0). With the line-to-line option that corner becomes
        // exactly one arc.
        neuelinie(0, 0, 50, 0, 0);
        neuelinie(50, 0, 50, 50, 0);
        Glaettdialog d(*u.form);
        d.show();
        d.Check1->setChecked(linien);
        d.Command3->click();
        QCOMPARE(d.ende(), Glaettende::fertig);
        QVERIFY(!d.isVisible());
        QVERIFY(u.form->isEnabled());
        if (linien) {
            QVERIFY(u.meldungen.empty());
            QCOMPARE(anzboegen, 1);
        } else {
            QCOMPARE(u.meldungen,
                     std::vector<std::string>{"Exit: Nur Linien vorhanden. >Optional: Rundung "
                                              "Linien - Linien< aus. Abbruch."});
            QCOMPARE(anzboegen, 0);
        }
    }

    // Stop during the run: "J" gives back the snapshot (the halved arcs) and
    // unloads the dialog; the running state as the Stop saw it.
    void stopp()
    {
        // 60 contours, that is 720 lines and 60 arcs, keep the run busy long enough for the
        // zero-interval timer to see it in progress.
        zeichnen(60);
        u.form->Check8->setChecked(true);
        double g = 180;
        // The expected geometry is the drawing after the same arc split that Start applies. A Stop
        // answered "J" restores that snapshot, not the drawing as it was before Start.
        bogenteilen(g);  // the snapshot's drawing: the Start halves them alike
        const auto erwartet = geometriebits();
        u.antwort = "J";
        Glaettdialog d(*u.form);
        d.show();
        // Every default here is the opposite of the expected value, so if the timer never fires,
        // the check after the run fails.
        struct {
            bool start = true, exit = true, stop = false, rahmen = true, haupt = true, check8 = true;
            int hoehe = 0;
            std::int16_t form = 0;
            QString titel;
        } z;
        // The timer fires whenever the run lets events through. It acts only once this dialog is
        // the active form and Label4 shows progress text, so the state it records belongs to a run
        // in progress.
        auto* t = new QTimer(&d);
        t->setInterval(0);
        connect(t, &QTimer::timeout, &d, [&] {
            if (aktivform != glaettform || !d.Label4->isVisible() || d.Label4->text().isEmpty())
                return;
            t->stop();
            z = {d.Command3->isEnabled(), d.Command2->isEnabled(), d.Command1->isEnabled(),
                 d.Frame1->isEnabled(),   u.form->isEnabled(),     u.form->Check8->isChecked(),
                 d.height(),              aktivform,               d.Label3->text()};
            // Presses Stop. The question it asks gets the answer "J" set above.
            d.Command1->click();
        });
        t->start();
        // The click returns only when the run has ended; the timer's Stop happens inside it.
        d.Command3->click();
        // During the run Start and Exit are off, Stop is on, the frame and the main window are
        // disabled, and Check8 is cleared.
        QVERIFY(!z.start && !z.exit && z.stop && !z.rahmen && !z.haupt && !z.check8);
        QCOMPARE(z.hoehe, fenster::pixely(4620));
        QCOMPARE(z.form, glaettform);
        QVERIFY(z.titel.startsWith(q("Glätte")));
        QCOMPARE(u.fragen, std::vector<std::string>{"Tarvello: Vorgang abbrechen ?"});
        QCOMPARE(d.ende(), Glaettende::zurueck);
        QCOMPARE(geometriebits(), erwartet);
        QVERIFY(!d.isVisible());
        QVERIFY(u.form->isEnabled());
        QCOMPARE(stopflag, std::int16_t(0));
        QCOMPARE(aktivform, std::int16_t(0));
        QVERIFY(u.meldungen.empty());
    }

    void fehler()
    {
        zeichnen(3);
        Glaettpaesse p = glaettpaesse();
        const auto rundelb = p.rundelb;
        // The wrapped pass first does its real work and then throws. The error therefore comes
        // after the drawing has changed, and the rollback has to undo real edits.
        p.rundelb = [rundelb](const Lauf& l, Urzeichnung* ur) {
            rundelb(l, ur);
            throw Laufzeitfehler("Überlauf");
        };
        double g = 180;
        bogenteilen(g);
        const auto erwartet = geometriebits();
        Glaettdialog d(*u.form, p);
        d.show();
        d.Command3->click();
        QCOMPARE(u.meldungen, std::vector<std::string>{q("Exit: Glättung nicht möglich.").toStdString()});
        QCOMPARE(d.ende(), Glaettende::zurueck);
        QCOMPARE(geometriebits(), erwartet);
        QVERIFY(!d.isVisible() && u.form->isEnabled());
        // After the error the status line shows the zoom hint again.
        QCOMPARE(u.form->Label20->text(),
                 QString("Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<"));
    }

    void exit()
    {
        tglaett = 0.5;
        Glaettdialog d(*u.form);
        d.show();
        d.Text1->setText("1");
        // Exit closes the dialog without reading the text box, so the typed 1 is never stored in
        // tglaett.
        d.Command2->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(tglaett, 0.5);  // nothing stored
    }

    void menue()
    {
        waechter->start();
        // Nothing selected: "Auswahl glätten" only says so.
        zeichnen(1);
        // With no selection the command only reports this, and the watcher sees no dialog.
        u.form->auswahlglatt->trigger();
        QCOMPARE(u.meldungen, std::vector<std::string>{q("Exit: Keine Elemente ausgewählt !").toStdString()});
        QVERIFY(geoeffnet.isEmpty());
        // With a selection it opens the dialog for it, the selection kept.
        linsel[0] = 1;
        u.form->auswahlglatt->trigger();
        QCOMPARE(geoeffnet, QStringList{q("Ausgewählte Konturen glätten")});
        QCOMPARE(allekonturen, std::int16_t(2));
        QVERIFY(u.fragen.empty());
        // "Alles glätten" asks first; "N" opens nothing.
        u.form->allglatt->trigger();
        QCOMPARE(u.fragen.size(), std::size_t(1));
        QVERIFY(u.fragen[0].rfind(q("Alles glätten: ").toStdString(), 0) == 0);
        QCOMPARE(geoeffnet.size(), 1);
        u.antwort = "J";
        u.form->allglatt->trigger();
        QCOMPARE(geoeffnet.last(), q("Alle Konturen glätten"));
        // Once confirmed with "J", "Alles glätten" clears the selection and sets the scope to 1,
        // all contours.
        QCOMPARE(linsel[0], std::int16_t(0));
        QCOMPARE(allekonturen, std::int16_t(1));
        // An empty drawing: the common message.
        u.leeren();
        u.meldungen.clear();
        u.form->allglatt->trigger();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Exit: Keine Elemente vorhanden !"});
    }
};

QTEST_MAIN(Glaettdialogtest)
#include "glaettdialog.moc"
