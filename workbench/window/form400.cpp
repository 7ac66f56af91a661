/*
 * Shows the "Analyse" report. The constructor lays out four read-only fields and a verdict line,
 * then runs analysebericht, which fills the figures and runs the open-contour scan with the main
 * window's menus locked. A scan stopped by the user sets stopflag, and showEvent then closes the
 * dialog through a queued reject, because it cannot close before it is shown.
 */
#include "workbench/window/form400.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/analysis/kleinelemente.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/operationen/marken.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/hauptfenster.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/runden.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

namespace {

// A figure of the report: rounded to 4 decimals in the number text form.
std::string berichtzahl(double wert)
{
    // Used for every figure so that all four are formatted alike.
    return zahlschreiben(runde(wert, 4));
}

}  // namespace

Form400::Form400(Hauptfenster& haupt) : QDialog(&haupt.eltern()), haupt_(haupt)
{
    setWindowTitle("Analyse");
    setModal(true);
    fenster::festerrahmen(this, 3960, 3120);

    Frame2 = new QGroupBox("Geometrie", this);
    fenster::setzetwips(Frame2, 120, 60, 3720, 2040);
    // Each row has a label 30 twips lower than its field so the texts line up, and a field that is
    // read-only.
    auto zeile = [this](const char* text, double oben, QLabel*& label, QLineEdit*& box) {
        label = new QLabel(QString::fromUtf8(text), Frame2);
        fenster::setzetwips(label, 120, oben + 30, 2160, 240);
        box = new QLineEdit(Frame2);
        box->setReadOnly(true);
        fenster::setzetwips(box, 2340, oben, 1260, 285);
    };
    zeile("Kleinste Linie:", 300, Label7, Text6);
    zeile("Kleinster Bogenumfang:", 720, Label5, Text5);
    zeile("Größter Radius:", 1140, Label4, Text4);
    zeile("Kleinster Radius:", 1560, Label1, Text3);

    Label9 = new QLabel("Offene Konturen ?", this);
    fenster::setzetwips(Label9, 120, 2220, 3720, 255);
    Abbrechen = new QPushButton("Exit", this);
    fenster::setzetwips(Abbrechen, 2640, 2580, 1200, 375);
    connect(Abbrechen, &QPushButton::clicked, this, &QDialog::accept);
    fenster::schriftanpassen(this, 8);
    fenster::eingabetaste(this, nullptr);

    analysebericht();
}

void Form400::analysebericht()
{
    // The counters and marker state are cleared so the scan starts from nothing.
    knotcount = 0;
    check8lock = 0;
    stopflag = 0;
    haupt_.status("Bitte warten...");
    haupt_.bildmitte();
    haupt_.menusperren();
    move(haupt_.eltern().x() + fenster::pixelx(200), haupt_.eltern().y() + fenster::pixely(200));
    markcount = 0;
    kinkhover = 0;
    markermode = 0;
    haupt_.infoleeren();

    const Analysezahlen z = analysezahlen();
    // A figure with no lines or no arcs to measure shows " -".
    Text6->setText(fenster::qtext(z.linien ? berichtzahl(z.kleinstelinie) : " -"));
    Text5->setText(fenster::qtext(z.boegen ? berichtzahl(z.kleinsterbogen) : " -"));
    Text4->setText(fenster::qtext(z.boegen ? berichtzahl(z.groessterradius) : " -"));
    Text3->setText(fenster::qtext(z.boegen ? berichtzahl(z.kleinsterradius) : " -"));
    // With no elements at all, the verdict line is hidden.
    if (!z.linien && !z.boegen)
        Label9->hide();

    aktivform = hauptfenster;
    markcount = 0;
    stopflag = 0;
    haupt_.bildmitte();
    haupt_.menusperren();
    // A failed scan ends the loading of the report; the command cleans up.
    offenpruefung([](bool) { throw Laufzeitfehler("Analyse"); });
    haupt_.stoppbildaus();
    haupt_.menuentsperren();
    haupt_.status(zoomhinweis);
    // After a stop the verdict is left as it is, and analyseabbruch closes the dialog on show.
    if (stopflag == 1)
        return;
    aktivform = 0;
    QPalette p = Label9->palette();
    // markcount counts the marks the scan left: 0 gives the green verdict, any other value the red
    // one.
    if (markcount == 0) {
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        Label9->setText("Ok ! Keine offene Kontur gefunden.");
    } else {
        p.setColor(QPalette::WindowText, QColor(192, 0, 0));
        Label9->setText("Offene Kontur(en) vorhanden !");
    }
    Label9->setPalette(p);
    markcount = 0;
    haupt_.status(zoomhinweis);
}

void Form400::showEvent(QShowEvent* e)
{
    // The base class runs first so the dialog is shown before it may be closed.
    QDialog::showEvent(e);
    analyseabbruch();
}

void Form400::analyseabbruch()
{
    if (stopflag != 1)
        return;
    stopflag = 0;
    // Closed once the dialog's own event loop runs.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}
