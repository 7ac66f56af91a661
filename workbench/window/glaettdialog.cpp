/*
 * Runs the smoothing of contours. The constructor builds a tolerance field with slider, a sample
 * picture, an option box and Start, Exit and Stop. Start hands a set of hooks to glaettstart,
 * which calls them in turn to lock the controls, show the progress labels and grow the window,
 * then to restore the main window at the end. While laeuft_ is set, Escape and closing the window
 * do nothing, so only Stop acts.
 */
#include "workbench/window/glaettdialog.h"

#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/konstanten.h"
#include "workbench/window/eingabesperre.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/hauptfenster.h"
#include "workbench/window/toleranzfeld.h"
#include "workbench/window/zahlfeld.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

// Sizes in twips (client area).
constexpr double breite = 4215, hoehe = 3615, laufhoehe = 4620;

// The picture of the dialog: a contour with kinks and the smooth one through it.
QPixmap bild(const QSize& g)
{
    // The blue line is the polyline through four points, and the red curve is a cubic from the
    // first to the last point with the middle two as controls.
    QPixmap p(g);
    p.fill(Qt::white);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    const double w = g.width(), h = g.height();
    const QPolygonF zug{{w * 0.1, h * 0.8}, {w * 0.35, h * 0.3}, {w * 0.65, h * 0.3},
                        {w * 0.9, h * 0.8}};
    m.setPen(QPen(Qt::blue, 1));
    m.drawPolyline(zug);
    QPainterPath glatt(zug[0]);
    glatt.cubicTo(zug[1], zug[2], zug[3]);
    m.setPen(QPen(Qt::red, 2));
    m.drawPath(glatt);
    return p;
}

}  // namespace

Glaettdialog::Glaettdialog(Hauptfenster& haupt, Glaettpaesse paesse)
    : QDialog(&haupt.eltern()), haupt_(haupt), paesse_(std::move(paesse))
{
    fenster::festerrahmen(this, breite, hoehe);

    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fenster::setzetwips(Frame1, 60, 60, 4095, 2955);
    // The label, text field and slider of the tolerance come from one helper and are kept as
    // members.
    const Toleranzfeld t = toleranzfeld(Frame1, 165, 3795);
    Label1 = t.label, Text1 = t.text, HScroll1 = t.regler;
    Picture1 = new QLabel(Frame1);
    fenster::setzetwips(Picture1, 0, 960, 1215, 900);
    Picture1->setPixmap(bild(Picture1->size()));
    Label2 = new QLabel("Optional:", Frame1);
    fenster::setzetwips(Label2, 150, 1950, 1000, 255);
    Check1 = new QCheckBox("Linien - Linien", Frame1);
    fenster::setzetwips(Check1, 1200, 1920, 2400, 300);
    Command3 = new QPushButton("Start", Frame1);
    Command2 = new QPushButton("Exit", Frame1);
    fenster::setzetwips(Command3, 120, 2400, 1185, 375);
    fenster::setzetwips(Command2, 2790, 2400, 1185, 375);

    Command1 = new QPushButton("Stop", this);
    fenster::setzetwips(Command1, 1515, 3120, 1185, 375);
    Command1->setEnabled(false);  // only a run can be stopped

    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    fenster::setzetwips(Label3, 120, 3660, 3975, 225);
    fenster::setzetwips(Label4, 120, 3900, 3975, 225);
    fenster::setzetwips(Label5, 120, 4140, 3975, 225);
    // The three progress labels lie below the normal height and stay hidden until a run starts.
    for (QLabel* l : {Label3, Label4, Label5})
        l->hide();
    fenster::schriftanpassen(this, 8);
    fenster::eingabetaste(this, Command3);

    connect(HScroll1, &QScrollBar::valueChanged, this, &Glaettdialog::regler);
    connect(Command1, &QPushButton::clicked, this, &Glaettdialog::stopp);
    connect(Command2, &QPushButton::clicked, this, &Glaettdialog::exit);
    connect(Command3, &QPushButton::clicked, this, &Glaettdialog::start);
    Text1->installEventFilter(this);

    // The labels are registered under glaettform so progress text reaches them; the destructor
    // removes the registration.
    fenster::meldedialogan(glaettform, Label3, Label4, Label5);
    einrichten();
}

Glaettdialog::~Glaettdialog() { fenster::meldedialogab(glaettform); }

void Glaettdialog::setzehoehe(double h) { fenster::festegroesse(this, breite, h); }

// Load (glatteinrichten).
void Glaettdialog::einrichten()
{
    // The title depends on whether all contours or only the selected ones are smoothed.
    setWindowTitle(QString::fromUtf8(allekonturen == 1 ? "Alle Konturen glätten"
                                                       : "Ausgewählte Konturen glätten"));
    setzehoehe(hoehe);  // as wide as the caption needs
    fenster::zentriereueber(this, &haupt_.eltern());
    Picture1->move((Frame1->width() - Picture1->width()) / 2, Picture1->y());
    zeigetoleranz({Label1, Text1, HScroll1}, tglaett);
}

void Glaettdialog::regler(int wert) { reglertext(Text1, wert); }

void Glaettdialog::eingabe()
{
    // Values outside tkleinst..tgroesst leave both the field and the slider unchanged. A valid
    // value sets the slider in thousandths: for example, 0.25 gives 250.
    const double v = zahlfeld(Text1->text());
    if (v >= tkleinst && v <= tgroesst)
        HScroll1->setValue(int(std::nearbyint(v * 1000)));  // regler only on a change
}

bool Glaettdialog::eventFilter(QObject* o, QEvent* e)
{
    if (o == Text1 && e->type() == QEvent::FocusOut)
        eingabe();
    return QDialog::eventFilter(o, e);
}

void Glaettdialog::stopp() { stoppfrage(); }

void Glaettdialog::exit() { accept(); }

void Glaettdialog::reject()
{
    // Escape and closing the window are ignored during a run.
    if (!laeuft_)
        QDialog::reject();
}

void Glaettdialog::start()
{
    // Only Stop acts during the run; clicks and keys made meanwhile go.
    Eingabesperre eingabe({Command1});
    check8lock = 0;
    // The tolerance is read from the text field, not from the slider.
    const double t = zahlfeld(Text1->text());
    Glaetthaken h;
    h.beginn = [this] { haupt_.hintergrund(false); };
    h.sperren = [this] {
        Command3->setEnabled(false);
        Command2->setEnabled(false);
        Command1->setEnabled(true);
        haupt_.eltern().setEnabled(false);
        // The main window is disabled before this, and this dialog may be disabled along with it,
        // so it is enabled again.
        setEnabled(true);  // the dialog's Stop stays usable
    };
    h.laeuft = [this] {
        for (QLabel* l : {Label3, Label4, Label5})
            l->show();
        // Events are processed so the labels are drawn before and after the window grows to
        // laufhoehe.
        QCoreApplication::processEvents();
        setzehoehe(laufhoehe);
        QCoreApplication::processEvents();
        Frame1->setEnabled(false);
        aktivform = glaettform;  // the window whose labels show the run
    };
    h.fertig = [] { colourmode = 0; };
    h.ende = [this](Glaettende e) {
        aktivform = 0;
        haupt_.eltern().setEnabled(true);
        double b = 0, hh = 0;
        haupt_.getmima(b, hh);
        if (e == Glaettende::zurueck)
            haupt_.Picture9_Click();
    };
    // laeuft_ blocks reject for exactly as long as glaettstart runs.
    laeuft_ = true;
    ende_ = glaettstart(laufoptionen(t, Check1->isChecked()), paesse_, h);
    laeuft_ = false;
    // With Glaettende::ausserhalb the dialog stays open for another try.
    if (ende_ != Glaettende::ausserhalb)
        accept();  // the dialog unloads after the finish and after the rollback
}
