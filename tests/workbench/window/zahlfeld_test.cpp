// What a number box of the dialogs reads: the whole text as one number, a
// comma counting as the decimal point; anything else reads as 0, never as
// its leading number.
#include "workbench/window/zahlfeld.h"

#include <QTest>

// Qt Test runs lesen once for each row that lesen_data adds, using that row's text and expected
// value.
class Zahlfeld : public QObject {
    Q_OBJECT
private slots:
    // The rows accept only a whole number with one separator, either a comma or a point. Trailing
    // letters, a second separator, an inner blank, hex, inf, nan or an overflow all expect 0. For
    // example "1,5abc" gives 0, not 1.5.
    void lesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("Komma") << "1,5" << 1.5;
        QTest::newRow("Komma unter 1") << "0,5" << 0.5;
        QTest::newRow("Komma mit Blanks") << " 0,25 " << 0.25;
        QTest::newRow("Komma vorn") << ",5" << 0.5;
        QTest::newRow("Komma hinten") << "5," << 5.0;
        QTest::newRow("Komma negativ") << "-0,5" << -0.5;
        QTest::newRow("Komma Exponent") << "1,5E-1" << 0.15;
        QTest::newRow("Punkt") << "1.5" << 1.5;
        QTest::newRow("Zahltextform") << " .2" << 0.2;
        QTest::newRow("ganz") << "2000" << 2000.0;
        QTest::newRow("Exponent") << "1e-3" << 0.001;
        QTest::newRow("Rest") << "1.5abc" << 0.0;
        QTest::newRow("Komma Rest") << "1,5abc" << 0.0;
        QTest::newRow("zwei Kommas") << "1,5,0" << 0.0;
        QTest::newRow("Punkt und Komma") << "1.000,5" << 0.0;
        QTest::newRow("Blank innen") << "1 5" << 0.0;
        QTest::newRow("Buchstaben") << "abc" << 0.0;
        QTest::newRow("leer") << "" << 0.0;
        QTest::newRow("nur Komma") << "," << 0.0;
        QTest::newRow("Exponent ohne Ziffer") << "1e" << 0.0;
        QTest::newRow("hexadezimal") << "0x10" << 0.0;
        // 1e999 does not fit in a double, so the row expects 0 rather than infinity.
        QTest::newRow("unendlich gross") << "1e999" << 0.0;
        QTest::newRow("inf") << "inf" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
    }
    void lesen()
    {
        QFETCH(QString, text);
        QFETCH(double, wert);
        // QCOMPARE on doubles compares fuzzily, so rows such as "1,5E-1" against 0.15 pass despite
        // binary rounding.
        QCOMPARE(zahlfeld(text), wert);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(Zahlfeld)
#include "zahlfeld_test.moc"
