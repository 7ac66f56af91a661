// The batch dialogs form35 "Polylinien zu Bögen" and form37 "Linien
// reduzieren" headless on the real main window: Load, the range check of T,
// the running state, the result view, Stop answered both ways, the rollback
// after a run-time error, Exit, and the menu commands that open them.
#include "form16hilfe.h"
#include "titelhilfe.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/stapeldialog.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>
#include <cmath>
#include <numbers>

namespace {

const QString bereichsmeldung = QString::fromUtf8("Abbruch: T außerhalb Wertbereich (0.001 bis 2)");
const QString fehlermeldung = "Exit: Reduzierung nicht möglich -> Toleranz zu klein.";
const char* fragetext =
    "Auswahl für die Funktionen >Auswahl glätten< oder >Auswahl löschen< wird gelöscht. Weiter ?";

QString q(const char* s) { return QString::fromUtf8(s); }

// The closed n-gon of radius r about (cx, cy).
void vieleck(int n, double r, double cx, double cy)
{
    for (int k = 0; k < n; ++k) {
        const double a = 2 * std::numbers::pi * k / n, b = 2 * std::numbers::pi * (k + 1) / n;
        neuelinie(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b),
                  cy + r * std::sin(b), 0);
    }
}

// n-gons side by side (enough lines for a grid with Check3 "Schneller") and
// one arc that must come through untouched.
void zeichnen(int vielecke)
{
    for (int k = 0; k < vielecke; ++k)
        vieleck(64, 10, 30.0 * (k % 5), 30.0 * (k / 5));
    neuerbogen(-50, -50, 5, 0, 90, 0);
    ordnungneu();
}

}  // namespace

class Stapeldialoge : public QObject {
    Q_OBJECT
    Form16umgebung u;
    // Answers the dialogs that the menu commands open. Started only by the
    // tests that use the menu: the dialogs the other tests show themselves
    // are modal too, and it would press their Exit at the next event-loop
    // turn that comes late enough.
    QTimer* waechter = nullptr;
    QStringList geoeffnet;  // captions of the batch dialogs the menu commands opened
    std::function<void(Stapeldialog*)> beioeffnen;  // what the user does there

    QString zahl(double w) { return fenster::qtext(zahlschreiben(w)); }

    // Presses Stop once the dialog's caption shows the grid cells, and
    // records the running state it sees then.
    struct Laufzustand {
        bool start = true, exit = true, stop = false, toleranz = true, check8 = true;
        QSize groesse;
        QPoint ort;
        QString vorher;
        std::int16_t farbe = 0, form = 0;
    };
    void stoppen(Stapeldialog& d, Laufzustand& z)
    {
        auto* t = new QTimer(&d);
        t->setInterval(0);
        connect(t, &QTimer::timeout, &d, [&d, &z, t] {
            if (!d.windowTitle().startsWith("Konvertiere:"))
                return;
            t->stop();
            z = {d.Command3->isEnabled(), d.Command2->isEnabled(), d.Command1->isEnabled(),
                 d.Frame1->isEnabled(), static_cast<Testform16*>(hauptform())->Check8->isChecked(), d.size(),
                 d.pos(), d.Label10->text(), colourmode, aktivform};
            d.Command1->click();
        });
        t->start();
    }

private slots:
    void initTestCase()
    {
        u.starten();
        u.form->move(40, 30);  // whole on the screen: the dialog's place is then exact
    }

    void init()
    {
        u.leeren();
        u.meldungen.clear();
        u.fragen.clear();
        u.antwort = 'N';  // a char: GCC 12 warns wrongly on a literal's copy
        std::fill_n(linsel.daten(), linsel.kapazitaet, std::int16_t(0));
        std::fill_n(bogsel.daten(), bogsel.kapazitaet, std::int16_t(0));
        for (QCheckBox* c : {u.form->Check1, u.form->Check2, u.form->Check3, u.form->Check8})
            c->setChecked(false);
        tbogen = treduz = 0;
        stopflag = knotcount = 0;
        undoverwerfen();
        aktivform = 0;
        geoeffnet.clear();
        beioeffnen = [](Stapeldialog* d) { d->Command2->click(); };
        waechter = new QTimer(this);
        waechter->setInterval(5);
        connect(waechter, &QTimer::timeout, this, [this] {
            if (auto* d = qobject_cast<Stapeldialog*>(QApplication::activeModalWidget())) {
                geoeffnet << d->windowTitle();
                beioeffnen(d);
            }
        });
    }
    void cleanup() { delete waechter; }

    void laden_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<double>("t");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("rahmen");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("regler");
        QTest::newRow("35 ohne T") << 35 << 0.0 << q("Kleine Linien zu Kreisbögen") << "Toleranz"
                                   << 3495 << "0.2" << 200;
        QTest::newRow("35 T 0.5") << 35 << 0.5 << q("Kleine Linien zu Kreisbögen") << "Toleranz"
                                  << 3495 << " .5" << 500;
        QTest::newRow("35 T 2") << 35 << 2.0 << q("Kleine Linien zu Kreisbögen") << "Toleranz"
                                << 3495 << " 2" << 2000;
        // The scroll bar keeps three decimals and rewrites the box with them.
        QTest::newRow("35 T 0.2345") << 35 << 0.2345 << q("Kleine Linien zu Kreisbögen")
                                     << "Toleranz" << 3495 << " .234" << 234;
        QTest::newRow("37 T 0.001") << 37 << 0.001 << "Linien reduzieren" << "Maximale Toleranz"
                                    << 3375 << " .001" << 1;
        QTest::newRow("37 T ausserhalb") << 37 << 5.0 << "Linien reduzieren"
                                         << "Maximale Toleranz" << 3375 << " .2" << 200;
    }
    void laden()
    {
        QFETCH(int, form);
        QFETCH(double, t);
        QFETCH(QString, titel);
        QFETCH(QString, rahmen);
        QFETCH(int, hoehe);
        QFETCH(QString, text);
        QFETCH(int, regler);
        (form == 35 ? tbogen : treduz) = t;
        Stapeldialog d(*u.form, std::int16_t(form));
        QCOMPARE(d.windowTitle(), titel);
        QCOMPARE(d.Frame1->title(), rahmen);
        // As designed, or wider where the caption needs it, the design centred.
        QCOMPARE(d.height(), fenster::pixely(hoehe));
        QVERIFY(d.width() >= fenster::pixelx(4215));
        QVERIFY(titelpasst(&d));
        QVERIFY(mittig(d.Frame2, fenster::pixelx(60), fenster::pixelx(4215)));
        d.show();  // centred over the main window at the width it has
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(qAbs(d.frameGeometry().center().x() - u.form->frameGeometry().center().x()) <= 1);
        QCOMPARE(d.Text1->text(), text);
        QCOMPARE(d.HScroll1->value(), regler);
        QCOMPARE(d.Picture1->x(), (d.Frame2->width() - d.Picture1->width()) / 2);
        QVERIFY(d.Command3->isEnabled() && d.Command2->isEnabled() && !d.Command1->isEnabled());
        if (form == 37)
            QCOMPARE(treduz, t > 2 ? 0.2 : t);
        d.HScroll1->setValue(1234);
        QCOMPARE(d.Text1->text(), QString(" 1.234"));
        anzeige().label(std::int16_t(form), 5, " 17");  // the passes' progress
        QCOMPARE(d.Label5->text(), QString(" 17"));
    }

    // The bounds belong to the range; outside it (or no number) the message
    // and nothing else; form37 has stored T all the same. A decimal comma
    // counts as the point; a text that is more than a number is none.
    void bereich_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("angenommen");
        for (int form : {35, 37}) {
            const QByteArray f = QByteArray::number(form) + " ";
            QTest::newRow(f + "0.001") << form << "0.001" << 0.001 << true;
            QTest::newRow(f + "2") << form << "2" << 2.0 << true;
            QTest::newRow(f + "1,5") << form << "1,5" << 1.5 << true;
            QTest::newRow(f + "0,5") << form << " 0,5" << 0.5 << true;
            QTest::newRow(f + "0.0009") << form << "0.0009" << 0.0009 << false;
            QTest::newRow(f + "2.0001") << form << "2.0001" << 2.0001 << false;
            QTest::newRow(f + "2,5") << form << "2,5" << 2.5 << false;
            QTest::newRow(f + "keine Zahl") << form << "abc" << 0.0 << false;
            QTest::newRow(f + "Zahl mit Rest") << form << "1.5abc" << 0.0 << false;
            QTest::newRow(f + "zwei Kommas") << form << "1,5,0" << 0.0 << false;
        }
    }
    void bereich()
    {
        QFETCH(int, form);
        QFETCH(QString, text);
        QFETCH(double, t);
        QFETCH(bool, angenommen);
        zeichnen(1);
        const auto vorher = geometriebits();
        Stapeldialog d(*u.form, std::int16_t(form));
        d.show();
        const QPoint ort = d.pos();
        d.Text1->setText(text);
        d.Command3->click();
        if (form == 37)
            QCOMPARE(treduz, t);
        if (angenommen) {
            QVERIFY(u.meldungen.empty());
            QVERIFY(d.Command4->isVisible());
            if (form == 35)
                QCOMPARE(tbogen, t);
            return;
        }
        QCOMPARE(QString::fromStdString(u.meldungen.at(0)), bereichsmeldung);
        QCOMPARE(u.meldungen.size(), std::size_t(1));
        QCOMPARE(geometriebits(), vorher);
        QCOMPARE(undoda, std::int16_t(0));
        QVERIFY(d.isVisible() && d.Command3->isEnabled() && d.Frame1->isEnabled());
        QVERIFY(!d.Command4->isVisible());
        QCOMPARE(d.pos(), ort);
        QCOMPARE(d.height(), fenster::pixely(form == 35 ? 3495 : 3375));
        QCOMPARE(aktivform, std::int16_t(0));
        if (form == 35)
            QCOMPARE(tbogen, 0.0);
    }

    // The 64-gon becomes 5 arcs; the arc of the drawing stays.
    void ergebnis35()
    {
        zeichnen(1);
        Stapeldialog d(*u.form, bogenform);
        d.show();
        d.Command3->click();
        QCOMPARE(anzlinien, 0);
        QCOMPARE(anzboegen, 6);
        QCOMPARE(d.windowTitle(), q("Kleine Linien zu Kreisbögen"));
        QCOMPARE(d.height(), fenster::pixely(2700));
        QVERIFY(d.width() >= fenster::pixelx(3000) && titelpasst(&d));
        QVERIFY(mittig(d.Label9, fenster::pixelx(240), fenster::pixelx(3000)));
        QVERIFY(mittig(d.Command4, fenster::pixelx(3000 - 1440), fenster::pixelx(3000)));
        QCOMPARE(d.pos(), u.form->pos() + QPoint(fenster::pixelx(20), fenster::pixely(20)));
        QCOMPARE(d.Label9->text(), QString("Konvertierung beendet !"));
        QCOMPARE(d.Label10->text(), QString("Linien  vorher: 64"));
        QCOMPARE(d.Label11->text(), QString("Linien  aktuell: 0"));
        QCOMPARE(d.Label13->text(), q("Bögen vorher: 1"));
        QCOMPARE(d.Label14->text(), q("Bögen aktuell: 6"));
        for (QWidget* w : std::initializer_list<QWidget*>{d.Label9, d.Label10, d.Label11, d.Label13,
                                                          d.Label14, d.Command4})
            QVERIFY(w->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{d.Frame2, d.Label3, d.Label4, d.Label5})
            QVERIFY(!w->isVisible());
        QVERIFY(!d.Command1->isEnabled());
        QCOMPARE(u.form->wert1->text(), QString(" 0"));
        QCOMPARE(u.form->wert2->text(), QString(" 6"));
        QCOMPARE(colourmode, std::int16_t(0));
        QCOMPARE(aktivform, std::int16_t(0));
        QCOMPARE(undoda, std::int16_t(1));  // Undo gives back the drawing before Start
        QCOMPARE(tglaett, 1.1 * 0.2);
        QVERIFY(d.isVisible());
        d.Command4->click();
        QVERIFY(!d.isVisible());
    }

    void ergebnis37()
    {
        zeichnen(1);
        Stapeldialog d(*u.form, reduzierform);
        d.show();
        d.Command3->click();
        QVERIFY(anzlinien > 0 && anzlinien < 64);
        QCOMPARE(anzboegen, 1);
        QCOMPARE(d.windowTitle(), QString("Linien reduzieren"));
        QCOMPARE(d.height(), fenster::pixely(2300));
        QVERIFY(d.width() >= fenster::pixelx(2875) && titelpasst(&d));
        QVERIFY(mittig(d.Label9, fenster::pixelx(240), fenster::pixelx(2875)));
        QVERIFY(mittig(d.Command4, fenster::pixelx(2875 - 1440), fenster::pixelx(2875)));
        QCOMPARE(d.Label9->text(), QString("Reduktion beendet !"));
        QCOMPARE(d.Label10->text(), QString("Linien vorher: 64"));
        QCOMPARE(d.Label11->text(), "Linien aktuell:" + zahl(anzlinien));
        QVERIFY(d.Label11->isVisible() && d.Command4->isVisible() && !d.Frame2->isVisible());
        QVERIFY(!d.Label13->isVisible() && !d.Label14->isVisible());
        QCOMPARE(u.form->wert1->text(), zahl(anzlinien));
        QCOMPARE(treduz, 0.2);
    }

    // Stop during a gridded run: "N" lets it finish, "J" gives back the
    // drawing exactly and unloads the dialog.
    void stopp_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("antwort");
        for (int form : {35, 37})
            for (const char* a : {"N", "J"})
                QTest::newRow((QByteArray::number(form) + " " + a).constData()) << form << a;
    }
    void stopp()
    {
        QFETCH(int, form);
        QFETCH(QString, antwort);
        u.form->Check3->setChecked(true);  // 500 lines a cell: 13 x 64 lines give a grid
        u.form->Check8->setChecked(true);
        zeichnen(13);
        const auto vorher = geometriebits();
        u.antwort = antwort.toStdString();
        Stapeldialog d(*u.form, std::int16_t(form));
        d.show();
        Laufzustand z;
        stoppen(d, z);
        d.Command3->click();

        QVERIFY(!z.start && !z.exit && z.stop && !z.toleranz && !z.check8);
        QCOMPARE(z.groesse.height(), fenster::pixely(form == 35 ? 4185 : 4005));
        QVERIFY(z.groesse.width() >= fenster::pixelx(4215));
        QCOMPARE(z.vorher, (form == 35 ? QString("Linien  vorher:") : QString("Linien vorher:")) +
                               " 832");
        QCOMPARE(z.ort, u.form->pos() + QPoint(fenster::pixelx(20), fenster::pixely(20)));
        QCOMPARE(z.farbe, std::int16_t(1));
        QCOMPARE(z.form, std::int16_t(form));
        QCOMPARE(u.fragen, std::vector<std::string>{"Tarvello: Vorgang abbrechen ?"});
        QCOMPARE(colourmode, std::int16_t(0));
        QCOMPARE(stopflag, std::int16_t(0));
        QCOMPARE(aktivform, std::int16_t(0));
        QVERIFY(u.meldungen.empty());
        if (antwort == "N") {
            QVERIFY(d.isVisible() && d.Command4->isVisible());
            QVERIFY(geometriebits() != vorher);
            return;
        }
        QCOMPARE(geometriebits(), vorher);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.windowTitle(), form == 35 ? q("Kleine Linien zu Kreisbögen")
                                             : QString("Linien reduzieren"));
        QCOMPARE(u.form->wert1->text(), QString(" 832"));
        QCOMPARE(u.form->wert2->text(), QString(" 1"));
    }

    // A run-time error in a cell pass: the message, the drawing as before
    // Start, the dialog unloaded.
    void laufzeitfehler_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("35") << 35;
        QTest::newRow("37") << 37;
    }
    void laufzeitfehler()
    {
        QFETCH(int, form);
        u.form->Check2->setChecked(true);
        zeichnen(2);
        const auto vorher = geometriebits();
        Zellpaesse p = analysepaesse();
        p.suchedoppelt = [](const Lauf&) { throw Laufzeitfehler("Index außerhalb"); };
        Stapeldialog d(*u.form, std::int16_t(form), p);
        d.show();
        d.Command3->click();
        QCOMPARE(u.meldungen.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(u.meldungen[0]), fehlermeldung);
        QCOMPARE(geometriebits(), vorher);
        QVERIFY(!d.isVisible());
        QCOMPARE(colourmode, std::int16_t(0));
        QCOMPARE(aktivform, std::int16_t(0));
        QCOMPARE(knotcount, 0);
        QCOMPARE(u.form->wert1->text(), QString(" 128"));
        QCOMPARE(u.form->Label20->text(),
                 QString("Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<"));
    }

    // Exit: form37 keeps the box's number as treduz, without a range check.
    void exit()
    {
        for (int form : {35, 37}) {
            tbogen = 0.5;
            treduz = 0.5;
            Stapeldialog d(*u.form, std::int16_t(form));
            d.show();
            d.Text1->setText("7,5");
            d.Command2->click();
            QVERIFY(!d.isVisible());
            QCOMPARE(tbogen, 0.5);
            QCOMPARE(treduz, form == 37 ? 7.5 : 0.5);
        }
    }

    void keineelemente()
    {
        waechter->start();
        for (QAction* a : {u.form->plltoarc, u.form->llreduce}) {
            u.meldungen.clear();
            a->trigger();
            QCOMPARE(u.meldungen, std::vector<std::string>{"Exit: Keine Elemente vorhanden !"});
            QVERIFY(geoeffnet.isEmpty());
        }
    }

    // With a selection the command asks first: "N" keeps it and opens
    // nothing; "J" clears it and opens the dialog.
    void auswahlfrage_data()
    {
        QTest::addColumn<bool>("bogen");
        QTest::addColumn<QString>("antwort");
        for (bool b : {true, false})
            for (const char* a : {"N", "J"})
                QTest::newRow((QByteArray(b ? "Bögen " : "Reduzieren ") + a).constData()) << b << a;
    }
    void auswahlfrage()
    {
        QFETCH(bool, bogen);
        QFETCH(QString, antwort);
        zeichnen(1);
        linsel[3] = linsel[7] = 1;
        bogsel[0] = 1;
        markcount = 4;
        markermode = 2;
        u.antwort = antwort.toStdString();
        waechter->start();
        (bogen ? u.form->plltoarc : u.form->llreduce)->trigger();
        const std::string name = bogen ? "Polylinien zu Bögen" : "Linien reduzieren";
        QCOMPARE(u.fragen, std::vector<std::string>{name + ": " + fragetext});
        if (antwort == "N") {
            QVERIFY(geoeffnet.isEmpty());
            QVERIFY(linsel[3] == 1 && linsel[7] == 1 && bogsel[0] == 1);
            QCOMPARE(markcount, 4);
            return;
        }
        QCOMPARE(geoeffnet, QStringList{bogen ? q("Kleine Linien zu Kreisbögen")
                                              : QString("Linien reduzieren")});
        QVERIFY(linsel[3] == 0 && linsel[7] == 0 && bogsel[0] == 0);
        QCOMPARE(markcount, 0);
        QCOMPARE(markermode, std::int16_t(0));
        QCOMPARE(u.form->Label3->text(), QString());
        QCOMPARE(fenster::dialoglabel(bogen ? bogenform : reduzierform, 3), nullptr);
    }

    // Without a selection no question; a whole run from the menu.
    void ohneauswahl()
    {
        zeichnen(1);
        beioeffnen = [](Stapeldialog* d) {
            d->Command3->click();
            d->Command4->click();
        };
        waechter->start();
        u.form->plltoarc->trigger();
        QVERIFY(u.fragen.empty());
        QCOMPARE(geoeffnet, QStringList{q("Kleine Linien zu Kreisbögen")});
        QCOMPARE(anzboegen, 6);
        QCOMPARE(u.form->wert2->text(), QString(" 6"));
        QCOMPARE(knotcount, 0);
        QCOMPARE(stopflag, std::int16_t(0));
    }
};

QTEST_MAIN(Stapeldialoge)
#include "stapeldialoge.moc"
