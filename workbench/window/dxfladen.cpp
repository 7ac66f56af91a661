#include "workbench/window/dxfladen.h"

#include "common/austausch.h"
#include "common/ladestatus.h"
#include "common/programmordner.h"
#include "common/zahltext.h"
#include "workbench/model/lesen.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/nullen.h"
#include "workbench/model/pfade.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/arbeitssperre.h"
#include "workbench/window/eingabesperre.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/form16.h"

#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

std::string dxfdatei;
std::int16_t dxfgeladen = 0;
std::string dxfverz;

namespace {

namespace fs = std::filesystem;

const char* const tempd = austauschdatei;
// The previous exchange file waits here while the loader runs, so that a
// failed load leaves the drawing on screen reloadable.
const char* const tempdalt = "work\\tempd.alt";
const char* const wartetext = "Bitte warten ! Ein anderes Fenster lädt gerade eine Zeichnung.";
// ladestarten: the window was closed while the loader ran.
constexpr int ladeabgebrochen = -1;

// The exchange file as this window read it last: "DXF neu laden" reads
// work/tempd.dat only while it is still that file.
Dateikennung gelesen;

// A load under way (they nest: a reload may load again), whether the window
// was closed meanwhile, and the wait that closing ends.
int ladetiefe = 0;
bool abbruch = false;
QEventLoop* warteschleife = nullptr;

struct Ladelauf {
    Ladelauf()
    {
        if (ladetiefe++ == 0)
            abbruch = false;
    }
    ~Ladelauf() { --ladetiefe; }
    Ladelauf(const Ladelauf&) = delete;
    Ladelauf& operator=(const Ladelauf&) = delete;
};

// One wait in the event loop (user input is discarded by the caller's lock):
// until the loader p ends or ms milliseconds pass. false once the window has
// been closed, or the program is ending.
bool warten(QProcess* p, int ms)
{
    if (abbruch)
        return false;
    QEventLoop schleife;
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &schleife, &QEventLoop::quit);
    if (p)
        QObject::connect(p, &QProcess::finished, &schleife, &QEventLoop::quit);
    uhr.start(ms);
    warteschleife = &schleife;
    if (schleife.exec() != 0)
        abbruch = true;
    warteschleife = nullptr;
    return !abbruch;
}

// Takes the work files' lock; while another window loads, waits for it with
// the status line saying why. false when the window was closed meanwhile.
bool arbeitsdateien(Arbeitssperre& sperre)
{
    if (sperre.nehmen())
        return true;
    Form16& f = *hauptform();
    const QString vorher = f.statustext();
    f.status(wartetext);
    bool frei = false;
    while (!frei && warten(nullptr, 50))
        frei = sperre.nehmen();
    f.setzestatustext(vorher);
    return frei;
}

// Characters of a UTF-8 text (continuation bytes do not count).
std::size_t zeichenzahl(const std::string& s)
{
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The display name: the path, or its last 100 characters when it is longer.
std::string anzeigename(const std::string& pfad)
{
    std::size_t pos = pfad.size();
    for (int n = 0; n < 100 && pos > 0; ++n) {
        --pos;
        while (pos > 0 && (pfad[pos] & 0xC0) == 0x80)
            --pos;
    }
    return pfad.substr(pos);
}

// par.dat would lose its line structure.
bool hatzeilenumbruch(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

void keindxf() { anzeige().meldung("No >.DXF< !?", "Exit", Symbol::kritisch); }

bool schreibepardat(const std::string& pfad, const std::string& kurzname)
{
    return parschreiben(programmpfad(pardatei), pfad, kurzname);
}

// Starts the loader with the argument "1" in the program folder and waits
// until it has ended; its exit status, ladefehler when it could not be
// started or did not end normally, ladeabgebrochen when the window was
// closed meanwhile (the loader is stopped then). Its output goes nowhere, so
// it never blocks on a full pipe. The window keeps repainting meanwhile.
int ladestarten()
{
    QProcess p;
    p.setProgram(QString::fromStdString(programmpfad("load")));
    p.setArguments({QStringLiteral("1")});
    p.setWorkingDirectory(QString::fromStdString(programmordner()));
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start();
    if (!p.waitForStarted(-1))
        return ladefehler;
    while (p.state() != QProcess::NotRunning) {
        if (!warten(&p, 100)) {
            p.terminate();
            if (!p.waitForFinished(1000)) {
                p.kill();
                p.waitForFinished(-1);
            }
            return ladeabgebrochen;
        }
    }
    if (p.exitStatus() != QProcess::NormalExit)
        return ladefehler;
    return p.exitCode();
}

// The exchange file of the drawing on screen waits aside while a load runs
// and comes back, unless the new drawing has been read: whatever the loader
// left (a whole file, part of one, none) is never taken for it.
class Tempdbeiseite {
public:
    // false when the old file cannot be moved aside (it stays then).
    bool beiseite()
    {
        std::error_code f;
        fs::remove(alt_, f);
        if (f)
            return false;
        if (fs::exists(neu_, f))
            fs::rename(neu_, alt_, f);
        beiseite_ = !f;
        return beiseite_;
    }
    // The new drawing is in: the old file goes.
    void verwerfen()
    {
        std::error_code f;
        fs::remove(alt_, f);
        erledigt_ = true;
    }
    ~Tempdbeiseite()
    {
        if (!beiseite_ || erledigt_)
            return;
        std::error_code f;
        fs::remove(neu_, f);
        if (fs::exists(alt_, f))
            fs::rename(alt_, neu_, f);
    }

private:
    const fs::path neu_ = programmpfad(tempd), alt_ = programmpfad(tempdalt);
    bool beiseite_ = false, erledigt_ = false;
};

// gemeldet: the loader failed and has told the user itself (its exit
// status says so); abgebrochen: the window was closed; every other failure
// is reported here.
enum class Ladeausgang { geladen, dateifehler, keintempd, gemeldet, abgebrochen };

// Hands the DXF to the loader and waits for it.
Ladeausgang ladeuebergabe(const std::string& pfad, const std::string& kurzname)
{
    if (!schreibepro(programmpfad("work\\ground.pro")) || !schreibepardat(pfad, kurzname))
        return Ladeausgang::dateifehler;
    hauptform()->mausaus();
    const int status = ladestarten();
    if (status == ladeabgebrochen)
        return Ladeausgang::abgebrochen;
    hauptform()->mausanr();
    std::error_code f;
    if (status == ladeok)
        return fs::is_regular_file(programmpfad(tempd), f) ? Ladeausgang::geladen
                                                            : Ladeausgang::keintempd;
    return status == ladegemeldet ? Ladeausgang::gemeldet : Ladeausgang::dateifehler;
}

// The last steps of every load, once the new drawing has been read: the
// drawing on screen goes, the new one comes in and is shown.
void anzeigen(Lesepuffer& p)
{
    Form16& f = *hauptform();
    f.bildloeschen();
    anzlinien = 0;
    anzboegen = 0;
    uebernehmen(p);
    f.neuladenan();
    f.mausanr();
    check8lock = 1;
    f.hintergrund(origbackground == 1);
    check8lock = 0;
    double breite = 0, hoehe = 0;
    f.getmima(breite, hoehe);
    f.zaehler();
    f.pic9();
}

// The steps of "DXF neu laden" after its question, with the new drawing
// already read (none when no DXF has been loaded): selection, copy as
// loaded, background and markers cleared.
void neuzeigen(Lesepuffer* p)
{
    Form16& f = *hauptform();
    f.hintergrund(false);
    nullen(linsel.daten(), maxlinien + 1);
    nullen(bogsel.daten(), maxboegen + 1);
    origlinien = 0;
    origboegen = 0;
    anzlinien = 0;
    anzboegen = 0;
    origbackground = 0;
    f.bildloeschen();
    f.markerausblenden();
    if (p)
        anzeigen(*p);
    else
        f.bildloeschen();
}

// Reads work/tempd.dat aside for this window; false (the reader has told
// why) when it cannot be used.
bool tempdlesen(Lesepuffer& p)
{
    if (!einlesen(tempd, p))
        return false;
    gelesen = dateikennung(programmpfad(tempd));
    return !abbruch;
}

// Steps shared by "DXF öffnen", the examples and a reload that has to load
// again, once the path is accepted.
void laden(const std::string& pfad)
{
    Eingabesperre eingabe;
    Ladelauf lauf;
    Form16& haupt = *hauptform();
    const std::string kurzname = anzeigename(pfad);
    // A missing file (an example not shipped) gets the loader's own message
    // once, without starting it.
    std::error_code f;
    if (!fs::is_regular_file(pfad, f)) {
        anzeige().meldung(dateifehlertext, "Error", Symbol::kritisch);
        haupt.formrefresh();
        return;
    }
    Arbeitssperre arbeit;
    if (!arbeitsdateien(arbeit))
        return;
    Tempdbeiseite alte;
    const Ladeausgang ausgang = alte.beiseite() ? ladeuebergabe(pfad, kurzname)
                                                : Ladeausgang::dateifehler;
    switch (ausgang) {
    case Ladeausgang::abgebrochen:
        return;
    case Ladeausgang::dateifehler:
        anzeige().meldung(dateifehlertext, "Error", Symbol::kritisch);
        haupt.formrefresh();
        return;
    case Ladeausgang::keintempd:
        anzeige().meldung(lesefehlertext, "Read error", Symbol::kritisch);
        haupt.formrefresh();
        return;
    case Ladeausgang::gemeldet:
        haupt.formrefresh();
        return;
    case Ladeausgang::geladen:
        break;
    }
    Lesepuffer p;
    if (!tempdlesen(p)) {
        if (!abbruch)
            haupt.formrefresh();
        return;
    }
    alte.verwerfen();
    // A new drawing is there: the one on screen goes without the reload question.
    haupt.setWindowTitle(fenster::qtext("Tarvello: " + kurzname));
    dxfdatei = pfad;
    dxfgeladen = 1;
    try {
        neuzeigen(&p);
    } catch (const std::exception&) {
        // A failing step ends the command without a message.
    }
}

}  // namespace

void ladeabbrechen()
{
    if (ladetiefe == 0)
        return;
    abbruch = true;
    if (warteschleife)
        warteschleife->quit();
}

void isdxf(const std::string& pfad, std::int16_t& flag)
{
    std::string gross = pfad;
    for (char& c : gross)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    flag = zeichenzahl(pfad) >= 5 && gross.find(".DXF") != std::string::npos ? 1 : 0;
}

void oefnen2_Click()
{
    hauptform()->zoommodus();
    const std::string pfad = anzeige().oeffnen("Öffnen...", dxfverz, "", "DXF-File (DXF)|*.dxf");
    if (zeichenzahl(pfad) <= 3)
        return;
    std::int16_t flag = 0;
    isdxf(pfad, flag);
    if (flag == 0 || hatzeilenumbruch(pfad)) {
        keindxf();
        return;
    }
    hauptform()->hintergrund(false);
    pfadteil(pfad, dxfverz);
    laden(pfad);
}

void demof(std::string& name)
{
    hauptform()->zoommodus();
    const std::string pfad = programmordner() + "demo/" + name;
    if (hatzeilenumbruch(pfad)) {
        keindxf();
        return;
    }
    pfadteil(pfad, dxfverz);
    laden(pfad);
}

void reload_Click()
{
    Form16& f = *hauptform();
    try {
        if (anzlinien + anzboegen > 0) {
            jntitel = "Datei";
            jntext = "DXF-Datei erneut laden ?";
            frage(jntitel, jntext, jnantwort);
            if (jnantwort == "N") {
                f.formrefresh();
                return;
            }
        }
        if (dxfdatei.empty() || dxfgeladen != 1) {
            neuzeigen(nullptr);
            return;
        }
        Eingabesperre eingabe;
        Ladelauf lauf;
        Arbeitssperre arbeit;
        if (!arbeitsdateien(arbeit))
            return;
        // Another window's load has put its drawing there.
        if (dateikennung(programmpfad(tempd)) != gelesen) {
            laden(dxfdatei);
            return;
        }
        Lesepuffer p;
        if (!tempdlesen(p)) {
            if (!abbruch)
                f.formrefresh();
            return;
        }
        neuzeigen(&p);
    } catch (const std::exception&) {
        // A failing step ends the command without a message, as a load does.
    }
}

void loadtemp()
{
    Form16& f = *hauptform();
    f.bildloeschen();
    if (dxfdatei.empty() || dxfgeladen != 1)
        return;
    Eingabesperre eingabe;
    Ladelauf lauf;
    Arbeitssperre arbeit;
    if (!arbeitsdateien(arbeit))
        return;
    Lesepuffer p;
    if (!tempdlesen(p)) {
        f.paint(0);  // the drawing on screen stays
        return;
    }
    anzeigen(p);
}
