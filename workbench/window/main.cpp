// kelvadra: the workbench. The main window Form16 is the program.
#include "workbench/window/form16.h"
#include "workbench/window/oberflaeche_qt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installiereoberflaeche();
    Form16 form16;
    form16.show();
    return app.exec();
}
