#pragma once
// form25: the about window "Info" with the program's banner and "Exit".
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class Form25 : public QDialog {
    Q_OBJECT
public:
    // Loads the window centred over haupt.
    explicit Form25(QWidget* haupt);

    QLabel* picture1;
    QFrame* frame2;
    QPushButton* command1;  // "Exit"
};

// The banner of the about window, breite x hoehe pixels.
QImage bannerbild(int breite, int hoehe);
