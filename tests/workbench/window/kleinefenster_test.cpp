// Message boxes, the notice window form111, the about window form25 and the
// centring on the screen.
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "modalhilfe.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/form111.h"
#include "workbench/window/form25.h"

// Registers Symbol with Qt's meta-type system, which QTest::addColumn<Symbol> and QFETCH need for
// the enum column.
Q_DECLARE_METATYPE(Symbol)

class KleineFenster : public QObject {
    Q_OBJECT
    QMainWindow haupt;

private slots:
    void initTestCase()
    {
        haupt.setGeometry(30, 40, 650, 480);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        fenster::setzehauptfenster(&haupt);
    }

    // One row per Symbol value, each paired with the QMessageBox icon it must produce, stored as
    // int for the comparison.
    void meldung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<Symbol>("symbol");
        QTest::addColumn<int>("icon");
        QTest::newRow("kritisch") << "File access error !" << "Error" << Symbol::kritisch
                                  << int(QMessageBox::Critical);
        QTest::newRow("information") << "Keine Elemente vorhanden !" << "Exit"
                                     << Symbol::information << int(QMessageBox::Information);
        QTest::newRow("warnung") << "Glättung nicht möglich." << "Abbruch" << Symbol::warnung
                                 << int(QMessageBox::Warning);
        QTest::newRow("frage") << "Weiter ?" << "Info" << Symbol::frage
                               << int(QMessageBox::Question);
        // An empty title, and blanks at both ends and inside the text: the text must arrive
        // unchanged, not trimmed.
        QTest::newRow("keins") << "  zwei  Blanks " << "" << Symbol::keins
                               << int(QMessageBox::NoIcon);
    }
    void meldung()
    {
        QFETCH(QString, text);
        QFETCH(QString, titel);
        QFETCH(Symbol, symbol);
        QFETCH(int, icon);
        QString gesehentext, gesehentitel;
        int gesehenicon = -1;
        // The handler records the box and accepts it, so meldungzeigen can return before the
        // comparisons run.
        beimodal<QMessageBox>([&](QMessageBox* m) {
            gesehentext = m->text();
            gesehentitel = m->windowTitle();
            gesehenicon = int(m->icon());
            m->accept();
        });
        fenster::meldungzeigen(fenster::hauptfenster(), text.toStdString(), titel.toStdString(), symbol);
        QCOMPARE(gesehentext, text);
        QCOMPARE(gesehentitel, titel);
        QCOMPARE(gesehenicon, icon);
    }

    void hinweis()
    {
        Form111 f;
        QCOMPARE(f.windowTitle(), QString("Hinweis - Splines/Kurven"));
        // Window and picture share 305×298, so the picture fills the whole window.
        QCOMPARE(f.picture1->size(), QSize(305, 298));
        QCOMPARE(f.size(), QSize(305, 298));

        // Black text on white; the drawn button at the lower right.
        const QImage bild = hinweisbild();
        QCOMPARE(bild.size(), QSize(305, 298));
        QCOMPARE(bild.pixelColor(0, 0), QColor(Qt::white));
        // Counts dark pixels (lightness below 100) in rows 0 to 149; more than 500 shows that text
        // was drawn in the upper half.
        int schwarzoben = 0;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 305; ++x)
                schwarzoben += bild.pixelColor(x, y).lightness() < 100;
        QVERIFY(schwarzoben > 500);
        // A pixel inside the drawn button at the lower right has the button's face colour.
        QCOMPARE(bild.pixelColor(238, 272), QColor(212, 208, 200));

        // A click anywhere on the picture closes the window.
        beimodal<Form111>([](Form111* w) { QTest::mouseClick(w->picture1, Qt::LeftButton, {}, QPoint(40, 60)); });
        // exec blocks until the handler's click at (40, 60) on the picture closes the window with
        // Accepted.
        QCOMPARE(f.exec(), int(QDialog::Accepted));
    }

    // Centred on the screen, also when larger than the screen: negative
    // edges, not clamped.
    void aufschirmzentriert()
    {
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        QWidget gross;
        // 400 pixels wider and 200 taller than the screen, so centring must push both edges past
        // the screen's top left.
        gross.setFixedSize(schirm.width() + 400, schirm.height() + 200);
        fenster::zentriereaufschirm(&gross);
        // Outer size: the frame it will get is like the main window's.
        const QSize rahmen = haupt.frameGeometry().size() - haupt.size();
        // Centring the outer size gives left = -(400 + frame width) / 2; e.g. a frame adding 30
        // pixels of height puts the top at -100 - 15.
        QCOMPARE(gross.pos(), schirm.topLeft() + QPoint(-200 - rahmen.width() / 2,
                                                        -100 - rahmen.height() / 2));

        Form111 f;
        // Form111 shown on its own lands centred on the screen, frame included, within a pixel.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QPoint m = f.frameGeometry().center(), s = schirm.center();
        QVERIFY(qAbs(m.x() - s.x()) <= 1 && qAbs(m.y() - s.y()) <= 1);
    }

    void info()
    {
        Form25 f(&haupt);
        QCOMPARE(f.windowTitle(), QString("Info"));
        // Design size of 3780×1530 twips, converted with pixelx and pixely.
        QCOMPARE(f.size(), QSize(fenster::pixelx(3780), fenster::pixely(1530)));
        QCOMPARE(f.command1->text(), QString("Exit"));
        // The frame centred under the banner, "Exit" ending where it ends.
        QVERIFY(qAbs(f.frame2->x() * 2 + f.frame2->width() - f.picture1->width()) <= 1);
        QCOMPARE(f.command1->geometry().right(), f.frame2->geometry().right());

        beimodal<Form25>([&](Form25* w) {
            // Placement is checked while the box is modal, before the Exit click closes it.
            const QPoint m = w->frameGeometry().center(), h = haupt.frameGeometry().center();
            QVERIFY(qAbs(m.x() - h.x()) <= 1 && qAbs(m.y() - h.y()) <= 1);
            w->command1->click();
        });
        QCOMPARE(f.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(KleineFenster)
#include "kleinefenster_test.moc"
