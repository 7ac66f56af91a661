// Form16: creation of the window and its controls at their design places,
// installed as the model's port.
#include "workbench/window/form16.h"

#include "workbench/window/bild1.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/werkzeugbilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// Set by the constructor and returned by hauptform(); the destructor clears it only while it still
// points at that window.
Form16* einzige = nullptr;

// Design places in pixels of 15 twips (96 DPI); converted to twips so that
// the layout follows the screen's resolution.
void platz(QWidget* w, int links, int oben, int breite, int hoehe)
{
    // Example: platz(Frame1, 91, 4, 640, 58) gives 1365, 60, 9600 and 870 twips.
    fenster::setzetwips(w, links * 15.0, oben * 15.0, breite * 15.0, hoehe * 15.0);
}

// Every label made here is 18 design pixels high and belongs to eltern as its Qt parent.
QLabel* beschriftung(QWidget* eltern, const char* text, int links, int oben, int breite)
{
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    platz(l, links, oben, breite, 18);
    return l;
}

}  // namespace

Form16* hauptform() { return einzige; }

Form16::Form16()
{
    // The instance pointer and the main-window registration come first, and the port is installed
    // only after the menus and controls exist, so any port call finds them created.
    einzige = this;
    fenster::setzehauptfenster(this);
    setWindowTitle("Tarvello");
    menueserstellen();
    steuerelementeerstellen();
    knoepfeverbinden();
    setzeanzeige(this);
    // hauptfenstereinrichten: the size of the window on its first load.
    resize(fenster::pixelx(12345), fenster::pixely(11244));
}

Form16::~Form16()
{
    if (einzige == this)
        einzige = nullptr;
    // Compares the address of the Anzeige base; a port installed by something else is left in
    // place.
    if (&anzeige() == this)
        setzeanzeige(nullptr);
}

void Form16::steuerelementeerstellen()
{
    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);

    // Frame1: the tool bar.
    Frame1 = new QFrame(mitte);
    Frame1->setFrameShape(QFrame::StyledPanel);
    platz(Frame1, 91, 4, 640, 58);
    Label1 = beschriftung(Frame1, "Ansicht:", 6, 2, 120);
    Label7 = beschriftung(Frame1, "Kontrolle:", 222, 2, 120);
    // A button gets its pressed picture only when mitdruck is set, otherwise an empty pixmap; it
    // is moved to design x and a fixed y of 20 pixels (300 twips), and its size is not set here.
    auto knopf = [this](Werkzeug w, bool mitdruck, const char* tipp, int links) {
        auto* k = new Bildknopf(werkzeugbild(w, false),
                                mitdruck ? werkzeugbild(w, true) : QPixmap(),
                                QString::fromUtf8(tipp), Frame1);
        k->move(fenster::pixelx(links * 15.0), fenster::pixely(20 * 15.0));
        return k;
    };
    // The view buttons sit 34 design pixels apart (6, 40, 74, 108, 142), and the check buttons
    // likewise from 222 to 358.
    Picture9 = knopf(Werkzeug::zeigealles, true, "Zeige alles", 6);
    Picture1 = knopf(Werkzeug::entwurf, false, "Fenstergröße ändern", 40);
    Picture17 = knopf(Werkzeug::zoomplus, true, "Zoom +", 74);
    Picture11 = knopf(Werkzeug::zoomminus, true, "Zoom -", 108);
    Picture2 = knopf(Werkzeug::original, true, "Orginal DXF im Hintergrund", 142);
    Check8 = new QCheckBox(Frame1);
    Check8->setToolTip("Orginal DXF im Hintergrund");
    platz(Check8, 178, 28, 20, 18);
    Picture8 = knopf(Werkzeug::endpunkte, true, "Endpunkte", 222);
    Picture18 = knopf(Werkzeug::kleinelemente, true, "Linienlänge oder Bogenumfang < 0.05 mm", 256);
    Picture15 = knopf(Werkzeug::offen, true, "Offene Konturen", 290);
    Picture13 = knopf(Werkzeug::knick, true, "Knickwinkel größer als 0.1 Grad", 324);
    Picture19 = knopf(Werkzeug::ausblenden, true, "Markierungen ausblenden", 358);
    // Two info lines, 18 pixels apart, at the right end of the tool bar.
    Label2 = beschriftung(Frame1, "Info", 402, 18, 232);
    Label3 = beschriftung(Frame1, "", 402, 36, 232);

    // elements: option boxes, counters, size and pointer read-outs.
    elements = new QFrame(mitte);
    elements->setFrameShape(QFrame::StyledPanel);
    platz(elements, 91, 66, 640, 76);
    Check1 = new QCheckBox(QString::fromUtf8("Schnittpunkte sperren"), elements);
    Check1->setToolTip(QString::fromUtf8(
        "Kontur-Schnittpunkte bei Bearbeitung sperren  (Längere Berechnungszeit erforderlich )"));
    platz(Check1, 8, 4, 200, 20);
    Check2 = new QCheckBox(QString::fromUtf8("Lösche identische Elemente"), elements);
    Check2->setToolTip(QString::fromUtf8(
        "Identische Elemente bei Bearbeitung >Polylinien zu Bögen< und >Linien reduzieren< "
        "löschen  (Längere Berechnungszeit erforderlich )"));
    platz(Check2, 8, 27, 200, 20);
    Check3 = new QCheckBox("Schneller", elements);
    Check3->setToolTip(QString::fromUtf8(
        "Schnellere Bearbeitung (Polylinien zu Bögen und Linien reduzieren) ->  Reduktion "
        "verringert."));
    platz(Check3, 8, 50, 200, 20);
    Label6 = beschriftung(elements, "Linien:", 214, 8, 50);
    wert1 = beschriftung(elements, "0", 266, 8, 90);
    Label5 = beschriftung(elements, "Bögen:", 214, 32, 50);
    wert2 = beschriftung(elements, "0", 266, 32, 90);
    Label9 = beschriftung(elements, "Breite:", 362, 8, 50);
    Text2 = new QLineEdit(elements);
    platz(Text2, 412, 5, 104, 22);
    Label10 = beschriftung(elements, "Höhe:", 362, 32, 50);
    Text3 = new QLineEdit(elements);
    platz(Text3, 412, 29, 104, 22);
    // Read-outs of the drawing's size: typing must not make them show a size
    // the drawing does not have.
    Text2->setReadOnly(true);
    Text3->setReadOnly(true);
    Label15 = beschriftung(elements, "x:", 528, 8, 16);
    xwerta = beschriftung(elements, "", 544, 8, 92);
    Label18 = beschriftung(elements, "y:", 528, 32, 16);
    ywerta = beschriftung(elements, "", 544, 32, 92);

    Linie1 = new QFrame(mitte);
    Linie1->setFrameShape(QFrame::HLine);
    Linie1->setFrameShadow(QFrame::Sunken);
    // At 823 pixels wide, the separator runs past the 640-pixel frames at both sides.
    platz(Linie1, 0, 144, 823, 4);

    bild1 = new Bild1(mitte);
    platz(bild1, 91, 150, 640, 480);
    // Room for two lines: the select and deselect instructions are wider
    // than the box and wrap rather than lose their ends.
    Label20 = new QLabel(mitte);
    Label20->setWordWrap(true);
    Label20->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platz(Label20, 91, 630, 640, 36);

    // Frame2: the deviation read-out, shown in deviation measuring only.
    Frame2 = new QFrame(mitte);
    Frame2->setFrameShape(QFrame::StyledPanel);
    platz(Frame2, 91, 652, 640, 48);
    Picture3 = new QLabel(Frame2);
    Picture3->setPixmap(werkzeugbild(Werkzeug::knick, false));
    platz(Picture3, 6, 8, 32, 32);
    Label4 = new QLabel(Frame2);
    Label4->setWordWrap(true);
    platz(Label4, 44, 2, 590, 44);
    Frame2->hide();

    Picture10 = new QLabel(mitte);
    Picture10->setPixmap(stoppbild());
    // The size is in screen pixels, not twips, so this picture does not follow the resolution
    // scaling of platz.
    Picture10->setFixedSize(145, 66);
    Picture10->hide();
    // A QLabel has no click signal; the window's eventFilter receives the stop picture's events
    // instead.
    Picture10->installEventFilter(this);

    connect(Check8, &QCheckBox::toggled, this, &Form16::Check8_Click);
    // breitegeaendert and hoehegeaendert call trunder only while textguard is 1; trunder sets
    // textguard to 0 while it rewrites both boxes, so its own setText calls do not run it again.
    connect(Text2, &QLineEdit::textChanged, this, &Form16::breitegeaendert);
    connect(Text3, &QLineEdit::textChanged, this, &Form16::hoehegeaendert);

    // Buttons and shift state are narrowed to 16 bits and the drawing coordinates to float before
    // they reach the mouse tools.
    bild1->mausgedrueckt = [this](int b, int s, double x, double y) {
        mausklick(std::int16_t(b), std::int16_t(s), float(x), float(y));
    };
    bild1->mausbewegt = [this](int b, int s, double x, double y) {
        mausbewegung(std::int16_t(b), std::int16_t(s), float(x), float(y));
    };
}

void Form16::status(const std::string& text)
{
    Label20->setText(fenster::qtext(text));
}

// Together with statustext, this lets a caller save the status line's text and put it back
// unchanged.
void Form16::setzestatustext(const QString& text) { Label20->setText(text); }

QString Form16::statustext() const { return Label20->text(); }
