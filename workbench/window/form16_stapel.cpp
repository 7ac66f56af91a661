// Form16: the menu commands "Linien reduzieren" and "Polylinien zu Bögen",
// which open the batch dialogs form37 and form35.
#include "workbench/window/form16.h"

#include "workbench/model/auswahl.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/stapeldialog.h"

namespace {

// The operations run on the whole drawing, so the selection that "Auswahl
// glätten" and "Auswahl löschen" would use goes first, if the user agrees.
bool auswahlaufgeben(Form16& f, const char* befehl)
{
    if (!etwasgewaehlt())
        return true;
    jntitel = befehl;
    jntext = auswahlfragetext;
    frage(jntitel, jntext, jnantwort);
    if (jnantwort == "N") {
        f.formrefresh();
        return false;
    }
    colourmode = 0;
    alleflags(0);
    f.paint(0);
    return true;
}

void stapelbefehl(Form16& f, std::int16_t form, const char* befehl)
{
    if (f.keineelemente())
        return;
    f.zoommodus();
    if (!auswahlaufgeben(f, befehl))
        return;
    f.markeraus();
    stopflag = 0;
    {
        Stapeldialog d(f, form);
        d.exec();
    }
    knotcount = 0;
    f.formrefresh();
    stopflag = 0;
}

}  // namespace

void Form16::llreduce_Click() { stapelbefehl(*this, reduzierform, "Linien reduzieren"); }

void Form16::plltoarc_Click() { stapelbefehl(*this, bogenform, "Polylinien zu Bögen"); }
