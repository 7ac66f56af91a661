#include "workbench/window/dxfladen.h"

#include "common/ladestatus.h"
#include "common/programmordner.h"
#include "common/zahltext.h"
#include "workbench/model/lesen.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/vorgaben.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/form16.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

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

const char* const tempd = "work\\tempd.dat";
// The previous exchange file waits here while the loader runs, so that a
// failed load leaves the drawing on screen reloadable.
const char* const tempdalt = "work\\tempd.alt";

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
    std::FILE* f = std::fopen(programmpfad("par.dat").c_str(), "wb");
    if (!f)
        return false;
    bool ok = zeileschreiben(f, pfad) && zeileschreiben(f, kurzname);
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

// Starts the loader with the argument "1" in the program folder and waits
// until it has ended; its exit status, or ladefehler when it could not be
// started or did not end normally. Its output goes nowhere, so it never
// blocks on a full pipe.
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
    // Lets the window repaint once; clicks and keys wait until the load is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (p.state() != QProcess::NotRunning)
        p.waitForFinished(-1);
    if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit)
        return ladefehler;
    return p.exitCode();
}

// gemeldet: the loader failed and has told the user itself (its exit
// status says so); every other failure is reported here.
enum class Ladeausgang { geladen, dateifehler, keintempd, gemeldet };

// Hands the DXF to the loader; the exchange file of the drawing on screen is
// kept aside until a new one is there.
Ladeausgang ladeuebergabe(const std::string& pfad, const std::string& kurzname)
{
    std::error_code f;
    const fs::path neu = programmpfad(tempd);
    const fs::path alt = programmpfad(tempdalt);
    fs::remove(alt, f);
    if (f)
        return Ladeausgang::dateifehler;
    if (fs::exists(neu, f))
        fs::rename(neu, alt, f);
    if (f)
        return Ladeausgang::dateifehler;

    Ladeausgang ausgang = Ladeausgang::dateifehler;
    if (schreibepro(programmpfad("work\\ground.pro")) && schreibepardat(pfad, kurzname)) {
        hauptform()->mausaus();
        const int status = ladestarten();
        if (status == ladeok)
            ausgang = fs::is_regular_file(neu, f) ? Ladeausgang::geladen : Ladeausgang::keintempd;
        else if (status == ladegemeldet)
            ausgang = Ladeausgang::gemeldet;
        hauptform()->mausanr();
    }
    if (ausgang == Ladeausgang::geladen) {
        fs::remove(alt, f);
        return ausgang;
    }
    // Back to the exchange file of the drawing on screen.
    fs::remove(neu, f);
    if (fs::exists(alt, f))
        fs::rename(alt, neu, f);
    return ausgang;
}

// Steps shared by "DXF öffnen" and the examples, once the path is accepted.
void laden(const std::string& pfad)
{
    pfadteil(pfad, dxfverz);
    const std::string kurzname = anzeigename(pfad);
    // A missing file (an example not shipped) gets the loader's own message
    // once, without starting it.
    std::error_code f;
    const Ladeausgang ausgang = fs::is_regular_file(pfad, f) ? ladeuebergabe(pfad, kurzname)
                                                             : Ladeausgang::dateifehler;
    Form16& haupt = *hauptform();
    switch (ausgang) {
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
    // A new drawing is there: the one on screen goes without the reload question.
    anzlinien = 0;
    anzboegen = 0;
    haupt.setWindowTitle(fenster::qtext("Tarvello: " + kurzname));
    dxfdatei = pfad;
    dxfgeladen = 1;
    reload_Click();
}

}  // namespace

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
    hauptform()->Check8->setChecked(false);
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
        f.Check8->setChecked(false);
        std::fill_n(linsel.daten(), maxlinien + 1, std::int16_t{0});
        std::fill_n(bogsel.daten(), maxboegen + 1, std::int16_t{0});
        origlinien = 0;
        origboegen = 0;
        anzlinien = 0;
        anzboegen = 0;
        origbackground = 0;
        f.bildloeschen();
        f.markerausblenden();
        loadtemp();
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
    anzlinien = 0;
    anzboegen = 0;
    std::string name = tempd;
    extract(name);
    f.reload->setEnabled(true);
    f.mausanr();
    check8lock = 1;
    f.Check8->setChecked(origbackground == 1);
    check8lock = 0;
    double breite = 0, hoehe = 0;
    f.getmima(breite, hoehe);
    f.zaehler();
    f.pic9();
}
