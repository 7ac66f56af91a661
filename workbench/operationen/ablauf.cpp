/*
 * Turns a requested stop into Abbruch for ablauf. Sicherung remembers whether this run took its
 * snapshot, so that the rollback restores only a snapshot of its own.
 */
#include "workbench/operationen/ablauf.h"

#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"

void stopptest(const Lauf& lauf)
{
    if (lauf.gestoppt())
        throw Abbruch{};
}

void Sicherung::sichern()
{
    undosichern();
    gesichert_ = true;
}

void Sicherung::zurueck()
{
    anzeige().label(hauptfenster, 20, zoomhinweis);
    if (gesichert_)
        undoholen();  // reads the stop flag: cleared only after it
    stopflag = 0;
    anzeige().zaehler();
    knotcount = 0;
}
