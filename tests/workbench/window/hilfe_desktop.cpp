// "Hilfe" and "Video" with the real desktop opener: a desktop that finds no
// program for the file gives the message, not silence, also when it gives up
// only after a while; the window is not held up meanwhile. A stand-in
// xdg-open on PATH answers as the desktop would, when the test lets it.
#include "ladeumgebung.h"
#include "workbench/window/hilfe.h"

#include <QTest>

#include <cstdlib>

using namespace ladetest;

class HilfeDesktop : public QObject {
    Q_OBJECT
    QTemporaryDir bin;
    std::string altpfad;
    int antworten = 0;  // answers the desktop has given

    std::string datei(const char* name) const { return bin.path().toStdString() + "/" + name; }

    // xdg-open that records its argument, waits until the test says "weiter"
    // (at most a minute, so a failed test leaves nothing behind) and ends
    // with the given status.
    void oeffner(int status)
    {
        std::ofstream(datei("xdg-open"))
            << "#!/bin/sh\nprintf '%s' \"$1\" > '" << datei("geoeffnet") << "'\n"
            << "n=0\nwhile [ ! -e '" << datei("weiter") << "' ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n+1)); done\n"
            << "exit " << status << "\n";
        fs::permissions(datei("xdg-open"), fs::perms::owner_all);
        fs::remove(datei("geoeffnet"));
        fs::remove(datei("weiter"));
    }

    // The window's real opener, with the answers counted.
    void zaehlen(Umgebung& u)
    {
        Testform16* f = u.form.get();
        u.desktop = [this, f](const std::string& d, std::function<void(bool)> a) {
            f->Form16::desktopoeffnen(d, [this, a](bool genommen) {
                ++antworten;
                a(genommen);
            });
        };
    }

private slots:
    void initTestCase()
    {
        const char* p = std::getenv("PATH");
        altpfad = p ? p : "";
        setenv("PATH", (bin.path().toStdString() + ":" + altpfad).c_str(), 1);
    }
    void cleanupTestCase() { setenv("PATH", altpfad.c_str(), 1); }

    void keinprogramm_data()
    {
        QTest::addColumn<bool>("hilfedatei");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("meldung");
        const QString hilfe = "Info: hilfe.pdf konnte nicht geöffnet werden !";
        const QString video = "Info: Video not found ? Media-Player installed ?";
        QTest::newRow("Hilfe geoeffnet") << true << 0 << QString();
        QTest::newRow("Hilfe kein Programm") << true << 3 << hilfe;
        QTest::newRow("Hilfe gescheitert") << true << 4 << hilfe;
        QTest::newRow("Video geoeffnet") << false << 0 << QString();
        QTest::newRow("Video kein Programm") << false << 3 << video;
    }
    void keinprogramm()
    {
        QFETCH(bool, hilfedatei);
        QFETCH(int, status);
        QFETCH(QString, meldung);
        Umgebung u;
        zaehlen(u);
        const std::string pfad = u.pfad(hilfedatei ? "hilfe.pdf" : "example.wmv");
        std::ofstream(pfad) << "%PDF";
        oeffner(status);
        antworten = 0;
        hilfedatei ? help() : video();
        // Back at once, the opener still waiting: nothing said yet.
        QVERIFY(u.meldungen.empty());
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(datei("geoeffnet")), 60000);
        QCOMPARE(lies(datei("geoeffnet")), pfad);
        QCoreApplication::processEvents();
        QCOMPARE(antworten, 0);
        QVERIFY(u.meldungen.empty());
        // The opener ends: its status decides.
        std::ofstream(datei("weiter")) << "";
        QTRY_COMPARE_WITH_TIMEOUT(antworten, 1, 60000);
        if (meldung.isEmpty())
            QVERIFY(u.meldungen.empty());
        else
            QCOMPARE(u.meldungen, std::vector<std::string>{meldung.toStdString()});
    }

    // No opener at all: the message as well.
    void ohneoeffner()
    {
        Umgebung u;
        zaehlen(u);
        std::ofstream(u.pfad("hilfe.pdf")) << "%PDF";
        fs::remove(datei("xdg-open"));
        const std::string altpfad2 = std::getenv("PATH");
        setenv("PATH", bin.path().toStdString().c_str(), 1);
        antworten = 0;
        help();
        setenv("PATH", altpfad2.c_str(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(antworten, 1, 60000);
        QCOMPARE(u.meldungen, std::vector<std::string>{"Info: hilfe.pdf konnte nicht geöffnet werden !"});
    }
};

QTEST_MAIN(HilfeDesktop)
#include "hilfe_desktop.moc"
