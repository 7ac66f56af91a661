// The file choices of the settings commands: the name rule of "Speichern",
// the ending check of "Laden", and the question before overwriting.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/workbench/falscheanzeige.h"
#include "workbench/window/einstellungen.h"

// One recorded call of a file dialog: title, start folder, file name and filter, in the order the
// port receives them.
struct Dialogaufruf {
    std::string titel, startordner, dateiname, filter;
};

// The recording port, keeping every file dialog's arguments.
struct Dialoganzeige : FalscheAnzeige {
    // Records the call and returns dateiwahl. Every dialog gets the same preset answer until a
    // test changes it.
    std::string oeffnen(const std::string& t, const std::string& s, const std::string& d,
                        const std::string& f) override
    {
        dialoge.push_back({t, s, d, f});
        return dateiwahl;
    }
    std::string speichern(const std::string& t, const std::string& s, const std::string& d,
                          const std::string& f) override
    {
        // Save dialogs go through oeffnen, so both kinds land in one list; the tests tell them
        // apart by title.
        return oeffnen(t, s, d, f);
    }
    std::vector<Dialogaufruf> dialoge;
};

class Einstellungen : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    Dialoganzeige fenster;
    // These references are bound after fenster is built, because members are initialised in
    // declaration order. Tests set answers and read records through them.
    std::vector<Dialogaufruf>& dialoge = fenster.dialoge;
    std::vector<std::string>& fragen = fenster.fragen;
    std::string& dialogantwort = fenster.dateiwahl;
    std::string& boxantwort = fenster.antwort;

    std::string pfad(const char* name) const { return ordner.filePath(name).toStdString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(ordner.isValid());
    }

    // Runs before each test function and each data row, so the size checks count only that test's
    // calls.
    void init()
    {
        dialoge.clear();
        fragen.clear();
    }

    void namensregel_data()
    {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("ergebnis");
        // ".PRO" is appended unless the name ends in ".pro", in any case. A ".pro" folder does not
        // count. ".pro" alone still gets the ending.
        QTest::newRow("ohne Endung") << "/home/Anna/Werte/fein" << "/home/Anna/Werte/fein.PRO";
        QTest::newRow(".pro") << "/home/Anna/fein.pro" << "/home/Anna/fein.pro";
        QTest::newRow(".PRO") << "/home/Anna/fein.PRO" << "/home/Anna/fein.PRO";
        QTest::newRow(".Pro") << "/home/Anna/fein.Pro" << "/home/Anna/fein.Pro";
        QTest::newRow("andere Endung") << "/home/Anna/fein.txt" << "/home/Anna/fein.txt.PRO";
        QTest::newRow("pro ohne Punkt") << "/home/Anna/feinpro" << "/home/Anna/feinpro.PRO";
        QTest::newRow("Ordner mit .pro") << "/home/a.pro/fein" << "/home/a.pro/fein.PRO";
        QTest::newRow("vier Zeichen") << ".pro" << ".pro.PRO";
        QTest::newRow("kurz") << "a" << "a.PRO";
        QTest::newRow("Umlaute") << "/home/Jörg/grün" << "/home/Jörg/grün.PRO";
    }
    void namensregel()
    {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, ergebnis);
        QCOMPARE(QString::fromStdString(proname(gewaehlt.toStdString())), ergebnis);
    }

    void laden_data()
    {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("ergebnis");
        // The ending is checked without regard to case. A wrong ending, or "pro" with only three
        // characters, gives an empty result.
        QTest::newRow("abgebrochen") << "" << "";
        QTest::newRow(".PRO") << "/x/grob.PRO" << "/x/grob.PRO";
        QTest::newRow(".pro") << "/x/grob.pro" << "/x/grob.pro";
        QTest::newRow(".pRo") << "/x/grob.pRo" << "/x/grob.pRo";
        QTest::newRow(".txt") << "/x/grob.txt" << "";
        QTest::newRow("drei Zeichen") << "pro" << "";
    }
    void laden()
    {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, ergebnis);
        dialogantwort = gewaehlt.toStdString();
        QCOMPARE(QString::fromStdString(ladeeinwahl()), ergebnis);
        // There is exactly one dialog per call, also when the choice is refused.
        QCOMPARE(dialoge.size(), size_t(1));
        QCOMPARE(dialoge[0].titel, std::string("Öffnen..."));
        QCOMPARE(dialoge[0].startordner, std::string());
        QCOMPARE(dialoge[0].dateiname, std::string());
        QCOMPARE(dialoge[0].filter, std::string("Einstellungen |*.PRO"));
    }

    void speichern()
    {
        dialogantwort = pfad("neu");
        QCOMPARE(savelwahl(), pfad("neu.PRO"));
        QCOMPARE(dialoge.size(), size_t(1));
        QCOMPARE(dialoge[0].titel, std::string("Speichern..."));
        QCOMPARE(dialoge[0].startordner, std::string());
        QCOMPARE(dialoge[0].filter, std::string("Einstellungen (*.PRO)|*.PRO"));
        QVERIFY(fragen.empty());

        dialogantwort = "";
        QCOMPARE(savelwahl(), std::string());
        // The answer holds a NUL at byte 6 and is 10 bytes long. The result shows the name is cut
        // at the NUL before ".PRO" is appended.
        dialogantwort = std::string("/x/abc\0def", 10);
        QCOMPARE(savelwahl(), std::string("/x/abc.PRO"));
    }

    // The dialog asked about the name it returned; a file of the name with
    // the appended extension is overwritten only after "Ja".
    void ueberschreiben()
    {
        // An empty alt.PRO, so that choosing "alt" leads to the overwrite question.
        QFile vorhanden(ordner.filePath("alt.PRO"));
        QVERIFY(vorhanden.open(QIODevice::WriteOnly));
        vorhanden.close();

        dialogantwort = pfad("alt");
        boxantwort = "N";
        QCOMPARE(savelwahl(), std::string());
        QCOMPARE(fragen.size(), size_t(1));
        // The question is the dialog title, then "|", then the file name without its folder.
        QCOMPARE(fragen[0], std::string("Speichern...|alt.PRO existiert bereits. Überschreiben ?"));

        boxantwort = "J";
        QCOMPARE(savelwahl(), pfad("alt.PRO"));

        // Named by the dialog itself: no second question.
        fragen.clear();
        dialogantwort = pfad("alt.PRO");
        QCOMPARE(savelwahl(), pfad("alt.PRO"));
        QVERIFY(fragen.empty());
    }
};

QTEST_MAIN(Einstellungen)
#include "einstellungen_test.moc"
