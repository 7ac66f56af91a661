#pragma once
// Fixture of the main-window tests: a temporary program folder with work/,
// the geometry libraries of the build, one shown Form16 that has run its
// start-up (its modal boxes answered by the test), and helpers to fill the
// tables and read the drawing box.
#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/bild1.h"
#include "workbench/window/fensterzustand.h"
#include "testform16.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

// The counts and the geometry of the live elements, bit for bit: what a
// rollback must give back (the order list it rebuilds lines first).
inline std::vector<std::uint64_t> geometriebits()
{
    std::vector<std::uint64_t> g{std::uint64_t(anzlinien), std::uint64_t(anzboegen)};
    for (std::int32_t i = 0; i < anzlinien; ++i)
        for (double v : {linx1[i], liny1[i], linx2[i], liny2[i]})
            g.push_back(std::bit_cast<std::uint64_t>(v));
    for (std::int32_t j = 0; j < anzboegen; ++j)
        for (double v : {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]})
            g.push_back(std::bit_cast<std::uint64_t>(v));
    return g;
}

struct Form16umgebung : Modalprotokoll {
    QTemporaryDir ordner;
    std::unique_ptr<Testform16> form;

    // Creates the program folder; ground.pro gets the given three lines
    // when they are not empty.
    void starten(const QByteArray& groundpro = {})
    {
        QDir(ordner.path()).mkpath("work");
        if (!groundpro.isEmpty()) {
            QFile f(ordner.filePath("work/ground.pro"));
            f.open(QIODevice::WriteOnly);
            f.write(groundpro);
        }
        setzeprogrammordner(ordner.path().toStdString());
        bindung::setzeordner(KV_PROGRAMMORDNER);
        leeren();
        form = std::make_unique<Testform16>(*this);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(!form->Label20->text().isEmpty());
        QCoreApplication::processEvents();
    }

    static void leeren()
    {
        anzlinien = anzboegen = 0;
        origlinien = origboegen = 0;
        markcount = 0;
        markermode = 0;
        colourmode = 0;
        nopaint = 0;
        mausmodus = 0;
    }

    static void sicht(double xmin, double xmax, double ymin, double ymax)
    {
        viewxmin = xmin;
        viewxmax = xmax;
        viewymin = ymin;
        viewymax = ymax;
    }

    // The colour of the box's pixel nearest to picture point (px, py).
    QRgb pixel(double px, double py) const
    {
        const QImage& b = form->bild1->bild();
        const int x = int(px * b.width() / 640.0), y = int(py * b.height() / 480.0);
        return b.pixel(qBound(0, x, b.width() - 1), qBound(0, y, b.height() - 1)) & 0xFFFFFF;
    }

    // Whether some pixel within d pixels of picture point (px, py) has colour n.
    bool farbenahe(double px, double py, int n, int d = 2) const
    {
        const QImage& b = form->bild1->bild();
        const int x0 = int(px * b.width() / 640.0), y0 = int(py * b.height() / 480.0);
        for (int y = y0 - d; y <= y0 + d; ++y)
            for (int x = x0 - d; x <= x0 + d; ++x)
                if (b.valid(x, y) && (b.pixel(x, y) & 0xFFFFFF) == (palettenfarbe(n) & 0xFFFFFF))
                    return true;
        return false;
    }

    // Number of pixels of colour n in the whole box.
    int anzahl(int n) const
    {
        const QImage& b = form->bild1->bild();
        int z = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                z += (b.pixel(x, y) & 0xFFFFFF) == (palettenfarbe(n) & 0xFFFFFF);
        return z;
    }
};
