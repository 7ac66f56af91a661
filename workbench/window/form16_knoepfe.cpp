// Form16: the tool buttons of the view, the stop picture, the read-outs the
// dialogs reach, the side-panel refresh and the long-run lock with which the
// scans keep the user out.
#include "workbench/window/form16.h"

#include "workbench/model/tabellen.h"
#include "workbench/model/undo.h"
#include "workbench/window/bild1.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/eingabesperre.h"
#include "workbench/window/fensterzustand.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

void Form16::zeigealles()
{
    // Clears nopaint so pic9 can draw; in the selection modes 24 and 25 with the rubber band on,
    // rechteck(1) runs first.
    nopaint = 0;
    if (rubberband == 1 && (mausmodus == 24 || mausmodus == 25))
        rechteck(1);
    pic9();
}

void Form16::Picture2_Click() { Check8->setChecked(!Check8->isChecked()); }

void Form16::hintergrund(bool an) { Check8->setChecked(an); }

void Form16::stoppbildaus() { Picture10->hide(); }

void Form16::infoleeren()
{
    Label3->setText("");
    Label2->setText("");
}

void Form16::neuladenan() { reload->setEnabled(true); }

// The stop picture only sets stopflag to 1; the scan handlers read it after their pass and then
// clear the read-outs.
void Form16::Picture10_Click() { stopflag = 1; }

void Form16::formrefresh()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Frame1, elements, Label1, Picture9, Picture1, Picture17, Picture11, Picture2, Check8,
             Label7, Picture8, Picture18, Picture15, Picture13, Picture19, Label3, Label15,
             Label18, xwerta, ywerta, wert1, wert2, Label6, Label5, Label10, Label9, elements,
             Text3, Text2})
        w->repaint();
    // Disabling and enabling the boxes redraws their frames as well.
    Text3->setEnabled(false);
    Text2->setEnabled(false);
    Text3->setEnabled(true);
    Text2->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{xwerta, ywerta, Label15, Label18})
        w->repaint();
    // Lets the repaints and enable changes queued above land before the caller goes on.
    QCoreApplication::processEvents();
}

void Form16::bildmitte()
{
    const QRect b = bild1->geometry();
    // Centred over Bild1: with Bild1 at left 10, width 640 and the picture 40 wide, x = 10 + (640
    // - 40) / 2 = 310.
    Picture10->move(b.left() + (b.width() - Picture10->width()) / 2,
                    b.top() + (b.height() - Picture10->height()) / 2);
    Picture10->show();
    // Raised above Bild1 and pushed through the event loop so it shows before the pass keeps the
    // loop busy.
    Picture10->raise();
    Picture10->repaint();
    QCoreApplication::processEvents();
}

namespace {

// The user input discarded while the lock holds; only the stop picture acts.
std::unique_ptr<Eingabesperre> langlauf;

}  // namespace

void Form16::menusperren()
{
    // The lock is made only once, so a second call, as the corner scan's callback makes, stacks no
    // second lock; Picture10 is left out so stop clicks still get through.
    if (!langlauf)
        langlauf = std::make_unique<Eingabesperre>(std::initializer_list<QWidget*>{Picture10});
    // Marks the lock for undomenue, which keeps the Undo item off while it holds.
    gesperrt_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{bild1, Frame1, elements})
        w->setEnabled(false);
    for (QMenu* m : {dateien, nepglatt, bearbeiten, demos})
        m->menuAction()->setEnabled(false);
    for (QAction* a : {optinoen, pruefen, help, liz, messeab, video})
        a->setEnabled(false);
    undos->setEnabled(false);
}

void Form16::menuentsperren()
{
    langlauf.reset();  // clicks and keys made meanwhile go with it
    gesperrt_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{bild1, Frame1, elements})
        w->setEnabled(true);
    for (QMenu* m : {dateien, nepglatt, bearbeiten, demos})
        m->menuAction()->setEnabled(true);
    for (QAction* a : {optinoen, pruefen, help, liz, messeab, video})
        a->setEnabled(true);
    // Undo comes back only when undoda is 1, not simply enabled like the other items.
    undosmenue(undoda == 1);
}

bool Form16::eventFilter(QObject* o, QEvent* e)
{
    if (o == Picture10 && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Picture10_Click();
        // A left press on the stop picture is consumed here and goes straight to Picture10_Click.
        return true;
    }
    if (e->type() == QEvent::Wheel)
        return radereignis(o, static_cast<QWheelEvent*>(e));
    return QMainWindow::eventFilter(o, e);
}
