// Form16: the menu bar, each item connected to its handler.
#include "workbench/window/form16.h"

#include "workbench/window/dxfladen.h"
#include "workbench/window/hilfe.h"

#include <QMenuBar>

namespace {

QAction* eintrag(QMenu* menue, const char* text)
{
    return menue->addAction(QString::fromUtf8(text));
}

}  // namespace

void Form16::menueserstellen()
{
    QMenuBar* leiste = menuBar();

    dateien = leiste->addMenu("Datei");
    oefnen2 = eintrag(dateien, "DXF öffnen");
    savedxfm = eintrag(dateien, "DXF speichern");
    reload = eintrag(dateien, "DXF neu laden");
    reload->setEnabled(false);
    einstellungen = dateien->addMenu("Einstellungen");
    ladeein = eintrag(einstellungen, "Laden");
    savel = eintrag(einstellungen, "Speichern");
    einstellungen->menuAction()->setVisible(false);
    einstellungen->menuAction()->setEnabled(false);
    info = eintrag(dateien, "Exit");

    nepglatt = leiste->addMenu("Auswahl ");
    allewa = eintrag(nepglatt, "Alles auswählen");
    abwahl = eintrag(nepglatt, "Alles abwählen");
    auswahl = eintrag(nepglatt, "Elemente auswählen");
    abwahlaus = eintrag(nepglatt, "Elemente abwählen");

    bearbeiten = leiste->addMenu("Bearbeiten");
    llreduce = eintrag(bearbeiten, "Linien reduzieren");
    plltoarc = eintrag(bearbeiten, "Polylinien zu Bögen");
    machglatt = bearbeiten->addMenu(QString::fromUtf8("Glätten"));
    allglatt = eintrag(machglatt, "Alles glätten");
    auswahlglatt = eintrag(machglatt, "Auswahl glätten");
    loesch = bearbeiten->addMenu(QString::fromUtf8("Löschen"));
    killauswahl = eintrag(loesch, "Auswahl löschen");
    konaus = eintrag(bearbeiten, "Kontur auswählen");
    konab = eintrag(bearbeiten, "Kontur abwählen");
    for (QAction* a : {konaus, konab}) {
        a->setVisible(false);
        a->setEnabled(false);
    }

    undos = leiste->addAction("Undo");
    undos->setEnabled(false);
    pruefen = leiste->addAction("Analyse");
    messeab = leiste->addAction("Gesamt-Abweichung");
    optinoen = leiste->addAction("Optionen");
    hinweis = leiste->addAction(">Hinweis !<");
    help = leiste->addAction("Hilfe");
    video = leiste->addAction("Video");

    demos = leiste->addMenu("Demos");
    leer1 = eintrag(demos, "Demos:");
    leer1->setEnabled(false);
    struct Beispiel {
        QAction** eintrag;
        const char* text;
        const char* datei;
    };
    const Beispiel erste[] = {
        {&dekodxf, "ENGRAVING1.DXF  - 78611 Linien", "engraving1.dxf"},
        {&deko22, "ENGRAVING2.DXF", "engraving2.dxf"},
        {&werkstueck, "WORKPIECE.DXF", "workpiece.dxf"},
        {&textdxf, "TEXT.DXF", "text.dxf"},
        {&curves, "CURVES.DXF", "curves.dxf"},
        {&intersec, "INTERSECTION.DXF", "intersection.dxf"},
        {&spiral, "SPIRAL.DXF", "spiral.dxf"},
        {&animal, "RHINO.DXF", "rhino.dxf"}};
    const Beispiel zweite[] = {
        {&cdekodxf, "C-ENGRAVING1.DXF", "c-engraving1.dxf"},
        {&deko2, "C-ENGRAVING2.DXF", "c-engraving2.dxf"},
        {&cwerkstueck, "C-WORKPIECE.DXF", "c-workpiece.dxf"},
        {&ctextdxf, "C-TEXT.DXF", "c-text.dxf"},
        {&ccurves, "C-CURVES.DXF", "c-curves.dxf"},
        {&cintersec, "C-INTERSECTION.DXF", "c-intersection.dxf"},
        {&cspiral, "C-SPIRAL.DXF", "c-spiral.dxf"},
        {&canimal, "C-RHINO.DXF", "c-rhino.dxf"}};
    auto beispiele = [this](const auto& liste) {
        for (const Beispiel& b : liste) {
            *b.eintrag = eintrag(demos, b.text);
            const std::string datei = b.datei;
            connect(*b.eintrag, &QAction::triggered, this, [this, datei] { beispiel_Click(datei); });
        }
    };
    beispiele(erste);
    leer2 = eintrag(demos, "Konvertiert:");
    leer2->setEnabled(false);
    beispiele(zweite);

    liz = leiste->addAction("Info");

    // Every item to its handler.
    connect(oefnen2, &QAction::triggered, this, ::oefnen2_Click);
    connect(savedxfm, &QAction::triggered, this, &Form16::savedxfm_Click);
    connect(reload, &QAction::triggered, this, &Form16::reload_Click);
    connect(ladeein, &QAction::triggered, this, &Form16::ladeein_Click);
    connect(savel, &QAction::triggered, this, &Form16::savel_Click);
    connect(info, &QAction::triggered, this, &Form16::info_Click);
    connect(allewa, &QAction::triggered, this, &Form16::allewa_Click);
    connect(abwahl, &QAction::triggered, this, &Form16::abwahl_Click);
    connect(auswahl, &QAction::triggered, this, &Form16::auswahl_Click);
    connect(abwahlaus, &QAction::triggered, this, &Form16::abwahlaus_Click);
    connect(killauswahl, &QAction::triggered, this, &Form16::killauswahl_Click);
    connect(konaus, &QAction::triggered, this, &Form16::konaus_Click);
    connect(undos, &QAction::triggered, this, &Form16::undos_Click);
    connect(messeab, &QAction::triggered, this, &Form16::messeab_Click);
    connect(optinoen, &QAction::triggered, this, &Form16::optinoen_Click);
    connect(hinweis, &QAction::triggered, this, &Form16::hinweis_Click);
    connect(help, &QAction::triggered, this, ::help);
    connect(video, &QAction::triggered, this, ::video);
    connect(liz, &QAction::triggered, this, &Form16::liz_Click);
    connect(llreduce, &QAction::triggered, this, &Form16::llreduce_Click);
    connect(plltoarc, &QAction::triggered, this, &Form16::plltoarc_Click);
    connect(allglatt, &QAction::triggered, this, &Form16::allglatt_Click);
    connect(auswahlglatt, &QAction::triggered, this, &Form16::auswahlglatt_Click);
}
