#pragma once
// A picture box used as a tool button: shows its picture, emits geklickt on a
// left click, and can show its pressed picture for a moment before acting.
#include <QLabel>
#include <QPixmap>

class Bildknopf : public QLabel {
    Q_OBJECT
public:
    Bildknopf(const QPixmap& bild, const QPixmap& gedrueckt, const QString& tipp,
              QWidget* eltern);

    void setzebild(const QPixmap& bild);
    // Press animation: the pressed picture for 0.2 s (a busy wait, as the
    // pass it starts runs at once afterwards), then the picture again.
    void druecken();

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QPixmap bild_, gedrueckt_;
};
