// Running the loader: how it is started, what its failures leave on screen,
// and "DXF neu laden".
#include "ladeumgebung.h"

#include <QTest>

using namespace ladetest;

namespace {

// The drawing on screen before a load: one line, read from work/tempd.dat.
void altezeichnung(Umgebung& u)
{
    u.tempd("work/tempd.dat", {{0, 0, 5, 0}, {5, 0, 5, 5}});
    dxfdatei = "/alt.dxf";
    dxfgeladen = 1;
    loadtemp();
    u.aufrufe.clear();
}

}  // namespace

class DxfladenLader : public QObject {
    Q_OBJECT
private slots:
    // The loader gets exactly the argument "1" and the program folder as its
    // current folder; its output goes nowhere and cannot block it.
    void aufrufUndAusgabe()
    {
        Umgebung u;
        u.lader("[ $# -eq 1 ] && [ \"$1\" = 1 ] && [ \"$(pwd -P)\" = \"$(cd \"$(dirname \"$0\")\" && pwd -P)\" ] || exit 9\n"
                "head -c 3000000 /dev/zero; head -c 3000000 /dev/zero >&2\n"
                "printf '1\\r\\n1\\r\\n2\\r\\n3\\r\\n4\\r\\ne\\r\\n' > work/tempd.dat");
        altezeichnung(u);
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();
        QVERIFY2(u.meldungen.empty(), u.meldungen.empty() ? "" : u.meldungen[0].c_str());
        QVERIFY(u.fragen.empty());   // the drawing on screen goes without the reload question
        QCOMPARE(anzlinien, 1);
        QCOMPARE(linx2[0], 2.0);
        QCOMPARE(offsetx, 1.0);
        const std::vector<std::string> soll = {
            "zoommodus", "dialog Öffnen... DXF-File (DXF)|*.dxf", "check8 aus", "mausaus", "mausanr",
            "check8 aus", "picture19", "reload an", "mausanr", "check8 aus", "getmima",
            "zaehler  1| 0", "pic9"};
        QCOMPARE(u.aufrufe, soll);
        QCOMPARE(dxfdatei, u.pfad("neu.dxf"));
        QVERIFY(std::filesystem::exists(u.pfad("work/ground.pro")));
        QVERIFY(!std::filesystem::exists(u.pfad("work/tempd.alt")));
    }

    // The loader missing, failing, killed, or ending without an exchange
    // file: a message, and the drawing on screen stays, reloadable.
    void fehlschlag_data()
    {
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("fehlt") << "" << "Error: File access error !";
        QTest::newRow("fehlerstatus") << "exit 3" << "Error: File access error !";
        QTest::newRow("abgebrochen mit halber datei")
            << "printf '1\\r\\n9\\r\\n' > work/tempd.dat; kill -9 $$" << "Error: File access error !";
        QTest::newRow("vom lader gemeldet") << "exit 2" << "";
        QTest::newRow("ohne meldung gescheitert") << "exit 1" << "Error: File access error !";
        QTest::newRow("ohne tempd")
            << "exit 0" << "Read error: Exit - Unknow DXF-Format ! Read only DXF Format 2007 or lower.";
    }
    void fehlschlag()
    {
        QFETCH(QString, skript);
        QFETCH(QString, meldung);
        Umgebung u;
        if (!skript.isEmpty())
            u.lader(skript.toStdString());
        altezeichnung(u);
        const std::string alt = lies(u.pfad("work/tempd.dat"));
        u.fenstertitel = "Tarvello: /alt.dxf";
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();

        QCOMPARE(u.meldungen, meldung.isEmpty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{meldung.toStdString()});
        QCOMPARE(anzlinien, 2);
        QCOMPARE(origlinien, 2);
        QCOMPARE(u.fenstertitel, std::string("Tarvello: /alt.dxf"));
        QCOMPARE(dxfdatei, std::string("/alt.dxf"));
        QCOMPARE(lies(u.pfad("work/tempd.dat")), alt);
        QVERIFY(u.hat("formrefresh"));
        QVERIFY(!u.hat("pic9"));
        if (!skript.isEmpty())   // the wheel is back on after the wait
            QCOMPARE(u.aufrufe.back() == "formrefresh" && u.hat("mausanr"), true);
    }

    // work/ground.pro cannot be written: the loader is not started.
    void einstellungendateiFehlt()
    {
        Umgebung u;
        u.lader("touch gelaufen; exit 0");
        altezeichnung(u);
        std::filesystem::create_directories(u.pfad("work/ground.pro"));
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Error: File access error !"});
        QVERIFY(!std::filesystem::exists(u.pfad("gelaufen")));
        QCOMPARE(anzlinien, 2);
    }

    void neuLaden()
    {
        Umgebung u;
        altezeichnung(u);
        linx1[0] = 42;   // an edit
        linsel[1] = 1;
        bogsel[0] = 1;

        u.antwort = "N";
        reload_Click();
        QCOMPARE(u.fragen, std::vector<std::string>{"Datei: DXF-Datei erneut laden ?"});
        QCOMPARE(linx1[0], 42.0);
        QCOMPARE(u.aufrufe, std::vector<std::string>{"formrefresh"});

        u.antwort = "J";
        reload_Click();
        QCOMPARE(linx1[0], 0.0);
        QCOMPARE(anzlinien, 2);
        QCOMPARE(int(linsel[1]), 0);
        QCOMPARE(int(bogsel[0]), 0);
        QVERIFY(u.hat("pic9"));
    }

    // Before any load there is nothing to read again.
    void loadtempOhneLadung()
    {
        Umgebung u;
        u.tempd("work/tempd.dat", {{0, 0, 1, 1}});
        loadtemp();
        QCOMPARE(anzlinien, 0);
        QVERIFY(!u.hat("pic9"));
    }
};

QTEST_MAIN(DxfladenLader)
#include "dxfladen_lader.moc"
