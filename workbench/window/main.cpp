#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow form16;
    form16.setWindowTitle("Tarvello");
    form16.show();
    return app.exec();
}
