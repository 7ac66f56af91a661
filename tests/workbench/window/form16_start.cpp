// Form16 start-up, layout and shutdown: the state after the first
// activation, the design and fitted layouts, "Exit" and closing the window.
#include "form16hilfe.h"

#include "common/zahltext.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/fensterschicht.h"

#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

// Tests of Form16 after start-up. They share one window, so their order matters: the layout tests
// must leave the design size behind them, exitnein must leave the window open, and schliessen,
// which closes it, comes last.
class Form16start : public QObject {
    Q_OBJECT
    Form16umgebung u;

    // Reads a whole file as Latin-1 text. A missing or unreadable file gives an empty string, so
    // the comparison fails rather than the test erroring.
    static QString lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

private slots:
    // The text given to starten is the content of work/ground.pro: three values with CRLF endings,
    // read as tglaett 0.5, tbogen 2 and treduz 0.25, as startzustand checks.
    void initTestCase() { u.starten(" .5\r\n 2\r\n .25\r\n"); }

    void startzustand()
    {
        Testform16& f = *u.form;
        QCOMPARE(f.Label20->text(),
                 QString("Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<"));
        // The view starts at 0 ... 639 x 0 ... 479.
        QCOMPARE(viewxmin, 0.0);
        QCOMPARE(viewxmax, 639.0);
        QCOMPARE(viewymin, 0.0);
        QCOMPARE(viewymax, 479.0);
        // The size fields start as " 0" with a leading blank, the counters as "0" without one.
        QCOMPARE(f.Text2->text(), QString(" 0"));
        QCOMPARE(f.Text3->text(), QString(" 0"));
        QCOMPARE(f.wert1->text(), QString("0"));
        QCOMPARE(f.wert2->text(), QString("0"));
        // Settings from work/ground.pro, arc limits defaulted without dxfver.dat.
        QCOMPARE(tglaett, 0.5);
        QCOMPARE(tbogen, 2.0);
        QCOMPARE(treduz, 0.25);
        QCOMPARE(maxradius, 9999.0);
        QCOMPARE(minbogen, 0.02);
        QCOMPARE(textguard, std::int16_t(1));
        QCOMPARE(f.einpassen, std::int16_t(0));
        QCOMPARE(f.layoutstand, std::int16_t(2));
        QCOMPARE(f.radaktiv, std::int16_t(1));
        // The window as designed: 12345 x 11244 twips.
        QVERIFY(qAbs(f.width() - fenster::pixelx(12345)) <= 1);
        QVERIFY(qAbs(f.height() - fenster::pixely(11244)) <= 1);
        for (QCheckBox* c : {f.Check1, f.Check2, f.Check3, f.Check8})
            QVERIFY(!c->isChecked());
        QVERIFY(f.Picture10->isHidden());
        QVERIFY(f.Frame2->isHidden());
        // Label20 directly below Bild1, the frames aligned with it.
        QCOMPARE(f.Label20->y(), f.bild1->geometry().bottom() + 1);
        QCOMPARE(f.Frame1->x(), f.bild1->x());
        QCOMPARE(f.elements->x(), f.bild1->x());
    }

    void menues()
    {
        Testform16& f = *u.form;
        QStringList oben;
        for (QAction* a : f.menuBar()->actions())
            oben << a->text();
        // The menu bar is checked for exact order and text, including the trailing blank of
        // "Auswahl ".
        QCOMPARE(oben, (QStringList{"Datei", "Auswahl ", "Bearbeiten", "Undo", "Analyse",
                                    "Gesamt-Abweichung", "Optionen", ">Hinweis !<", "Hilfe",
                                    "Video", "Demos", "Info"}));
        QStringList datei;
        for (QAction* a : f.dateien->actions())
            datei << a->text();
        QCOMPARE(datei, (QStringList{QString::fromUtf8("DXF öffnen"), "DXF speichern",
                                     "DXF neu laden", "Einstellungen", "Exit"}));
        // Demos has 18 entries, with the headers "Demos:" at index 0 and "Konvertiert:" at index
        // 9; the placeholder entries leer1 and leer2 stay disabled.
        QCOMPARE(f.demos->actions().size(), 18);
        QCOMPARE(f.demos->actions().first()->text(), QString("Demos:"));
        QCOMPARE(f.demos->actions().at(1)->text(), QString("ENGRAVING1.DXF  - 78611 Linien"));
        QCOMPARE(f.demos->actions().at(9)->text(), QString("Konvertiert:"));
        QCOMPARE(f.demos->actions().last()->text(), QString("C-RHINO.DXF"));
        QVERIFY(!f.leer1->isEnabled() && !f.leer2->isEnabled());
        // Disabled or hidden at start, everything else usable.
        QVERIFY(!f.reload->isEnabled());
        QVERIFY(!f.undos->isEnabled());
        QVERIFY(!f.einstellungen->menuAction()->isVisible());
        QVERIFY(!f.einstellungen->menuAction()->isEnabled());
        QVERIFY(!f.konaus->isVisible() && !f.konab->isVisible());
        for (QAction* a : {f.oefnen2, f.savedxfm, f.info, f.allewa, f.killauswahl, f.pruefen,
                           f.messeab, f.optinoen, f.hinweis, f.help, f.video, f.liz})
            QVERIFY2(a->isEnabled() && a->isVisible(), qPrintable(a->text()));
        QCOMPARE(f.Picture18->toolTip(), QString("Linienlänge oder Bogenumfang < 0.05 mm"));
        QCOMPARE(f.Check8->toolTip(), QString("Orginal DXF im Hintergrund"));
    }

    // A second programmstart only clears nopaint and check8lock. The status text and the changed
    // view are kept.
    void zweiteaktivierung()
    {
        Testform16& f = *u.form;
        nopaint = 1;
        check8lock = 1;
        f.status("unverändert");
        viewxmax = 100;
        f.programmstart();
        QCOMPARE(nopaint, std::int16_t(0));
        QCOMPARE(check8lock, std::int16_t(0));
        QCOMPARE(f.Label20->text(), QString("unverändert"));
        QCOMPARE(viewxmax, 100.0);
        // viewxmax is put back for the later tests.
        viewxmax = 639;
    }

    void eingepasst()
    {
        Testform16& f = *u.form;
        const QSize entwurf = f.size();
        const QRect bild = f.bild1->geometry();
        // The work area is 1.5 times the design in width. In height only the part below Bild1's
        // top is scaled by 1.5, while the band above it keeps its size, so Bild1 grows by 1.5 in
        // both directions. Its x moves to 2.5 times: at x 10 px it is expected at 25 px.
        const double oben = fenster::twipsy(bild.top());
        f.arbeitbreite = f.entwurfbreite * 1.5;
        f.arbeithoehe = oben + (f.entwurfhoehe - oben) * 1.5;
        // A click on Picture1 switches einpassen. The second click below goes back to exactly the
        // design size and the old Bild1 geometry.
        emit f.Picture1->geklickt();
        QCOMPARE(f.einpassen, std::int16_t(1));
        QVERIFY(qAbs(f.bild1->width() - bild.width() * 1.5) <= 1);
        QVERIFY(qAbs(f.bild1->height() - bild.height() * 1.5) <= 1);
        QVERIFY(qAbs(f.bild1->x() - bild.x() * 2.5) <= 1);
        QVERIFY(qAbs(f.width() - entwurf.width() * 1.5) <= 1);
        QCOMPARE(f.Label20->y(), f.bild1->geometry().bottom() + 1);
        QCOMPARE(f.Frame1->x(), f.bild1->x());

        // The drawing keeps its picture coordinates: a line at picture y 240
        // lies in the middle of the enlarged box.
        neuelinie(100, 240, 500, 240, 0);
        // A view of 0 ... 640 x 0 ... 480 maps drawing y 240 to picture y 240, the middle row of
        // the enlarged box.
        u.sicht(0, 640, 0, 480);
        f.paint(0);
        QVERIFY(u.farbenahe(300, 240, 0));
        // The kept image is resized along with the box.
        QCOMPARE(f.bild1->bild().width(), f.bild1->width());

        emit f.Picture1->geklickt();
        QCOMPARE(f.einpassen, std::int16_t(0));
        QCOMPARE(f.size(), entwurf);
        QCOMPARE(f.bild1->geometry(), bild);
        anzlinien = 0;
    }

    void arbeitsbereichzuklein()
    {
        // With a work area narrower than the design, no fitting takes place even though the height
        // is doubled: einpassen stays 0 and the size is unchanged.
        Testform16& f = *u.form;
        const QSize entwurf = f.size();
        f.arbeitbreite = f.entwurfbreite * 0.9;
        f.arbeithoehe = f.entwurfhoehe * 2;
        emit f.Picture1->geklickt();
        QCOMPARE(f.einpassen, std::int16_t(0));
        QCOMPARE(f.size(), entwurf);
    }

    void exitnein()
    {
        // The yes/no box answers "N" unless "Ja" is pressed; the fake shows nothing.
        QFile::remove(u.ordner.filePath("work/ground.pro"));
        u.antwort = "N";
        u.form->info->trigger();
        // jntext and jntitel hold the question and the title that were passed to the yes/no box.
        QCOMPARE(jntext, std::string("Exit ?"));
        QCOMPARE(jntitel, std::string("Tarvello"));
        QVERIFY(u.form->isVisible());
        QVERIFY(!QFile::exists(u.ordner.filePath("work/ground.pro")));
    }

    // Closing the window writes the settings and deletes tempd.dat of the
    // program folder; work/tempd.dat stays.
    void schliessen()
    {
        // Both files are created empty, so the check after closing can tell which one close
        // deletes.
        for (const char* n : {"tempd.dat", "work/tempd.dat"}) {
            QFile d(u.ordner.filePath(n));
            QVERIFY(d.open(QIODevice::WriteOnly));
        }
        // tglaett is changed so that the written file shows the current value. 0.125 is written as
        // " .125", without the leading zero, with CRLF after each value.
        tglaett = 0.125;
        u.form->close();
        QCOMPARE(lesen(u.ordner.filePath("work/ground.pro")), QString(" .125\r\n 2\r\n .25\r\n"));
        QVERIFY(!QFile::exists(u.ordner.filePath("tempd.dat")));
        QVERIFY(QFile::exists(u.ordner.filePath("work/tempd.dat")));
        // After closing, radaktiv is back to 0.
        QCOMPARE(u.form->radaktiv, std::int16_t(0));
    }
};

QTEST_MAIN(Form16start)
#include "form16_start.moc"
