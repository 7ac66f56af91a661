/*
 * Fills the model's hooks for messages, the yes/no box and the open and save dialogs with lambdas
 * that build each dialog anew over the main window on every call.
 */
#include "workbench/window/oberflaeche_qt.h"

#include "workbench/model/oberflaeche.h"
#include "workbench/window/dateidialoge.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/form100.h"

void installiereoberflaeche()
{
    oberflaeche::meldung = [](const std::string& text, const std::string& titel, Symbol s) {
        fenster::meldungzeigen(fenster::hauptfenster(), text, titel, s);
    };
    oberflaeche::janeinbox = [] {
        Form100 box(fenster::hauptfenster());
        box.exec();
    };
    // The file name is copied to a local string, and that copy is what the dialog is handed.
    oberflaeche::oeffnen = [](const std::string& titel, const std::string& startordner,
                              const std::string& dateiname, const std::string& filter) {
        std::string name = dateiname;
        return oeffnendialog(fenster::hauptfenster(), titel, startordner, name, filter);
    };
    oberflaeche::speichern = [](const std::string& titel, const std::string& startordner,
                                const std::string& dateiname, const std::string& filter) {
        std::string name = dateiname;
        // speicherdialog takes the filter before the title, the reverse of oeffnendialog's order.
        return speicherdialog(fenster::hauptfenster(), filter, titel, startordner, name);
    };
}
