// Form16: the check buttons of the tool bar (end points, small elements, open
// contours, corners, markers off) and the menu command "Analyse", each after
// its guards in the command table (zoom tool, pressed picture, elements
// present, the question before a long scan). Each runs its pass under the
// long-run lock and repaints with the markers as boxes.
// A pass that fails (an exception, say out of memory) ends its command with a
// message; the drawing and the window stay usable.
#include "workbench/window/form16.h"

#include "common/zahltext.h"
#include "workbench/analysis/kleinelemente.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/operationen/ablauf.h"
#include "workbench/operationen/marken.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/form400.h"

#include <QLabel>

#include <exception>
#include <memory>

namespace {

constexpr std::uint32_t gruen = 49152;  // Label20 while the corner scans run
constexpr const char* bittewarten = "Bitte warten !";  // Label3 while a scan runs

// A check that failed: the command's markers and read-outs go, the lock is
// released, the order list is rebuilt when the pass wrote it (`reihe`), and
// the message is shown.
void fehlschlag(Form16& f, bool reihe)
{
    if (reihe)
        ordnungneu();
    markcount = 0;
    kinkhover = 0;
    markermode = 0;
    aktivform = 0;
    stopflag = 0;
    f.menuentsperren();
    f.label20farbe(0);
    f.stoppbildaus();
    f.status(zoomhinweis);
    f.infoleeren();
    anzeige().meldung(pruefungsfehlertext, "Error", Symbol::kritisch);
    f.paint(0);
}

// Runs `pass` in the operations' skeleton; false when it failed.
template <class F>
bool sicher(Form16& f, F&& pass)
{
    return ablauf(pass, [](const std::exception&) {}, [&] { fehlschlag(f, false); });
}

}  // namespace

void Form16::Picture13_Click()
{
    stopflag = 0;
    aktivform = hauptfenster;
    Label3->setText(bittewarten);
    Label3->show();
    Label2->hide();
    bildmitte();
    menusperren();

    const bool gut = eckpruefung(
        [this] {
            menuentsperren();
            markermode = 2;
            ereignisse();
            label20farbe(gruen);
            menusperren();
        },
        [this](bool reihe) { fehlschlag(*this, reihe); });
    if (!gut)
        return;

    aktivform = 0;
    menuentsperren();
    label20farbe(0);
    Picture10->hide();
    status(zoomhinweis);
    if (stopflag == 1) {
        Label3->setText("");
        Label2->setText("");
        return;
    }
    if (markcount > 0)
        kinkhover = 1;
    Label3->setText(fenster::qtext("Knickwinkel>0.1 - Ecken:" + zahlschreiben(markcount)));
    Label3->show();
    Label2->setText("");
    Label2->show();
    stopflag = 0;
    paint(0);
}

void Form16::Picture15_Click()
{
    markcount = 0;
    kinkhover = 0;
    Label3->setText(bittewarten);
    Label3->show();
    Label2->hide();
    markermode = 2;
    ereignisse();
    aktivform = hauptfenster;
    stopflag = 0;
    bildmitte();
    menusperren();

    if (!offenpruefung([this](bool reihe) { fehlschlag(*this, reihe); }))
        return;

    aktivform = 0;
    menuentsperren();
    Picture10->hide();
    status(zoomhinweis);
    if (stopflag == 1) {
        Label3->setText("");
        Label2->setText("");
        return;
    }
    Label3->setText("");
    paint(0);
}

void Form16::Picture18_Click()
{
    Label3->setText(bittewarten);
    Label3->show();
    Label2->hide();
    markermode = 2;
    markcount = 0;
    kinkhover = 0;
    ereignisse();

    if (!sicher(*this, [] { kleinelemente(); }))
        return;

    Label3->setText("");
    Label3->show();
    Label2->show();
    Label2->setText("");
    paint(0);
}

void Form16::Picture8_Click()
{
    markermode = 1;
    kinkhover = 0;
    Label3->setText("");
    Label3->show();
    Label2->show();
    Label2->setText("");
    paint(0);
}

void Form16::Picture19_Click() { markerausblenden(); }

void Form16::pruefen_Click()
{
    // The report runs its scan while the dialog loads.
    std::unique_ptr<Form400> f;
    if (!sicher(*this, [&] { f = std::make_unique<Form400>(*this); }))
        return;
    f->exec();
    f.reset();
    ereignisse();
    formrefresh();
}
