/*
 * Lays out the "Optionen" dialog in twips, fills its three boxes from the arc limits and writes
 * them back when they are accepted. The constructor builds a group box with three label-and-box
 * rows and a raised panel holding the two buttons. It then calls leseoptionen, so that maxradius,
 * minradius and minbogen hold the stored values before they are printed. schliessenclick parses
 * the three texts and reports the first one out of range. Only when all three pass does it assign
 * the values, save them with schreibeoptionen and close with accept.
 */
#include "workbench/window/form136.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/zahltext.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/texte.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/zahlfeld.h"

Form136::Form136(QWidget* haupt) : QDialog(haupt)
{
    fenster::festerrahmen(this, 3000, 2775);
    setWindowTitle("Optionen");

    frame3 = new QGroupBox("Konvertierung: Geometrie-Vorgaben", this);
    fenster::setzetwips(frame3, 60, 60, 2880, 2100);
    // Each row puts its label at height oben and its box 255 twips lower; the rows are 600 twips
    // apart, so the three boxes start at 555, 1155 and 1755.
    auto feld = [this](const char* text, double oben, QLabel*& label, QLineEdit*& box) {
        label = new QLabel(QString::fromUtf8(text), frame3);
        fenster::setzetwips(label, 120, oben, 2700, 240);
        box = new QLineEdit(frame3);
        fenster::setzetwips(box, 120, oben + 255, 1215, 285);
    };
    feld("Max. Bogenradius  (1000 - 50000):", 300, label1, text1);
    feld("Minimaler Bogenradius  (0.01 - 50):", 900, label4, text2);
    feld("Minimaler Bogenumfang (0.02 - 1):", 1500, label3, text3);

    frame2 = new QFrame(this);
    frame2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fenster::setzetwips(frame2, 60, 2220, 2880, 495);
    command1 = new QPushButton("Exit", this);
    fenster::setzetwips(command1, 180, 2295, 1095, 345);
    schliessen = new QPushButton("Übernehmen", this);
    fenster::setzetwips(schliessen, 1605, 2295, 1215, 345);
    fenster::schriftanpassen(this, 8);
    fenster::eingabetaste(this, schliessen);
    connect(command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(schliessen, &QPushButton::clicked, this, &Form136::schliessenclick);

    // Load: centred over the main window, the limits as they are on disk.
    fenster::zentriereueber(this, haupt);
    // Must come before the three setText calls, which print the shared values this read fills.
    leseoptionen();
    text1->setText(fenster::qtext(zahlschreiben(maxradius)));
    text2->setText(fenster::qtext(zahlschreiben(minradius)));
    text3->setText(fenster::qtext(zahlschreiben(minbogen)));
}

void Form136::schliessenclick()
{
    const double w1 = zahlfeld(text1->text());
    const double w2 = zahlfeld(text2->text());
    const double w3 = zahlfeld(text3->text());
    // The bounds belong to the range; the first failing box is reported and
    // the dialog stays open with the user's texts.
    const char* fehler = nullptr;
    // The ranges are written negated so that a NaN fails too. Example: 1000 passes and 999.9
    // fails; with w1 = 60000 and w2 = 100, only the maximum radius is reported.
    if (!(w1 >= 1000 && w1 <= 50000))
        fehler = "Maximaler Bogenradius ausserhalb Wertebereich !";
    else if (!(w2 >= 0.01 && w2 <= 50))
        fehler = "Minimaler Bogenradius ausserhalb Wertebereich !";
    else if (!(w3 >= 0.02 && w3 <= 1))
        fehler = "Minimaler Bogenumfang ausserhalb Wertebereich !";
    if (fehler) {
        anzeige().meldung(fehler, "Exit", Symbol::information);
        return;
    }
    // Assigned only after all three checks pass, so a rejected entry leaves every previous value
    // unchanged.
    maxradius = w1;
    minradius = w2;
    minbogen = w3;
    // The accepted values hold for this run even when the file cannot be written.
    if (!schreibeoptionen())
        anzeige().meldung(dateifehlertext, "Error", Symbol::kritisch);
    accept();
}
