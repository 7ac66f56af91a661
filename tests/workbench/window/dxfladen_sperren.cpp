// What a load keeps out and holds: user input during a load or a long run
// is discarded (not carried out afterwards), the work files are locked
// against a second window, "DXF neu laden" reads only the exchange file this
// window read, and closing the window ends a load at once.
#include "ladeumgebung.h"
#include "eingabeprobe.h"
#include "modalhilfe.h"

#include "workbench/model/helfer.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/stapeldialog.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace ladetest;

namespace {

// One line record from (0, 0) to (w, w), as the stand-in loader writes it.
std::string satz(int w)
{
    return "printf '1\\r\\n0\\r\\n0\\r\\n" + std::to_string(w) + "\\r\\n" + std::to_string(w) +
           "\\r\\ne\\r\\n' > work/tempd.dat";
}

// The view is the fitted one.
bool eingepasst()
{
    const double sicht[4] = {viewxmin, viewymin, viewxmax, viewymax};
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    fitfenster(xmin, ymin, xmax, ymax, 0);
    viewxmin = sicht[0];
    viewymin = sicht[1];
    viewxmax = sicht[2];
    viewymax = sicht[3];
    return sicht[0] == xmin && sicht[1] == ymin && sicht[2] == xmax && sicht[3] == ymax;
}

// A click as the window system would queue it: press and release posted.
void klickstellen(QWidget* w, QPoint p)
{
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            w, new QMouseEvent(t, p, w->mapToGlobal(p), Qt::LeftButton,
                               t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier));
}

// Two clicks on "Zoom +" and one on the menu "Demos": sent at once (arriving
// while the event loop runs) and posted (piled up while it waits).
void zoomunddemos(Testform16& f)
{
    const QPoint demos = f.menuBar()->actionGeometry(f.demos->menuAction()).center();
    for (int n = 0; n < 2; ++n) {
        QTest::mouseClick(f.Picture17, Qt::LeftButton);
        klickstellen(f.Picture17, f.Picture17->rect().center());
    }
    QTest::mouseClick(f.menuBar(), Qt::LeftButton, {}, demos);
    klickstellen(f.menuBar(), demos);
}

// How often "Zoom +" was clicked and the menu "Demos" opened.
struct Ausgefuehrt {
    int zooms = 0, menues = 0;
    explicit Ausgefuehrt(Testform16& f)
    {
        QObject::connect(f.Picture17, &Bildknopf::geklickt, [this] { ++zooms; });
        QObject::connect(f.demos, &QMenu::aboutToShow, [this] { ++menues; });
    }
};

// Another window's hold on the work files: its own lock file description.
struct Fremdsperre {
    int datei;
    explicit Fremdsperre(const std::string& ordner)
        : datei(::open((ordner + "work/laden.lck").c_str(), O_RDWR | O_CREAT, 0644))
    {
    }
    ~Fremdsperre() { ::close(datei); }
    bool nehmen() { return ::flock(datei, LOCK_EX | LOCK_NB) == 0; }
    void freigeben() { ::flock(datei, LOCK_UN); }
};

int zeilen(const std::string& datei)
{
    const std::string s = lies(datei);
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

void zeigen(Umgebung& u)
{
    u.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(u.form.get()));
}

}  // namespace

class DxfladenSperren : public QObject {
    Q_OBJECT
private slots:
    // Clicks on "Zoom +" and "Demos" during a load are neither carried out
    // during it nor afterwards; the loader runs once.
    void eingabeWaehrendLadenVerworfen()
    {
        Umgebung u;
        zeigen(u);
        Testform16& f = *u.form;
        Ausgefuehrt a(f);
        u.lader("echo x >> laeufe; sleep 0.6; " + satz(4));
        QTimer::singleShot(150, &f, [&f] { zoomunddemos(f); });
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();
        QCoreApplication::processEvents();
        QVERIFY2(u.meldungen.empty(), u.meldungen.empty() ? "" : u.meldungen[0].c_str());
        QCOMPARE(anzlinien, 1);
        QVERIFY(eingepasst());
        QCOMPARE(a.zooms, 0);
        QCOMPARE(a.menues, 0);
        QCOMPARE(zeilen(u.pfad("laeufe")), 1);
        // Input after the load is the user's again.
        QTest::mouseClick(f.Picture17, Qt::LeftButton);
        QCOMPARE(a.zooms, 1);
        QVERIFY(!eingepasst());
    }

    // The reader's one yield discards what is waiting instead of holding it
    // for the next turn of the event loop.
    void ruhigeYieldVerwirft()
    {
        Umgebung u;
        zeigen(u);
        Testform16& f = *u.form;
        anzlinien = 0;
        neuelinie(0, 0, 10, 10, 0);
        f.pic9();
        Ausgefuehrt a(f);
        klickstellen(f.Picture17, f.Picture17->rect().center());
        f.ereignisseohneeingabe();
        QCoreApplication::processEvents();
        QCOMPARE(a.zooms, 0);
        QVERIFY(eingepasst());
    }

    // During a long run only the stop picture acts; clicks that piled up
    // while the run kept the event loop waiting go with the lock, and a
    // message box opened meanwhile still takes its answer.
    void langlaufNurStopp()
    {
        Umgebung u;
        zeigen(u);
        Testform16& f = *u.form;
        anzlinien = 0;
        neuelinie(0, 0, 10, 10, 0);
        f.pic9();
        Ausgefuehrt a(f);
        stopflag = 0;
        f.bildmitte();
        f.menusperren();
        zoomunddemos(f);
        klickstellen(f.Picture10, f.Picture10->rect().center());
        QCoreApplication::processEvents();
        QCOMPARE(stopflag, std::int16_t(1));
        stopflag = 0;

        QMessageBox box(QMessageBox::Question, "Abbruch", "Vorgang abbrechen ?",
                        QMessageBox::Yes | QMessageBox::No, &f);
        beimodal<QMessageBox>(
            [](QMessageBox* m) { QTest::mouseClick(m->button(QMessageBox::Yes), Qt::LeftButton); });
        QCOMPARE(box.exec(), int(QMessageBox::Yes));

        zoomunddemos(f);   // piled up at the end of the run
        f.menuentsperren();
        f.Picture10->hide();
        QCoreApplication::processEvents();
        QCOMPARE(a.zooms, 0);
        QCOMPARE(a.menues, 0);
        QVERIFY(eingepasst());
        QVERIFY(!eingabeverworfen());
    }

    // A run of "Polylinien zu Bögen" keeps the user out too; its Stop still
    // asks "Vorgang abbrechen ?".
    void stapellaufNurStopp()
    {
        Umgebung u;
        zeigen(u);
        Testform16& f = *u.form;
        anzlinien = anzboegen = 0;
        for (int k = 0; k < 8; ++k)
            neuelinie(k, 0, k + 1, 0.01 * (k % 2), 0);
        ordnungneu();
        f.Check2->setChecked(true);   // the duplicate removal runs in the cell
        u.antwort = "N";
        Ausgefuehrt a(f);
        bool gesperrt = false;
        Zellpaesse p = analysepaesse();
        const auto doppelt = p.suchedoppelt;
        Stapeldialog* dialog = nullptr;
        p.suchedoppelt = [&](const Lauf& l) {
            if (!gesperrt) {
                gesperrt = eingabeverworfen();
                klickstellen(f.Picture17, f.Picture17->rect().center());
                klickstellen(dialog->Command1, dialog->Command1->rect().center());
                QCoreApplication::processEvents();
            }
            doppelt(l);
        };
        Stapeldialog d(f, std::int16_t(35), p);
        dialog = &d;
        d.show();
        d.Command3->click();
        QCoreApplication::processEvents();
        QVERIFY(gesperrt);
        QCOMPARE(u.fragen, std::vector<std::string>{"Tarvello: Vorgang abbrechen ?"});
        QCOMPARE(a.zooms, 0);
        QVERIFY(!eingabeverworfen());
        f.Check2->setChecked(false);
    }

    // A second window's load waits while the first holds the work files,
    // saying so in the status line, and then loads.
    void zweitesFensterWartet()
    {
        Umgebung u;
        zeigen(u);
        Testform16& f = *u.form;
        Fremdsperre andere(u.ordner);
        QVERIFY(andere.nehmen());
        u.lader("echo x >> laeufe; " + satz(4));
        bool wartete = false;
        QTimer::singleShot(300, &f, [&] {
            wartete = f.Label20->text().contains("anderes Fenster") &&
                      !std::filesystem::exists(u.pfad("laeufe"));
            andere.freigeben();
        });
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();
        QVERIFY(wartete);
        QCOMPARE(zeilen(u.pfad("laeufe")), 1);
        QCOMPARE(anzlinien, 1);
        QVERIFY(!f.Label20->text().contains("anderes Fenster"));
    }

    // While the loader runs, and while its file is read, no other window
    // gets the work files; afterwards they are free again.
    void sperreWaehrendDesLadens()
    {
        Umgebung u;
        Testform16& f = *u.form;
        u.lader("sleep 0.4; " + satz(4));
        Fremdsperre andere(u.ordner);
        bool belegt = false;
        QTimer::singleShot(150, &f, [&] { belegt = !andere.nehmen(); });
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();
        QVERIFY(belegt);
        QVERIFY(andere.nehmen());
    }

    // "DXF neu laden" reads work/tempd.dat only while it is the file this
    // window read; once another window's load has replaced it (another
    // drawing, or even a copy with the same size and time), the DXF file
    // goes through the loader again.
    void neuLadenNurEigeneDatei_data()
    {
        QTest::addColumn<bool>("gleicheszeit");
        QTest::newRow("andere Zeichnung") << false;
        QTest::newRow("gleiche Größe und Zeit") << true;
    }
    void neuLadenNurEigeneDatei()
    {
        QFETCH(bool, gleicheszeit);
        Umgebung u;
        u.lader("echo x >> laeufe; case \"$(head -n 1 par.dat)\" in *a.dxf*) " + satz(4) +
                ";; *) " + satz(7) + ";; esac");
        u.dialogpfad = u.dxf("a.dxf");
        oefnen2_Click();
        QCOMPARE(linx2[0], 4.0);
        const std::string tempd = u.pfad("work/tempd.dat");

        // Window B's load puts a new file there.
        const std::string b = u.pfad("work/b.dat");
        if (gleicheszeit) {
            std::filesystem::copy_file(tempd, b);
            struct stat s {};
            ::stat(tempd.c_str(), &s);
            const timespec zeiten[2] = {s.st_atim, s.st_mtim};
            ::utimensat(AT_FDCWD, b.c_str(), zeiten, 0);
        } else {
            std::ofstream(b, std::ios::binary) << "1\r\n0\r\n0\r\n7\r\n7\r\ne\r\n";
        }
        std::filesystem::rename(b, tempd);

        u.antwort = "J";
        reload_Click();
        QCOMPARE(u.fragen, std::vector<std::string>{"Datei: DXF-Datei erneut laden ?"});
        QCOMPARE(zeilen(u.pfad("laeufe")), 2);
        QCOMPARE(linx2[0], 4.0);
        QCOMPARE(u.fenstertitel(), "Tarvello: " + u.pfad("a.dxf"));

        // Its own file again: read without the loader.
        linx2[0] = 9;
        reload_Click();
        QCOMPARE(zeilen(u.pfad("laeufe")), 2);
        QCOMPARE(linx2[0], 4.0);
        QVERIFY(u.meldungen.empty());
    }

    // Its exchange file replaced and the DXF file gone: the loader's file
    // error, and the drawing stays.
    void neuLadenOhneDxf()
    {
        Umgebung u;
        u.lader("[ -f \"$(head -n 1 par.dat | tr -d '\\r')\" ] || exit 1; " + satz(4));
        u.dialogpfad = u.dxf("a.dxf");
        oefnen2_Click();
        QCOMPARE(anzlinien, 1);
        std::filesystem::remove(u.pfad("a.dxf"));
        std::ofstream(u.pfad("work/b.dat"), std::ios::binary) << "e\r\n";
        std::filesystem::rename(u.pfad("work/b.dat"), u.pfad("work/tempd.dat"));
        u.antwort = "J";
        reload_Click();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Error: File access error !"});
        QCOMPARE(anzlinien, 1);
        QCOMPARE(linx2[0], 4.0);
        QCOMPARE(origlinien, 1);
    }

    // Closing the main window during a load stops the loader at once: no
    // message, the lock free, the exchange file of the drawing before it back
    // (not the part the loader wrote), the drawing as it was.
    void schliessenBeendetLaden()
    {
        Umgebung u;
        u.tempd("work/tempd.dat", {{0, 0, 5, 0}, {5, 0, 5, 5}});
        dxfdatei = "/alt.dxf";
        dxfgeladen = 1;
        loadtemp();
        const std::string alt = lies(u.pfad("work/tempd.dat"));
        zeigen(u);
        Testform16& f = *u.form;
        u.lader("echo $$ > pid; printf '1\\r\\n9\\r\\n' > work/tempd.dat; exec sleep 20");
        QTimer::singleShot(300, &f, [&f] { f.close(); });
        QElapsedTimer uhr;
        uhr.start();
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();
        QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));
        QVERIFY(!f.isVisible());
        QVERIFY(u.meldungen.empty());
        const pid_t lader = std::stoi(lies(u.pfad("pid")));
        QVERIFY(::kill(lader, 0) != 0);
        QCOMPARE(lies(u.pfad("work/tempd.dat")), alt);
        QVERIFY(!std::filesystem::exists(u.pfad("work/tempd.alt")));
        QCOMPARE(anzlinien, 2);
        QCOMPARE(dxfdatei, std::string("/alt.dxf"));
        Fremdsperre andere(u.ordner);
        QVERIFY(andere.nehmen());
    }

    // Closing the window while it waits for another window's load ends the
    // wait; the loader never starts.
    void schliessenBeimWarten()
    {
        Umgebung u;
        zeigen(u);
        Testform16& f = *u.form;
        Fremdsperre andere(u.ordner);
        QVERIFY(andere.nehmen());
        u.lader("echo x >> laeufe; " + satz(4));
        QTimer::singleShot(200, &f, [&f] { f.close(); });
        QElapsedTimer uhr;
        uhr.start();
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();
        QVERIFY(uhr.elapsed() < 3000);
        QVERIFY(!std::filesystem::exists(u.pfad("laeufe")));
        QVERIFY(u.meldungen.empty());
    }
};

QTEST_MAIN(DxfladenSperren)
#include "dxfladen_sperren.moc"
