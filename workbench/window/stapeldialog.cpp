/*
 * Runs both batch dialogs, form35 (short lines to arcs) and form37 (line reduction), from one
 * class. The Stapelform table holds all that differs, and the form number picks the row. The
 * constructor lays out the widgets in twips, registers the progress labels and loads the
 * tolerance. Start calls bogenstart or reduzierstart synchronously with hooks. The beginn hook
 * switches to the running view from inside that call, and the returned ending picks the result
 * view, the rollback or nothing.
 */
#include "workbench/window/stapeldialog.h"

#include "common/zahltext.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <numbers>

// What sets the two dialogs apart (sizes in twips, client area).
struct Stapelform {
    std::int16_t nummer;          // aktivform while it runs
    bool bogen;                   // form35: arcs counted, arc fitting
    const char* titel;            // caption at Load, in the result view and at rollback
    const char* toleranz;         // Frame1
    // The running height reaches below Frame2 (60 + 3195 = 3255 twips) to show Label3 to Label5,
    // the last ending at 3750 + 225 = 3975; the idle height cuts them off.
    double hoehe, laufhoehe;      // idle and running height
    double ergebnisbreite, ergebnishoehe;
    const char *fertig, *vorher, *aktuell;
};

namespace {

// Chosen for the form number bogenform; any other number gets form37.
const Stapelform form35{bogenform, true, "Kleine Linien zu Kreisbögen", "Toleranz",
                        3495, 4185, 3000, 2700,
                        "Konvertierung beendet !", "Linien  vorher:", "Linien  aktuell:"};
const Stapelform form37{reduzierform, false, "Linien reduzieren", "Maximale Toleranz",
                        3375, 4005, 2875, 2300,
                        "Reduktion beendet !", "Linien vorher:", "Linien aktuell:"};

// Frame2's width plus its 60-twip margin on each side: 60 + 4095 + 60 = 4215.
constexpr double breite = 4215;  // idle and running width

// The picture of the dialog: a run of short lines and the arc it stands for.
QPixmap bild(bool bogen, const QSize& g)
{
    QPixmap p(g);
    p.fill(Qt::white);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    // The rectangle reaches below the pixmap (0.2 + 1.2 of the height), so only its upper half,
    // where the polyline and the arc lie, is in view.
    const QRectF r(g.width() * 0.15, g.height() * 0.2, g.width() * 0.7, g.height() * 1.2);
    QPolygonF zug;
    // Nine points from angle pi down to 0 run left to right over the upper half; every odd point
    // is dropped 3 pixels to make the jagged run.
    for (int k = 0; k <= 8; ++k) {
        const double w = std::numbers::pi * (1 - k / 8.0);
        zug << QPointF(r.center().x() + r.width() / 2 * std::cos(w),
                       r.center().y() - r.height() / 2 * std::sin(w) + (k % 2 ? 3 : 0));
    }
    m.setPen(QPen(Qt::blue, 1));
    m.drawPolyline(zug);
    m.setPen(QPen(Qt::red, 2));
    // drawArc counts in sixteenths of a degree, so 0 to 180 * 16 is the upper half; the reduction
    // form instead joins every second point.
    if (bogen)
        m.drawArc(r, 0, 180 * 16);
    else
        m.drawPolyline(QPolygonF{zug[0], zug[2], zug[4], zug[6], zug[8]});
    return p;
}

QString textmitzahl(const QLabel* l, double wert)
{
    // The number is appended to whatever the label shows, so the label must still hold its bare
    // caption.
    return l->text() + fenster::qtext(zahlschreiben(wert));
}

}  // namespace

Stapeldialog::Stapeldialog(Hauptfenster& haupt, std::int16_t form, Zellpaesse paesse)
    : QDialog(&haupt.eltern()), haupt_(haupt), art_(form == bogenform ? form35 : form37),
      paesse_(std::move(paesse))
{
    // The frame is set at the running height here; einrichten then gives the idle size.
    fenster::festerrahmen(this, breite, art_.laufhoehe);
    setWindowTitle(QString::fromUtf8(art_.titel));

    // Under Frame2 until the result view uncovers them.
    Label9 = new QLabel(QString::fromUtf8(art_.fertig), this);
    Label10 = new QLabel(QString::fromUtf8(art_.vorher), this);
    Label11 = new QLabel(QString::fromUtf8(art_.aktuell), this);
    Label13 = new QLabel(QString::fromUtf8("Bögen vorher:"), this);
    Label14 = new QLabel(QString::fromUtf8("Bögen aktuell:"), this);
    fenster::setzetwips(Label9, 240, 180, 2520, 255);
    fenster::setzetwips(Label10, 240, 600, 2520, 255);
    fenster::setzetwips(Label11, 240, 900, 2520, 255);
    fenster::setzetwips(Label13, 240, 1320, 2520, 255);
    fenster::setzetwips(Label14, 240, 1620, 2520, 255);
    Command4 = new QPushButton("Exit", this);
    // Placed from the result size: for form35 at 3000 - 1440 = 1560 and 2700 - 540 = 2160 twips.
    fenster::setzetwips(Command4, art_.ergebnisbreite - 1440, art_.ergebnishoehe - 540, 1200, 375);
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, Label10, Label11, Label13, Label14, Command4})
        w->hide();

    Frame2 = new QFrame(this);
    Frame2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fenster::setzetwips(Frame2, 60, 60, 4095, 3195);
    Frame1 = new QGroupBox(QString::fromUtf8(art_.toleranz), Frame2);
    fenster::setzetwips(Frame1, 120, 120, 3855, 1095);
    const Toleranzfeld tf = toleranzfeld(Frame1, 345, 3555);
    Label1 = tf.label, Text1 = tf.text, HScroll1 = tf.regler;
    Picture1 = new QLabel(Frame2);
    fenster::setzetwips(Picture1, 0, 1320, 1215, 1095);
    Picture1->setPixmap(bild(art_.bogen, Picture1->size()));
    Command3 = new QPushButton("Start", Frame2);
    Command1 = new QPushButton("Stop", Frame2);
    Command2 = new QPushButton("Exit", Frame2);
    fenster::setzetwips(Command3, 120, 2640, 1185, 375);
    fenster::setzetwips(Command1, 1455, 2640, 1185, 375);
    fenster::setzetwips(Command2, 2790, 2640, 1185, 375);
    Command1->setEnabled(false);  // only a run can be stopped

    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    fenster::setzetwips(Label3, 120, 3300, 3975, 225);
    fenster::setzetwips(Label4, 120, 3525, 3975, 225);
    fenster::setzetwips(Label5, 120, 3750, 3975, 225);
    fenster::schriftanpassen(this, 8);
    fenster::eingabetaste(this, Command3);

    connect(HScroll1, &QScrollBar::valueChanged, this, &Stapeldialog::regler);
    connect(Command1, &QPushButton::clicked, this, &Stapeldialog::stopp);
    connect(Command2, &QPushButton::clicked, this, &Stapeldialog::exit);
    connect(Command4, &QPushButton::clicked, this, &Stapeldialog::exit);
    connect(Command3, &QPushButton::clicked, this, &Stapeldialog::start);

    // The progress labels stay registered under the form number until the destructor removes them.
    fenster::meldedialogan(art_.nummer, Label3, Label4, Label5);
    einrichten();
}

Stapeldialog::~Stapeldialog() { fenster::meldedialogab(art_.nummer); }

void Stapeldialog::setzegroesse(double b, double h) { fenster::festegroesse(this, b, h); }

// Load (bogeneinrichten, reduziereinrichten).
void Stapeldialog::einrichten()
{
    // form35 is centred at its running height and then shrunk, so its top stays where the taller
    // size put it; form37 is centred at its idle height.
    if (art_.bogen) {
        setzegroesse(breite, art_.laufhoehe);  // centred at the caption's width
        fenster::zentriereueber(this, &haupt_.eltern());
        setzegroesse(breite, art_.hoehe);
    } else {
        setzegroesse(breite, art_.hoehe);
        fenster::zentriereueber(this, &haupt_.eltern());
    }
    Picture1->move((Frame2->width() - Picture1->width()) / 2, Picture1->y());
    // A stored reduction tolerance outside tkleinst ... tgroesst falls back to 0.2; the arc
    // tolerance is shown as stored.
    if (!art_.bogen && (treduz < tkleinst || treduz > tgroesst))
        treduz = 0.2;
    const double t = art_.bogen ? tbogen : treduz;
    zeigetoleranz({Label1, Text1, HScroll1}, t);
}

void Stapeldialog::regler(int wert) { reglertext(Text1, wert); }

void Stapeldialog::stopp() { stoppfrage(); }

void Stapeldialog::exit()
{
    // Only the reduction form keeps Text1's value, in treduz, which the next Load reads.
    if (!art_.bogen)
        treduz = zahlfeld(Text1->text());
    accept();
}

void Stapeldialog::reject()
{
    // While Start's call runs, the close box and Escape are ignored.
    if (!laeuft_)
        QDialog::reject();
}

void Stapeldialog::start()
{
    // Only Stop acts during the run; clicks and keys made meanwhile go.
    Eingabesperre eingabe({Command1});
    check8lock = 0;
    const double t = zahlfeld(Text1->text());
    Stapelhaken haken;
    // Runs from inside the operation when it begins, so aktivform and the running view are set
    // only then.
    haken.beginn = [this] {
        aktivform = art_.nummer;  // the window whose labels show the run
        laufansicht();
    };
    haken.titel = [this](const std::string& text) { setWindowTitle(fenster::qtext(text)); };
    laeuft_ = true;
    // The operation runs to its end inside this call, and laeuft_ brackets it.
    const Stapelergebnis e =
        art_.bogen ? bogenstart(laufoptionen(t), paesse_, haken)
                   : reduzierstart(laufoptionen(t), paesse_, haken);
    laeuft_ = false;
    aktivform = 0;
    // Only fertig and zurueck change the dialog; any other ending leaves it as it stands.
    if (e.ende == Stapelende::fertig)
        ergebnisansicht();
    else if (e.ende == Stapelende::zurueck)
        rueckgabe();
}

// The running state, and the main window showing the whole drawing in light
// blue while the cells are painted over it.
void Stapeldialog::laufansicht()
{
    Command3->setEnabled(false);
    Command2->setEnabled(false);
    Command1->setEnabled(true);
    // The dialog moves to 20 pixels right of and below the main window's corner.
    move(haupt_.eltern().x() + fenster::pixelx(20), haupt_.eltern().y() + fenster::pixely(20));
    setzegroesse(breite, art_.laufhoehe);
    Label10->setText(textmitzahl(Label10, anzlinien));
    if (art_.bogen)
        Label13->setText(textmitzahl(Label13, anzboegen));
    Frame1->setEnabled(false);
    haupt_.hintergrund(false);
    haupt_.Picture9_Click();
    colourmode = 1;
}

void Stapeldialog::ergebnisansicht()
{
    setWindowTitle(QString::fromUtf8(art_.titel));
    // The result view swaps the tolerance panel and the progress labels for the count labels and
    // the lower Exit.
    setzegroesse(art_.ergebnisbreite, art_.ergebnishoehe);
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Label3, Label4, Label5})
        w->hide();
    Label9->show();
    Label10->show();
    Label11->show();
    Label11->setText(textmitzahl(Label11, anzlinien));
    if (art_.bogen) {
        Label13->show();
        Label14->show();
        Label14->setText(textmitzahl(Label14, anzboegen));
    }
    Command4->show();
    Command1->setEnabled(false);
    double b = 0, h = 0;
    // Called for the main window's size read-outs; b and h are not used here.
    haupt_.getmima(b, h);
    // colourmode goes back to 0 before the repaint, so pic1 paints with it.
    colourmode = 0;
    haupt_.pic1();
}

// After the operation restored the snapshot: the whole drawing, then unload.
void Stapeldialog::rueckgabe()
{
    colourmode = 0;
    setWindowTitle(QString::fromUtf8(art_.titel));
    double b = 0, h = 0;
    haupt_.getmima(b, h);
    haupt_.Picture9_Click();
    // The base reject closes the dialog directly; unlike exit, treduz is not updated.
    QDialog::reject();
}
