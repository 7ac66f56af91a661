// Loading in the real main window: an example from the "Demos" menu through
// the loader onto the screen, "DXF neu laden", and a failed load that keeps
// the drawing.
#include "form16hilfe.h"

#include "common/zahltext.h"
#include "workbench/window/dxfladen.h"

#include <QAction>
#include <QFrame>

#include <filesystem>

namespace fs = std::filesystem;

class DxfladenForm16 : public QObject {
    Q_OBJECT
    Form16umgebung u;
    std::vector<std::string>& meldungen = u.meldungen;
    std::vector<std::string>& fragen = u.fragen;
    std::string& antwort = u.antwort;

private slots:
    void initTestCase()
    {
        antwort = "J";
        u.starten();
    }

    void beispielLadenUndNeuLaden()
    {
        const std::string ordner = programmordner();
        std::error_code f;
        fs::copy_file(KV_PROGRAMMORDNER "/load", ordner + "load", f);
        if (f)
            QSKIP("load not built");
        fs::create_directories(ordner + "demo");
        for (const char* n : {"rhino.dxf", "workpiece.dxf"}) {
            fs::copy_file(KV_PROGRAMMORDNER "/demo/" + std::string(n), ordner + "demo/" + n, f);
            if (f)
                QSKIP("example drawings not built");
        }

        u.form->animal->trigger();
        QCOMPARE(meldungen, std::vector<std::string>{});
        QVERIFY(anzlinien > 1000);
        QCOMPARE(u.form->windowTitle().toStdString(), "Tarvello: " + ordner + "demo/rhino.dxf");
        QVERIFY(u.form->reload->isEnabled());
        QCOMPARE(u.form->wert1->text().toStdString(), zahlschreiben(anzlinien));
        QCOMPARE(u.form->wert2->text().toStdString(), zahlschreiben(anzboegen));
        QVERIFY(u.anzahl(0) > 500);   // the outline on screen

        const std::int32_t geladen = anzlinien;
        linx1[0] += 5;   // an edit
        antwort = "N";
        u.form->reload->trigger();
        QCOMPARE(fragen, std::vector<std::string>{"Datei: DXF-Datei erneut laden ?"});
        QCOMPARE(linx1[0], origx1[0] + 5);
        antwort = "J";
        u.form->reload->trigger();
        QCOMPARE(linx1[0], origx1[0]);
        QCOMPARE(anzlinien, geladen);

        // The loader gone: a message, and the drawing stays with its caption.
        fs::remove(ordner + "load");
        u.form->werkstueck->trigger();
        QCOMPARE(meldungen, std::vector<std::string>{"Error: File access error !"});
        QCOMPARE(anzlinien, geladen);
        QCOMPARE(u.form->windowTitle().toStdString(), "Tarvello: " + ordner + "demo/rhino.dxf");
        QVERIFY(u.anzahl(0) > 500);
    }

    // "DXF neu laden" in deviation mode leaves the mode: the status line the
    // reader sets says the left button zooms, and so it must.
    void neuLadenBeendetAbweichung()
    {
        const std::string ordner = programmordner();
        std::error_code f;
        fs::copy_file(KV_PROGRAMMORDNER "/load", ordner + "load",
                      fs::copy_options::overwrite_existing, f);
        if (f)
            QSKIP("load not built");
        fs::create_directories(ordner + "demo");
        fs::copy_file(KV_PROGRAMMORDNER "/demo/workpiece.dxf", ordner + "demo/workpiece.dxf",
                      fs::copy_options::overwrite_existing, f);
        if (f)
            QSKIP("example drawings not built");
        meldungen.clear();
        u.form->werkstueck->trigger();
        QCOMPARE(meldungen, std::vector<std::string>{});
        linx1[0] += 1;   // an edit, so that there is a deviation to measure
        u.form->messeab->trigger();
        QCOMPARE(mausmodus, std::int16_t(30));
        QVERIFY(u.form->Frame2->isVisibleTo(u.form.get()));

        antwort = "J";
        u.form->reload->trigger();
        QCOMPARE(linx1[0], origx1[0]);
        QCOMPARE(mausmodus, std::int16_t(0));
        QVERIFY(!u.form->Frame2->isVisibleTo(u.form.get()));
        QCOMPARE(u.form->Label20->text(),
                 QString("Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<"));
        QCOMPARE(u.form->bild1->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(DxfladenForm16)
#include "dxfladen_form16.moc"
