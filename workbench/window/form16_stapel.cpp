// Form16: the menu commands "Linien reduzieren" and "Polylinien zu Bögen",
// which open the batch dialogs form37 and form35.
#include "workbench/window/form16.h"

#include "workbench/model/tabellen.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/stapeldialog.h"

namespace {

// The table has asked to drop the selection: the operations run on the
// whole drawing.
void stapelbefehl(Form16& f, std::int16_t form)
{
    f.markeraus();
    stopflag = 0;
    {
        Stapeldialog d(f, form);
        d.exec();
    }
    knotcount = 0;
    f.formrefresh();
    stopflag = 0;
}

}  // namespace

void Form16::llreduce_Click() { stapelbefehl(*this, reduzierform); }

void Form16::plltoarc_Click() { stapelbefehl(*this, bogenform); }
