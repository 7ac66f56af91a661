#pragma once
// The pictures of the main window's tool buttons and of the stop picture,
// drawn by code.
#include <QPixmap>

enum class Werkzeug {
    zeigealles,    // Picture9
    zoomplus,      // Picture17
    zoomminus,     // Picture11
    endpunkte,     // Picture8
    kleinelemente, // Picture18
    offen,         // Picture15
    knick,         // Picture13
    ausblenden,    // Picture19
    original,      // Picture2
    entwurf,       // baus: the window has its design size
    eingepasst     // bzus: the window fills the work area
};

// The picture of a tool button; gedrueckt gives its pressed picture.
QPixmap werkzeugbild(Werkzeug w, bool gedrueckt);

// The stop picture: "Vorgang abbrechen" in a white box framed in blue, 145 x 66.
QPixmap stoppbild();
