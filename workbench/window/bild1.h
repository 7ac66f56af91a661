#pragma once
// The drawing box Bild1: a picture box with a user scale of 639 x 479 units
// (y down) whatever its size in pixels. It owns a persistent image that keeps
// what was drawn; drawing goes into the image, and the widget's paint event
// only copies the image to the screen. Lines are written straight into the
// image's pixels, the pixels Qt's painter would set for them.
//
// Exclusive-or figures (the dashed rubber band, the dimension arrow) are kept
// as an overlay drawn on top of the image with an XOR look: drawing the same
// stroke twice removes it, and clearing the box forgets every one of them, as
// a cleared picture box wipes what was XOR-drawn on it.
#include "workbench/window/linienraster.h"

#include <QImage>
#include <QLineF>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <vector>

// Colour n (0 ... 15) of the standard 16-colour VGA palette.
QRgb palettenfarbe(int n);

class Bild1 : public QWidget {
    Q_OBJECT
public:
    static constexpr double skalabreite = 639;
    static constexpr double skalahoehe = 479;

    explicit Bild1(QWidget* eltern = nullptr);

    // Clears the box to its background colour (15) and forgets the XOR figures.
    void loeschen();
    // One solid line in picture units, colour 0 ... 15.
    void linie(double x1, double y1, double x2, double y2, int farbe);
    // The image's pixels for many lines in one go (rasterlinie64); valid
    // until the box is cleared, resized or its picture copied. A point in
    // picture units is at pixel x * skalax(), y * skalay().
    Pixelflaeche flaeche();
    double skalax() const { return sx_; }
    double skalay() const { return sy_; }
    // The outline of the rectangle between two picture points.
    void rahmen(double x1, double y1, double x2, double y2, int farbe);
    // One XOR stroke in picture units; the same stroke again removes it.
    void xorlinie(double x1, double y1, double x2, double y2, int farbe, bool gestrichelt);
    bool hatxorfiguren() const { return !xorstriche_.empty(); }

    // Asks for a screen update.
    void zeigen();
    // The kept picture.
    const QImage& bild() const { return bild_; }

    // Picture units of a point of the widget (x right, y down).
    double einheitx(double pixel) const { return pixel * skalabreite / width(); }
    double einheity(double pixel) const { return pixel * skalahoehe / height(); }

    // Mouse and wheel events of the box, in picture units; Button 1 left,
    // 2 right, 4 middle; Shift 1 shift, 2 control, 4 alt.
    std::function<void(int button, int shift, double x, double y)> mausgedrueckt;
    std::function<void(int button, int shift, double x, double y)> mausbewegt;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    struct Xorstrich {
        QLineF strecke;
        int farbe;
        bool gestrichelt;
        bool operator==(const Xorstrich&) const = default;
    };
    QLineF pixelstrecke(double x1, double y1, double x2, double y2) const;

    QImage bild_;
    std::vector<Xorstrich> xorstriche_;
    double sx_ = 1, sy_ = 1;     // pixels per picture unit
};
