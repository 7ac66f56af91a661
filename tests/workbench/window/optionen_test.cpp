// The options dialog form136: loading the arc limits, the range checks of
// "Übernehmen" and the file it writes.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/programmordner.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/form136.h"

// Each test builds its own Form136, with the program folder pointed at a temporary directory so
// the dialog reads and writes work/dxfver.dat there; messages go to the fake display and are
// collected instead of shown.
class Optionen : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    FalscheAnzeige fenster;
    // A reference into fenster, which is declared first and so already exists here; clearing it in
    // init clears what the dialog reports.
    std::vector<FalscheAnzeige::Meldung>& meldungen = fenster.meldungen;

    QString datei() const { return ordner.filePath("work/dxfver.dat"); }
    QByteArray inhalt() const
    {
        QFile f(datei());
        // The "<fehlt>" marker keeps a missing file apart from an empty one when contents are
        // compared.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    void schreibe(const QByteArray& text)
    {
        QFile f(datei());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        // Set once for the whole run, so every dialog in every test finds its file under this
        // temporary folder.
        setzeprogrammordner(ordner.path().toStdString());
    }

    void init()
    {
        meldungen.clear();
        // Recreates the work folder, which schreibfehler deletes, and removes the file so each
        // test starts from the missing-file defaults.
        QDir(ordner.path()).mkpath("work");
        QFile::remove(datei());
    }

    // Load shows the limits read from the file, or the defaults when it is
    // missing or short, in the number text form.
    void laden_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("fehlt") << QByteArray() << QStringList{" 9999", " .02", " .02"};
        // A file that is too short gives all three defaults, not just the missing lines: the 2000
        // on its first line is ignored.
        QTest::newRow("eine Zeile") << QByteArray(" 2000\r\n") << QStringList{" 9999", " .02", " .02"};
        // Mixed line endings and exponent notation are read; the limits are shown with a leading
        // space and no leading zero, so 1E-02 becomes " .01".
        QTest::newRow("voll") << QByteArray(" 2500\r\n .5\n 1E-02\r\n")
                              << QStringList{" 2500", " .5", " .01"};
    }
    void laden()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, texte);
        // An empty row value means no file at all, which is the "fehlt" case.
        if (!datei.isEmpty())
            schreibe(datei);
        Form136 d(nullptr);
        QCOMPARE(d.windowTitle(), QString("Optionen"));
        // The expected size is given in design units and turned into pixels by the same fenster
        // conversions the dialog uses.
        QCOMPARE(d.size(), QSize(fenster::pixelx(3000), fenster::pixely(2775)));
        QCOMPARE((QStringList{d.text1->text(), d.text2->text(), d.text3->text()}), texte);
        QCOMPARE(d.schliessen->text(), QString::fromUtf8("Übernehmen"));
        QCOMPARE(d.command1->text(), QString("Exit"));
    }

    void untergrenzenangenommen()
    {
        Form136 d(nullptr);
        d.show();
        d.text1->setText("1000");
        d.text2->setText("0.01");
        d.text3->setText("0.02");
        d.schliessen->click();
        QVERIFY(meldungen.empty());
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The file gets one value per line, each with a leading space, no leading zero and a CRLF
        // ending, even though the texts were typed as "0.01" and "0.02".
        QCOMPARE(inhalt(), QByteArray(" 1000\r\n .01\r\n .02\r\n"));
        QCOMPARE(maxradius, 1000.0);
        QCOMPARE(minradius, 0.01);
        QCOMPARE(minbogen, 0.02);
    }

    // A decimal comma counts as the point.
    void komma()
    {
        Form136 d(nullptr);
        d.show();
        d.text1->setText("1234,5");
        d.text2->setText(" 0,25");
        d.text3->setText(",75");
        d.schliessen->click();
        QVERIFY(meldungen.empty());
        // Commas are written back as points, and a leading blank in the box does not stop the text
        // from counting as a number.
        QCOMPARE(inhalt(), QByteArray(" 1234.5\r\n .25\r\n .75\r\n"));
        QCOMPARE(minradius, 0.25);
    }

    void obergrenzenangenommen()
    {
        Form136 d(nullptr);
        d.show();
        d.text1->setText("50000");
        d.text2->setText(" 50");
        d.text3->setText("1");
        d.schliessen->click();
        QVERIFY(meldungen.empty());
        // 50000, 50 and 1 are the upper limits and are still accepted.
        QCOMPARE(inhalt(), QByteArray(" 50000\r\n 50\r\n 1\r\n"));
    }

    // The first failing box is reported, nothing is stored or written and
    // the dialog stays open with the user's texts.
    void bereichsmeldungen_data()
    {
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QString>("meldung");
        const QString max = "Maximaler Bogenradius ausserhalb Wertebereich !";
        const QString rad = "Minimaler Bogenradius ausserhalb Wertebereich !";
        const QString umf = "Minimaler Bogenumfang ausserhalb Wertebereich !";
        QTest::newRow("999.9") << QStringList{"999.9", "1", "0.5"} << max;
        QTest::newRow("50000.01") << QStringList{"50000.01", "1", "0.5"} << max;
        QTest::newRow("Buchstaben") << QStringList{"abc", "1", "0.5"} << max;
        // Every box is out of range here, but only the first, the maximum radius, is reported.
        QTest::newRow("alle falsch") << QStringList{"1", "60", "5"} << max;
        QTest::newRow("60 und 5") << QStringList{"2000", "60", "5"} << rad;
        QTest::newRow("0.0099") << QStringList{"2000", "0.0099", "0.5"} << rad;
        // A number followed by other characters counts as no number and fails the range check.
        QTest::newRow("Zahl mit Rest") << QStringList{"2000", "0.5abc", "0.5"} << rad;
        QTest::newRow("Komma Rest") << QStringList{"2000", "1", "0,5,"} << umf;
        QTest::newRow("1.01") << QStringList{"2000", "1", "1.01"} << umf;
        QTest::newRow("0.019") << QStringList{"2000", "1", "0.019"} << umf;
        // An empty box also counts as out of range.
        QTest::newRow("leer") << QStringList{"2000", "1", ""} << umf;
    }
    void bereichsmeldungen()
    {
        QFETCH(QStringList, texte);
        QFETCH(QString, meldung);
        // A known file is written first, so the test can show that neither the globals nor the
        // file change after a rejected entry.
        schreibe(" 3000\r\n .1\r\n .2\r\n");
        Form136 d(nullptr);
        d.show();
        d.text1->setText(texte[0]);
        d.text2->setText(texte[1]);
        d.text3->setText(texte[2]);
        d.schliessen->click();
        QCOMPARE(meldungen.size(), size_t(1));
        QCOMPARE(QString::fromStdString(meldungen[0].text), meldung);
        QCOMPARE(meldungen[0].titel, std::string("Exit"));
        QVERIFY(meldungen[0].symbol == Symbol::information);
        QVERIFY(d.isVisible());
        QCOMPARE((QStringList{d.text1->text(), d.text2->text(), d.text3->text()}), texte);
        QCOMPARE(maxradius, 3000.0);
        QCOMPARE(minradius, 0.1);
        QCOMPARE(minbogen, 0.2);
        QCOMPARE(inhalt(), QByteArray(" 3000\r\n .1\r\n .2\r\n"));
    }

    // A file that cannot be written is reported; the values hold anyway.
    void schreibfehler()
    {
        // With the work folder gone the write fails, yet the new limits are already in the globals
        // and the dialog still closes.
        QDir(ordner.filePath("work")).removeRecursively();
        Form136 d(nullptr);
        d.show();
        d.text1->setText("1234.5");
        d.text2->setText("0.25");
        d.text3->setText("0.75");
        d.schliessen->click();
        QCOMPARE(meldungen.size(), size_t(1));
        QCOMPARE(meldungen[0].text, std::string("File access error !"));
        QCOMPARE(meldungen[0].titel, std::string("Error"));
        QVERIFY(meldungen[0].symbol == Symbol::kritisch);
        QVERIFY(!d.isVisible());
        QCOMPARE(maxradius, 1234.5);
        QCOMPARE(minradius, 0.25);
        QCOMPARE(minbogen, 0.75);
    }

    void exitspeichertnichts()
    {
        schreibe(" 3000\r\n .1\r\n .2\r\n");
        Form136 d(nullptr);
        d.show();
        d.text1->setText("2000");
        // Exit rejects the dialog: the edited box changes neither maxradius nor the file.
        d.command1->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(maxradius, 3000.0);
        QCOMPARE(inhalt(), QByteArray(" 3000\r\n .1\r\n .2\r\n"));
    }

    void zentriertueberhauptfenster()
    {
        QMainWindow haupt;
        haupt.setGeometry(60, 50, 640, 520);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        Form136 d(&haupt);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint a = d.frameGeometry().center(), h = haupt.frameGeometry().center();
        // The centres are compared to within one pixel to allow for rounding when the dialog is
        // centred.
        QVERIFY(qAbs(a.x() - h.x()) <= 1 && qAbs(a.y() - h.y()) <= 1);
    }
};

QTEST_MAIN(Optionen)
#include "optionen_test.moc"
