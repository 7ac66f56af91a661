/*
 * The loader's window. The constructor builds a fixed-size frame around the read-only Status box,
 * and ladeeinrichten prepares the job before the window is shown. The first showEvent queues
 * ladestart, which runs the whole job through lader and ends the event loop with its exit code.
 * The Ladeanzeige overrides let the job show progress, pump events and raise message boxes while
 * it blocks the GUI thread.
 */
#include "loader/form1.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Twips of the window's layout at 96 dpi.
constexpr int twipsjepixel = 15;

}  // namespace

void meldungsbox(QWidget* eltern, const std::string& text, const std::string& titel)
{
    std::fprintf(stderr, "%s: %s\n", titel.c_str(), text.c_str());
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(titel),
                    QString::fromStdString(text), QMessageBox::Ok, eltern);
    const QString plattform = QGuiApplication::platformName();
    // Without a screen nobody can press Ok; the zero timer fires inside exec's loop and accepts
    // the box.
    if (plattform == "offscreen" || plattform == "minimal")
        QTimer::singleShot(0, &box, &QMessageBox::accept);
    box.exec();
}

Form1::Form1() : lader(*this)
{
    setObjectName("Form1");
    setWindowTitle("Load DXF");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // 5445 / 15 = 363 pixels wide, 510 / 15 = 34 high.
    setFixedSize(5445 / twipsjepixel, 510 / twipsjepixel);

    Status = new QLineEdit(this);
    Status->setObjectName("Status");
    Status->setGeometry(0, 0, 5475 / twipsjepixel, 540 / twipsjepixel);
    Status->setEnabled(false);
    Status->setFrame(false);
    QPalette farben = Status->palette();
    const QColor knopf = farben.color(QPalette::Button);
    // Base takes the button colour and text stays black in every group, so the disabled box reads
    // as a label, not greyed out.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        farben.setColor(gruppe, QPalette::Base, knopf);
        farben.setColor(gruppe, QPalette::Text, Qt::black);
    }
    Status->setPalette(farben);
    Status->setFont(QFont("Arial", 12));
}

bool Form1::ladeeinrichten()
{
    ereignisse();
    ltopleft();
    Status->clear();
    if (!dateien(lader)) {
        meldung(dateifehler, titelfehler);
        return false;
    }
    zeichnunganlegen(lader);
    // Overrides the stored position that ltopleft set above.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    return true;
}

// The stored position; the centring of the start-up replaces it.
void Form1::ltopleft()
{
    double oben = 0, links = 0;
    if (!fensterort(oben, links))
        return;
    // The file is the user's: any number in it, even beyond int, is a place.
    const auto pixel = [](double twips) {
        // Clamping before the cast keeps the conversion defined; 1500 twips become 100 pixels.
        return static_cast<int>(std::clamp(twips, -1e8, 1e8)) / twipsjepixel;
    };
    move(pixel(links), pixel(oben));
}

void Form1::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (gestartet)
        return;
    gestartet = true;  // shown again or activated again: the job runs once
    // Delay 0 lets the window appear before the job starts.
    QTimer::singleShot(0, this, [this] { ladestart(); });
}

void Form1::ladestart()
{
    setEnabled(false);
    const int code = works(lader);
    close();
    QCoreApplication::exit(code);
}

void Form1::status(const std::string& text)
{
    Status->setText(QString::fromStdString(text));
    // Painted at once, since the running job blocks the loop that would paint it.
    Status->repaint();
}

void Form1::ereignisse() { QCoreApplication::processEvents(); }

void Form1::meldung(const std::string& text, const std::string& titel)
{
    meldungsbox(this, text, titel);
}
