// The file dialogs: filters of both letter cases, the chosen full path or ""
// on cancel, the question before overwriting, the suggested name, and Qt's
// own texts in German.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "workbench/window/deutsch.h"
#include "modalhilfe.h"
#include "workbench/window/dateidialoge.h"
#include "workbench/window/fensterschicht.h"

// Records, for every file dialog, the folders its model has read whole
// (QFileSystemModel::directoryLoaded). It connects when the dialog shows:
// the model reads in its own thread, but its results arrive through the
// event loop, which the dialog starts only after that.
class Ordnerwaechter : public QObject {
public:
    static QStringList gelesen(const QFileDialog* d) { return d->property(eigenschaft).toStringList(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* d = qobject_cast<QFileDialog*>(o);
        if (e->type() != QEvent::Show || !d)
            return false;
        if (auto* modell = d->findChild<QFileSystemModel*>())
            connect(modell, &QFileSystemModel::directoryLoaded, d, [d](const QString& pfad) {
                d->setProperty(eigenschaft, gelesen(d) << QDir::cleanPath(pfad));
            });
        return false;
    }

private:
    static constexpr const char* eigenschaft = "gelesen";
};

class Dateidialoge : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;
    Ordnerwaechter waechter;

    std::string pfad(const char* name) const { return ordner.filePath(name).toStdString(); }

    // The dialogs as the main window's port opens them, in the test folder.
    std::string oeffne(const std::string& filter)
    {
        std::string name;
        return oeffnendialog(fenster::hauptfenster(), "Öffnen...", ordner.path().toStdString(), name, filter);
    }
    std::string speichere(const std::string& filter)
    {
        std::string name;
        return speicherdialog(fenster::hauptfenster(), filter, "Speichern...", ordner.path().toStdString(), name);
    }

    // The names the dialog lists in its folder, once its folder model has
    // read the folder whole (Ordnerwaechter); rows come in while it reads.
    static QStringList liste(QFileDialog* d)
    {
        auto* modell = d->findChild<QFileSystemModel*>();
        if (!modell)
            return {"<kein Modell>"};
        const QString ordner = QDir::cleanPath(d->directory().absolutePath());
        // A guard against a hang only: the folder holds five files.
        if (!QTest::qWaitFor([&] { return Ordnerwaechter::gelesen(d).contains(ordner); },
                             120000))
            return {"<nicht gelesen>"};
        const QModelIndex wurzel = modell->index(ordner);
        QStringList namen;
        for (int i = 0; i < modell->rowCount(wurzel); ++i)
            namen << modell->index(i, 0, wurzel).data().toString();
        namen.sort();
        return namen;
    }

    // Types a name into the dialog's name box as a user would (selectFile
    // does not take while the folder model is still loading).
    static void tippe(QFileDialog* d, const char* name)
    {
        if (auto* feld = d->findChild<QLineEdit*>("fileNameEdit"))
            feld->setText(QString::fromUtf8(name));
    }

private slots:
    void initTestCase()
    {
        qApp->installEventFilter(&waechter);
        QVERIFY(ordner.isValid());
        for (const char* n : {"a.PRO", "b.pro", "c.txt", "d.dxf", "e.DXF"}) {
            QFile f(ordner.filePath(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void namensfilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("Laden") << "Einstellungen |*.PRO" << QStringList{"Einstellungen (*.PRO *.pro)"};
        QTest::newRow("Speichern") << "Einstellungen (*.PRO)|*.PRO"
                                   << QStringList{"Einstellungen (*.PRO) (*.PRO *.pro)"};
        QTest::newRow("DXF") << "DXF-File (DXF)|*.dxf"
                             << QStringList{"DXF-File (DXF) (*.dxf *.DXF)"};
        QTest::newRow("zwei Muster, zwei Einträge")
            << "Zeichnung|*.dxf;*.DXF|Alle|*.*|"
            << QStringList{"Zeichnung (*.dxf *.DXF)", "Alle (*.*)"};
        QTest::newRow("NUL getrennt") << QString::fromLatin1("Einstellungen \0*.PRO\0\0", 22)
                                      << QStringList{"Einstellungen (*.PRO *.pro)"};
        QTest::newRow("leer") << "" << QStringList{};
    }
    void namensfilter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        const QByteArray b = filter.toUtf8();
        QCOMPARE(::namensfilter(std::string(b.constData(), size_t(b.size()))), qt);
    }

    void oeffnenzeigtbeidegrossschreibungen()
    {
        QStringList gezeigt;
        QString titel;
        beimodal<QFileDialog>([&](QFileDialog* d) {
            titel = d->windowTitle();
            gezeigt = liste(d);
            tippe(d, "b.pro");
            static_cast<QDialog*>(d)->accept();
        });
        const std::string p =
            oeffne("Einstellungen |*.PRO");
        QCOMPARE(titel, QString::fromUtf8("Öffnen..."));
        QCOMPARE(gezeigt, (QStringList{"a.PRO", "b.pro"}));
        QCOMPARE(p, pfad("b.pro"));

        beimodal<QFileDialog>([&](QFileDialog* d) {
            gezeigt = liste(d);
            d->reject();
        });
        QCOMPARE(oeffne("DXF-File (DXF)|*.dxf"),
                 std::string());
        QCOMPARE(gezeigt, (QStringList{"d.dxf", "e.DXF"}));
    }

    void speichernneuerdatei()
    {
        QString titel, filteranzeige;
        beimodal<QFileDialog>([&](QFileDialog* d) {
            titel = d->windowTitle();
            if (auto* c = d->findChild<QComboBox*>("fileTypeCombo"))
                filteranzeige = c->currentText();
            tippe(d, "neu");
            static_cast<QDialog*>(d)->accept();
        });
        std::string name;
        QCOMPARE(speicherdialog(nullptr, "Einstellungen (*.PRO)|*.PRO", "Speichern...",
                                ordner.path().toStdString(), name),
                 pfad("neu"));
        QCOMPARE(name, pfad("neu"));
        QCOMPARE(titel, QString::fromUtf8("Speichern..."));
        QCOMPARE(filteranzeige, QString("Einstellungen (*.PRO)"));
    }

    // An existing name is only returned after the user agreed to replace it.
    void speichernfragtvordemueberschreiben()
    {
        bool gefragt = false;
        beimodal<QFileDialog>([&](QFileDialog* d) {
            beimodal<QMessageBox>([&](QMessageBox* m) {
                gefragt = true;
                m->button(QMessageBox::No)->click();
            });
            tippe(d, "a.PRO");
            static_cast<QDialog*>(d)->accept();
            QVERIFY(d->isVisible());
            d->reject();
        });
        std::string name = "a.PRO";
        QCOMPARE(speicherdialog(nullptr, "Einstellungen (*.PRO)|*.PRO", "Speichern...",
                                ordner.path().toStdString(), name),
                 std::string());
        QVERIFY(gefragt);

        beimodal<QFileDialog>([&](QFileDialog* d) {
            beimodal<QMessageBox>([](QMessageBox* m) { m->button(QMessageBox::Yes)->click(); });
            tippe(d, "a.PRO");
            static_cast<QDialog*>(d)->accept();
        });
        QCOMPARE(speichere("Einstellungen (*.PRO)|*.PRO"),
                 pfad("a.PRO"));
    }

    // "DXF speichern" opens in the drawing's folder with its name filled in.
    void speichernschlaegtnamenvor()
    {
        QString ordnerda, namenfeld;
        beimodal<QFileDialog>([&](QFileDialog* d) {
            ordnerda = d->directory().absolutePath();
            if (auto* feld = d->findChild<QLineEdit*>("fileNameEdit"))
                namenfeld = feld->text();
            d->reject();
        });
        std::string name = "d.dxf";
        QCOMPARE(speicherdialog(nullptr, "DXF-File (*.dxf)|*.dxf", "DXF speichern",
                                ordner.path().toStdString() + "/", name),
                 std::string());
        QCOMPARE(ordnerda, QDir(ordner.path()).absolutePath());
        QCOMPARE(namenfeld, QString("d.dxf"));
    }

    // Last: with Qt's German catalogue the dialog's buttons and its
    // question before overwriting speak German.
    void qtstandardtexteaufdeutsch()
    {
        QVERIFY2(qtdeutsch(), "Qt's German catalogue (qt6-translations-l10n) is missing");
        QStringList knoepfe;
        QString frage, jaknopf;
        beimodal<QFileDialog>([&](QFileDialog* d) {
            for (auto* k : d->findChildren<QPushButton*>())
                knoepfe << k->text().remove('&');
            beimodal<QMessageBox>([&](QMessageBox* m) {
                frage = m->text();
                jaknopf = m->button(QMessageBox::Yes)->text().remove('&');
                m->button(QMessageBox::No)->click();
            });
            tippe(d, "a.PRO");
            static_cast<QDialog*>(d)->accept();
            d->reject();
        });
        std::string name;
        speicherdialog(nullptr, "Einstellungen (*.PRO)|*.PRO", "Speichern...", ordner.path().toStdString(),
                       name);
        QVERIFY2(knoepfe.contains("Speichern"), qPrintable(knoepfe.join(",")));
        QVERIFY2(knoepfe.contains("Abbrechen"), qPrintable(knoepfe.join(",")));
        QVERIFY2(frage.contains("existiert bereits"), qPrintable(frage));
        QCOMPARE(jaknopf, QString("Ja"));
    }
};

QTEST_MAIN(Dateidialoge)
#include "dateidialoge_test.moc"
