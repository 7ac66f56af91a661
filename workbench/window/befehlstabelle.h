#pragma once
// The main window's commands as tables: the menu items in the order the menu
// bar shows them, and the tool bar's picture buttons. A row names its
// caption or button, its handler and the guards that run before it, in their
// order; the menus are built from the table and every click goes through it.
#include <array>
#include <cstdint>
#include <span>

class Bildknopf;
class Form16;
class QAction;
class QMenu;

// A check or step before a handler. A failing check ends the command.
enum class Wache : std::uint8_t {
    keine,              // the end of a row's list
    elemente,           // no line and no arc: "Keine Elemente vorhanden !"
    zoom,               // back to the zoom tool
    druck,              // the button's pressed picture for a moment
    ohnehintergrund,    // "Orginal DXF im Hintergrund" off
    auswahl,            // nothing selected: "Keine Elemente ausgewählt !"
    auswahlfrage,       // a selection is dropped if the user agrees (titled
                        // with the caption), then the drawing repainted
    auswahlfragealles,  // the same, then "Zeige alles"
    veraendert,         // the drawing as loaded: "... Keine Abweichung !"
    ueber5000,          // more than 5000 elements: ask before the long scan
    ueber10000,         // more than 10000 elements: the same
};
using Wachen = std::array<Wache, 4>;

// How an item starts.
enum class Anfang : std::uint8_t { an, aus, verborgen };

struct Menuebefehl {
    QMenu* Form16::*in;          // its menu; null: the menu bar
    const char* text;            // the caption
    QAction* Form16::*eintrag;   // the item as the window keeps it; null: a submenu
    QMenu* Form16::*untermenue;  // the submenu the row opens, else null
    void (Form16::*handler)();   // null: no work (a heading, a submenu)
    const char* datei;           // an example drawing of "Demos", else null
    Wachen wachen;
    Anfang anfang;
};

struct Knopfbefehl {
    Bildknopf* Form16::*knopf;
    void (Form16::*handler)();
    Wachen wachen;
};

std::span<const Menuebefehl> menuebefehle();
std::span<const Knopfbefehl> knopfbefehle();
