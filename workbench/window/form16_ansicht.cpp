// Form16: the view window, the repaint of Bild1, the zooms and the width and
// height read-out. All mapping is drelkin's ersatz1/ersatz2 with the view in
// the order viewxmin, viewxmax, viewymin, viewymax, and every segment is
// clipped by drelkin's bilz before it is drawn; the repaint computes ersatz2,
// kdaten2 and bilz of a segment inside the box inline, bit for bit the same.
#include "workbench/window/form16.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/bild1.h"
#include "workbench/window/bildabbildung.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/runden.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <cmath>

namespace {


// Per axis, whether the picture segment can touch the 640 x 480 box.
bool kannberuehren(double px1, double py1, double px2, double py2)
{
    return (px1 >= 0 || px2 >= 0) && (px1 <= 640 || px2 <= 640) && (py1 >= 0 || py2 >= 0) &&
           (py1 <= 480 || py2 <= 480);
}

// Whether the box of the circle (cx, cy, r) meets the view.
bool kreisimfenster(double cx, double cy, double r)
{
    return cx + r >= viewxmin && cx - r <= viewxmax && cy + r >= viewymin && cy - r <= viewymax;
}

// Picture point of a drawing point; (0, 0) stays when the view span is empty.
// The view is read at every call: a yield may zoom.
void abbilden(double x, double y, double& px, double& py)
{
    Bildabbildung(viewxmin, viewxmax, viewymin, viewymax)(x, y, px, py);
}

// The repaint yields to the event loop by elapsed time, about every 50 ms,
// and once at its start: a yield costs far more under a real X server than
// the few elements between two of them. The clock is read every 64 elements.
class Takt {
public:
    bool faellig(std::int32_t k)
    {
        if (k != 0 && (k & 63) != 0)
            return false;
        const auto jetzt = std::chrono::steady_clock::now();
        if (k != 0 && jetzt < naechster_)
            return false;
        naechster_ = jetzt + std::chrono::milliseconds(50);
        return true;
    }

private:
    std::chrono::steady_clock::time_point naechster_;
};

// Only a fitted view (a drawing too small or too large) can leave the range:
// the zooms never do, so "Zeige alles" would give the same view again. Each
// notice names the zoom that helps.
const char* const zukleintext =
    "Ansicht zu klein zum Zeichnen (Breite unter 0.01) - Zoom - vergrößert sie";
const char* const zugrosstext =
    "Ansicht zu groß zum Zeichnen (Breite über 200000) - Zoom + verkleinert sie";

bool istbreitenhinweis(const QString& text)
{
    return text == QString::fromUtf8(zukleintext) || text == QString::fromUtf8(zugrosstext);
}

}  // namespace

bool Form16::sichtbreiteok() const
{
    const double b = viewxmax - viewxmin;
    return b >= 0.01 && b <= 200000;
}

void Form16::paint(std::int16_t)
{
    if (nopaint == 1)
        return;
    if (colourmode != 1)
        bild1->loeschen();
    if (Check8->isChecked())
        maledatei();
    if (anzlinien == 0 && anzboegen == 0) {
        bild1->zeigen();
        return;
    }
    // Say why the box stays empty rather than leaving the user guessing.
    if (!sichtbreiteok()) {
        if (!istbreitenhinweis(Label20->text()))
            statusvormeldung_ = Label20->text();
        status(viewxmax - viewxmin > 200000 ? zugrosstext : zukleintext);
        bild1->zeigen();
        return;
    }
    if (istbreitenhinweis(Label20->text()))
        Label20->setText(statusvormeldung_);

    // The counts are read at every step: a reload or an edit during a yield
    // must not make the loop read past the live tables.
    Takt takt;
    for (std::int32_t k = 0; k < anzlinien + anzboegen; ++k) {
        if (takt.faellig(k)) {
            bild1->zeigen();
            QCoreApplication::processEvents();
        }
        try {
            const std::int32_t code = reihenfolge[k];
            if (code < bogencode) {
                const std::int32_t i = code;
                int farbe = 0;
                if (colourmode == 1)
                    farbe = 9;
                if (linsel[i] == 1 && colourmode == 2)
                    farbe = 2;
                zeichnelinie(linx1[i], liny1[i], linx2[i], liny2[i], farbe);
            } else {
                const std::int32_t j = code - bogencode;
                if (boga1[j] > 360)
                    boga1[j] = boga1[j] - 360;
                if (boga2[j] > 360)
                    boga2[j] = boga2[j] - 360;
                const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
                if (!kreisimfenster(cx, cy, r))
                    continue;
                const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
                double px = 0, py = 0, rpx = 0, ry = 0;
                abbilden(cx, cy, px, py);
                abbilden(viewxmin + r, cy, rpx, ry);
                int farbe = 12;
                if (colourmode == 1)
                    farbe = 9;
                if (bogsel[j] == 1 && colourmode == 2)
                    farbe = 2;
                kreis(px, py, rpx, a1, a2, farbe);
            }
        } catch (const Laufzeitfehler&) {
            // A failing element is skipped; the repaint goes on.
        }
    }

    try {
        if (markermode == 1) {
            for (std::int32_t i = 0; i < anzlinien; ++i) {
                punktzeichnen(linx1[i], liny1[i]);
                punktzeichnen(linx2[i], liny2[i]);
            }
            for (std::int32_t j = 0; j < anzboegen; ++j) {
                const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
                punktzeichnen(bogcx[j] + bogr[j] * std::cos(a1), bogcy[j] + bogr[j] * std::sin(a1));
                punktzeichnen(bogcx[j] + bogr[j] * std::cos(a2), bogcy[j] + bogr[j] * std::sin(a2));
            }
        }
    } catch (const Laufzeitfehler&) {
    }
    try {
        if (markermode == 2)
            for (std::int32_t m = 0; m < markcount; ++m)
                punktzeichnen(markx[m], marky[m]);
    } catch (const Laufzeitfehler&) {
    }
    bild1->zeigen();
}

void Form16::punktzeichnen(double x, double y)
{
    double px = 0, py = 0;
    abbilden(x, y, px, py);
    if (px >= 0 && px <= 640 && py >= 0 && py <= 480)
        bild1->rahmen(px - 3, py - 3, px + 3, py + 3, 9);
}

void Form16::zeichnelinie(double x1, double y1, double x2, double y2, int farbe)
{
    double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    abbilden(x1, y1, px1, py1);
    abbilden(x2, y2, px2, py2);
    std::int16_t aus = 0;
    bildschnitt(px1, py1, px2, py2, aus);
    if (aus == 1)
        return;
    if (!kannberuehren(px1, py1, px2, py2))
        return;
    if (xormodus_)
        bild1->xorlinie(px1, py1, px2, py2, farbe, gestrichelt_);
    else
        bild1->linie(px1, py1, px2, py2, farbe);
}

// One chord of an arc: culled per axis, a copy clipped by bilz.
void Form16::strich(double x1, double y1, double x2, double y2, int farbe)
{
    if (!kannberuehren(x1, y1, x2, y2))
        return;
    std::int16_t aus = 0;
    bildschnitt(x1, y1, x2, y2, aus);
    if (aus == 0)
        bild1->linie(x1, y1, x2, y2, farbe);
}

void Form16::kreis(double px, double py, double rpx, double a1, double a2, int farbe)
{
    auto punkt = [&](double w, double& x, double& y) { kreispunkt(px, py, rpx, w, x, y); };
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
    // Equal angles: a full turn, as bogenlaenge counts it.
    if (a1 == a2)
        a2 = a1 + volldrehung;
    const double bogen = a1 < a2 ? a2 - a1 : volldrehung - a1 + a2;
    double f = 0.015;
    if (bogen > 1.5)
        f = 0.01;
    if (len < 10)
        f = 0.2;
    const double s = bogen * f;

    // Chords from w = von in steps of s while w <= bis, then to the point at ende.
    // Each end is first followed by rotating the previous one by s, which
    // stays within genau of the exact point. A chord whose two ends lie
    // beyond one edge of the box draws nothing. A chord well inside the box
    // whose ends fall in the same 1/64 pixel for every point within genau is
    // handed to the image as those; any other gets its exact ends.
    const double genau = 1e-9 * std::fabs(rpx) + 1e-12 * (std::fabs(px) + std::fabs(py)) + 1e-6;
    const double cs = std::cos(s), sn = std::sin(s);
    auto jenseits = [&](double x, double y) {
        return (x < -genau ? 1 : 0) | (x > 640 + genau ? 2 : 0) | (y < -genau ? 4 : 0) |
               (y > 480 + genau ? 8 : 0);
    };
    const Pixelflaeche flaeche = bild1->flaeche();
    const double skx = bild1->skalax(), sky = bild1->skalay();
    const std::uint32_t farbwert = palettenfarbe(farbe);
    // The 1/64 pixel of coordinate a (picture units, scale k) when certain.
    auto sechzigstel = [&](double a, double k, int& v) {
        const int u = static_cast<int>(((a - genau) * k) * 64.);
        v = static_cast<int>(((a + genau) * k) * 64.);
        return u == v;
    };
    auto sicher = [&](double xa, double ya, double xb, double yb, int (&v)[4]) {
        if (genau > 0.5)
            return false;
        const auto innen = [](double x, double y) { return x >= 1 && x <= 638 && y >= 1 && y <= 478; };
        // Ends this far apart never compare equal as points.
        const double abstand = 2 * genau + 1e-6;
        return innen(xa, ya) && innen(xb, yb) &&
               (std::fabs(xa - xb) > abstand || std::fabs(ya - yb) > abstand) &&
               sechzigstel(xa, skx, v[0]) && sechzigstel(ya, sky, v[1]) &&
               sechzigstel(xb, skx, v[2]) && sechzigstel(yb, sky, v[3]);
    };
    auto kette = [&](double von, double bis, double ende) {
        bool erster = true;
        bool gezeichnet = false;
        double vx = 0, vy = 0, vw = von, vnx = 0, vny = 0;
        bool vexakt = false;
        double c = std::cos(von), d = std::sin(von);   // the rotated direction
        int vseite = 0;
        for (double w = von; w <= bis; w += s) {
            if (!erster) {
                const double cn = c * cs - d * sn;
                d = d * cs + c * sn;
                c = cn;
            }
            // (nx, ny) near the point at w; the exact one at von.
            const double ny = py - rpx * d, nx = px + rpx * c;
            const int seite = jenseits(nx, ny);
            double x = nx, y = ny;
            bool exakt = erster;
            if (!erster) {
                int v[4];
                if ((vseite & seite) != 0) {
                } else if (sicher(vnx, vny, nx, ny, v)) {
                    rasterlinie64(flaeche, v[0], v[1], v[2], v[3], farbwert);
                } else {
                    if (!vexakt)
                        punkt(vw, vx, vy);
                    punkt(w, x, y);
                    exakt = true;
                    strich(vx, vy, x, y, farbe);
                }
                gezeichnet = true;
            }
            erster = false;
            vx = x;
            vy = y;
            vnx = nx;
            vny = ny;
            vw = w;
            vexakt = exakt;
            vseite = seite;
            // A step below the angle's resolution would never end the walk.
            if (!(w + s > w))
                break;
        }
        if (!erster) {
            if (!vexakt)
                punkt(vw, vx, vy);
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
        kette(a1, volldrehung - s, volldrehung);
        kette(0, a2, a2);
    }
}

void Form16::maledatei()
{
    const int farbe = 9;
    if ((origlinien == 0 && origboegen == 0) || !sichtbreiteok())
        return;
    Takt takt;
    for (std::int32_t j = 0; j < origboegen; ++j) {
        if (takt.faellig(j)) {
            bild1->zeigen();
            QCoreApplication::processEvents();
        }
        try {
            const double cx = origcx[j], cy = origcy[j], r = origr[j];
            if (!kreisimfenster(cx, cy, r))
                continue;
            double px = 0, py = 0, rpx = 0, ry = 0;
            abbilden(cx, cy, px, py);
            abbilden(viewxmin + r, cy, rpx, ry);
            kreis(px, py, rpx, origa1[j] * gradinrad, origa2[j] * gradinrad, farbe);
        } catch (const Laufzeitfehler&) {
        }
    }
    for (std::int32_t i = 0; i < origlinien; ++i) {
        if (takt.faellig(i)) {
            bild1->zeigen();
            QCoreApplication::processEvents();
        }
        try {
            zeichnelinie(origx1[i], origy1[i], origx2[i], origy2[i], farbe);
        } catch (const Laufzeitfehler&) {
        }
    }
}

void Form16::pic1() { paint(0); }

void Form16::pic9()
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    fitfenster(xmin, ymin, xmax, ymax, 0);
    viewxmin = xmin;
    viewxmax = xmax;
    viewymin = ymin;
    viewymax = ymax;
    paint(0);
}

// After every zoom: repaint, and in deviation mode the arrow in the new view.
void Form16::nachzoom()
{
    paint(0);
    if (mausmodus == 30)
        massanzeige(0, 0, 0, 0, 3);
}

void Form16::pic17()
{
    const double b = viewxmax - viewxmin, h = viewymax - viewymin;
    const double mx = viewxmin + 0.5 * b, my = viewymin + 0.5 * h;
    const double hb = 0.25 * b, hh = 0.25 * h;
    if (!(hb < 0.015)) {
        viewxmin = mx - hb;
        viewxmax = mx + hb;
        viewymin = my - hh;
        viewymax = my + hh;
    }
    nachzoom();
}

void Form16::pic11()
{
    const double b = viewxmax - viewxmin, h = viewymax - viewymin;
    // Never wider than paint still draws.
    if (!(0.5 * b > 60000) && !(2 * b > 200000)) {
        viewxmin = viewxmin - 0.5 * b;
        viewxmax = viewxmax + 0.5 * b;
        viewymin = viewymin - 0.5 * h;
        viewymax = viewymax + 0.5 * h;
    }
    nachzoom();
}

// Zoom about the drawing point under the last mouse position.
void Form16::mauszoom(double faktor, bool hinein)
{
    double x = 0, y = 0;
    drelkin::ersatz1(mausx, mausy, x, y, viewxmin, viewxmax, viewymin, viewymax);
    const double hb = faktor * (viewxmax - viewxmin), hh = faktor * (viewymax - viewymin);
    const double xmin = x - hb, xmax = x + hb;
    const bool abgelehnt = hinein ? hb < 0.015 : std::fabs(xmax - xmin) > 60000;
    if (!abgelehnt) {
        viewxmin = xmin;
        viewxmax = xmax;
        viewymin = y - hh;
        viewymax = y + hh;
    }
    nachzoom();
    double s = 0.1;
    drelkin::mpause(s);
}

void Form16::getzoom() { mauszoom(0.25, true); }

void Form16::getzoom2() { mauszoom(1.1, false); }

void Form16::getmima(double& breite, double& hoehe)
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    fitfenster(xmin, ymin, xmax, ymax, 1);
    breite = xmax - xmin;
    hoehe = ymax - ymin;
    Text2->setText(fenster::qtext(zahlschreiben(runde(breite, 5))));
    Text3->setText(fenster::qtext(zahlschreiben(runde(hoehe, 5))));
}

void Form16::trunder()
{
    textguard = 0;
    Text2->setText(fenster::qtext(zahlschreiben(runde(zahllesen(fenster::stdtext(Text2->text())), 3))));
    Text3->setText(fenster::qtext(zahlschreiben(runde(zahllesen(fenster::stdtext(Text3->text())), 3))));
    textguard = 1;
}

void Form16::breitegeaendert()
{
    if (textguard == 1)
        trunder();
}

void Form16::hoehegeaendert()
{
    if (textguard == 1)
        trunder();
}

void Form16::Check8_Click()
{
    origbackground = Check8->isChecked() ? 1 : 0;
    if (mausmodus == 30) {
        // The drawing as loaded stays behind while deviations are measured.
        Check8->setChecked(true);
        return;
    }
    if (check8lock != 1)
        paint(0);
}
