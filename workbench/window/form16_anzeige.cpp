// Form16 as the model's port: the progress labels, the yield, the modal
// boxes, the desktop's opener and the refresh requests of the passes and
// model procedures.
#include "workbench/window/form16.h"

#include "common/zahltext.h"
#include "workbench/model/tabellen.h"
#include "workbench/window/bild1.h"
#include "workbench/window/dateidialoge.h"
#include "workbench/window/eingabesperre.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/form100.h"
#include "workbench/window/hilfe.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

// Labels of other forms come from fenster::dialoglabel; on the main window only the numbers 20, 3
// and 2 map to a label, and any other number gives nullptr.
QLabel* Form16::anzeigelabel(std::int16_t form, int nummer) const
{
    if (form != hauptfenster)
        return fenster::dialoglabel(form, nummer);
    switch (nummer) {
    case 20: return Label20;
    case 3: return Label3;
    case 2: return Label2;
    default: return nullptr;
    }
}

void Form16::label(std::int16_t form, int nummer, const std::string& text)
{
    QLabel* l = anzeigelabel(form, nummer);
    // A number without a label is ignored without a message, so a pass may name labels this window
    // lacks.
    if (!l)
        return;
    l->setText(fenster::qtext(text));
    l->show();
    // repaint draws at once instead of waiting for the event loop, so the text shows even while a
    // long pass holds it.
    l->repaint();
}

void Form16::label20farbe(std::uint32_t farbe)
{
    QPalette p = Label20->palette();
    // The colour holds red in the low byte, green in the next and blue in the third: 0x00FF00
    // gives red 0, green 255, blue 0.
    p.setColor(QPalette::WindowText, QColor(int(farbe & 0xFF), int((farbe >> 8) & 0xFF),
                                            int((farbe >> 16) & 0xFF)));
    Label20->setPalette(p);
    Label20->repaint();
}

void Form16::ereignisse() { QCoreApplication::processEvents(); }

// Input held back would all be carried out afterwards: it is discarded.
void Form16::ereignisseohneeingabe()
{
    // The lock lives only across this one processEvents call and ends at the closing brace.
    Eingabesperre sperre;
    QCoreApplication::processEvents();
}

void Form16::meldung(const std::string& text, const std::string& titel, Symbol s)
{
    fenster::meldungzeigen(fenster::hauptfenster(), text, titel, s);
}

void Form16::janeinbox() { janeinboxzeigen(); }

std::string Form16::oeffnen(const std::string& titel, const std::string& startordner,
                            const std::string& dateiname, const std::string& filter)
{
    std::string name = dateiname;
    // A local copy is passed, so nothing the dialog does with the name reaches the caller's
    // string.
    return oeffnendialog(fenster::hauptfenster(), titel, startordner, name, filter);
}

std::string Form16::speichern(const std::string& titel, const std::string& startordner,
                              const std::string& dateiname, const std::string& filter)
{
    std::string name = dateiname;
    // The save dialog takes the filter first, in another argument order than the open dialog.
    return speicherdialog(fenster::hauptfenster(), filter, titel, startordner, name);
}

void Form16::desktopoeffnen(const std::string& datei, std::function<void(bool)> antwort)
{
    desktopstarten(datei, std::move(antwort));
}

std::int16_t Form16::check(int nummer)
{
    // Only the numbers 1, 2, 3 and 8 map to a box; any other number reads as unchecked.
    QCheckBox* c = nummer == 1   ? Check1
                   : nummer == 2 ? Check2
                   : nummer == 3 ? Check3
                   : nummer == 8 ? Check8
                                 : nullptr;
    return c && c->isChecked() ? 1 : 0;
}

void Form16::neuzeichnen() { paint(0); }

void Form16::bildloeschen() { bild1->loeschen(); }

void Form16::zaehler()
{
    wert1->setText(fenster::qtext(zahlschreiben(anzlinien)));
    wert2->setText(fenster::qtext(zahlschreiben(anzboegen)));
}

// While menusperren holds the lock, gesperrt_ keeps Undo disabled, whatever a pass asks for.
void Form16::undomenue(bool an) { undos->setEnabled(an && !gesperrt_); }

void Form16::markeranzeigeaus()
{
    Label3->setText("");
    Label2->hide();
}

void Form16::markeraus()
{
    // Resets the marker state and clears the read-outs without repainting; markerausblenden adds
    // the repaint.
    markcount = 0;
    kinkhover = 0;
    markermode = 0;
    markeranzeigeaus();
}

void Form16::markerausblenden()
{
    markeraus();
    paint(0);
}
