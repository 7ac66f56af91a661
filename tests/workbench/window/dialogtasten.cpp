// The dialogs with number boxes as the keyboard reaches them: Enter does
// what the accepting button does ("Start", "Übernehmen") or nothing, never
// what Exit does; a T typed into the tolerance box moves the scroll bar, the
// bar moved by hand writes the box, and Start runs with what both show.
#include "form16hilfe.h"

#include "workbench/model/vorgaben.h"
#include "workbench/window/form136.h"
#include "workbench/window/form400.h"
#include "workbench/window/glaettdialog.h"
#include "workbench/window/stapeldialog.h"

#include <QFile>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <numbers>

namespace {

// A 64-gon and an arc: something for every operation to work on.
void zeichnen()
{
    for (int k = 0; k < 64; ++k) {
        const double a = 2 * std::numbers::pi * k / 64, b = 2 * std::numbers::pi * (k + 1) / 64;
        neuelinie(10 * std::cos(a), 10 * std::sin(a), 10 * std::cos(b), 10 * std::sin(b), 0);
    }
    neuerbogen(-50, -50, 5, 0, 90, 0);
    ordnungneu();
}

// Replaces the box's text by `text`, key by key, as a user types it.
void tippe(QLineEdit* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The tolerance T each operation's Start stores.
double gespeichertest(int form)
{
    return form == 35 ? tbogen : form == 37 ? treduz : tglaett;
}

}  // namespace

class Dialogtasten : public QObject {
    Q_OBJECT
    Form16umgebung u;

    // One of the three operation dialogs: its box, bar, buttons and whether
    // Start has run in it.
    struct Operation {
        std::unique_ptr<Stapeldialog> stapel;
        std::unique_ptr<Glaettdialog> glaetten;
        QLineEdit* text;
        QScrollBar* regler;
        QPushButton *start, *exit;
        QDialog* dialog;
        bool gestartet() const
        {
            return stapel ? stapel->Command4->isVisible()
                          : glaetten->ende() != Glaettende::ausserhalb;
        }
    };
    Operation oeffne(int form)
    {
        Operation o;
        if (form == 36) {
            allekonturen = 1;
            o.glaetten = std::make_unique<Glaettdialog>(*u.form);
            Glaettdialog& d = *o.glaetten;
            o.text = d.Text1, o.regler = d.HScroll1, o.start = d.Command3, o.exit = d.Command2;
            o.dialog = &d;
        } else {
            o.stapel = std::make_unique<Stapeldialog>(*u.form, std::int16_t(form));
            Stapeldialog& d = *o.stapel;
            o.text = d.Text1, o.regler = d.HScroll1, o.start = d.Command3, o.exit = d.Command2;
            o.dialog = &d;
        }
        o.dialog->show();
        if (!QTest::qWaitForWindowExposed(o.dialog))
            qWarning("dialog not exposed");
        return o;
    }

    static void formen()
    {
        QTest::addColumn<int>("form");
        for (int form : {35, 37, 36})
            QTest::newRow(QByteArray::number(form).constData()) << form;
    }

private slots:
    void initTestCase()
    {
        u.starten();
        QDir(u.ordner.path()).mkpath("work");
    }

    void init()
    {
        u.leeren();
        u.meldungen.clear();
        u.fragen.clear();
        tbogen = treduz = tglaett = 0;
        maxradius = 9999;
        minradius = minbogen = 0.02;
        zeichnen();
    }

    // Enter in the T box, or on the focused Exit button, runs Start with the
    // typed T; the dialog is never left through Exit.
    void entertoleranz_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("aufexit");
        for (int form : {35, 37, 36})
            for (bool aufexit : {false, true})
                QTest::newRow((QByteArray::number(form) + (aufexit ? " Exit" : " T")).constData())
                    << form << aufexit;
    }
    void entertoleranz()
    {
        QFETCH(int, form);
        QFETCH(bool, aufexit);
        Operation o = oeffne(form);
        tippe(o.text, "0,5");
        QWidget* ziel = o.text;
        if (aufexit) {
            o.exit->setFocus();
            ziel = o.exit;
        }
        QTest::keyClick(ziel, Qt::Key_Return);
        QVERIFY(o.gestartet());
        QCOMPARE(gespeichertest(form), 0.5);
        // form35 and form37 stay open on their result, form36 unloads after
        // its run; Enter in the result view leaves it open.
        QCOMPARE(o.dialog->isVisible(), form != 36);
        if (o.stapel) {
            QTest::keyClick(o.stapel->Command4, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY(o.dialog->isVisible());
        }
    }

    // A T out of range: Enter gives the range message of Start, the dialog
    // stays as it was.
    void enterausserhalb_data() { formen(); }
    void enterausserhalb()
    {
        QFETCH(int, form);
        Operation o = oeffne(form);
        tippe(o.text, "5");
        QTest::keyClick(o.text, Qt::Key_Return);
        QCOMPARE(u.meldungen, std::vector<std::string>{
                                  "Abbruch: T außerhalb Wertbereich (0.001 bis 2)"});
        QVERIFY(o.dialog->isVisible() && o.start->isEnabled());
        QCOMPARE(o.text->text(), QString("5"));
    }

    // "Optionen": Enter in any box is "Übernehmen"; a value out of range gets
    // its message and the dialog stays open with the typed texts.
    void enteroptionen_data()
    {
        QTest::addColumn<bool>("umfang");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("aufexit");
        QTest::addColumn<bool>("angenommen");
        QTest::newRow("Radius") << false << "0,5" << false << true;
        QTest::newRow("Umfang") << true << ",05" << false << true;
        QTest::newRow("Exit gewählt") << false << "0,5" << true << true;
        QTest::newRow("Radius zu groß") << false << "60" << false << false;
    }
    void enteroptionen()
    {
        QFETCH(bool, umfang);
        QFETCH(QString, wert);
        QFETCH(bool, aufexit);
        QFETCH(bool, angenommen);
        QFile::remove(u.ordner.filePath("work/dxfver.dat"));
        Form136 d(u.form.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QLineEdit* box = umfang ? d.text3 : d.text2;
        tippe(box, wert);
        QWidget* ziel = box;
        if (aufexit) {
            d.command1->setFocus();
            ziel = d.command1;
        }
        QTest::keyClick(ziel, Qt::Key_Return);
        if (!angenommen) {
            QCOMPARE(u.meldungen, std::vector<std::string>{
                                      "Exit: Minimaler Bogenradius ausserhalb Wertebereich !"});
            QVERIFY(d.isVisible());
            QCOMPARE(box->text(), wert);
            QVERIFY(!QFile::exists(u.ordner.filePath("work/dxfver.dat")));
            return;
        }
        QVERIFY(u.meldungen.empty());
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(umfang ? minbogen : minradius, umfang ? 0.05 : 0.5);
        QVERIFY(QFile::exists(u.ordner.filePath("work/dxfver.dat")));
    }

    // "Analyse" only reports: Enter in its boxes leaves it open.
    void enteranalyse()
    {
        Form400 d(*u.form);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.Text6->setFocus();
        QTest::keyClick(d.Text6, Qt::Key_Return);
        QVERIFY(d.isVisible());
    }

    // A typed T moves the bar to its nearest step and keeps its text as
    // typed; anything else leaves the bar where it was. Start runs with it.
    void getippt_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("regler");
        QTest::addColumn<double>("t");
        for (int form : {35, 37, 36}) {
            const QByteArray f = QByteArray::number(form) + " ";
            QTest::newRow(f + "0,5") << form << "0,5" << 500 << 0.5;
            QTest::newRow(f + "1.5") << form << "1.5" << 1500 << 1.5;
            QTest::newRow(f + "0.001") << form << "0.001" << 1 << 0.001;
            QTest::newRow(f + "2") << form << " 2 " << 2000 << 2.0;
            QTest::newRow(f + "zwischen den Stufen") << form << "0.2346" << 235 << 0.2346;
            QTest::newRow(f + "zu groß") << form << "5" << 200 << 5.0;
            QTest::newRow(f + "keine Zahl") << form << "x0,5" << 200 << 0.0;
        }
    }
    void getippt()
    {
        QFETCH(int, form);
        QFETCH(QString, text);
        QFETCH(int, regler);
        QFETCH(double, t);
        Operation o = oeffne(form);
        QCOMPARE(o.regler->value(), 200);
        tippe(o.text, text);
        QCOMPARE(o.regler->value(), regler);
        QCOMPARE(o.text->text(), text);
        o.start->click();
        const bool imbereich = t >= 0.001 && t <= 2;
        if (form != 35 || imbereich)  // form35 stores T only once it is in range
            QCOMPARE(gespeichertest(form), t);
        QCOMPARE(o.gestartet(), imbereich);
    }

    // The bar moved by hand writes its value into the box, after a typed
    // value too, and Start runs with it.
    void regler_data() { formen(); }
    void regler()
    {
        QFETCH(int, form);
        Operation o = oeffne(form);
        tippe(o.text, "0,5");
        o.regler->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // its right arrow
        QCOMPARE(o.regler->value(), 501);
        QCOMPARE(o.text->text(), QString(" .501"));
        o.start->click();
        QVERIFY(o.gestartet());
        QCOMPARE(gespeichertest(form), 0.501);
    }
};

QTEST_MAIN(Dialogtasten)
#include "dialogtasten.moc"
