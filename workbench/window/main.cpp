// kelvadra: the workbench. The main window Form16 is the program and the
// model's port to the screen.
#include "workbench/window/deutsch.h"
#include "workbench/window/form16.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qtdeutsch();
    Form16 form16;
    form16.show();
    return app.exec();
}
