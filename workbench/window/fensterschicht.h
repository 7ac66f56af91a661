#pragma once
// The window layer every window of the program uses: lengths in twips
// (1/1440 inch) converted through the screen's logical DPI, the centring rules
// of the windows, fixed-frame modal dialogs and message boxes.
#include <QMessageBox>
#include <QRect>

#include "workbench/model/anzeige.h"

#include <cstdint>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace fenster {

// Twips one pixel covers on the primary screen (15 at 96 DPI).
double twipsjepixelx();
double twipsjepixely();

// Twips to whole pixels (rounded) and back.
int pixelx(double twips);
int pixely(double twips);
double twipsx(int pixel);
double twipsy(int pixel);

// Places a control: left, top, width, height in twips.
void setzetwips(QWidget* w, double links, double oben, double breite, double hoehe);

// A fixed dialog frame (no minimise or maximise button) with a client area of
// breite x hoehe twips.
void festerrahmen(QDialog* d, double breite, double hoehe);

// Pixels a window must be wide for the window manager to show its caption
// whole: the text in a title font (the system's, bold, at least 11 points, as
// title bars commonly draw it) and room for the icon, the buttons and the
// frame beside it.
int titelbreite(const QWidget* w);

// The fixed client size of dialog d: breite x hoehe twips, widened to
// titelbreite when its caption needs more. The controls then move right by
// half the added width, so the design stays centred. Called again after the
// caption or the design size changed.
void festegroesse(QDialog* d, double breite, double hoehe);

// Enter in dialog d presses `annehmen` (its "Start" or "Übernehmen"), or
// nothing when null: never Exit or Stop, also when one of them has the focus.
void eingabetaste(QDialog* d, QPushButton* annehmen);

// Gives w the system font at punkt points, or smaller (down to 6 points)
// until every one-line text of its labels, frames and buttons fits the width
// the twips layout gives it.
void schriftanpassen(QWidget* w, double punkt);

// The main window that dialogs centre over and are owned by: the one set here,
// else the first top-level QMainWindow, else none.
void setzehauptfenster(QWidget* w);
QWidget* hauptfenster();

// Centres w over haupt: Top := haupt.Top + haupt.Height * 0.5 - Height * 0.5,
// Left likewise with the widths (outer frames). Without a main window w is
// centred on the screen.
void zentriereueber(QWidget* w, const QWidget* haupt);

// Centres w on the screen: Left := (screen width - Width) / 2, Top likewise.
// A window larger than the screen gets negative edges; nothing is clamped.
void zentriereaufschirm(QWidget* w);
// The same for w at the client size groesse: a resize just asked for may
// not have reached w yet.
void zentriereaufschirm(QWidget* w, const QSize& groesse);

// The message box icon of a Symbol.
QMessageBox::Icon symbolicon(Symbol s);

// Modal message box with exactly the given text, title and icon.
void meldungzeigen(QWidget* owner, const std::string& text, const std::string& titel, Symbol s);

// Progress labels of the batch dialogs (forms 35, 36, 37). A dialog of one
// of these forms registers its Label3, Label4 and Label5 while it is open;
// the main window's port writes that form's progress into them and ignores
// it while none is registered (or once a label is gone).
void meldedialogan(std::int16_t form, QLabel* label3, QLabel* label4, QLabel* label5);
void meldedialogab(std::int16_t form);
// Label `nummer` (3, 4, 5) of the registered dialog of `form`; null when none.
QLabel* dialoglabel(std::int16_t form, int nummer);

// std::string (UTF-8) to QString and back.
QString qtext(const std::string& s);
std::string stdtext(const QString& s);

}  // namespace fenster
