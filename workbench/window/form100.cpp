/*
 * Builds the yes/no box: a fixed frame, the question icon, a wrapped question text and the buttons
 * Ja and Nein, laid out in twips. The constructor reads jntitel and jntext; every way of closing
 * writes one letter into jnantwort, "J" through accept and "N" otherwise, so the caller of exec
 * always finds a fresh answer.
 */
#include "workbench/window/form100.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "workbench/model/jafrage.h"
#include "workbench/window/fensterschicht.h"

Form100::Form100(QWidget* haupt) : QDialog(haupt)
{
    fenster::festerrahmen(this, 4065, 1365);

    picture1 = new QLabel(this);
    picture1->setPixmap(fragezeichenbild());
    // The position is given in twips but the size in pixels, matching the 51 x 46 pixmap exactly.
    picture1->setGeometry(fenster::pixelx(120), fenster::pixely(120), 51, 46);

    label1 = new QLabel(this);
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fenster::setzetwips(label1, 1080, 60, 2865, 840);

    command1 = new QPushButton("Ja", this);
    fenster::setzetwips(command1, 1080, 945, 1215, 345);
    command3 = new QPushButton("Nein", this);
    fenster::setzetwips(command3, 2520, 945, 1215, 345);
    // The font is fitted before the caption and the question are set; label1 wraps, so its length
    // never makes the font smaller.
    fenster::schriftanpassen(this, 8);
    connect(command1, &QPushButton::clicked, this, &Form100::command1click);
    connect(command3, &QPushButton::clicked, this, &Form100::command3click);

    // Load: the caller's question replaces the design caption.
    setWindowTitle(fenster::qtext(jntitel));
    // Must come after setWindowTitle, because titelbreite measures the current caption.
    fenster::festegroesse(this, 4065, 1365);  // as wide as the caption needs
    label1->setText(fenster::qtext(jntext));
    fenster::zentriereueber(this, haupt);
}

void Form100::command1click()
{
    jnantwort.assign(1, 'J');
    accept();
}

void Form100::command3click()
{
    jnantwort.assign(1, 'N');
    QDialog::reject();
}

void Form100::reject()
{
    // Window button or Escape: the same as "Nein", never a stale answer.
    jnantwort.assign(1, 'N');
    QDialog::reject();
}

QPixmap fragezeichenbild()
{
    QPixmap bild(51, 46);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // Speech bubble with its tail at the lower left.
    QPainterPath blase;
    // The tail is united with the bubble so that one outline runs around both, with no line across
    // the join.
    blase.addRoundedRect(QRectF(1.5, 1.5, 47, 33), 12, 12);
    QPainterPath schwanz;
    schwanz.moveTo(10, 30);
    schwanz.lineTo(6, 44);
    schwanz.lineTo(22, 33);
    schwanz.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(blase.united(schwanz));

    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(26);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(QColor(0, 0, 200));
    p.drawText(QRectF(1.5, 1.5, 47, 33), Qt::AlignCenter, "?");
    return bild;
}

void janeinboxzeigen()
{
    Form100 box(fenster::hauptfenster());
    box.exec();
}
