// Running the loader: how it is started, what its failures leave on screen,
// and "DXF neu laden".
#include "ladeumgebung.h"

#include "workbench/model/helfer.h"
#include "workbench/model/sichtfenster.h"

#include <QLabel>
#include <QLineEdit>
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
    u.dialoge.clear();
}

// The view is the fitted one (the drawing was shown).
bool eingepasst()
{
    const double sicht[4] = {viewxmin, viewymin, viewxmax, viewymax};
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    fitfenster(xmin, ymin, xmax, ymax, 0);   // clears the view for its caller
    viewxmin = sicht[0];
    viewymin = sicht[1];
    viewxmax = sicht[2];
    viewymax = sicht[3];
    return sicht[0] == xmin && sicht[1] == ymin && sicht[2] == xmax && sicht[3] == ymax;
}

// A view no drawing is fitted to.
void fremdesicht()
{
    viewxmin = -7;
    viewymin = -7;
    viewxmax = 7;
    viewymax = 7;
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
        Testform16& f = *u.form;
        mausmodus = 24;
        f.Check8->setChecked(true);
        f.reload->setEnabled(false);
        markcount = 5;
        markermode = 1;
        kinkhover = 1;
        f.Label3->setText("Marker");
        f.Label2->show();
        fremdesicht();
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();
        QVERIFY2(u.meldungen.empty(), u.meldungen.empty() ? "" : u.meldungen[0].c_str());
        QVERIFY(u.fragen.empty());   // the drawing on screen goes without the reload question
        QCOMPARE(anzlinien, 1);
        QCOMPARE(linx2[0], 2.0);
        QCOMPARE(offsetx, 1.0);
        QCOMPARE(mausmodus, std::int16_t(0));   // the zoom tool
        QCOMPARE(u.dialoge, std::vector<std::string>{"dialog Öffnen... DXF-File (DXF)|*.dxf"});
        QVERIFY(!f.Check8->isChecked());
        QCOMPARE(f.radaktiv, std::int16_t(1));   // the wheel back on after the wait
        // The markers are cleared as "Markierungen ausblenden" does.
        QCOMPARE(markcount, 0);
        QCOMPARE(markermode, std::int16_t(0));
        QCOMPARE(kinkhover, std::int16_t(0));
        QCOMPARE(f.Label3->text(), QString());
        QVERIFY(f.Label2->isHidden());
        QVERIFY(f.reload->isEnabled());
        QCOMPARE(f.Text2->text(), QString(" 2"));   // width and height
        QCOMPARE(f.Text3->text(), QString(" 2"));
        QCOMPARE(f.wert1->text(), QString(" 1"));   // the counters
        QCOMPARE(f.wert2->text(), QString(" 0"));
        QVERIFY(eingepasst());
        QCOMPARE(dxfdatei, u.pfad("neu.dxf"));
        QVERIFY(std::filesystem::exists(u.pfad("work/ground.pro")));
        QVERIFY(!std::filesystem::exists(u.pfad("work/tempd.alt")));
    }

    // The loader missing, failing, killed, or ending without an exchange
    // file, or an exchange file the reader cannot use: a message, and the
    // drawing on screen stays, reloadable, under its own name.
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
        // The loader succeeded, the reader cannot use its file.
        QTest::newRow("leere Zeichnung")
            << "printf 'e\\r\\n' > work/tempd.dat"
            << "Read error: Exit - Unknow DXF-Format ! Read only DXF Format 2007 or lower.";
        QTest::newRow("halbe Datei")
            << "printf '1\\r\\n9\\r\\n' > work/tempd.dat"
            << "Read error: Exit - Unknow DXF-Format ! Read only DXF Format 2007 or lower.";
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
        u.form->setWindowTitle("Tarvello: /alt.dxf");
        fremdesicht();
        u.dialogpfad = u.dxf("neu.dxf");
        oefnen2_Click();

        QCOMPARE(u.meldungen, meldung.isEmpty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{meldung.toStdString()});
        QCOMPARE(anzlinien, 2);
        QCOMPARE(origlinien, 2);
        QCOMPARE(u.fenstertitel(), std::string("Tarvello: /alt.dxf"));
        QCOMPARE(dxfdatei, std::string("/alt.dxf"));
        QCOMPARE(lies(u.pfad("work/tempd.dat")), alt);
        QCOMPARE(viewxmax, 7.0);   // not shown again
        QCOMPARE(u.form->radaktiv, std::int16_t(1));   // the wheel is back on after the wait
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

        u.form->Check8->setChecked(true);
        fremdesicht();
        u.antwort = "N";
        reload_Click();
        QCOMPARE(u.fragen, std::vector<std::string>{"Datei: DXF-Datei erneut laden ?"});
        QCOMPARE(linx1[0], 42.0);
        QVERIFY(u.form->Check8->isChecked());   // nothing else happened
        QCOMPARE(viewxmax, 7.0);

        u.antwort = "J";
        reload_Click();
        QCOMPARE(linx1[0], 0.0);
        QCOMPARE(anzlinien, 2);
        QCOMPARE(int(linsel[1]), 0);
        QCOMPARE(int(bogsel[0]), 0);
        QVERIFY(eingepasst());
    }

    // Before any load there is nothing to read again.
    void loadtempOhneLadung()
    {
        Umgebung u;
        u.tempd("work/tempd.dat", {{0, 0, 1, 1}});
        fremdesicht();
        loadtemp();
        QCOMPARE(anzlinien, 0);
        QCOMPARE(viewxmax, 7.0);
    }
};

QTEST_MAIN(DxfladenLader)
#include "dxfladen_lader.moc"
