// The whole road of a user on every example, on the real main window
// offscreen: open it from the "Demos" menu (through the real loader),
// "Polylinien zu Bögen" at T 0.2 with "Lösche identische Elemente",
// "Alles glätten" at T 0.2, "Analyse", "DXF speichern"; the saved file is read
// back with ezdxf: within the tolerance of the source both ways, and with the
// counts the window showed.
#include "modalhilfe.h"
#include "testform16.h"

#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/form400.h"
#include "workbench/window/glaettdialog.h"
#include "workbench/window/stapeldialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The examples and their entries in the "Demos" menu.
struct Beispiel {
    // Stem of the demo file, which is also the data row's name.
    const char* name;
    // Pointer to the member of Testform16 holding this example's "Demos" menu action, so one
    // data-driven test can trigger any of them.
    QAction* Testform16::*eintrag;
};
const Beispiel beispiele[] = {
    {"engraving1", &Testform16::dekodxf}, {"engraving2", &Testform16::deko22},
    {"workpiece", &Testform16::werkstueck}, {"text", &Testform16::textdxf},
    {"curves", &Testform16::curves},       {"intersection", &Testform16::intersec},
    {"spiral", &Testform16::spiral},       {"rhino", &Testform16::animal},
};

}  // namespace

class Endezuende : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    // Records the messages shown, supplies the answers (antwort) and the chosen file (dateiwahl),
    // and notes the folder a file dialog started in (dialogstart).
    Modalprotokoll p;
    std::unique_ptr<Testform16> form;

    QString demo(const QString& name) const { return ordner.filePath("demo/" + name + ".dxf"); }
    QString meldungen() const
    {
        QStringList l;
        for (const std::string& m : p.meldungen)
            l << QString::fromStdString(m);
        return l.join(" | ");
    }

private slots:
    // Copies the loader program "load" and every demo file into a temporary folder and makes it
    // the program folder, so saved files land there; the form counts as started once Label20 is no
    // longer empty.
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
        QDir d(ordner.path());
        QVERIFY(d.mkpath("work") && d.mkpath("demo"));
        const QString quelle = KV_PROGRAMMORDNER;
        QVERIFY(QFile::copy(quelle + "/load", d.filePath("load")));
        // The source's permissions are set explicitly on the copy, so the copied loader keeps its
        // mode.
        QFile::setPermissions(d.filePath("load"), QFile::permissions(quelle + "/load"));
        for (const Beispiel& b : beispiele)
            QVERIFY(QFile::copy(quelle + "/demo/" + b.name + ".dxf", demo(b.name)));
        setzeprogrammordner(ordner.path().toStdString());
        bindung::setzeordner(KV_PROGRAMMORDNER);
        form = std::make_unique<Testform16>(p);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(!form->Label20->text().isEmpty());
    }

    void beispiel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAction* Testform16::*>("eintrag");
        for (const Beispiel& b : beispiele)
            QTest::newRow(b.name) << QString(b.name) << b.eintrag;
    }
    void beispiel()
    {
        QFETCH(QString, name);
        using Eintrag = QAction* Testform16::*;
        QFETCH(Eintrag, eintrag);
        Testform16& f = *form;
        // Each row starts with no recorded messages and one queued answer 'J'.
        p.meldungen.clear();
        p.antwort.assign(1, 'J');

        (f.*eintrag)->trigger();
        QVERIFY2(p.meldungen.empty(), qPrintable(meldungen()));
        QVERIFY(anzlinien + anzboegen > 0);
        f.Check2->setChecked(true);

        bool umgewandelt = false;
        // The handler is registered before the menu action is triggered, because the action opens
        // the dialog modally and the handler runs inside it.
        beimodal<Stapeldialog>([&](Stapeldialog* d) {
            // " .2", with a leading space and no leading zero, is the tolerance 0.2 as a user
            // might type it.
            d->Text1->setText(" .2");
            d->Command3->click();
            // Whether Command4 is shown after Command3 is recorded here and checked only after the
            // dialog has closed.
            umgewandelt = d->Command4->isVisible();
            d->Command4->click();
        });
        f.plltoarc->trigger();
        QVERIFY(umgewandelt);

        // Starts as ausserhalb, so the comparison fails if the handler never runs.
        Glaettende geglaettet = Glaettende::ausserhalb;
        beimodal<Glaettdialog>([&](Glaettdialog* d) {
            d->Text1->setText(" .2");
            d->Command3->click();
            geglaettet = d->ende();
        });
        f.allglatt->trigger();
        QCOMPARE(int(geglaettet), int(Glaettende::fertig));

        QString urteil;
        beimodal<Form400>([&](Form400* d) {
            urteil = d->Label9->text();
            d->Abbrechen->click();
        });
        f.pruefen->trigger();
        // Either verdict passes; only that the analysis finished with one of its two texts is
        // checked.
        QVERIFY(urteil == "Ok ! Keine offene Kontur gefunden." || urteil == "Offene Kontur(en) vorhanden !");
        QVERIFY2(p.meldungen.empty(), qPrintable(meldungen()));

        // The save dialog opens in the drawing's folder.
        p.dateiwahl = ordner.filePath("gespeichert-" + name + ".dxf").toStdString();
        f.savedxfm->trigger();
        QCOMPARE(QString::fromStdString(p.dialogstart), ordner.filePath("demo") + "/");
        QVERIFY(QFile::exists(QString::fromStdString(p.dateiwahl)));

        QProcess py;
        // The script compares the source and the saved file; its output is expected to carry a
        // line "ZIEL <lines> <arcs>".
        py.start("/usr/bin/python3", {KV_QUELLORDNER "/tests/tools/konvertiert.py", "--paar", demo(name),
                                      QString::fromStdString(p.dateiwahl)});
        QVERIFY(py.waitForFinished(300000));
        const QString aus = QString::fromUtf8(py.readAllStandardOutput() + py.readAllStandardError());
        QVERIFY2(py.exitCode() == 0, qPrintable(aus));
        // Takes the text after the first "ZIEL " up to the end of that line and splits it on
        // spaces; for example "ZIEL 120 34\n" gives {"120", "34"}.
        const QStringList ziel = aus.section("ZIEL ", 1, 1).section('\n', 0, 0).split(' ');
        QCOMPARE(ziel.size(), 2);
        // The read-back counts must equal both the window's labels and the global counts.
        QCOMPARE(ziel[0], f.wert1->text().trimmed());
        QCOMPARE(ziel[1], f.wert2->text().trimmed());
        QCOMPARE(ziel[0].toInt(), anzlinien);
        QCOMPARE(ziel[1].toInt(), anzboegen);
    }

    void cleanupTestCase()
    {
        // One answer 'J' is queued so that any prompt shown while the form closes gets answered.
        p.antwort.assign(1, 'J');
        form.reset();
    }
};

QTEST_MAIN(Endezuende)
#include "endezuende.moc"
