// "Hilfe" and "Video": the file is looked for before the desktop is asked.
#include "ladeumgebung.h"
#include "workbench/window/hilfe.h"

#include <QTest>

using namespace ladetest;

class DxfladenHilfe : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        geoeffnet.clear();
        hilfe::desktop = [this](const std::string& d, hilfe::Antwort antwort) {
            geoeffnet.push_back(d);
            antwort(desktopantwort);
        };
    }

    void hilfeFehlt()
    {
        Umgebung u;
        mausmodus = 24;
        help();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Info: hilfe.pdf konnte nicht geöffnet werden !"});
        QVERIFY(geoeffnet.empty());
        QCOMPARE(mausmodus, std::int16_t(0));   // back to the zoom tool
    }

    void hilfeDa()
    {
        Umgebung u;
        std::ofstream(u.pfad("hilfe.pdf")) << "%PDF";
        help();
        QVERIFY(u.meldungen.empty());
        QCOMPARE(geoeffnet, std::vector<std::string>{u.pfad("hilfe.pdf")});
        desktopantwort = false;   // no viewer
        help();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Info: hilfe.pdf konnte nicht geöffnet werden !"});
        desktopantwort = true;
    }

    void videoFehlt()
    {
        Umgebung u;
        mausmodus = 24;
        video();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Info: Video not found ? Media-Player installed ?"});
        QCOMPARE(mausmodus, std::int16_t(24));   // no zoommodus
    }

    // The help built with the program is a PDF.
    void mitgelieferteHilfe()
    {
        const std::string pdf = lies(KV_PROGRAMMORDNER "/hilfe.pdf");
        if (pdf.empty())
            QSKIP("hilfe.pdf not built");
        QVERIFY(pdf.rfind("%PDF-", 0) == 0);
        QVERIFY(pdf.size() > 10000);
    }

private:
    std::vector<std::string> geoeffnet;
    bool desktopantwort = true;
};

QTEST_MAIN(DxfladenHilfe)
#include "dxfladen_hilfe.moc"
