#pragma once
// What the dialogs started from the main window need of it: the window they
// belong to, its status line and long-run lock, the background drawing and
// the view after their work. The main window implements it.
#include <string>

class QWidget;

class Hauptfenster {
public:
    // The window the dialogs are owned by and placed over.
    virtual QWidget& eltern() = 0;
    // The status line Label20.
    virtual void status(const std::string& text) = 0;
    // "Orginal DXF im Hintergrund" (Check8) on or off.
    virtual void hintergrund(bool an) = 0;
    // The tool button "Zeige alles": the whole drawing fitted and painted.
    virtual void Picture9_Click() = 0;
    // The size read-outs from the tables' extent.
    virtual void getmima(double& breite, double& hoehe) = 0;
    // The drawing repainted in the current view.
    virtual void pic1() = 0;
    // The stop picture in the middle of the drawing box, and hidden again.
    virtual void bildmitte() = 0;
    virtual void stoppbildaus() = 0;
    // The long-run lock of menus, tool bar and drawing box.
    virtual void menusperren() = 0;
    virtual void menuentsperren() = 0;
    // The info read-outs of the tool bar (Label3, Label2) emptied.
    virtual void infoleeren() = 0;

protected:
    ~Hauptfenster() = default;
};
