// Form16: the menu commands "Alles glätten" and "Auswahl glätten", which open
// the smoothing dialog form36 for all contours or for the selection.
#include "workbench/window/form16.h"

#include "workbench/model/tabellen.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/glaettdialog.h"

namespace {

void glaettdialog(Form16& f, std::int16_t scope)
{
    stopflag = 0;
    allekonturen = scope;
    {
        Glaettdialog d(f);
        d.exec();
    }
    knotcount = 0;
    double b = 0, h = 0;
    f.getmima(b, h);
    f.zaehler();
    f.markeraus();
    f.pic1();
    stopflag = 0;
    f.formrefresh();
}

}  // namespace

// The table has asked to drop the selection and shown the whole drawing.
void Form16::allglatt_Click()
{
    markeraus();
    glaettdialog(*this, 1);
}

// The table has made sure of a selection: the smoothing works on it.
void Form16::auswahlglatt_Click()
{
    markeraus();
    glaettdialog(*this, 2);
}
