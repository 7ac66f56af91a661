// "Hilfe" with the real desktop opener: a desktop that finds no program for
// the file gives the message, not silence. A stand-in xdg-open on PATH
// answers as the desktop would.
#include "ladeumgebung.h"
#include "workbench/window/hilfe.h"

#include <QTest>

#include <cstdlib>

using namespace ladetest;

class HilfeDesktop : public QObject {
    Q_OBJECT
    QTemporaryDir bin;
    std::string altpfad;

    // xdg-open that records its argument and ends with the given status.
    void oeffner(int status)
    {
        const std::string skript = bin.path().toStdString() + "/xdg-open";
        std::ofstream(skript) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << bin.path().toStdString()
                              << "/geoeffnet'\nexit " << status << "\n";
        fs::permissions(skript, fs::perms::owner_all);
        fs::remove(bin.path().toStdString() + "/geoeffnet");
    }

    std::string geoeffnet() const
    {
        std::ifstream f(bin.path().toStdString() + "/geoeffnet");
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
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
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("meldung");
        QTest::newRow("geoeffnet") << 0 << false;
        QTest::newRow("kein Programm") << 3 << true;
        QTest::newRow("gescheitert") << 4 << true;
    }
    void keinprogramm()
    {
        QFETCH(int, status);
        QFETCH(bool, meldung);
        Umgebung u;
        std::ofstream(u.pfad("hilfe.pdf")) << "%PDF";
        oeffner(status);
        help();
        QCOMPARE(geoeffnet(), u.pfad("hilfe.pdf"));
        QCOMPARE(u.meldungen.empty(), !meldung);
        if (meldung)
            QCOMPARE(u.meldungen,
                     std::vector<std::string>{"Info: hilfe.pdf konnte nicht geöffnet werden !"});
    }
};

QTEST_MAIN(HilfeDesktop)
#include "hilfe_desktop.moc"
