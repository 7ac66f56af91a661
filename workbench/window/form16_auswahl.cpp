// Form16: the selection commands of the menus "Auswahl " and "Bearbeiten" and
// the deletion of the selected elements, each after its guards in the command
// table (elements present, background off, zoom tool, a selection).
#include "workbench/window/form16.h"

#include "common/laufzeitfehler.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/auswahl.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"
#include "workbench/window/bild1.h"
#include "workbench/window/fensterzustand.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The yes/no box with the title "Tarvello"; true for "J".
bool bestaetigt(const char* text)
{
    jntitel = "Tarvello";
    jntext = text;
    frage(jntitel, jntext, jnantwort);
    return jnantwort == "J";
}

}  // namespace

bool Form16::keineelemente()
{
    if (anzlinien != 0 || anzboegen != 0)
        return false;
    anzeige().meldung(keineelementetext, "Exit", Symbol::information);
    return true;
}

void Form16::abwahl_Click()
{
    if (etwasgewaehlt() && !bestaetigt("Alles abwählen ?")) {
        formrefresh();
        return;
    }
    colourmode = 0;
    alleflags(0);
    paint(0);
}

void Form16::allewa_Click()
{
    breaks();
    if (etwasgewaehlt() && !bestaetigt("Alles auswählen ?")) {
        formrefresh();
        return;
    }
    colourmode = 2;
    alleflags(1);
    paint(0);
}

void Form16::auswahl_Click()
{
    waehlmodus(24, "Linke Maustaste: Element(e) für Funktionen >Löschen oder Glätten< auswählen      "
                   "--       Rechte Maustaste: Abbruch");
}

void Form16::abwahlaus_Click()
{
    waehlmodus(25, "Linke Maustaste: Element(e) für Funktionen >Löschen oder Glätten< abwählen      "
                   "--       Rechte Maustaste: Abbruch");
}

void Form16::waehlmodus(std::int16_t modus, const char* text)
{
    colourmode = 2;
    bild1->setCursor(Qt::CrossCursor);
    mausmodus = modus;
    status(text);
}

void Form16::killauswahl_Click()
{
    // Without a snapshot Undo could not give the elements back: delete nothing.
    try {
        undosichern();
    } catch (const Laufzeitfehler& e) {
        anzeige().meldung(e.what(), "Auswahl löschen", Symbol::kritisch);
        return;
    }
    markcount = 0;
    kinkhover = 0;
    markermode = 0;
    Check8->setChecked(false);
    loescheauswahl();
}

// "Kontur auswählen" is a menu item without work.
void Form16::konaus_Click() {}

void Form16::loescheauswahl()
{
    auswahlentfernen();
    double b = 0, h = 0;
    getmima(b, h);
    zaehler();
    bild1->loeschen();
    paint(0);
}
