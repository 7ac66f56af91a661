// The whole road with the real loader: a drawing saved by "DXF speichern"
// comes back equal through "DXF öffnen", and every example drawing loads.
#include "ladeumgebung.h"
#include "workbench/model/dxfspeichern.h"

#include <QTest>

using namespace ladetest;

namespace {

// The loader copied into the temporary program folder (it finds par.dat and
// work/ beside its own file).
bool ladereinrichten(const Umgebung& u)
{
    std::error_code f;
    fs::copy_file(KV_PROGRAMMORDNER "/load", u.pfad("load"), f);
    return !f;
}

}  // namespace

class DxfladenEcht : public QObject {
    Q_OBJECT
private slots:
    void speichernUndLaden()
    {
        Umgebung u;
        if (!ladereinrichten(u))
            QSKIP("load not built");
        // A drawing as a pass leaves it: moved to (0, 0), with its offset.
        struct Linie {
            double x1, y1, x2, y2;
        };
        struct Bogen {
            double cx, cy, r, a1, a2;
        };
        const Linie linien[] = {{0, 0, 1.0 / 3, 2.0 / 3}, {1.0 / 3, 2.0 / 3, 123.456789012345, 1e-7},
                                {5, 5, 5, 9.87654321}};
        const Bogen boegen[] = {{10, 10, 2.5, 350, 10}, {3, 4, 0.7071067811865476, 12.3456789, 190.5}};
        offsetx = 1000.125;
        offsety = -20.5;
        anzlinien = 0;
        anzboegen = 0;
        std::int32_t p = 0;
        reihenfolge[p++] = bogencode;   // an arc first: file order is kept
        for (const Linie& l : linien) {
            linx1[anzlinien] = l.x1, liny1[anzlinien] = l.y1, linx2[anzlinien] = l.x2, liny2[anzlinien] = l.y2;
            reihenfolge[p++] = anzlinien++;
        }
        for (const Bogen& b : boegen) {
            bogcx[anzboegen] = b.cx, bogcy[anzboegen] = b.cy, bogr[anzboegen] = b.r;
            boga1[anzboegen] = b.a1, boga2[anzboegen] = b.a2;
            ++anzboegen;
        }
        reihenfolge[p++] = bogencode + 1;
        const double ox = offsetx, oy = offsety;
        const std::string datei = u.pfad("rund.dxf");
        QCOMPARE(int(dxfschreiben(datei)), int(Dxfergebnis::geschrieben));

        u.dialogpfad = datei;
        oefnen2_Click();
        QCOMPARE(u.meldungen, std::vector<std::string>{});
        QCOMPARE(anzlinien, 3);
        QCOMPARE(anzboegen, 2);   // each arc spans at most 180 degrees: not split
        const std::int32_t soll[] = {bogencode, 0, 1, 2, bogencode + 1};
        for (std::int32_t k = 0; k < 5; ++k)
            QCOMPARE(reihenfolge[k], soll[k]);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(std::abs(linx1[i] + offsetx - (linien[i].x1 + ox)) < 1e-9);
            QVERIFY(std::abs(liny1[i] + offsety - (linien[i].y1 + oy)) < 1e-9);
            QVERIFY(std::abs(linx2[i] + offsetx - (linien[i].x2 + ox)) < 1e-9);
            QVERIFY(std::abs(liny2[i] + offsety - (linien[i].y2 + oy)) < 1e-9);
        }
        for (int j = 0; j < 2; ++j) {
            QVERIFY(std::abs(bogcx[j] + offsetx - (boegen[j].cx + ox)) < 1e-9);
            QVERIFY(std::abs(bogcy[j] + offsety - (boegen[j].cy + oy)) < 1e-9);
            QVERIFY(std::abs(bogr[j] - boegen[j].r) < 1e-9);
            QVERIFY(std::abs(boga1[j] - boegen[j].a1) < 1e-9);
        }
        QVERIFY(std::abs(boga2[0] - 10) < 1e-9);
        QVERIFY(std::abs(boga2[1] - 190.5) < 1e-9);
        QCOMPARE(u.fenstertitel(), "Tarvello: " + datei);
    }

    // A file the loader cannot read: its own message only, and the drawing
    // on screen stays.
    void unlesbar()
    {
        Umgebung u;
        if (!ladereinrichten(u))
            QSKIP("load not built");
        anzlinien = 7;
        std::ofstream(u.pfad("kaputt.dxf")) << "kaputt\n";
        u.dialogpfad = u.pfad("kaputt.dxf");
        oefnen2_Click();
        QCOMPARE(u.meldungen, std::vector<std::string>{});
        QCOMPARE(anzlinien, 7);
        QCOMPARE(int(dxfgeladen), 0);
    }

    void beispiele_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"engraving1.dxf", "engraving2.dxf", "workpiece.dxf", "text.dxf", "curves.dxf",
                              "intersection.dxf", "spiral.dxf", "rhino.dxf"})
            QTest::newRow(n) << n;
    }
    void beispiele()
    {
        QFETCH(QString, name);
        Umgebung u;
        if (!ladereinrichten(u))
            QSKIP("load not built");
        std::error_code f;
        fs::copy_file(KV_PROGRAMMORDNER "/demo/" + name.toStdString(), u.pfad("demo/" + name.toStdString()), f);
        if (f)
            QSKIP("example drawings not built");
        std::string n = name.toStdString();
        demof(n);
        QCOMPARE(u.meldungen, std::vector<std::string>{});
        QVERIFY(anzlinien > 0);
        if (name == "engraving1.dxf") {   // what its menu item promises
            QCOMPARE(anzlinien, 78611);
            QCOMPARE(anzboegen, 0);
        }
    }
};

QTEST_MAIN(DxfladenEcht)
#include "dxfladen_echt.moc"
