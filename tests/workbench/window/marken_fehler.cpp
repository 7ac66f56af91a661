// A pass that throws inside a check button or the menu command "Analyse":
// the command ends with the message box, the drawing stays, the lock and the
// stop picture go, and the window goes on working.
#include "maushilfe.h"
#include "modalhilfe.h"

#include "workbench/model/anzeige.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/form400.h"

#include <QAction>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// The window's port, except that the first progress label starting with
// `bei` throws, as a pass that runs out of memory would.
class Werfer : public Anzeige {
public:
    // Installs itself as the active port for its lifetime; the destructor puts ziel_ back, so the
    // object must live exactly as long as the command under test.
    Werfer(Anzeige& ziel, std::string bei) : ziel_(ziel), bei_(std::move(bei))
    {
        setzeanzeige(this);
    }
    ~Werfer() override { setzeanzeige(&ziel_); }

    void label(std::int16_t form, int nummer, const std::string& text) override
    {
        // rfind at position 0 is a prefix test; only the first matching label throws, and every
        // later one goes on to the real port.
        if (!geworfen && text.rfind(bei_, 0) == 0) {
            geworfen = true;
            throw std::runtime_error("Testfehler");
        }
        ziel_.label(form, nummer, text);
    }
    // Everything else goes straight to the real port unchanged.
    void ereignisse() override { ziel_.ereignisse(); }
    void ereignisseohneeingabe() override { ziel_.ereignisseohneeingabe(); }
    void meldung(const std::string& t, const std::string& titel, Symbol s) override
    {
        ziel_.meldung(t, titel, s);
    }
    void janeinbox() override { ziel_.janeinbox(); }
    std::string oeffnen(const std::string& a, const std::string& b, const std::string& c,
                        const std::string& d) override
    {
        return ziel_.oeffnen(a, b, c, d);
    }
    std::string speichern(const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) override
    {
        return ziel_.speichern(a, b, c, d);
    }
    void desktopoeffnen(const std::string& d, std::function<void(bool)> a) override
    {
        ziel_.desktopoeffnen(d, std::move(a));
    }
    std::int16_t check(int nummer) override { return ziel_.check(nummer); }
    void neuzeichnen() override { ziel_.neuzeichnen(); }
    void bildloeschen() override { ziel_.bildloeschen(); }
    void zaehler() override { ziel_.zaehler(); }
    void undomenue(bool an) override { ziel_.undomenue(an); }
    void markeranzeigeaus() override { ziel_.markeranzeigeaus(); }

    // Public so the test can confirm that the throw really happened inside the command.
    bool geworfen = false;

private:
    // Referenced, not owned: the form must outlive this object.
    Anzeige& ziel_;
    std::string bei_;
};

// The lines as undirected segments: the corner check may turn lines.
std::vector<std::array<double, 4>> strecken()
{
    // Each segment is stored with its smaller end first, then all are sorted, so direction and
    // order drop out; e.g. (5,0,1,0) becomes (1,0,5,0).
    std::vector<std::array<double, 4>> v;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        std::array<double, 4> s{linx1[i], liny1[i], linx2[i], liny2[i]};
        if (std::pair(s[2], s[3]) < std::pair(s[0], s[1]))
            s = {s[2], s[3], s[0], s[1]};
        v.push_back(s);
    }
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

class Markenfehler : public QObject {
    Q_OBJECT
    Mausumgebung u;

    static void viele(int n)
    {
        // Lines of length 1, 100 per row, 6 apart in x and 4 in y, so no two share an end; e.g. k
        // = 250 gives (300,8)-(301,8). Then one open quarter arc of radius 2.
        for (int k = 0; k < n; ++k)
            neuelinie(k % 100 * 6, k / 100 * 4, k % 100 * 6 + 1, k / 100 * 4, 0);
        neuerbogen(300, 300, 2, 0, 90, 0);
        ordnungneu();
    }

    void nachdemfehler(const std::vector<std::array<double, 4>>& vorher, std::int32_t boegen)
    {
        // After any failure: exactly one error message, the drawing and arc count unchanged, no
        // lock, the stop picture hidden, the status line back to the zoom hint, and markers and
        // active form reset.
        QCOMPARE(u.meldungen, std::vector<std::string>{
                                  "Error: Prüfung nicht möglich -> Fehler bei der Berechnung."});
        QCOMPARE(strecken(), vorher);
        QCOMPARE(anzboegen, boegen);
        QVERIFY(!u.form->gesperrt());
        QVERIFY(!u.form->Picture10->isVisible());
        QCOMPARE(u.form->Label20->text(),
                 QString("Linke Maustaste >> Zoom (+) <<       -    Rechte Maustaste >> Zoom (-) <<"));
        QCOMPARE(u.form->Label3->text(), QString());
        QCOMPARE(aktivform, std::int16_t(0));
        QCOMPARE(markcount, 0);
        QCOMPARE(markermode, std::int16_t(0));
        // The order list holds every element once.
        std::vector<int> gesehen(std::size_t(anzlinien + anzboegen), 0);
        for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p) {
            const std::int32_t c = reihenfolge[p];
            // Arc codes start at bogencode and are counted after the lines; e.g. with 3000 lines,
            // code bogencode + 0 counts in slot 3000.
            ++gesehen[std::size_t(c >= bogencode ? anzlinien + c - bogencode : c)];
        }
        QVERIFY(std::all_of(gesehen.begin(), gesehen.end(), [](int n) { return n == 1; }));
    }

private slots:
    void initTestCase() { u.starten(); }
    void init()
    {
        // Each test starts from a fresh drawing and a repaint.
        u.frisch();
        u.form->paint(0);
    }

    void passwirft_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("bei");
        // bei is the prefix of the progress label at which the pass throws, which chooses the
        // stage it fails in.
        QTest::newRow("Ecken, im Sortieren") << "ecken" << ">Sortiere<";
        QTest::newRow("Ecken, im Scan") << "ecken" << "Scanne Linie";
        QTest::newRow("Offene Konturen") << "offen" << "Scan";
        QTest::newRow("Analyse") << "analyse" << "Scan";
    }
    void passwirft()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, bei);
        viele(3000);
        const auto vorher = strecken();
        bool dialog = false;
        {
            Werfer w(*u.form, bei.toStdString());
            if (befehl == "ecken") {
                QTest::mouseClick(u.form->Picture13, Qt::LeftButton);
            } else if (befehl == "offen") {
                QTest::mouseClick(u.form->Picture15, Qt::LeftButton);
            } else {
                // Only for "Analyse": records whether the report dialog opens at all; the throw
                // must end the command before it does.
                beimodal<Form400>([&](Form400* f) {
                    dialog = true;
                    f->reject();
                });
                u.form->pruefen->trigger();
            }
            QVERIFY(w.geworfen);
        }
        QVERIFY(!dialog);
        // 1 is the arc added by viele.
        nachdemfehler(vorher, 1);

        // The window goes on: the open ends of the same drawing.
        u.meldungen.clear();
        QTest::mouseClick(u.form->Picture15, Qt::LeftButton);
        // Every line and the arc keep both ends open: 2 × 3000 + 2 = 6002 markers.
        QCOMPARE(markcount, 6002);
        QVERIFY(u.meldungen.empty());
    }

    // An order list with a code outside the tables: the small-element scan
    // fails on its first entry.
    void kleineelementemitkaputterreihe()
    {
        viele(10);
        // Corrupts only the first entry of the freshly built order list.
        reihenfolge[0] = -5;
        const auto vorher = strecken();
        QTest::mouseClick(u.form->Picture18, Qt::LeftButton);
        QCOMPARE(u.meldungen, std::vector<std::string>{
                                  "Error: Prüfung nicht möglich -> Fehler bei der Berechnung."});
        QCOMPARE(strecken(), vorher);
        QCOMPARE(markcount, 0);
        QVERIFY(!u.form->gesperrt());
    }
};

QTEST_MAIN(Markenfehler)
#include "marken_fehler.moc"
