// Form16: the menu bar and the menu commands that the main window runs itself.
#include "workbench/window/form16.h"

#include "common/zahltext.h"
#include "workbench/model/dxfspeichern.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/dxfladen.h"
#include "workbench/window/einstellungen.h"
#include "workbench/window/form136.h"
#include "workbench/window/form111.h"
#include "workbench/window/form25.h"
#include "workbench/window/hilfe.h"

#include <QLabel>
#include <QCheckBox>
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
            connect(*b.eintrag, &QAction::triggered, this, [datei] {
                std::string name = datei;
                demof(name);
            });
        }
    };
    beispiele(erste);
    leer2 = eintrag(demos, "Konvertiert:");
    leer2->setEnabled(false);
    beispiele(zweite);

    liz = leiste->addAction("Info");

    connect(oefnen2, &QAction::triggered, this, [] { oefnen2_Click(); });
    connect(savedxfm, &QAction::triggered, this, [this] {
        zoommodus();
        ::savedxfm(dxfverz);
        formrefresh();
    });
    // Back to the zoom tool first, as every command that changes the drawing
    // does: the reader puts the zoom text into the status line.
    connect(reload, &QAction::triggered, this, [this] {
        zoommodus();
        reload_Click();
    });
    connect(info, &QAction::triggered, this, &Form16::info_Click);
    connect(help, &QAction::triggered, this, [] { ::help(); });
    connect(video, &QAction::triggered, this, [] { ::video(); });

    // "Einstellungen" > "Laden" and "Speichern", and "Optionen".
    connect(ladeein, &QAction::triggered, this, [this] {
        dxfverz = "";
        const std::string pfad = ladeeinwahl();
        if (!pfad.empty()) {
            lesepro(pfad);
            Check8->setChecked(origbackground == 1);
        }
        formrefresh();
    });
    connect(savel, &QAction::triggered, this, [this] {
        const std::string pfad = savelwahl();
        if (!pfad.empty())
            schreibepro(pfad);
        formrefresh();
    });
    connect(optinoen, &QAction::triggered, this, [this] {
        zoommodus();
        Form136 f(this);
        f.exec();
    });

    // Selection, deletion and the deviation.
    connect(allewa, &QAction::triggered, this, &Form16::allewa_Click);
    connect(abwahl, &QAction::triggered, this, &Form16::abwahl_Click);
    connect(auswahl, &QAction::triggered, this, &Form16::auswahl_Click);
    connect(abwahlaus, &QAction::triggered, this, &Form16::abwahlaus_Click);
    connect(killauswahl, &QAction::triggered, this, &Form16::killauswahl_Click);
    connect(konaus, &QAction::triggered, this, &Form16::konaus_Click);
    connect(messeab, &QAction::triggered, this, &Form16::messeab_Click);

    // "Undo".
    connect(undos, &QAction::triggered, this, [this] {
        zoommodus();
        jntitel = "Tarvello";
        jntext = "Undo ?";
        frage(jntitel, jntext, jnantwort);
        if (jnantwort != "J")
            return;
        undoholen();
        double b = 0, h = 0;
        getmima(b, h);
        wert1->setText(QString::fromStdString(zahlschreiben(anzlinien)));
        wert2->setText(QString::fromStdString(zahlschreiben(anzboegen)));
        pic9();
    });
    // ">Hinweis !<" and "Info".
    connect(hinweis, &QAction::triggered, this, [this] {
        zoommodus();
        Form111 f(this);
        f.exec();
    });
    connect(liz, &QAction::triggered, this, [this] {
        zoommodus();
        Form25 f(this);
        f.exec();
        formrefresh();
    });
}
