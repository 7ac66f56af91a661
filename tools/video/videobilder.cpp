// videobilder PROGRAMMORDNER BILDORDNER
// The frames of example.wmv: the real main window, offscreen, on ENGRAVING1:
// open it from "Demos", "Polylinien zu Bögen" at T 0.2, zoom into the
// result, "Gesamt-Abweichung" with two measurements. Each frame is the main
// window with its open dialog drawn in place and a caption strip below,
// written as BILDORDNER/bild00000.png ... at 10 frames a second of video.
// The program folder is a temporary one that borrows the loader and
// ENGRAVING1 from PROGRAMMORDNER (the build's program folder).
#include "workbench/window/deutsch.h"
#include "common/programmordner.h"
#include "workbench/model/bindung.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/bild1.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/form16.h"
#include "workbench/window/stapeldialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int bildrate = 10;      // frames per second of video
constexpr int streifen = 36;      // height of the caption strip, pixels
constexpr int titelleiste = 22;   // height of a dialog's title bar, pixels

// The main window with its modal boxes answered at once: messages go to
// stderr (there should be none), questions are answered "J".
class Vorfuehrform final : public Form16 {
public:
    void meldung(const std::string& text, const std::string& titel, Symbol) override
    {
        std::fprintf(stderr, "videobilder: message %s: %s\n", titel.c_str(), text.c_str());
        ++meldungen;
    }
    void janeinbox() override { jnantwort.assign(1, 'J'); }
    // The controls the recording clicks and films.
    using Form16::bild1, Form16::Check2, Form16::dekodxf, Form16::messeab, Form16::plltoarc;
    int meldungen = 0;
};

class Aufnahme {
public:
    Aufnahme(Vorfuehrform& f, QString ordner) : f_(f), ordner_(std::move(ordner)) {}

    void titel(const QString& t) { titel_ = t; }
    // A click is marked by a ring at picture point (px, py) of Bild1 until the next one.
    void zeiger(double px, double py)
    {
        const QPoint b = f_.bild1->mapTo(&f_, QPoint(0, 0));
        zeiger_ = QPoint(b.x() + int(px * f_.bild1->width() / Bild1::skalabreite),
                         b.y() + int(py * f_.bild1->height() / Bild1::skalahoehe));
    }
    void zeigeraus() { zeiger_ = QPoint(-1, -1); }

    // The screen as it is now, held for `sekunden` of video (at least one frame).
    void halten(double sekunden)
    {
        const QImage b = bild();
        for (int n = std::max(1, int(sekunden * bildrate + 0.5)); n > 0; --n)
            schreiben(b);
    }
    int bilder() const { return nummer_; }
    bool fehler() const { return fehler_; }

private:
    QImage bild()
    {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Even sizes: the encoder works on 2 x 2 blocks.
        const int breite = (f_.width() + 1) & ~1, hoehe = (f_.height() + streifen + 1) & ~1;
        QImage b(breite, hoehe, QImage::Format_RGB32);
        b.fill(QColor(240, 240, 240));
        QPainter p(&b);
        f_.render(&p);
        const QPoint ursprung = f_.mapToGlobal(QPoint(0, 0));
        // An open dialog in place, below a title bar of its caption (the
        // offscreen windows have no frame of their own).
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &f_ && w->isVisible() && w->isWindow() && !w->inherits("QMenu")) {
                const QPoint o = w->mapToGlobal(QPoint(0, 0)) - ursprung + QPoint(0, titelleiste);
                p.fillRect(QRect(o.x(), o.y() - titelleiste, w->width(), titelleiste), QColor(32, 48, 96));
                p.setPen(Qt::white);
                p.drawText(QRect(o.x() + 8, o.y() - titelleiste, w->width() - 16, titelleiste),
                           Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
                w->render(&p, o);
                p.setPen(QColor(32, 48, 96));
                p.drawRect(QRect(o.x(), o.y() - titelleiste, w->width() - 1, w->height() + titelleiste - 1));
            }
        if (zeiger_.x() >= 0) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(220, 0, 0), 3));
            p.drawEllipse(QPointF(zeiger_), 9, 9);
        }
        p.fillRect(0, hoehe - streifen, breite, streifen, QColor(32, 48, 96));
        p.setPen(Qt::white);
        QFont schrift = p.font();
        schrift.setPixelSize(18);
        p.setFont(schrift);
        p.drawText(QRect(12, hoehe - streifen, breite - 24, streifen), Qt::AlignVCenter | Qt::AlignLeft,
                   titel_);
        return b;
    }

    void schreiben(const QImage& b)
    {
        const QString name = QString("%1/bild%2.png").arg(ordner_).arg(nummer_++, 5, 10, QChar('0'));
        if (!b.save(name))
            fehler_ = true;
    }

    Vorfuehrform& f_;
    QString ordner_;
    QString titel_;
    QPoint zeiger_{-1, -1};
    int nummer_ = 0;
    bool fehler_ = false;
};

// Picture units (640 x 480 scale of Bild1) of drawing point (x, y).
void bildpunkt(double x, double y, double& px, double& py)
{
    drelkin::ersatz2(px, py, x, y, viewxmin, viewxmax, viewymin, viewymax);
}

// The middle of arc j.
void bogenmitte(std::int32_t j, double& x, double& y)
{
    double a1 = boga1[j], a2 = boga2[j];
    if (a2 < a1)
        a2 += 360;
    const double w = (a1 + a2) / 2 * gradinrad;
    x = bogcx[j] + bogr[j] * std::cos(w);
    y = bogcy[j] + bogr[j] * std::sin(w);
}

// The arc whose middle lies nearest to drawing point (x, y); -1 without arcs.
std::int32_t naechsterbogen(double x, double y)
{
    std::int32_t beste = -1;
    double abstand = 0;
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        double mx = 0, my = 0;
        bogenmitte(j, mx, my);
        const double d = (mx - x) * (mx - x) + (my - y) * (my - y);
        if (beste < 0 || d < abstand) {
            beste = j;
            abstand = d;
        }
    }
    return beste;
}

// The script of the video; false when a step could not be done.
bool vorfuehren(Vorfuehrform& f, Aufnahme& a)
{
    a.titel("kelvadra  -  ein Beispiel");
    a.halten(2);

    a.titel(QString::fromUtf8("Demos  >  ENGRAVING1.DXF  - 78611 Linien"));
    a.halten(1.5);
    f.dekodxf->trigger();
    if (anzlinien == 0)
        return false;
    a.halten(4);

    a.titel(QString::fromUtf8("\"Lösche identische Elemente\""));
    f.Check2->setChecked(true);
    a.halten(2);

    // The dialog is modal: the rest of this step runs inside its event loop.
    a.titel(QString::fromUtf8("Bearbeiten  >  Polylinien zu Bögen  (T 0.2)"));
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Stapeldialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        d->Text1->setText(" .2");
        a.halten(3);
        // Frames while the run goes on, every 0.25 s at the turns of the
        // event loop that the passes give, each held 0.3 s.
        QTimer laeuft;
        laeuft.setInterval(250);
        QObject::connect(&laeuft, &QTimer::timeout, [&] { a.halten(0.3); });
        laeuft.start();
        d->Command3->click();
        laeuft.stop();
        gelaufen = d->Command4->isVisible();
        a.titel(QString::fromUtf8("Kleine Linien zu Kreisbögen: Linien und Bögen vorher und aktuell"));
        a.halten(5);
        d->Command4->click();
    });
    f.plltoarc->trigger();
    if (!gelaufen || anzboegen == 0)
        return false;
    a.halten(2);

    // Zoom into the result: three left clicks at an arc near the drawing's middle.
    a.titel(QString::fromUtf8("Zoom (+): linke Maustaste"));
    const double mx = (viewxmin + viewxmax) / 2, my = (viewymin + viewymax) / 2;
    const std::int32_t ziel = naechsterbogen(mx + (viewxmax - viewxmin) / 5, my);
    for (int k = 0; k < 3; ++k) {
        double x = 0, y = 0, px = 0, py = 0;
        bogenmitte(ziel, x, y);
        bildpunkt(x, y, px, py);
        a.zeiger(px, py);
        a.halten(1);
        f.mausklick(1, 0, float(px), float(py));
        a.halten(2);
    }
    a.zeigeraus();

    a.titel(QString::fromUtf8("Gesamt-Abweichung: das Original im Hintergrund"));
    f.messeab->trigger();
    if (mausmodus != 30)
        return false;
    a.halten(3);

    // Two measurements: the arc zoomed into, and the arc nearest to a point
    // beside it.
    const std::int32_t zweiter = naechsterbogen(
        bogcx[ziel] + (viewxmax - viewxmin) / 4, bogcy[ziel] + (viewymax - viewymin) / 6);
    for (std::int32_t j : {ziel, zweiter}) {
        double x = 0, y = 0, px = 0, py = 0;
        bogenmitte(j, x, y);
        bildpunkt(x, y, px, py);
        a.titel(QString::fromUtf8("Gesamt-Abweichung: linke Maustaste auf die Bearbeitungskontur"));
        a.zeiger(px, py);
        a.halten(1.5);
        f.mausklick(1, 0, float(px), float(py));
        a.titel(QString::fromUtf8("Abstand zum Original: unten bei „Abstand:“"));
        a.halten(4);
    }
    a.zeigeraus();
    f.mausklick(2, 0, 320, 240);
    a.titel(QString::fromUtf8("kelvadra"));
    a.halten(2);
    return f.meldungen == 0;
}

bool kopieren(const QString& von, const QString& nach)
{
    QFile::remove(nach);
    return QFile::copy(von, nach);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: videobilder PROGRAMMORDNER BILDORDNER\n");
        return 2;
    }
    QApplication app(argc, argv);
    qtdeutsch();
    const QString quelle = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString bilder = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir ordner;
    QDir d(ordner.path());
    if (!ordner.isValid() || !d.mkpath("work") || !d.mkpath("demo") || !QDir().mkpath(bilder) ||
        !kopieren(quelle + "/load", d.filePath("load")) ||
        !kopieren(quelle + "/demo/engraving1.dxf", d.filePath("demo/engraving1.dxf"))) {
        std::fprintf(stderr, "videobilder: cannot prepare the program folder\n");
        return 1;
    }
    QFile::setPermissions(d.filePath("load"), QFile::permissions(quelle + "/load"));
    setzeprogrammordner(ordner.path().toStdString());
    bindung::setzeordner(quelle.toStdString());

    Vorfuehrform f;
    f.show();
    // The first activation runs the start-up.
    for (int k = 0; k < 20; ++k)
        QCoreApplication::processEvents();
    Aufnahme a(f, bilder);
    const bool ok = vorfuehren(f, a);
    std::fprintf(stderr, "videobilder: %d frames\n", a.bilder());
    if (!ok || a.fehler()) {
        std::fprintf(stderr, "videobilder: the script did not run through\n");
        return 1;
    }
    return 0;
}
