#pragma once
// The smoothing dialog form36 "Elemente glätten": tolerance box and scroll
// bar, the check box "Linien - Linien", Start, Stop, Exit and the progress
// labels Label3 to Label5. Start runs the whole operation (glaettstart); the
// dialog only reads its controls, shows its running state and unloads itself
// when the run ends, finished or rolled back. Enter is Start.
#include "workbench/operationen/paesse.h"

#include <QDialog>

class Hauptfenster;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class Glaettdialog : public QDialog {
    Q_OBJECT
public:
    // Loads form36 over the main window for the scope in allekonturen.
    explicit Glaettdialog(Hauptfenster& haupt, Glaettpaesse paesse = glaettpaesse());
    ~Glaettdialog() override;

    QPushButton* Command1;  // "Stop"
    QFrame* Frame1;
    QPushButton *Command3, *Command2;  // "Start", "Exit"
    QCheckBox* Check1;                 // "Linien - Linien"
    QLabel *Label2, *Label1;           // "Optional:", "T:"
    QLineEdit* Text1;
    QScrollBar* HScroll1;
    QLabel* Picture1;
    QLabel *Label3, *Label4, *Label5;  // progress

    // The handlers.
    void regler(int wert);  // Change of HScroll1 (glattregler)
    void eingabe();         // LostFocus of Text1 (glatteingabe)
    void stopp();           // Stop (glattstopp)
    void exit();            // Exit (glattexit)
    void start();           // Start (glattstart)

    // How the last Start ended (ausserhalb when none ran).
    Glaettende ende() const { return ende_; }

public slots:
    // The close box and Escape: nothing while a run goes on.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void einrichten();
    void setzehoehe(double hoehe);

    Hauptfenster& haupt_;
    Glaettpaesse paesse_;
    bool laeuft_ = false;
    Glaettende ende_ = Glaettende::ausserhalb;
};
