/*
 * Builds the "T:" label, the tolerance text box and the scroll bar at twip positions inside a
 * parent and ties typed text to the bar. The bar counts thousandths, so value 200 stands for the
 * text "0.2". zeigetoleranz pushes a value into both, reglertext turns a bar value back into text,
 * and stoppfrage asks before a run is stopped.
 */
#include "workbench/window/toleranzfeld.h"

#include "common/zahltext.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/reduction/konstanten.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/zahlfeld.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

Toleranzfeld toleranzfeld(QWidget* eltern, double oben, double reglerbreite)
{
    Toleranzfeld f;
    f.label = new QLabel("T:", eltern);
    fenster::setzetwips(f.label, 150, oben + 45, 300, 255);
    f.text = new QLineEdit("0.2", eltern);
    fenster::setzetwips(f.text, 480, oben, 1215, 300);
    f.regler = new QScrollBar(Qt::Horizontal, eltern);
    // Thousandths, so the bar spans 0.001 to 2.0.
    f.regler->setRange(1, 2000);
    f.regler->setValue(200);  // the initial text's value
    fenster::setzetwips(f.regler, 150, oben + 435, reglerbreite, 255);
    // A typed T moves the bar; its signals stay still meanwhile, so that the
    // dialog's slot does not rewrite the text under the user's typing.
    QScrollBar* regler = f.regler;
    QObject::connect(f.text, &QLineEdit::textEdited, regler, [regler](const QString& text) {
        const double t = zahlfeld(text);
        if (t >= tkleinst && t <= tgroesst) {
            const QSignalBlocker still(regler);
            // Rounds to the nearest step: a typed 0.2346 gives 234.6, which sets the bar to 235.
            regler->setValue(int(std::nearbyint(t * 1000)));
        }
    });
    return f;
}

void zeigetoleranz(const Toleranzfeld& f, double t)
{
    if (t >= tkleinst && t <= tgroesst) {
        // The text is set directly because setting the bar to the value it already holds emits no
        // change signal.
        f.text->setText(fenster::qtext(zahlschreiben(t)));
        f.regler->setValue(int(std::nearbyint(t * 1000)));
    }
}

// Value 200 times 0.001 shows as 0.2.
void reglertext(QLineEdit* text, int wert) { text->setText(fenster::qtext(zahlschreiben(wert * 0.001))); }

void stoppfrage()
{
    jntitel = "Tarvello";
    jntext = abbruchfragetext;
    frage(jntitel, jntext, jnantwort);
    // Only the answer "J" sets stopflag; any other answer leaves it as it was.
    if (jnantwort == "J")
        stopflag = 1;
}
