// Closing the main window by its close box: with work that was not saved
// (anything Undo could take back since the last load or save) it asks the
// question of "Exit" first, and "Nein" keeps the window and the drawing;
// without such work it closes at once.
#include "form16hilfe.h"

#include "common/laufzeitfehler.h"
#include "workbench/window/dxfladen.h"
#include "workbench/window/stapeldialog.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

#include <cmath>
#include <fstream>
#include <numbers>

class Form16schliessen : public QObject {
    Q_OBJECT
    Form16umgebung u;

    // Loads a 64-gon through the exchange file, as "DXF öffnen" ends.
    void laden()
    {
        std::ofstream f(u.ordner.filePath("work/tempd.dat").toStdString(), std::ios::binary);
        f.precision(17);
        for (int k = 0; k < 64; ++k) {
            const double a = 2 * std::numbers::pi * k / 64, b = 2 * std::numbers::pi * (k + 1) / 64;
            f << "1\r\n" << 10 * std::cos(a) << "\r\n" << 10 * std::sin(a) << "\r\n"
              << 10 * std::cos(b) << "\r\n" << 10 * std::sin(b) << "\r\n";
        }
        f << "e\r\n";
        f.close();
        dxfdatei = u.ordner.filePath("vieleck.dxf").toStdString();
        dxfgeladen = 1;
        loadtemp();
    }

    // "Linien reduzieren" run to its result; with a failing cell pass it
    // ends in the rollback instead.
    void reduzieren(bool fehler)
    {
        Zellpaesse p = analysepaesse();
        if (fehler) {
            u.form->Check2->setChecked(true);
            p.suchedoppelt = [](const Lauf&) { throw Laufzeitfehler("Index außerhalb"); };
        }
        Stapeldialog d(*u.form, reduzierform, p);
        d.show();
        d.Command3->click();
        if (d.isVisible())
            d.Command4->click();
        u.form->Check2->setChecked(false);
    }

    // The user's steps, separated by blanks.
    void schritte(const QString& folge)
    {
        for (const QString& s : folge.split(' ', Qt::SkipEmptyParts)) {
            u.antwort = "J";
            if (s == "laden")
                laden();
            else if (s == "reduzieren")
                reduzieren(false);
            else if (s == "fehlschlag")
                reduzieren(true);
            else if (s == "löschen") {
                linsel[0] = 1;
                u.form->killauswahl->trigger();
            } else if (s == "speichern") {
                u.dateiwahl = u.ordner.filePath("gespeichert.dxf").toStdString();
                u.form->savedxfm->trigger();
            } else if (s == "undo")
                u.form->undos->trigger();
            else
                QFAIL(qPrintable("unknown step " + s));
        }
    }

private slots:
    void init()
    {
        QFile::remove(u.ordner.filePath("work/ground.pro"));
        u.starten();
        u.meldungen.clear();
        schritte("laden");
    }

    void schliessen_data()
    {
        QTest::addColumn<QString>("folge");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("gefragt");
        QTest::newRow("geladen") << "" << "N" << false;
        QTest::newRow("reduziert, Nein") << "reduzieren" << "N" << true;
        QTest::newRow("reduziert, Ja") << "reduzieren" << "J" << true;
        QTest::newRow("gelöscht, Nein") << "löschen" << "N" << true;
        QTest::newRow("gelöscht und gespeichert") << "löschen speichern" << "N" << false;
        QTest::newRow("gelöscht und neu geladen") << "löschen laden" << "N" << false;
        QTest::newRow("gelöscht, Undo") << "löschen undo" << "N" << false;
        QTest::newRow("gespeichert, Undo") << "löschen speichern undo" << "N" << true;
        QTest::newRow("reduziert, gespeichert, gelöscht")
            << "reduzieren speichern löschen" << "N" << true;
        QTest::newRow("Rollback") << "fehlschlag" << "N" << false;
        QTest::newRow("gespeichert, Rollback") << "löschen speichern fehlschlag" << "N" << false;
    }
    void schliessen()
    {
        QFETCH(QString, folge);
        QFETCH(QString, antwort);
        QFETCH(bool, gefragt);
        schritte(folge);
        u.meldungen.clear();  // the rollback's own message
        const auto vorher = geometriebits();
        u.fragen.clear();
        u.antwort = antwort.toStdString();
        const bool zu = u.form->close();

        QCOMPARE(u.fragen, gefragt ? std::vector<std::string>{"Tarvello: Exit ?"}
                                   : std::vector<std::string>{});
        const bool bleibt = gefragt && antwort == "N";
        QCOMPARE(zu, !bleibt);
        QCOMPARE(u.form->isVisible(), bleibt);
        QCOMPARE(geometriebits(), vorher);
        QVERIFY(u.meldungen.empty());
        QCOMPARE(QFile::exists(u.ordner.filePath("work/ground.pro")), !bleibt);
    }

    // "Exit" asks once, also when the close it ends in meets unsaved work.
    void exitfragteinmal()
    {
        schritte("löschen");
        u.fragen.clear();
        u.antwort = "J";
        u.form->info->trigger();
        QCOMPARE(u.fragen, std::vector<std::string>{"Tarvello: Exit ?"});
        QVERIFY(!u.form->isVisible());
    }
};

QTEST_MAIN(Form16schliessen)
#include "form16_schliessen.moc"
