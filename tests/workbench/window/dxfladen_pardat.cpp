// "DXF öffnen" up to the loader: which paths are taken, and par.dat as the
// loader reads it.
#include "ladeumgebung.h"

#include <QTest>

using namespace ladetest;

class DxfladenPardat : public QObject {
    Q_OBJECT
private slots:
    // In every row the flag is 1 or 0. A ".dxf" inside a folder name still gives 1, and case does
    // not matter. ".dxf" on its own, and "dxf" without the dot, give 0. "ä.DXF" is five characters
    // but six bytes in UTF-8.
    void isdxf_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("flag");
        QTest::newRow("kurz") << "a.dxf" << 1;
        QTest::newRow("nur endung") << ".dxf" << 0;
        QTest::newRow("gemischt") << "/x/Teil.DxF" << 1;
        QTest::newRow("im ordnernamen") << "/home/a.dxf/zeichnung.txt" << 1;
        QTest::newRow("ohne") << "/home/zeichnung.dwg" << 0;
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("umlaut fuenf zeichen") << "ä.DXF" << 1;
        QTest::newRow("dxf ohne punkt") << "/a/bdxf" << 0;
    }
    void isdxf()
    {
        QFETCH(QString, pfad);
        QFETCH(int, flag);
        // The flag starts at 7 so that each row shows isdxf writes it, the 0 rows too, rather than
        // leaving it as it was.
        std::int16_t f = 7;
        ::isdxf(pfad.toStdString(), f);
        QCOMPARE(int(f), flag);
    }

    // par.dat: the path and the display name (its last 100 characters),
    // UTF-8, CR LF; the same display name in the caption.
    void pardatUndTitel()
    {
        Umgebung u;
        u.lader("printf '1\\r\\n0\\r\\n0\\r\\n1\\r\\n1\\r\\ne\\r\\n' > work/tempd.dat");
        const std::string ordner = u.pfad("Größe/");
        std::string pfad = ordner;
        // Each "äbc/" adds four characters but five bytes. The path grows until it has at least
        // 140 bytes, so it is longer than 100 characters and the cut falls among two-byte umlauts.
        while (pfad.size() < 140)
            pfad += "äbc/";
        pfad += "Zeichnung.dxf";
        // u.dxf is given the part below the test folder, and its result becomes the dialog's
        // answer.
        u.dialogpfad = u.dxf(pfad.substr(u.ordner.size()));
        // The dialog must start in the preset folder. After the load, dxfverz holds the drawing's
        // own folder.
        dxfverz = "/start/";
        oefnen2_Click();

        QCOMPARE(u.dialogstart, std::string("/start/"));
        QCOMPARE(u.dialoge, std::vector<std::string>{"dialog Öffnen... DXF-File (DXF)|*.dxf"});
        // The last 100 characters, not bytes: the umlauts are two bytes each.
        std::size_t start = pfad.size();
        // Each step moves one byte back and keeps going while the byte is a UTF-8 continuation
        // byte (10xxxxxx). So each "ä" counts as one of the 100 characters.
        for (int n = 0; n < 100; ++n)
            do
                --start;
            while ((pfad[start] & 0xC0) == 0x80);
        const std::string anzeige = pfad.substr(start);
        QCOMPARE(lies(u.pfad("par.dat")), pfad + "\r\n" + anzeige + "\r\n");
        QCOMPARE(u.fenstertitel(), "Tarvello: " + anzeige);
        QCOMPARE(dxfdatei, pfad);
        QCOMPARE(int(dxfgeladen), 1);
        QCOMPARE(dxfverz, std::filesystem::path(pfad).parent_path().string() + "/");
        QVERIFY(u.meldungen.empty());
        QCOMPARE(anzlinien, 1);
    }

    void kurzerPfadDisplayGleich()
    {
        Umgebung u;
        u.lader("printf '1\\r\\n0\\r\\n0\\r\\n1\\r\\n1\\r\\ne\\r\\n' > work/tempd.dat");
        // "a.dxf" in the test folder gives a path short enough that the display name is the whole
        // path.
        u.dialogpfad = u.dxf("a.dxf");
        oefnen2_Click();
        QCOMPARE(lies(u.pfad("par.dat")), u.dialogpfad + "\r\n" + u.dialogpfad + "\r\n");
    }

    // Refused paths: nothing is written, the loader does not run, the
    // drawing stays.
    void abgewiesen_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("meldung");
        // An empty answer means the dialog was cancelled, and "a.d" has only three characters:
        // both are refused without a message. A path with LF or CR gets the same message as a path
        // without ".dxf".
        QTest::newRow("abgebrochen") << "" << "";
        QTest::newRow("drei zeichen") << "a.d" << "";
        QTest::newRow("keine dxf") << "/tmp/zeichnung.dwg" << "Exit: No >.DXF< !?";
        QTest::newRow("zeilenumbruch") << "/tmp/a\nb.dxf" << "Exit: No >.DXF< !?";
        QTest::newRow("wagenruecklauf") << "/tmp/a\rb.dxf" << "Exit: No >.DXF< !?";
    }
    void abgewiesen()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, meldung);
        Umgebung u;
        u.lader("touch gelaufen");
        // anzlinien at 3 and Check8 checked are markers. Finding them unchanged shows the drawing
        // and the form were not touched.
        anzlinien = 3;
        u.form->Check8->setChecked(true);
        u.dialogpfad = pfad.toStdString();
        oefnen2_Click();
        QCOMPARE(u.meldungen.size(), meldung.isEmpty() ? 0u : 1u);
        if (!meldung.isEmpty())
            QCOMPARE(u.meldungen[0], meldung.toStdString());
        QVERIFY(!std::filesystem::exists(u.pfad("par.dat")));
        QVERIFY(!std::filesystem::exists(u.pfad("gelaufen")));
        QVERIFY(u.form->Check8->isChecked());
        QCOMPARE(anzlinien, 3);
        QCOMPARE(int(dxfgeladen), 0);
    }

    // An example: program folder/demo/name, without dialog and check.
    void beispiel()
    {
        Umgebung u;
        u.lader("printf '1\\r\\n0\\r\\n0\\r\\n1\\r\\n1\\r\\ne\\r\\n' > work/tempd.dat");
        u.dxf("demo/curves.dxf");
        std::string name = "curves.dxf";
        // mausmodus is preset to 24 so the check below sees it reset to 0.
        mausmodus = 24;
        demof(name);
        QCOMPARE(lies(u.pfad("par.dat")),
                 u.pfad("demo/curves.dxf") + "\r\n" + u.pfad("demo/curves.dxf") + "\r\n");
        QCOMPARE(dxfverz, u.pfad("demo/"));
        QCOMPARE(mausmodus, std::int16_t(0));   // back to the zoom tool
        QVERIFY(u.dialoge.empty());
        QCOMPARE(u.fenstertitel(), "Tarvello: " + u.pfad("demo/curves.dxf"));
    }

    // An example that is not shipped: the loader's message, once, and the
    // loader is not started.
    void beispielFehlt()
    {
        Umgebung u;
        u.lader("touch gelaufen");
        // No file of this name is created under demo/, so the example is missing.
        std::string name = "c-rhino.dxf";
        demof(name);
        QCOMPARE(u.meldungen, std::vector<std::string>{"Error: File access error !"});
        QVERIFY(!std::filesystem::exists(u.pfad("gelaufen")));
        QVERIFY(!std::filesystem::exists(u.pfad("par.dat")));
    }
};

QTEST_MAIN(DxfladenPardat)
#include "dxfladen_pardat.moc"
