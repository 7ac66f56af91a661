// "Hilfe" and "Video": the file is looked for before the desktop is asked.
#include "ladeumgebung.h"

#include <QTest>

using namespace ladetest;

class DxfladenHilfe : public QObject {
    Q_OBJECT
private slots:
    void init() { geoeffnet.clear(); }

    void hilfeFehlt()
    {
        Umgebung u;
        u.desktop = oeffner();
        mausmodus = 24;
        u.form->help->trigger();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Info: hilfe.pdf konnte nicht geöffnet werden !"});
        QVERIFY(geoeffnet.empty());
        QCOMPARE(mausmodus, std::int16_t(0));   // back to the zoom tool
    }

    void hilfeDa()
    {
        Umgebung u;
        u.desktop = oeffner();
        std::ofstream(u.pfad("hilfe.pdf")) << "%PDF";
        u.form->help->trigger();
        QVERIFY(u.meldungen.empty());
        QCOMPARE(geoeffnet, std::vector<std::string>{u.pfad("hilfe.pdf")});
        desktopantwort = false;   // no viewer
        u.form->help->trigger();
        QCOMPARE(u.meldungen, std::vector<std::string>{"Info: hilfe.pdf konnte nicht geöffnet werden !"});
        desktopantwort = true;
    }

    void videoFehlt()
    {
        Umgebung u;
        u.desktop = oeffner();
        mausmodus = 24;
        u.form->video->trigger();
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
    // The desktop as the test has it: records the file, answers desktopantwort.
    std::function<void(const std::string&, std::function<void(bool)>)> oeffner()
    {
        return [this](const std::string& d, std::function<void(bool)> antwort) {
            geoeffnet.push_back(d);
            antwort(desktopantwort);
        };
    }

    std::vector<std::string> geoeffnet;
    bool desktopantwort = true;
};

QTEST_MAIN(DxfladenHilfe)
#include "dxfladen_hilfe.moc"
