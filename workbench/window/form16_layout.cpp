// Form16: start-up, repaint on exposure, layout ("Fenstergröße ändern") and
// shutdown. Layout lengths are in twips, as the design records them.
#include "workbench/window/form16.h"

#include "common/programmordner.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/pfade.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/bild1.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/dxfladen.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/werkzeugbilder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

// Geometry of a control in twips.
double links(const QWidget* w) { return fenster::twipsx(w->x()); }
double oben(const QWidget* w) { return fenster::twipsy(w->y()); }
double breite(const QWidget* w) { return fenster::twipsx(w->width()); }
double hoehe(const QWidget* w) { return fenster::twipsy(w->height()); }

}  // namespace

void Form16::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The first showing stands for the first activation: a window that the
    // window manager never activates (no manager at all) still starts up.
    if (!gestartet_)
        QMetaObject::invokeMethod(this, &Form16::programmstart, Qt::QueuedConnection);
    malenanstossen();
}

void Form16::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        programmstart();
    // Back from the task bar: the window is exposed again.
    if (e->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized) &&
        !isMinimized())
        malenanstossen();
}

void Form16::programmstart()
{
    nopaint = 0;
    check8lock = 0;
    if (gestartet_)
        return;
    // Marked first: a message box of a failing step must not start it twice.
    gestartet_ = true;
    auto schritt = [](auto&& tun) {
        try {
            tun();
        } catch (const std::exception&) {
            anzeige().meldung(dateifehlertext, "Error", Symbol::kritisch);
            nopaint = 0;
        }
    };
    schritt([] { undoda = 0; });
    schritt([this] {
        initscreen();
        initlayout();
    });
    schritt([this] { status(zoomhinweis); });
    schritt([] {
        leseoptionen();
        setappdir();
    });
    schritt([] {
        viewxmin = 0;
        viewxmax = 639;
        viewymin = 0;
        viewymax = 479;
    });
    schritt([this] {
        textguard = 0;
        double b = 0, h = 0;
        getmima(b, h);
        trunder();
    });
    schritt([this] {
        show();
        QCoreApplication::processEvents();
    });
    schritt([] { lesepro(programmpfad("work\\ground.pro")); });
    einpassen = 0;
}

// The window's paint work runs once per exposure, outside Qt's own paint
// events: a repaint yields to the event loop, which a paint event must not.
void Form16::malenanstossen()
{
    if (malenbestellt_)
        return;
    malenbestellt_ = true;
    QMetaObject::invokeMethod(this, &Form16::hauptfenstermalen, Qt::QueuedConnection);
}

void Form16::hauptfenstermalen()
{
    malenbestellt_ = false;
    if (mausmodus == 30)
        massanzeige(0, 0, 0, 0, 2);
    if ((mausmodus == 24 || mausmodus == 25) && rubberband == 1)
        rechteck(22);
    Picture1->repaint();
    if (!zentriert_) {
        zentriert_ = true;
        fenster::zentriereaufschirm(this);
    }
    mausanr();
    paint(0);
}

void Form16::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    hauptfenstergroesse();
}

void Form16::hauptfenstergroesse()
{
    if (mausmodus == 30)
        massanzeige(0, 0, 0, 0, 2);
    if (layoutstand == 2 && layoutlaeuft == 0)
        QMetaObject::invokeMethod(this, &Form16::fitlayout, Qt::QueuedConnection);
}

void Form16::getworkarea(std::int32_t& l, std::int32_t& t, std::int32_t& b, std::int32_t& h)
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    l = r.left();
    t = r.top();
    b = r.width();
    h = r.height();
}

void Form16::initscreen()
{
    if (layoutstand >= 1)
        return;
    std::int32_t l = 0, t = 0, b = 0, h = 0;
    getworkarea(l, t, b, h);
    arbeitbreite = b * fenster::twipsjepixelx();
    arbeithoehe = h * fenster::twipsjepixely();
    layoutstand = 1;
}

// Label20 right below Bild1 and the frames' left edges on Bild1's; the
// deviation frame goes with the status line.
void Form16::unterbild()
{
    const double l = links(bild1);
    fenster::setzetwips(Label20, l, oben(bild1) + hoehe(bild1), breite(Label20), hoehe(Label20));
    fenster::setzetwips(Frame2, l, oben(Label20) + hoehe(Label20), breite(Frame2), hoehe(Frame2));
    Frame1->move(bild1->x(), Frame1->y());
    elements->move(bild1->x(), elements->y());
}

void Form16::initlayout()
{
    if (layoutstand >= 2)
        return;
    entwurfhoehe = hoehe(this);
    entwurfbreite = breite(this);
    bildlinks = links(bild1);
    bildbreite = breite(bild1);
    bildhoehe = hoehe(bild1);
    unterbild();
    statusunten = hoehe(Label20) * 1.05 + oben(Label20);
    randunten = hoehe(this) - statusunten;
    layoutstand = 2;
    setFixedSize(size());
}

void Form16::fitlayout()
{
    if (isMinimized() || layoutstand == 0)
        return;
    layoutlaeuft = 33;
    nopaint = 1;
    const double bildoben = oben(bild1);
    double f = 1;
    if (einpassen == 1) {
        f = std::min(arbeitbreite / entwurfbreite,
                     (arbeithoehe - bildoben) / (entwurfhoehe - bildoben));
        if (f < 1)
            einpassen = 0;
    }
    if (einpassen == 0) {
        setFixedSize(fenster::pixelx(entwurfbreite), fenster::pixely(entwurfhoehe));
        fenster::setzetwips(bild1, bildlinks, bildoben, bildbreite, bildhoehe);
    } else {
        fenster::setzetwips(bild1, bildlinks * f + bildlinks, bildoben, bildbreite * f,
                            bildhoehe * f);
    }
    unterbild();
    if (einpassen == 1)
        setFixedSize(fenster::pixelx(entwurfbreite * f),
                     fenster::pixely(randunten + (statusunten - bildoben) * f + bildoben));
    // The dividing line under the panels spans the window in both layouts.
    Linie1->resize(minimumWidth(), Linie1->height());
    // Bild1 keeps its user scale of 639 x 479 units at any size.
    Picture1->setzebild(werkzeugbild(einpassen == 0 ? Werkzeug::entwurf : Werkzeug::eingepasst,
                                     false));
    // Centred at the size just set: after a resize by the user the window
    // may still report the size the user gave it.
    fenster::zentriereaufschirm(this, minimumSize());
    layoutlaeuft = 0;
    nopaint = 0;
    malenanstossen();
}

void Form16::Picture1_Click()
{
    einpassen ^= 1;
    fitlayout();
}

void Form16::loesche()
{
    std::error_code f;
    std::filesystem::remove(programmpfad("tempd.dat"), f);
}

void Form16::programmende()
{
    if (beendet_)
        return;
    beendet_ = true;
    mausaus();
    schreibepro(programmpfad("work\\ground.pro"));
    loesche();
}

// The close box gives up work Undo could still take back only on the
// question of "Exit"; "Exit" has asked already when it closes the window.
void Form16::closeEvent(QCloseEvent* e)
{
    if (!beendet_ && ungespeichert && !exitfrage()) {
        e->ignore();
        return;
    }
    ladeabbrechen();  // a load under way ends with the window
    programmende();
    QMainWindow::closeEvent(e);
}

bool Form16::exitfrage()
{
    breaks();
    jntitel = "Tarvello";
    jntext = "Exit ?";
    frage(jntitel, jntext, jnantwort);
    if (jnantwort == "J")
        return true;
    formrefresh();
    return false;
}

void Form16::info_Click()
{
    if (exitfrage()) {
        programmende();
        close();
        QCoreApplication::quit();
    }
}
