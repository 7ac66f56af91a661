/*
 * Converts between twips and pixels through the primary screen's logical DPI, using 15 twips per
 * pixel when there is no screen, and builds window placement, fixed dialog sizes and font fitting
 * on that. The main window set here is held by a QPointer, so once it is destroyed it reads as
 * null and hauptfenster falls back to the first top-level QMainWindow. Batch dialogs register
 * their progress labels in a map by form number, also as QPointers, so the labels of a destroyed
 * dialog read as null.
 */
#include "workbench/window/fensterschicht.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace fenster {

namespace {

QPointer<QWidget>& gesetzteshauptfenster()
{
    static QPointer<QWidget> w;
    return w;
}

QScreen* schirm() { return QGuiApplication::primaryScreen(); }

// The outer size of w with its frame. A window not shown yet has no frame;
// it will get one like that of the shown window vorbild.
QSize aussengroesse(const QWidget* w, const QWidget* vorbild)
{
    if (w->isVisible())
        return w->frameGeometry().size();
    QSize rahmen(0, 0);
    // Only a visible model other than w has a frame to copy; otherwise the frame counts as zero
    // and the client size is returned.
    if (vorbild && vorbild != w && vorbild->isVisible())
        rahmen = vorbild->frameGeometry().size() - vorbild->size();
    return w->size() + rahmen;
}

}  // namespace

double twipsjepixelx()
{
    QScreen* s = schirm();
    // Example: at 96 logical DPI, 1440 / 96 = 15 twips per pixel; at 120 DPI it is 12.
    return s ? 1440.0 / s->logicalDotsPerInchX() : 15.0;
}

double twipsjepixely()
{
    QScreen* s = schirm();
    return s ? 1440.0 / s->logicalDotsPerInchY() : 15.0;
}

int pixelx(double twips) { return int(std::lround(twips / twipsjepixelx())); }
int pixely(double twips) { return int(std::lround(twips / twipsjepixely())); }
double twipsx(int pixel) { return pixel * twipsjepixelx(); }
double twipsy(int pixel) { return pixel * twipsjepixely(); }

void setzetwips(QWidget* w, double links, double oben, double breite, double hoehe)
{
    w->setGeometry(pixelx(links), pixely(oben), pixelx(breite), pixely(hoehe));
}

void festerrahmen(QDialog* d, double breite, double hoehe)
{
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                      Qt::MSWindowsFixedSizeDialogHint);
    // The client size is set exactly, with no widening for the caption; Form100 follows this call
    // with festegroesse for that.
    d->setFixedSize(pixelx(breite), pixely(hoehe));
    d->setModal(true);
}

void eingabetaste(QDialog* d, QPushButton* annehmen)
{
    // A button that takes Enter by itself would take it with the focus, and
    // a dialog without a default makes the first such button its default.
    for (QPushButton* b : d->findChildren<QPushButton*>())
        b->setAutoDefault(false);
    if (annehmen)
        annehmen->setDefault(true);
}

int titelbreite(const QWidget* w)
{
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    schrift.setBold(true);
    // Sizes below 11 points are raised to 11; a size reported as not positive (a font set in
    // pixels) is left as it is.
    if (schrift.pointSizeF() > 0 && schrift.pointSizeF() < 11)
        schrift.setPointSizeF(11);
    const QFontMetrics m(schrift);
    // Icon, close button and frame take about seven lines' height together
    // (a title bar is one and a half lines high, its buttons square).
    return m.horizontalAdvance(w->windowTitle()) + 7 * m.height();
}

void festegroesse(QDialog* d, double breite, double hoehe)
{
    const int entwurf = pixelx(breite);
    const int b = std::max(entwurf, titelbreite(d));
    d->setFixedSize(b, pixely(hoehe));
    // Example: a design of 4065 twips is 271 px at 96 DPI; a caption needing 331 px gives b = 331
    // and versatz 30, so each direct child moves 30 px right.
    const int versatz = (b - entwurf) / 2;
    // The offset already applied is kept as a dynamic property, so a repeat call moves the
    // children only by the difference and never shifts them twice.
    const int bisher = d->property("titelversatz").toInt();
    if (versatz == bisher)
        return;
    for (QWidget* c : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow())
            c->move(c->x() + versatz - bisher, c->y());
    d->setProperty("titelversatz", versatz);
}

void schriftanpassen(QWidget* w, double punkt)
{
    QFont schrift = w->font();
    // Each pass shrinks the size by half a point and measures every label, group box and button
    // text in the candidate font. The loop stops at the first size where all of them fit, or at 6
    // points or below, which is then used whether it fits or not.
    for (;; punkt -= 0.5) {
        schrift.setPointSizeF(punkt);
        const QFontMetrics m(schrift);
        bool passt = true;
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (!l->wordWrap() && m.horizontalAdvance(l->text()) > l->width())
                passt = false;
        for (const QGroupBox* g : w->findChildren<QGroupBox*>())
            if (m.horizontalAdvance(g->title()) + 16 > g->width())
                passt = false;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (m.horizontalAdvance(b->text()) + 8 > b->width())
                passt = false;
        if (passt || punkt <= 6)
            break;
    }
    w->setFont(schrift);
}

void setzehauptfenster(QWidget* w) { gesetzteshauptfenster() = w; }

QWidget* hauptfenster()
{
    if (QWidget* w = gesetzteshauptfenster())
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

void zentriereueber(QWidget* w, const QWidget* haupt)
{
    if (!haupt) {
        zentriereaufschirm(w);
        return;
    }
    // In twips as the windows are laid out, then back to pixels.
    const QRect h = haupt->frameGeometry();
    const QSize e = aussengroesse(w, haupt);
    // Example at 15 twips per pixel: haupt at top 100 px and 600 px high, w 200 px high outside
    // gives 1500 + 4500 - 1500 = 4500 twips, so the new top is 300 px.
    const double oben = twipsy(h.top()) + twipsy(h.height()) * 0.5 - twipsy(e.height()) * 0.5;
    const double links = twipsx(h.left()) + twipsx(h.width()) * 0.5 - twipsx(e.width()) * 0.5;
    w->move(pixelx(links), pixely(oben));
}

void zentriereaufschirm(QWidget* w) { zentriereaufschirm(w, w->size()); }

void zentriereaufschirm(QWidget* w, const QSize& groesse)
{
    QScreen* s = schirm();
    if (!s)
        return;
    const QRect g = s->geometry();
    // Outer size at the requested client size: outer minus current client size gives the frame,
    // which is borrowed from the main window while w is not shown, and groesse is added to it.
    const QSize e = aussengroesse(w, hauptfenster()) - w->size() + groesse;
    const double links = (twipsx(g.width()) - twipsx(e.width())) / 2;
    const double oben = (twipsy(g.height()) - twipsy(e.height())) / 2;
    // The screen's own origin is added, so a primary screen that does not start at (0,0) still
    // gets w in its middle.
    w->move(g.left() + pixelx(links), g.top() + pixely(oben));
}

QMessageBox::Icon symbolicon(Symbol s)
{
    switch (s) {
    case Symbol::information: return QMessageBox::Information;
    case Symbol::frage: return QMessageBox::Question;
    case Symbol::warnung: return QMessageBox::Warning;
    case Symbol::kritisch: return QMessageBox::Critical;
    case Symbol::keins: break;
    }
    return QMessageBox::NoIcon;
}

void meldungzeigen(QWidget* owner, const std::string& text, const std::string& titel, Symbol s)
{
    QMessageBox box(symbolicon(s), qtext(titel), qtext(text), QMessageBox::Ok, owner);
    box.exec();
}

namespace {

std::map<std::int16_t, std::array<QPointer<QLabel>, 3>>& dialoglabels()
{
    static std::map<std::int16_t, std::array<QPointer<QLabel>, 3>> d;
    return d;
}

}  // namespace

void meldedialogan(std::int16_t form, QLabel* label3, QLabel* label4, QLabel* label5)
{
    dialoglabels()[form] = {label3, label4, label5};
}

void meldedialogab(std::int16_t form) { dialoglabels().erase(form); }

QLabel* dialoglabel(std::int16_t form, int nummer)
{
    const auto it = dialoglabels().find(form);
    // Unregistered forms and numbers outside 3..5 give null; a registered label whose widget is
    // gone also reads as null.
    if (it == dialoglabels().end() || nummer < 3 || nummer > 5)
        return nullptr;
    return it->second[std::size_t(nummer - 3)];
}

QString qtext(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string stdtext(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace fenster
