// The guards each command passes before its work, in their order: on an empty
// drawing the commands that need one only report it (the menu items before
// they leave the current mouse tool, the corner check after); without a
// selection "Auswahl glätten" and "Auswahl löschen" report that once the zoom
// tool is back; the commands on the whole drawing ask to drop a selection
// under their own caption, and "N" keeps it and opens no dialog.
#include "maushilfe.h"

#include "workbench/model/auswahl.h"
#include "workbench/model/texte.h"
#include "workbench/window/bildknopf.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <functional>

class Befehle : public QObject {
    Q_OBJECT
    Mausumgebung u;
    QTimer waechter;  // closes a dialog that a command should not have opened
    int dialoge = 0;

    struct Befehl {
        std::string name;
        std::function<void()> klick;
    };
    static Befehl menue(QAction* a) { return {a->text().toStdString(), [a] { a->trigger(); }}; }

    // Runs `b` in select mode 25 with the drawing as loaded behind; checks
    // the messages and questions it gives and the mouse tool it leaves.
    void pruefe(const Befehl& b, const std::vector<std::string>& meldungen,
                const std::vector<std::string>& fragen, std::int16_t modus)
    {
        u.form->zoommodus();
        mausmodus = 25;
        u.meldungen.clear();
        u.fragen.clear();
        dialoge = 0;
        b.klick();
        QVERIFY2(u.meldungen == meldungen, b.name.c_str());
        QVERIFY2(u.fragen == fragen, b.name.c_str());
        QVERIFY2(mausmodus == modus, b.name.c_str());
        QVERIFY2(dialoge == 0, b.name.c_str());
    }

private slots:
    void initTestCase()
    {
        u.starten();
        waechter.setInterval(50);
        connect(&waechter, &QTimer::timeout, this, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ++dialoge;
                w->close();
            }
        });
        waechter.start();
    }
    void init()
    {
        u.frisch();
        u.form->paint(0);
    }

    void leerezeichnung()
    {
        const std::vector<std::string> leer{"Exit: Keine Elemente vorhanden !"};
        Testform16& f = *u.form;
        for (QAction* a : {f.allewa, f.abwahl, f.auswahl, f.abwahlaus, f.llreduce, f.plltoarc,
                           f.allglatt, f.auswahlglatt, f.killauswahl, f.pruefen, f.messeab}) {
            f.Check8->setChecked(true);
            pruefe(menue(a), leer, {}, 25);
            QVERIFY2(f.Check8->isChecked(), qPrintable(a->text()));
        }
        pruefe({"Knickwinkel", [&f] { emit f.Picture13->geklickt(); }}, leer, {}, 0);
    }

    void ohneauswahl()
    {
        neuelinie(100, 240, 500, 240, 0);
        ordnungneu();
        for (QAction* a : {u.form->auswahlglatt, u.form->killauswahl})
            pruefe(menue(a), {"Exit: Keine Elemente ausgewählt !"}, {}, 0);
        QCOMPARE(anzlinien, 1);
    }

    void auswahlbleibt()
    {
        neuelinie(100, 240, 500, 240, 0);
        ordnungneu();
        linsel[0] = 1;
        colourmode = 2;
        u.antwort = "N";
        for (QAction* a : {u.form->llreduce, u.form->plltoarc, u.form->allglatt}) {
            const std::string frage = a->text().toStdString() + ": " + auswahlfragetext;
            pruefe(menue(a), {}, {frage}, 0);
            QVERIFY(etwasgewaehlt());
            QCOMPARE(colourmode, std::int16_t(2));
        }
    }
};

QTEST_MAIN(Befehle)
#include "befehle_test.moc"
