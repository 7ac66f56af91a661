/*
 * Builds the "Info" dialog: a banner drawn at run time, a sunken rule and an Exit button that
 * accepts the dialog. Sizes are given in twips through the fenster helpers. The rule and the
 * button are placed only after the dialog is centred.
 */
#include "workbench/window/form25.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "workbench/window/fensterschicht.h"

QImage bannerbild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, breite, hoehe);
    verlauf.setColorAt(0, QColor(0, 40, 120));
    verlauf.setColorAt(1, QColor(60, 130, 210));
    p.fillRect(bild.rect(), verlauf);
    QFont titel("DejaVu Sans");
    // The title takes 2/5 of the height inside the top 3/5, and the subtitle takes height/6 (at
    // least 8 pixels) in the rest. For example, 60 pixels gives 24 and 10.
    titel.setPixelSize(hoehe * 2 / 5);
    titel.setBold(true);
    p.setFont(titel);
    p.setPen(Qt::white);
    p.drawText(QRect(12, 0, breite - 24, hoehe * 3 / 5), Qt::AlignLeft | Qt::AlignBottom, "Tarvello");
    QFont zeile("DejaVu Sans");
    zeile.setPixelSize(qMax(8, hoehe / 6));
    p.setFont(zeile);
    p.drawText(QRect(12, hoehe * 3 / 5, breite - 24, hoehe * 2 / 5), Qt::AlignLeft | Qt::AlignTop,
               "DXF-Konturen für die CNC-Bearbeitung");
    return bild;
}

Form25::Form25(QWidget* haupt) : QDialog(haupt)
{
    fenster::festerrahmen(this, 3780, 1530);
    setWindowTitle("Info");

    picture1 = new QLabel(this);
    fenster::setzetwips(picture1, 0, 0, 3780, 900);
    // The banner is made at the label's pixel size after setzetwips, so it fills the label
    // exactly.
    picture1->setPixmap(QPixmap::fromImage(bannerbild(picture1->width(), picture1->height())));

    frame2 = new QFrame(this);
    frame2->setFrameShape(QFrame::HLine);
    frame2->setFrameShadow(QFrame::Sunken);
    fenster::setzetwips(frame2, 0, 960, 3540, 60);

    command1 = new QPushButton("Exit", this);
    fenster::setzetwips(command1, 0, 1080, 975, 360);
    fenster::schriftanpassen(this, 8);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);

    // Load: centred over the main window; the frame centred under the banner
    // and "Exit" ending where the frame ends.
    fenster::zentriereueber(this, haupt);
    frame2->move((picture1->width() - frame2->width()) / 2, frame2->y());
    // The button's right edge is lined up with the rule's right edge.
    command1->move(frame2->x() + frame2->width() - command1->width(), command1->y());
}
