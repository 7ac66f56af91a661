// The repaint's own arithmetic against what it replaces: the line rasterizer
// against Qt's painter (the same pixels, line by line), and the inline
// mapping, circle point and clip against drelkin's ersatz2, kdaten2 and bilz
// (the same bits, over many values).
#include "workbench/model/bindung.h"
#include "workbench/model/drelkin.h"
#include "workbench/window/bildabbildung.h"
#include "workbench/window/linienraster.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <bit>
#include <cmath>
#include <random>

namespace {

// Bitwise equality: 0.0 and -0.0 differ and identical NaN bits match, which is stricter than ==.
bool gleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

class Bild1raster : public QObject {
    Q_OBJECT

private slots:
    // Sets the program folder before any test slot runs.
    void initTestCase() { bindung::setzeordner(KV_PROGRAMMORDNER); }

    // Each line alone on a white image, once by the painter with the drawing
    // box's pen and once by rasterlinie; the pixels around it must agree.
    void wiederpainter_data()
    {
        // art indexes the length table in wiederpainter; values 4 and 5 also switch on snapping
        // and axis alignment.
        QTest::addColumn<int>("art");
        QTest::newRow("unter einem Pixel") << 0;
        QTest::newRow("bis 3 Pixel") << 1;
        QTest::newRow("bis 100 Pixel") << 2;
        QTest::newRow("lang, über den Rand") << 3;
        QTest::newRow("halbe Pixel") << 4;
        QTest::newRow("waagrecht und senkrecht") << 5;
        QTest::newRow("fast ein Punkt") << 6;
        QTest::newRow("ein Punkt") << 7;
    }
    void wiederpainter()
    {
        // The generator is seeded with art, so each row replays the same 4000 lines on every run.
        QFETCH(int, art);
        const int b = 823, h = 617;
        QImage qt(b, h, QImage::Format_RGB32), eigen(b, h, QImage::Format_RGB32);
        qt.fill(0xFFFFFFFF);
        eigen.fill(0xFFFFFFFF);
        // The row stride is given in 32-bit pixels: bytesPerLine / 4.
        const Pixelflaeche f{reinterpret_cast<std::uint32_t*>(eigen.bits()),
                             static_cast<int>(eigen.bytesPerLine() / 4), b, h};
        QPainter p(&qt);
        // Width 0 is Qt's cosmetic one-pixel pen.
        p.setPen(QPen(QColor(0, 0, 0), 0));
        std::mt19937_64 z(art);
        std::uniform_real_distribution<double> u(0, 1);
        for (int k = 0; k < 4000; ++k) {
            // Start points range from -60 to size + 60, so many lines leave the image.
            double x1 = -60 + u(z) * (b + 120), y1 = -60 + u(z) * (h + 120);
            const double laenge[] = {0.9, 3, 100, 3000, 40, 200, 1e-11, 0};
            // Row 7's length factor is 0, so both ends coincide; row 6's is 1e-11.
            const double l = laenge[art] * u(z), w = u(z) * 6.2832;
            double x2 = x1 + l * std::cos(w), y2 = y1 + l * std::sin(w);
            if (art == 4) {
                // Snaps to half pixels: 10.3 → 20.6 → 21 → 10.5.
                x1 = std::round(x1 * 2) / 2;
                y1 = std::round(y1 * 2) / 2;
                x2 = std::round(x2 * 2) / 2;
                y2 = std::round(y2 * 2) / 2;
            }
            if (art == 5)
                (k % 2 ? y2 : x2) = (k % 2 ? y1 : x1);
            p.drawLine(QLineF(x1, y1, x2, y2));
            rasterlinie(f, x1, y1, x2, y2, 0xFF000000u);
            // Compare and wipe the rows and columns the line can reach.
            const int xa = std::max(0, int(std::floor(std::min(x1, x2))) - 2);
            const int xe = std::min(b - 1, int(std::ceil(std::max(x1, x2))) + 2);
            const int ya = std::max(0, int(std::floor(std::min(y1, y2))) - 2);
            const int ye = std::min(h - 1, int(std::ceil(std::max(y1, y2))) + 2);
            for (int y = ya; y <= ye; ++y) {
                auto* zq = reinterpret_cast<QRgb*>(qt.scanLine(y));
                auto* ze = reinterpret_cast<QRgb*>(eigen.scanLine(y));
                for (int x = xa; x <= xe; ++x) {
                    if (zq[x] != ze[x])
                        QFAIL(qPrintable(QString("Linie %1 %2 %3 %4: Pixel %5 %6")
                                             .arg(x1, 0, 'g', 17).arg(y1, 0, 'g', 17)
                                             .arg(x2, 0, 'g', 17).arg(y2, 0, 'g', 17).arg(x).arg(y)));
                    zq[x] = ze[x] = 0xFFFFFFFF;
                }
            }
        }
        p.end();
        // Nothing was set outside the compared regions.
        QCOMPARE(qt, eigen);
    }

    void abbildungwieersatz2()
    {
        std::mt19937_64 z(5);
        std::uniform_real_distribution<double> u(-1, 1);
        for (int k = 0; k < 200000; ++k) {
            // The span size varies from 10^-8 to 10^8.
            const double groesse = std::pow(10.0, 8 * u(z));
            double xmin = groesse * u(z), ymin = groesse * u(z);
            double xmax = xmin + groesse * std::fabs(u(z)), ymax = ymin + groesse * std::fabs(u(z));
            if (k % 97 == 0)
                xmax = xmin;   // an empty span writes nothing
            if (k % 89 == 0)
                ymax = ymin;
            double x = xmin + 3 * groesse * u(z), y = ymin + 3 * groesse * u(z);
            // Both outputs start at the same values, so a case where neither function writes still
            // compares equal.
            double pxa = 7, pya = 8, pxb = 7, pyb = 8;
            drelkin::ersatz2(pxa, pya, x, y, xmin, xmax, ymin, ymax);
            Bildabbildung(xmin, xmax, ymin, ymax)(x, y, pxb, pyb);
            QVERIFY2(gleich(pxa, pxb) && gleich(pya, pyb), qPrintable(QString::number(k)));
        }
    }

    void kreispunktwiekdaten2()
    {
        std::mt19937_64 z(6);
        std::uniform_real_distribution<double> u(0, 1);
        for (int k = 0; k < 200000; ++k) {
            double cx = 2000 * u(z) - 1000, cy = 2000 * u(z) - 1000;
            // The radius ranges from 10^-4 to 10^8, and angles run a little past a full turn.
            double r = std::pow(10.0, 12 * u(z) - 4), w = 6.28318530717959 * 1.02 * u(z);
            double xa = 0, ya = 0, xb = 0, yb = 0;
            drelkin::kdaten2(cx, cy, r, w, xa, ya);
            kreispunkt(cx, cy, r, w, xb, yb);
            QVERIFY2(gleich(xa, xb) && gleich(ya, yb), qPrintable(QString::number(k)));
        }
    }

    // Segments inside, on the edges 0, 639/640, 479/480 and beyond.
    void bildschnittwiebilz()
    {
        std::mt19937_64 z(7);
        // Coordinates range from -0.2 to 1.2 times the image size.
        std::uniform_real_distribution<double> u(-0.2, 1.2);
        const double kanten[] = {0, 639, 640, 479, 480, -0.0};
        for (int k = 0; k < 200000; ++k) {
            double p[4] = {640 * u(z), 480 * u(z), 640 * u(z), 480 * u(z)};
            // Every fifth k places one of the four coordinates on an edge value; the -0.0 entry
            // checks sign handling, since gleich tells it apart from 0.
            if (k % 5 == 0)
                p[k % 4] = kanten[(k / 5) % 6];
            double a[4] = {p[0], p[1], p[2], p[3]}, b[4] = {p[0], p[1], p[2], p[3]};
            // Both flags start at 5, so a path that leaves the flag unset compares equal only if
            // both functions leave it unset.
            std::int16_t ausa = 5, ausb = 5;
            drelkin::bilz(a[0], a[1], a[2], a[3], ausa);
            bildschnitt(b[0], b[1], b[2], b[3], ausb);
            QCOMPARE(ausa, ausb);
            for (int i = 0; i < 4; ++i)
                QVERIFY2(gleich(a[i], b[i]), qPrintable(QString::number(k)));
        }
    }
};

QTEST_MAIN(Bild1raster)
#include "bild1_raster.moc"
