#pragma once
// form136 "Optionen": edits the arc limits maxradius, minradius, minbogen
// (work/dxfver.dat). "Übernehmen" checks the three ranges, stores and writes
// the values; "Exit" leaves everything as it was. Enter is "Übernehmen".
#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form136 : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog centred over haupt with the limits read from
    // work/dxfver.dat (or their defaults).
    explicit Form136(QWidget* haupt);

    QGroupBox* frame3;
    QLabel *label1, *label4, *label3;
    QLineEdit *text1, *text2, *text3;  // maxradius, minradius, minbogen
    QFrame* frame2;
    QPushButton* command1;    // "Exit"
    QPushButton* schliessen;  // "Übernehmen"

private:
    void schliessenclick();
};
