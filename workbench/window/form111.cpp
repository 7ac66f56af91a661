/*
 * Shows a fixed note on spline conversion as one painted picture: both paragraphs, wrapped, and a
 * drawn Exit button in a 305 x 298 image. The dialog is exactly the size of the picture and is
 * centred on the screen. The drawn button is not a control; a mouse press anywhere on the window
 * accepts the dialog, and the window's close button rejects it.
 */
#include "workbench/window/form111.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "workbench/window/fensterschicht.h"

const char* const hinweisabsatz1 =
    "Splines werden von CAD- und Grafikprogrammen unterschiedlich umgesetzt. Werden "
    "DXF-Splines geladen, die mit anderen Programmen erstellt wurden, kann es zu sehr "
    "großen Konturabweichungen kommen. Speichern Sie Splines als Ketten kurzer Linien "
    "(DXF-Format R12 oder niedriger), dann treten solche Abweichungen nicht auf.";

const char* const hinweisabsatz2 =
    "Kann Ihre CAD-Software nicht im DXF-Format 12 speichern, müssen Kurvenelemente wie "
    "Splines vor dem Speichern in Linien zerlegt werden. Die meisten CAD-Programme bieten "
    "dafür den Befehl >Explodieren< an. Speichern Sie die Zeichnung danach für dieses "
    "Programm im DXF-Format R14, 2000 oder 2004.";

QImage hinweisbild()
{
    QImage bild(305, 298, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont schrift("DejaVu Sans Condensed");
    schrift.setPixelSize(11);
    p.setFont(schrift);
    p.setPen(Qt::black);
    const int rand = 8;
    const int breite = bild.width() - 2 * rand;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // boundingRect over a box 1000 pixels high measures how tall the wrapped paragraph becomes, so
    // the second paragraph can start 10 pixels below the bottom of the first.
    QRect r1 = p.boundingRect(QRect(rand, rand, breite, 1000), flags, hinweisabsatz1);
    p.drawText(r1, flags, hinweisabsatz1);
    QRect r2 = p.boundingRect(QRect(rand, r1.bottom() + 10, breite, 1000), flags, hinweisabsatz2);
    p.drawText(r2, flags, hinweisabsatz2);

    // The drawn "Exit" button: a raised grey button at the lower right.
    const QRect knopf(bild.width() - rand - 64, bild.height() - rand - 22, 64, 22);
    p.fillRect(knopf, QColor(212, 208, 200));
    // Light top and left edges with dark bottom and right edges give the raised look.
    p.setPen(Qt::white);
    p.drawLine(knopf.topLeft(), knopf.topRight());
    p.drawLine(knopf.topLeft(), knopf.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(knopf.bottomLeft(), knopf.bottomRight());
    p.drawLine(knopf.topRight(), knopf.bottomRight());
    p.setPen(Qt::black);
    p.drawText(knopf, Qt::AlignCenter, "Exit");
    return bild;
}

Form111::Form111(QWidget* owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle("Hinweis - Splines/Kurven");

    picture1 = new QLabel(this);
    picture1->setPixmap(QPixmap::fromImage(hinweisbild()));
    picture1->setGeometry(0, 0, 305, 298);

    // Sized to its picture; the window manager adds the frame around it.
    setFixedSize(picture1->geometry().right() + 1, picture1->geometry().bottom() + 1);
    fenster::zentriereaufschirm(this);
}

void Form111::mousePressEvent(QMouseEvent* e)
{
    // The picture passes its clicks on to the window: any click closes it.
    e->accept();
    // Any button at any position ends the dialog with the result Accepted.
    accept();
}
