#pragma once
// form100: the yes/no box through which every question of the program is
// asked (frage). Title and question come from jntitel/jntext; "Ja" and "Nein"
// write jnantwort. Closing the box by its window button or Escape answers "N".
#include <QDialog>

class QLabel;
class QPushButton;

class Form100 : public QDialog {
    Q_OBJECT
public:
    // Loads the box: caption and question from jafrage, centred over haupt.
    explicit Form100(QWidget* haupt);

    QLabel* picture1;
    QLabel* label1;
    QPushButton* command1;  // "Ja"
    QPushButton* command3;  // "Nein"

public slots:
    void reject() override;

private:
    void command1click();
    void command3click();
};

// Shows the box over the main window and waits for its answer (the yes/no
// box of the main window's port).
void janeinboxzeigen();

// The question-mark icon of the box: a blue question mark in a speech
// bubble, 51 x 46 pixels.
QPixmap fragezeichenbild();
