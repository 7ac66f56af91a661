// Form16: the menu commands "Alles glätten" and "Auswahl glätten", which open
// the smoothing dialog form36 for all contours or for the selection.
#include "workbench/window/form16.h"

#include "workbench/model/anzeige.h"
#include "workbench/model/auswahl.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/glaettdialog.h"

namespace {

void glaettdialog(Form16& f, std::int16_t scope)
{
    stopflag = 0;
    allekonturen = scope;
    {
        Glaettdialog d(f);
        d.exec();
    }
    knotcount = 0;
    double b = 0, h = 0;
    f.getmima(b, h);
    f.zaehler();
    f.markeraus();
    f.pic1();
    stopflag = 0;
    f.formrefresh();
}

}  // namespace

void Form16::allglatt_Click()
{
    if (keineelemente())
        return;
    zoommodus();
    if (etwasgewaehlt()) {
        jntitel = "Alles glätten";
        jntext = auswahlfragetext;
        frage(jntitel, jntext, jnantwort);
        if (jnantwort == "N") {
            formrefresh();
            return;
        }
        colourmode = 0;
        alleflags(0);
        Picture9_Click();
    }
    markeraus();
    glaettdialog(*this, 1);
}

void Form16::auswahlglatt_Click()
{
    if (keineelemente())
        return;
    zoommodus();
    if (!etwasgewaehlt()) {
        anzeige().meldung(keineauswahltext, "Exit", Symbol::information);
        return;
    }
    markeraus();
    glaettdialog(*this, 2);
}
