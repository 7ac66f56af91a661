/*
 * Holds the pieces a headless konvertieren run uses in order. auftraglesen turns the arguments
 * into an Auftrag. einlesen puts the input into the Ordner's work/tempd.dat, either by copying an
 * exchange file or by spawning a copy of the loader on a DXF, and then has extract fill the
 * tables. Werkzeuganzeige answers the main window's calls meanwhile. ausgeben writes the tables
 * back as DXF or as an exchange file, chosen by the output's suffix.
 */
#include "tools/konvertieren/werkzeug.h"

#include "common/austausch.h"
#include "common/ladestatus.h"
#include "common/zahltext.h"
#include "workbench/model/dxfspeichern.h"
#include "workbench/model/lesen.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

const char* const gebrauch =
    "usage: konvertieren OPERATION T [--check1] [--check2] [--check3] [--linien] [--dxfver FILE] "
    "INPUT OUTPUT\n"
    "  OPERATION  bogen (\"Polylinien zu Bögen\"), reduzieren (\"Linien reduzieren\") or\n"
    "             glaetten (\"Elemente glätten\", all contours)\n"
    "  T          the tolerance, 0.001 ... 2\n"
    "  --check1   \"Schnittpunkte sperren\", --check2 \"Lösche identische Elemente\",\n"
    "  --check3   \"Schneller\" (the main window's check boxes; default clear)\n"
    "  --linien   glaetten: \"Linien - Linien\" (fillets at line/line corners)\n"
    "  --dxfver   arc limits (maxradius, minradius, minbogen) from FILE instead of\n"
    "             9999, 0.02, 0.02\n"
    "  INPUT      an exchange file (work/tempd.dat format) or a .dxf file (read by load)\n"
    "  OUTPUT     a .dxf file, or else an exchange file\n"
    "       konvertieren ecken|offen INPUT\n"
    "  ecken      corner check (contour sort and corner scans), offen the open ends;\n"
    "             one marker per line to stdout: x y (and the angle for corners) in\n"
    "             the input's coordinates, the count last\n";

namespace {

// This is a case-insensitive suffix test that walks both strings from their last character, so
// "A.DXF" ends with ".dxf". A path shorter than the suffix is false without comparing.
bool endetmit(const std::string& pfad, const std::string& endung)
{
    if (pfad.size() < endung.size())
        return false;
    return std::equal(endung.rbegin(), endung.rend(), pfad.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Runs the program folder's copy of the loader; its exit status, or -1.
int ladestarten(const fs::path& ordner)
{
    const std::string programm = (ordner / "load").string();
    char eins[] = "1";
    char* argv[] = {const_cast<char*>(programm.c_str()), eins, nullptr};
    // The loader shows a window; without a display it runs offscreen.
    std::vector<std::string> umgebung;
    // Every entry except an existing QT_QPA_PLATFORM one is copied, so the offscreen entry
    // appended next is the only one. rfind at position 0 tests for the prefix.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
            umgebung.emplace_back(*e);
    umgebung.emplace_back("QT_QPA_PLATFORM=offscreen");
    // envp points into the strings of umgebung, which must stay alive until posix_spawn has
    // returned.
    std::vector<char*> envp;
    for (auto& u : umgebung)
        envp.push_back(u.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // Standard input is opened read-only on /dev/null, and standard output and standard error
    // write-only on it. This keeps the loader's output out of the tool's own streams.
    posix_spawn_file_actions_addopen(&aktionen, 0, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", 1, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", 1, 0);
    pid_t pid;
    const int r = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, envp.data());
    // The file actions are released whether the spawn worked or not.
    posix_spawn_file_actions_destroy(&aktionen);
    if (r != 0)
        return -1;
    int status = 0;
    // waitpid is retried when a signal interrupts it. Any other error gives -1, as a failed spawn
    // does.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A loader killed by a signal also gives -1, which never equals ladeok.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool dxfladen(const std::string& dxf, const fs::path& ordner, std::string& fehler)
{
    // With default options copy_file throws if it fails or if "load" already exists, so this runs
    // once per Ordner.
    fs::copy_file(KV_LADEPROGRAMM, ordner / "load");
    // The path is made absolute before it goes into par.dat, so a relative INPUT still names the
    // same file however the loader resolves it.
    const std::string voll = fs::absolute(dxf).string();
    if (!parschreiben((ordner / pardatei).string(), voll, voll)) {
        fehler = "cannot write par.dat";
        return false;
    }
    const int status = ladestarten(ordner);
    // Both the loader's status and the presence of the file it writes are required. A zero exit
    // that leaves no tempd.dat still fails.
    if (status != ladeok || !fs::is_regular_file(ordner / "work" / "tempd.dat")) {
        fehler = "the loader could not read " + dxf;
        return false;
    }
    return true;
}

// The tables as the loader writes work/tempd.dat.
bool austauschschreiben(std::FILE* f)
{
    // Lines are written first, then arcs, each shifted back by the reader's offsets. The first
    // failed write stops the file, and ende finishes it.
    Austauschschreiber w(f);
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (!w.linie(linx1[i] + offsetx, liny1[i] + offsety, linx2[i] + offsetx,
                     liny2[i] + offsety))
            return false;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (!w.bogen(bogcx[j] + offsetx, bogcy[j] + offsety, bogr[j], boga1[j], boga2[j]))
            return false;
    return w.ende();
}

}  // namespace

bool auftraglesen(int argc, char** argv, Auftrag& a, std::string& fehler)
{
    std::vector<std::string> frei;
    // Options may appear anywhere among the positional words. A trailing "--dxfver" with no file
    // after it falls through to the "--" branch and fails as an unknown option.
    for (int k = 1; k < argc; ++k) {
        const std::string s = argv[k];
        if (s == "--check1")
            a.check1 = true;
        else if (s == "--check2")
            a.check2 = true;
        else if (s == "--check3")
            a.check3 = true;
        else if (s == "--linien")
            a.linien = true;
        else if (s == "--dxfver" && k + 1 < argc)
            a.dxfver = argv[++k];
        else if (s.rfind("--", 0) == 0) {
            fehler = "unknown option " + s;
            return false;
        } else
            frei.push_back(s);
    }
    // For ecken and offen, exactly one further word is needed: "ecken a.dat" is accepted, while
    // "ecken a.dat b.dxf" is refused.
    if (!frei.empty() && (frei[0] == "ecken" || frei[0] == "offen")) {
        if (frei.size() != 2) {
            fehler = frei[0] + " takes INPUT only";
            return false;
        }
        a.operation = frei[0];
        a.eingabe = frei[1];
        return true;
    }
    if (frei.size() != 4) {
        fehler = "OPERATION, T, INPUT and OUTPUT are needed";
        return false;
    }
    a.operation = frei[0];
    if (a.operation != "bogen" && a.operation != "reduzieren" && a.operation != "glaetten") {
        fehler = "unknown operation " + a.operation;
        return false;
    }
    char* ende = nullptr;
    // errno is cleared so that only this strtod's ERANGE is seen. "0.2" passes, while "0.2x" stops
    // at 'x' and "1e999" sets ERANGE, so both fail. The empty check is needed because strtod
    // leaves ende at a '\0' for "". The 0.001 ... 2 range is not checked here.
    errno = 0;
    a.t = std::strtod(frei[1].c_str(), &ende);
    if (frei[1].empty() || *ende != '\0' || errno != 0 || !std::isfinite(a.t)) {
        fehler = "T is no number: " + frei[1];
        return false;
    }
    a.eingabe = frei[2];
    a.ausgabe = frei[3];
    return true;
}

Ordner::Ordner()
{
    char vorlage[] = "/tmp/konvertierenXXXXXX";
    // mkdtemp replaces the six X characters in place and creates the folder, so vorlage holds the
    // real name afterwards. On failure its errno goes into the exception.
    if (!mkdtemp(vorlage))
        throw fs::filesystem_error("cannot create a temporary folder",
                                   std::error_code(errno, std::generic_category()));
    pfad_ = vorlage;
    fs::create_directory(pfad_ / "work");
}

Ordner::~Ordner()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code f;
    fs::remove_all(pfad_, f);
}

void Werkzeuganzeige::meldung(const std::string& text, const std::string& titel, Symbol)
{
    std::fprintf(stderr, "konvertieren: %s: %s\n", titel.c_str(), text.c_str());
    ++meldungen;
}

void Werkzeuganzeige::janeinbox()
{
    jnantwort.assign(1, 'N');  // every question is answered "Nein"
}

std::int16_t Werkzeuganzeige::check(int nummer)
{
    // The command line's flags become 1 or 0; any other box number reads as clear.
    switch (nummer) {
    case 1:
        return a_.check1;
    case 2:
        return a_.check2;
    case 3:
        return a_.check3;
    default:
        return 0;
    }
}

bool einlesen(const Auftrag& a, const Ordner& o, std::string& fehler)
{
    if (!fs::is_regular_file(a.eingabe)) {
        fehler = "cannot open " + a.eingabe;
        return false;
    }
    // Only the suffix decides; anything not ending in .dxf is taken to be exchange format.
    if (endetmit(a.eingabe, ".dxf")) {
        if (!dxfladen(a.eingabe, o.pfad(), fehler))
            return false;
    } else {
        fs::copy_file(a.eingabe, o.pfad() / "work" / "tempd.dat");
    }
    extract(austauschdatei);
    // An input that yields neither lines nor arcs counts as unreadable.
    if (anzlinien + anzboegen == 0) {
        fehler = "no drawing could be read from " + a.eingabe;
        return false;
    }
    return true;
}

bool ausgeben(const std::string& pfad, std::string& fehler)
{
    if (endetmit(pfad, ".dxf")) {
        if (dxfschreiben(pfad) == Dxfergebnis::geschrieben)
            return true;
        fehler = "cannot write " + pfad;
        return false;
    }
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    // fclose runs whenever the file opened, and its failure also fails the write. A partial file
    // is then removed, and any error from that removal is ignored.
    bool ok = f && austauschschreiben(f);
    if (f)
        ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::error_code e;
        fs::remove(pfad, e);
        fehler = "cannot write " + pfad;
    }
    return ok;
}
