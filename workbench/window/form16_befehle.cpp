// Form16: the handlers of the menu items that the main window runs itself
// (files, settings, Undo, help and the small windows). The command table has
// returned to the zoom tool where the command changes or covers the drawing;
// each calls its procedure and refreshes the screen.
#include "workbench/window/form16.h"

#include "workbench/model/dxfspeichern.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/dxfladen.h"
#include "workbench/window/einstellungen.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/form111.h"
#include "workbench/window/form136.h"
#include "workbench/window/form25.h"
#include "workbench/window/hilfe.h"

#include <QCheckBox>

void Form16::oefnen2_Click() { ::oefnen2_Click(); }

void Form16::beispiel_Click(const std::string& datei)
{
    std::string name = datei;
    demof(name);
}

void Form16::savedxfm_Click()
{
    ::savedxfm(dxfdatei);
    formrefresh();
}

// Back to the zoom tool first (the table does), as every command that
// changes the drawing does: the reader puts the zoom text into the status line.
void Form16::reload_Click() { ::reload_Click(); }

void Form16::ladeein_Click()
{
    dxfverz = "";
    const std::string pfad = ladeeinwahl();
    if (!pfad.empty()) {
        lesepro(pfad);
        Check8->setChecked(origbackground == 1);
    }
    formrefresh();
}

void Form16::savel_Click()
{
    const std::string pfad = savelwahl();
    if (!pfad.empty())
        schreibepro(pfad);
    formrefresh();
}

void Form16::undos_Click()
{
    jntitel = "Tarvello";
    jntext = "Undo ?";
    frage(jntitel, jntext, jnantwort);
    if (jnantwort != "J")
        return;
    undoholen();
    double b = 0, h = 0;
    getmima(b, h);
    zaehler();
    pic9();
}

void Form16::optinoen_Click()
{
    Form136 f(this);
    f.exec();
}

void Form16::hinweis_Click()
{
    Form111 f(this);
    f.exec();
}

void Form16::help_Click() { ::help(); }

void Form16::video_Click() { ::video(); }

void Form16::liz_Click()
{
    Form25 f(this);
    f.exec();
    formrefresh();
}
