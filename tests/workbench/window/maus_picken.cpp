// Picking without a window: the element under the pointer, the end-point
// fallback, ties, arcs and their spans; and the probe of the deviation
// measuring against the drawing as loaded.
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/messen.h"
#include "workbench/window/picken.h"

#include <QTest>

class Mauspicken : public QObject {
    Q_OBJECT

    static void leeren()
    {
        anzlinien = anzboegen = 0;
        origlinien = origboegen = 0;
    }

    static void original(const std::vector<std::array<double, 4>>& linien,
                         const std::vector<std::array<double, 5>>& boegen)
    {
        origx1.neu(std::int64_t(linien.size()));
        origy1.neu(std::int64_t(linien.size()));
        origx2.neu(std::int64_t(linien.size()));
        origy2.neu(std::int64_t(linien.size()));
        for (std::size_t i = 0; i < linien.size(); ++i) {
            origx1[i] = linien[i][0];
            origy1[i] = linien[i][1];
            origx2[i] = linien[i][2];
            origy2[i] = linien[i][3];
        }
        for (auto* s : {&origcx, &origcy, &origr, &origa1, &origa2})
            s->neu(std::int64_t(boegen.size()));
        for (std::size_t j = 0; j < boegen.size(); ++j) {
            origcx[j] = boegen[j][0];
            origcy[j] = boegen[j][1];
            origr[j] = boegen[j][2];
            origa1[j] = boegen[j][3];
            origa2[j] = boegen[j][4];
        }
        origlinien = std::int32_t(linien.size());
        origboegen = std::int32_t(boegen.size());
    }

    // naechsteselement, then naechsterendpunkt when it found nothing, as a
    // click in the selection modes does.
    static void picke(double tol, double px, double py, std::int16_t& found, std::int32_t& index,
                      double& fx, double& fy)
    {
        fx = fy = -1;
        found = 0;
        index = -1;
        naechsteselement(tol, px, py, fx, fy, found, index);
        if (found == 0)
            naechsterendpunkt(tol, px, py, fx, fy, found, index);
    }

private slots:
    void initTestCase() { bindung::setzeordner(KV_PROGRAMMORDNER); }
    void init() { leeren(); }

    // Two parallel lines 1 apart, an arc 0 ... 90 degrees of radius 10 about
    // (100, 0), and one passing 0 degrees (270 ... 90) about (200, 0); tol 1.
    void picken_data()
    {
        QTest::addColumn<double>("px");
        QTest::addColumn<double>("py");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        const double d0 = std::sqrt(25.0 + 0.25 * 0.25);
        QTest::newRow("beside a line") << 5.0 << -0.25 << 1 << 0 << d0 << 0.0;
        // The candidate lies at the pointer's distance from the start.
        QTest::newRow("nearer the second line") << 5.0 << 0.75 << 1 << 1 << d0 << 1.0;
        QTest::newRow("tie keeps the lower index") << 5.0 << 0.5 << 1 << 0
                                                   << std::sqrt(25.25) << 0.0;
        QTest::newRow("beyond the end: end point") << 10.3 << -0.2 << 1 << 0 << 10.0 << 0.0;
        // Before the start the candidate still lies d0 along the line.
        const double a = 1.2 - 1.0, b = -0.3;
        QTest::newRow("before the start") << -0.3 << 1.2 << 1 << 1 << std::sqrt(a * a + b * b)
                                          << 1.0;
        QTest::newRow("too far") << 5.0 << -1.5 << 0 << 0 << 0.0 << 0.0;
        QTest::newRow("arc") << 100 + 7.1 << 7.1 << 2 << 0 << 100 + 10 * std::cos(M_PI / 4)
                             << 10 * std::sin(M_PI / 4);
        QTest::newRow("arc, outside its span, no end near") << 100 - 7.1 << 7.1 << 0 << 0 << 0.0
                                                            << 0.0;
        QTest::newRow("arc start point by fallback") << 110.5 << -0.5 << 2 << 0 << 110.0 << 0.0;
        QTest::newRow("arc passing 0 degrees") << 210.4 << 0.0 << 2 << 1 << 210.0 << 0.0;
        const double w = 2 * M_PI + std::atan2(-8.8, 5.1);
        QTest::newRow("arc passing 0, at 300 degrees") << 205.1 << -8.8 << 2 << 1
                                                       << 200 + 10 * std::cos(w)
                                                       << 10 * std::sin(w);
    }
    void picken()
    {
        QFETCH(double, px);
        QFETCH(double, py);
        QFETCH(int, found);
        QFETCH(int, index);
        QFETCH(double, fx);
        QFETCH(double, fy);
        neuelinie(0, 0, 10, 0, 0);
        neuelinie(0, 1, 10, 1, 0);
        neuerbogen(100, 0, 10, 0, 90, 0);
        neuerbogen(200, 0, 10, 270, 90, 0);
        std::int16_t f = 0;
        std::int32_t i = 0;
        double x = 0, y = 0;
        picke(1, px, py, f, i, x, y);
        QCOMPARE(int(f), found);
        if (found == 0)
            return;
        QCOMPARE(int(i), index);
        QVERIFY2(std::fabs(x - fx) < 1e-9 && std::fabs(y - fy) < 1e-9,
                 qPrintable(QString("%1 %2").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17)));
    }

    // The end-point scan leaves found and index alone when nothing is within tol.
    void endpunkt()
    {
        neuerbogen(0, 0, 10, 0, 90, 0);
        double tol = 1, px = 30, py = 0, fx = 0, fy = 0;
        std::int16_t found = 0;
        std::int32_t index = 7;
        naechsterendpunkt(tol, px, py, fx, fy, found, index);
        QCOMPARE(int(found), 0);
        QCOMPARE(index, 7);
        px = 10.5;
        tol = 1;
        naechsterendpunkt(tol, px, py, fx, fy, found, index);
        QCOMPARE(int(found), 2);
        QCOMPARE(index, 0);
        QCOMPARE(fx, 10.0);
    }

    // The probe finds the nearest crossing with the drawing as loaded that
    // lies closer than 4.0.
    void treffer_data()
    {
        QTest::addColumn<double>("abstand");   // line of the copy at y = abstand
        QTest::addColumn<int>("ok");
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("-3.9") << -3.9 << 1;
        QTest::newRow("4 exactly: not closer") << 4.0 << 0;
        QTest::newRow("5") << 5.0 << 0;
    }
    void treffer()
    {
        QFETCH(double, abstand);
        QFETCH(int, ok);
        original({{0, abstand, 10, abstand}}, {});
        double fx = 5, fy = 0, p1x = 5, p1y = 10, p2x = 5, p2y = -10, dist = 0, hx = 0, hy = 0;
        std::int16_t k = 7;
        naechstertreffer(fx, fy, p1x, p1y, p2x, p2y, dist, k, hx, hy);
        QCOMPARE(int(k), ok);
        if (ok) {
            QCOMPARE(dist, std::fabs(abstand));
            QCOMPARE(hx, 5.0);
            QCOMPARE(hy, abstand);
        } else {
            QCOMPARE(dist, 4.0);
        }
    }

    // Of several crossings the nearest; among equal ones the first (lines
    // before arcs); an arc's crossing only within its span.
    void trefferwahl()
    {
        double fx = 5, fy = 0, p1x = 5, p1y = 10, p2x = 5, p2y = -10, dist = 0, hx = 0, hy = 0;
        std::int16_t ok = 0;
        original({{0, 2, 10, 2}, {0, -1, 10, -1}, {0, 1, 10, 1}}, {});
        naechstertreffer(fx, fy, p1x, p1y, p2x, p2y, dist, ok, hx, hy);
        QCOMPARE(int(ok), 1);
        QCOMPARE(hy, -1.0);
        // A circle of radius 1 about (5, 0) crosses at y = 1 and y = -1: the
        // lines at the same distance come first.
        original({{0, 1, 10, 1}}, {{5, 0, 1, 0, 360}});
        naechstertreffer(fx, fy, p1x, p1y, p2x, p2y, dist, ok, hx, hy);
        QCOMPARE(hy, 1.0);
        original({}, {{5, 0, 1, 0, 360}});
        naechstertreffer(fx, fy, p1x, p1y, p2x, p2y, dist, ok, hx, hy);
        QCOMPARE(int(ok), 1);
        QVERIFY(std::fabs(dist - 1) < 1e-12);
        // The upper half only: the crossing at y = -1 is not on it, y = 1 is.
        original({}, {{5, 0, 1.5, 0, 180}});
        naechstertreffer(fx, fy, p1x, p1y, p2x, p2y, dist, ok, hx, hy);
        QVERIFY(std::fabs(hy - 1.5) < 1e-12);
        // An empty copy never gives a hit.
        original({}, {});
        naechstertreffer(fx, fy, p1x, p1y, p2x, p2y, dist, ok, hx, hy);
        QCOMPARE(int(ok), 0);
    }
};

QTEST_MAIN(Mauspicken)
#include "maus_picken.moc"
