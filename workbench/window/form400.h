#pragma once
// form400 "Analyse": the shortest line, the shortest arc length, the largest
// and smallest radius, and whether the drawing has open contours. The
// figures and the open-end scan run when the dialog loads (analysebericht);
// a scan stopped with the main window's stop picture closes the dialog as
// soon as it is shown (analyseabbruch). Enter does nothing: only Exit closes it.
#include <QDialog>

class Hauptfenster;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form400 : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog over the main window `haupt`: runs the report.
    explicit Form400(Hauptfenster& haupt);

    QGroupBox* Frame2;  // "Geometrie"
    QLabel *Label7, *Label5, *Label4, *Label1;
    QLineEdit *Text6, *Text5, *Text4, *Text3;  // shortest line, arc; largest, smallest radius
    QLabel* Label9;  // the open-contour verdict
    QPushButton* Abbrechen;  // "Exit"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void analysebericht();
    void analyseabbruch();

    Hauptfenster& haupt_;
};
