// The DXF loader `load`: started by the main program with the single
// argument "1"; any other command line ends it before anything is shown,
// read or written.
#include "workbench/window/deutsch.h"
#include "common/ladestatus.h"
#include "loader/form1.h"

#include <QApplication>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], "1") != 0)
        return 0;
    QApplication app(argc, argv);
    qtdeutsch();
    Form1 form;
    if (!form.ladeeinrichten())
        return ladegemeldet;
    form.show();
    return app.exec();
}
