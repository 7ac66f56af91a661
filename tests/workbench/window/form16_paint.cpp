// The repaint of Bild1: colours at known places, the flags that change it,
// the view-width window, the drawing as loaded behind, end-point and marker
// boxes, the XOR overlay that the kept image never holds, and the whole
// picture of drawings with elements of every size against the repaint as it
// was first written (a library call per point, every line through Qt's
// painter).
#include "form16hilfe.h"

#include "workbench/model/drelkin.h"
#include "workbench/window/bildknopf.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>

#include <random>

namespace {

// The first repaint, literally: ersatz2, kdaten2 and bilz of drelkin for
// every point, every line and chord drawn by Qt's painter with the box's pen.
class Erstmaler {
public:
    explicit Erstmaler(QImage& bild)
        : p_(&bild), sx_(bild.width() / 639.0), sy_(bild.height() / 479.0)
    {
    }

    void elemente()
    {
        for (std::int32_t k = 0; k < anzlinien + anzboegen; ++k) {
            const std::int32_t code = reihenfolge[k];
            if (code < bogencode) {
                const std::int32_t i = code;
                int farbe = colourmode == 1 ? 9 : 0;
                if (linsel[i] == 1 && colourmode == 2)
                    farbe = 2;
                zeichnelinie(linx1[i], liny1[i], linx2[i], liny2[i], farbe);
            } else {
                const std::int32_t j = code - bogencode;
                int farbe = colourmode == 1 ? 9 : 12;
                if (bogsel[j] == 1 && colourmode == 2)
                    farbe = 2;
                bogen(bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j], farbe);
            }
        }
    }

    void original()
    {
        for (std::int32_t j = 0; j < origboegen; ++j)
            bogen(origcx[j], origcy[j], origr[j], origa1[j], origa2[j], 9);
        for (std::int32_t i = 0; i < origlinien; ++i)
            zeichnelinie(origx1[i], origy1[i], origx2[i], origy2[i], 9);
    }

    void endpunkte()
    {
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            kaestchen(linx1[i], liny1[i]);
            kaestchen(linx2[i], liny2[i]);
        }
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            const double a1 = boga1[j] * grad, a2 = boga2[j] * grad;
            kaestchen(bogcx[j] + bogr[j] * std::cos(a1), bogcy[j] + bogr[j] * std::sin(a1));
            kaestchen(bogcx[j] + bogr[j] * std::cos(a2), bogcy[j] + bogr[j] * std::sin(a2));
        }
    }

private:
    static constexpr double grad = 0.0174532925199433, voll = 6.28318530717959;

    static void abbilden(double x, double y, double& px, double& py)
    {
        drelkin::ersatz2(px, py, x, y, viewxmin, viewxmax, viewymin, viewymax);
    }
    static bool beruehrt(double x1, double y1, double x2, double y2)
    {
        return (x1 >= 0 || x2 >= 0) && (x1 <= 640 || x2 <= 640) && (y1 >= 0 || y2 >= 0) &&
               (y1 <= 480 || y2 <= 480);
    }
    void linie(double x1, double y1, double x2, double y2, int farbe)
    {
        p_.setPen(QPen(QColor(palettenfarbe(farbe)), 0));
        p_.drawLine(QLineF(x1 * sx_, y1 * sy_, x2 * sx_, y2 * sy_));
    }
    void kaestchen(double x, double y)
    {
        double px = 0, py = 0;
        abbilden(x, y, px, py);
        if (px >= 0 && px <= 640 && py >= 0 && py <= 480) {
            linie(px - 3, py - 3, px + 3, py - 3, 9);
            linie(px + 3, py - 3, px + 3, py + 3, 9);
            linie(px + 3, py + 3, px - 3, py + 3, 9);
            linie(px - 3, py + 3, px - 3, py - 3, 9);
        }
    }
    void zeichnelinie(double x1, double y1, double x2, double y2, int farbe)
    {
        double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
        abbilden(x1, y1, px1, py1);
        abbilden(x2, y2, px2, py2);
        std::int16_t aus = 0;
        drelkin::bilz(px1, py1, px2, py2, aus);
        if (aus == 0 && beruehrt(px1, py1, px2, py2))
            linie(px1, py1, px2, py2, farbe);
    }
    void strich(double x1, double y1, double x2, double y2, int farbe)
    {
        if (!beruehrt(x1, y1, x2, y2))
            return;
        std::int16_t aus = 0;
        drelkin::bilz(x1, y1, x2, y2, aus);
        if (aus == 0)
            linie(x1, y1, x2, y2, farbe);
    }
    void bogen(double cx, double cy, double r, double w1, double w2, int farbe)
    {
        if (!(cx + r >= viewxmin && cx - r <= viewxmax && cy + r >= viewymin && cy - r <= viewymax))
            return;
        double px = 0, py = 0, rpx = 0, ry = 0;
        abbilden(cx, cy, px, py);
        abbilden(viewxmin + r, cy, rpx, ry);
        kreis(px, py, rpx, w1 * grad, w2 * grad, farbe);
    }
    void kreis(double px, double py, double rpx, double a1, double a2, int farbe)
    {
        auto punkt = [&](double w, double& x, double& y) { drelkin::kdaten2(px, py, rpx, w, x, y); };
        auto sehne = [&](double wa, double wb) {
            double xa = 0, ya = 0, xb = 0, yb = 0;
            punkt(wa, xa, ya);
            punkt(wb, xb, yb);
            strich(xa, ya, xb, yb, farbe);
        };
        double len = 0;
        bogenlaenge(rpx, a1, a2, len);
        if (len < 3) {
            sehne(a1, a2);
            return;
        }
        if (a1 == a2)
            a2 = a1 + voll;
        const double bogen = a1 < a2 ? a2 - a1 : voll - a1 + a2;
        double f = bogen > 1.5 ? 0.01 : 0.015;
        if (len < 10)
            f = 0.2;
        const double s = bogen * f;
        auto kette = [&](double von, double bis, double ende) {
            bool erster = true, gezeichnet = false;
            double vx = 0, vy = 0;
            for (double w = von; w <= bis; w += s) {
                double x = 0, y = 0;
                punkt(w, x, y);
                if (!erster) {
                    strich(vx, vy, x, y, farbe);
                    gezeichnet = true;
                }
                erster = false;
                vx = x;
                vy = y;
            }
            if (!erster) {
                double x = 0, y = 0;
                punkt(ende, x, y);
                strich(vx, vy, x, y, farbe);
                gezeichnet = true;
            }
            if (!gezeichnet)
                sehne(von, ende);
        };
        if (a1 < a2) {
            kette(a1, a2 - s, a2);
        } else {
            kette(a1, voll - s, voll);
            kette(0, a2, a2);
        }
    }

    QPainter p_;
    double sx_, sy_;
};

// Lines from a hundredth of a unit to far across and beyond the 1000 x 750
// drawing, arcs from a thousandth of a unit to ten times the drawing, of
// every sweep (past 0 degrees, equal angles, full circles).
void allegroessen(std::uint64_t saat, int linien, int boegen)
{
    std::mt19937_64 z(saat);
    std::uniform_real_distribution<double> u(0, 1);
    const auto dekaden = [&](double a, double b) { return a * std::pow(b / a, u(z)); };
    for (int i = 0; i < linien; ++i) {
        const double x = -100 + 1200 * u(z), y = -80 + 900 * u(z), l = dekaden(0.01, 5000);
        const double w = 6.2832 * u(z);
        neuelinie(x, y, x + l * std::cos(w), y + l * std::sin(w), 0);
    }
    for (int j = 0; j < boegen; ++j) {
        double a1 = 360 * u(z), a2 = 360 * u(z);
        if (j % 17 == 0)
            a2 = a1;
        if (j % 19 == 0) {
            a1 = 0;
            a2 = 360;
        }
        neuerbogen(-100 + 1200 * u(z), -80 + 900 * u(z), dekaden(0.001, 10000), a1, a2, 0);
    }
    ordnungneu();
}

}  // namespace

class Form16paint : public QObject {
    Q_OBJECT
    Form16umgebung u;

    // View 0 ... 640 x 0 ... 480: drawing x is picture x, picture y = 480 - y.
    static void bildsicht() { Form16umgebung::sicht(0, 640, 0, 480); }

    static void original(double x1, double y1, double x2, double y2)
    {
        origlinien = 1;
        origboegen = 0;
        for (auto* s : {&origx1, &origy1, &origx2, &origy2})
            s->neu(1);
        origx1[0] = x1;
        origy1[0] = y1;
        origx2[0] = x2;
        origy2[0] = y2;
    }

private slots:
    void initTestCase() { u.starten(); }

    void init()
    {
        Form16umgebung::leeren();
        bildsicht();
        u.form->Check8->setChecked(false);
        u.form->bild1->loeschen();
    }

    void linienundboegen()
    {
        neuelinie(100, 100, 500, 100, 0);        // picture y 380
        neuerbogen(320, 240, 100, 0, 90, 0);     // upper right quarter
        u.form->paint(0);
        QVERIFY(u.farbenahe(300, 380, 0));
        QVERIFY(u.farbenahe(320 + 70.71, 240 - 70.71, 12));
        QVERIFY(u.farbenahe(420, 240, 12));
        QVERIFY(u.farbenahe(320, 140, 12));
        // Not on the lower left quarter, nothing elsewhere.
        QVERIFY(!u.farbenahe(320 - 70.71, 240 + 70.71, 12, 3));
        QCOMPARE(u.pixel(50, 50), palettenfarbe(15) & 0xFFFFFF);
        QCOMPARE(u.anzahl(2), 0);
    }

    void auswahlgruen()
    {
        neuelinie(100, 100, 500, 100, 0);
        neuelinie(100, 300, 500, 300, 0);
        linsel[0] = 1;
        colourmode = 2;
        u.form->paint(0);
        linsel[0] = 0;
        QVERIFY(u.farbenahe(300, 380, 2));
        QVERIFY(u.farbenahe(300, 180, 0));
        QVERIFY(!u.farbenahe(300, 180, 2));
    }

    // colourmode 1: no clearing, everything in colour 9 over what is there.
    void colourmode1()
    {
        neuelinie(100, 100, 500, 100, 0);
        u.form->paint(0);
        linx1[0] = 100;
        liny1[0] = 300;
        linx2[0] = 500;
        liny2[0] = 300;
        colourmode = 1;
        u.form->paint(0);
        QVERIFY(u.farbenahe(300, 380, 0));
        QVERIFY(u.farbenahe(300, 180, 9));
    }

    void nopaint1()
    {
        neuelinie(100, 100, 500, 100, 0);
        u.form->paint(0);
        const QImage vorher = u.form->bild1->bild().copy();
        nopaint = 1;
        liny1[0] = liny2[0] = 300;
        u.form->paint(0);
        nopaint = 0;
        QCOMPARE(u.form->bild1->bild(), vorher);
    }

    void sichtbreite_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<bool>("gezeichnet");
        QTest::newRow("0.01") << 0.01 << true;
        QTest::newRow("0.00999") << 0.00999 << false;
        QTest::newRow("200000") << 200000.0 << true;
        QTest::newRow("200001") << 200001.0 << false;
    }
    void sichtbreite()
    {
        QFETCH(double, breite);
        QFETCH(bool, gezeichnet);
        const double hoehe = breite * 0.75;
        neuelinie(0, hoehe / 2, breite, hoehe / 2, 0);
        Form16umgebung::sicht(0, breite, 0, hoehe);
        u.form->status("vorher");
        u.form->paint(0);
        QCOMPARE(u.farbenahe(320, 240, 0), gezeichnet);
        // An empty box gets a word in the status line, which goes once it draws.
        QCOMPARE(u.form->Label20->text() != "vorher", !gezeichnet);
        bildsicht();
        linx2[0] = 640;
        liny1[0] = liny2[0] = 240;
        u.form->paint(0);
        QCOMPARE(u.form->Label20->text(), QString("vorher"));
    }

    void winkelueber360()
    {
        neuerbogen(320, 240, 100, 370, 400, 0);
        neuerbogen(320, 240, 50, 730, 740, 0);
        u.form->paint(0);
        QCOMPARE(boga1[0], 10.0);
        QCOMPARE(boga2[0], 40.0);
        QCOMPARE(boga1[1], 370.0);
        QCOMPARE(boga2[1], 380.0);
        // 10 ... 40 degrees: the point at 25 degrees is drawn.
        QVERIFY(u.farbenahe(320 + 100 * std::cos(25 * M_PI / 180),
                            240 - 100 * std::sin(25 * M_PI / 180), 12));
    }

    // Equal angles: drawn as the full turn that bogenlaenge counts.
    void gleichewinkel()
    {
        neuerbogen(320, 240, 100, 45, 45, 0);
        u.form->paint(0);
        QVERIFY(u.farbenahe(220, 240, 12));
        QVERIFY(u.farbenahe(320, 340, 12));
    }

    // An arc so large in the picture and so narrow that its step falls below
    // the resolution of its angle: the walk ends instead of stepping in place.
    void schrittunteraufloesung()
    {
        const double r = 2e16;
        neuerbogen(320, 240 - r, r, 90, std::nextafter(std::nextafter(90.0, 100.0), 100.0), 0);
        u.form->paint(0);
        QVERIFY(u.anzahl(12) > 0);
    }

    // An arc passing 0 degrees: both halves drawn, nothing on the far side.
    void bogenueber0()
    {
        neuerbogen(320, 240, 100, 300, 60, 0);
        u.form->paint(0);
        QVERIFY(u.farbenahe(420, 240, 12));
        QVERIFY(u.farbenahe(320 + 50, 240 - 86.6, 12));
        QVERIFY(u.farbenahe(320 + 50, 240 + 86.6, 12));
        QVERIFY(!u.farbenahe(220, 240, 12, 3));
    }

    void originalimhintergrund()
    {
        original(100, 300, 500, 300);   // picture y 180
        u.form->Check8->setChecked(true);   // its click repaints
        QVERIFY(u.farbenahe(300, 180, 9));
        QCOMPARE(origbackground, std::int16_t(1));
        // "Orginal DXF im Hintergrund" toggles the box, and the drawing goes.
        emit u.form->Picture2->geklickt();
        QVERIFY(!u.form->Check8->isChecked());
        QVERIFY(!u.farbenahe(300, 180, 9));
        QCOMPARE(origbackground, std::int16_t(0));
        // A change by code under check8lock does not repaint.
        check8lock = 1;
        u.form->Check8->setChecked(true);
        check8lock = 0;
        QVERIFY(!u.farbenahe(300, 180, 9));
        origlinien = 0;
    }

    void abweichungsmodushaeltcheck8()
    {
        mausmodus = 30;
        u.form->Check8->setChecked(true);
        u.form->Check8->setChecked(false);
        QVERIFY(u.form->Check8->isChecked());
        mausmodus = 0;
    }

    void kaestchen()
    {
        neuelinie(100, 100, 500, 100, 0);
        markermode = 1;
        u.form->paint(0);
        // Boxes of +-3 units around both end points, in colour 9.
        QVERIFY(u.farbenahe(97, 380, 9, 1));
        QVERIFY(u.farbenahe(503, 380, 9, 1));
        QVERIFY(!u.farbenahe(300, 377, 9, 1));
        markermode = 2;
        markcount = 1;
        markx[0] = 320;
        marky[0] = 240;
        u.form->paint(0);
        QVERIFY(u.farbenahe(317, 240, 9, 1));
        QVERIFY(!u.farbenahe(97, 380, 9, 1));
        // No elements: no boxes.
        anzlinien = 0;
        u.form->paint(0);
        QCOMPARE(u.anzahl(9), 0);
    }

    // The same pixels as the first repaint, whole and zoomed, with selected
    // elements, with the drawing as loaded behind and with end-point boxes.
    void wieerstmaler_data()
    {
        QTest::addColumn<int>("zooms");
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("boegen");
        QTest::addColumn<QSize>("box");   // empty: as the window lays it out
        QTest::newRow("ganz") << 0 << 0 << 1500 << QSize();
        QTest::newRow("Zoom + zweimal") << 2 << 0 << 1500 << QSize();
        QTest::newRow("Zoom + fünfmal") << 5 << 0 << 1500 << QSize();
        QTest::newRow("Auswahl grün") << 1 << 1 << 1500 << QSize();
        QTest::newRow("Original dahinter") << 1 << 2 << 1500 << QSize();
        QTest::newRow("Endpunkte") << 0 << 3 << 1500 << QSize();
        QTest::newRow("viele Bögen, schiefer Maßstab") << 0 << 0 << 20000 << QSize(913, 611);
        QTest::newRow("viele Bögen, Zoom +") << 2 << 0 << 20000 << QSize(1283, 962);
    }
    void wieerstmaler()
    {
        QFETCH(int, zooms);
        QFETCH(int, modus);
        QFETCH(int, boegen);
        QFETCH(QSize, box);
        const QSize vorher = u.form->bild1->size();
        if (!box.isEmpty())
            u.form->bild1->resize(box);
        allegroessen(11, 3000, boegen);
        if (modus == 1) {
            colourmode = 2;
            for (std::int32_t i = 0; i < anzlinien; i += 3)
                linsel[i] = 1;
            for (std::int32_t j = 0; j < anzboegen; j += 2)
                bogsel[j] = 1;
        }
        if (modus == 2) {
            origlinien = origboegen = 0;
            std::mt19937_64 z(12);
            std::uniform_real_distribution<double> w(0, 1000);
            for (auto* sp : {&origx1, &origy1, &origx2, &origy2})
                sp->neu(500);
            for (auto* sp : {&origcx, &origcy, &origr, &origa1, &origa2})
                sp->neu(200);
            for (int i = 0; i < 500; ++i) {
                origx1[i] = w(z);
                origy1[i] = w(z);
                origx2[i] = w(z);
                origy2[i] = w(z);
            }
            for (int j = 0; j < 200; ++j) {
                origcx[j] = w(z);
                origcy[j] = w(z);
                origr[j] = w(z) / 5;
                origa1[j] = w(z) * 0.36;
                origa2[j] = w(z) * 0.36;
            }
            origlinien = 500;
            origboegen = 200;
            check8lock = 1;
            u.form->Check8->setChecked(true);
            check8lock = 0;
        }
        if (modus == 3)
            markermode = 1;
        u.form->pic9();
        mausx = 401.3;
        mausy = 187.7;
        for (int n = 0; n < zooms; ++n)
            n % 2 ? u.form->pic17() : u.form->getzoom();
        u.form->paint(0);

        QImage erst(u.form->bild1->bild().size(), QImage::Format_RGB32);
        erst.fill(palettenfarbe(15));
        {
            Erstmaler m(erst);
            if (modus == 2)
                m.original();
            m.elemente();
            if (modus == 3)
                m.endpunkte();
        }
        const QImage& jetzt = u.form->bild1->bild();
        int anders = 0, gezeichnet = 0;
        for (int y = 0; y < erst.height(); ++y)
            for (int x = 0; x < erst.width(); ++x) {
                anders += erst.pixel(x, y) != jetzt.pixel(x, y);
                gezeichnet += erst.pixel(x, y) != palettenfarbe(15);
            }
        u.form->bild1->resize(vorher);
        QCOMPARE(anders, 0);
        QVERIFY(gezeichnet > 1000);
        for (std::int32_t i = 0; i < anzlinien; ++i)
            linsel[i] = 0;
        for (std::int32_t j = 0; j < anzboegen; ++j)
            bogsel[j] = 0;
        origlinien = origboegen = 0;
    }

    // The repaint yields at its start and then by elapsed time, about every
    // 50 ms, not once per so many elements: a zero timer fires once a yield.
    void yieldnachzeit()
    {
        allegroessen(3, 300000, 30000);
        u.form->pic9();
        int yields = 0;
        QTimer t;
        t.setInterval(0);
        connect(&t, &QTimer::timeout, [&] { ++yields; });
        t.start();
        QElapsedTimer uhr;
        uhr.start();
        u.form->paint(0);
        const qint64 ms = uhr.elapsed();
        t.stop();
        QVERIFY(yields >= 1);
        if (ms >= 200)
            QVERIFY(yields >= 2);
        QVERIFY2(yields <= ms / 40 + 2, qPrintable(QString("%1 yields in %2 ms").arg(yields).arg(ms)));
    }

    // Drawn twice = removed; the kept image never holds the overlay, and
    // clearing the box forgets it.
    void xoroverlay()
    {
        Bild1* b = u.form->bild1;
        b->xorlinie(10, 10, 200, 10, 15, false);
        QVERIFY(b->hatxorfiguren());
        QCOMPARE(b->grab().toImage().pixel(100, 10) & 0xFFFFFF, 0u);   // white XOR white
        QCOMPARE(u.pixel(100, 10), palettenfarbe(15) & 0xFFFFFF);
        b->xorlinie(10, 10, 200, 10, 15, false);
        QVERIFY(!b->hatxorfiguren());
        b->xorlinie(10, 10, 200, 10, 15, false);
        u.form->paint(0);
        QVERIFY(!b->hatxorfiguren());
    }
};

QTEST_MAIN(Form16paint)
#include "form16_paint.moc"
