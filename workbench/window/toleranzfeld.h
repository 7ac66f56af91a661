#pragma once
// What the smoothing dialog and the two batch dialogs share: the tolerance
// box (the text box and the scroll bar in thousandths that mirror each
// other: a T typed within range moves the bar to its nearest step, the bar
// moved writes its value into the box) and the question behind Stop.
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

struct Toleranzfeld {
    QLabel* label;      // "T:"
    QLineEdit* text;    // "0.2" at first
    QScrollBar* regler; // 1 ... 2000, at 200 to match the text
};

// The three in `eltern`, the text box's top `oben` twips down, the scroll bar
// `reglerbreite` twips wide below it.
Toleranzfeld toleranzfeld(QWidget* eltern, double oben, double reglerbreite);

// T, when within tkleinst ... tgroesst, into the text box and onto the scroll
// bar (a changed value rewrites the text through the bar's slot, as a user's
// change would); any other T leaves both as they are.
void zeigetoleranz(const Toleranzfeld& f, double t);

// The bar's value as the text box shows it.
void reglertext(QLineEdit* text, int wert);

// Stop pressed during a run: "Vorgang abbrechen ?"; stopflag 1 on yes.
void stoppfrage();
