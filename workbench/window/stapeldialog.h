#pragma once
// The batch dialogs form35 "Polylinien zu Bögen" and form37 "Linien
// reduzieren": tolerance box and scroll bar, Start, Stop, two Exit buttons,
// the progress labels Label3 to Label5 and the result view. They differ only
// in texts, sizes and the operation their Start runs; both are this class.
// Start runs the whole operation (bogenstart or reduzierstart); the dialog
// only reads its controls, shows its running state and the result, and after
// a rollback unloads itself. Enter is Start.
#include "workbench/operationen/paesse.h"

#include <QDialog>

#include <cstdint>

class Hauptfenster;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

struct Stapelform;

class Stapeldialog : public QDialog {
    Q_OBJECT
public:
    // Loads dialog `form` (bogenform 35 or reduzierform 37) over the main
    // window; its cells run `paesse` besides the core pass.
    Stapeldialog(Hauptfenster& haupt, std::int16_t form, Zellpaesse paesse = analysepaesse());
    ~Stapeldialog() override;

    QFrame* Frame2;
    QGroupBox* Frame1;  // "Toleranz" / "Maximale Toleranz"
    QLabel* Label1;     // "T:"
    QLineEdit* Text1;
    QScrollBar* HScroll1;
    QLabel* Picture1;
    QPushButton *Command3, *Command1, *Command2;  // "Start", "Stop", "Exit"
    QPushButton* Command4;                         // "Exit" of the result view
    QLabel *Label3, *Label4, *Label5;              // progress
    QLabel *Label9, *Label10, *Label11;            // result: done, lines before, now
    QLabel *Label13, *Label14;                     // arcs before, now (form35 only)

    // The handlers.
    void regler(int wert);  // Change of HScroll1
    void stopp();           // Stop
    void exit();            // Exit (Command2 and Command4)
    void start();           // Start

public slots:
    // The close box and Escape: nothing while a run goes on.
    void reject() override;

private:
    void einrichten();
    void laufansicht();
    void ergebnisansicht();
    void rueckgabe();
    void setzegroesse(double breite, double hoehe);

    Hauptfenster& haupt_;
    const Stapelform& art_;
    Zellpaesse paesse_;
    bool laeuft_ = false;
};
