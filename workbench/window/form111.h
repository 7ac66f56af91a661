#pragma once
// form111: the notice "Hinweis - Splines/Kurven" on preparing curves and
// splines in the CAD program before a drawing is loaded. One picture drawn by
// the program; a click anywhere on it closes the window.
#include <QDialog>

class QLabel;

class Form111 : public QDialog {
    Q_OBJECT
public:
    explicit Form111(QWidget* owner = nullptr);

    QLabel* picture1;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// The notice picture: 305 x 298 pixels, black text on white in two
// paragraphs, a drawn "Exit" button at the lower right.
QImage hinweisbild();

// The two paragraphs of the notice.
extern const char* const hinweisabsatz1;
extern const char* const hinweisabsatz2;
