#pragma once
// The loader's job, apart from its window: read par.dat, open the DXF file,
// erase invisible entities, explode compound entities, write work/tempd.dat.
// The window reaches the job only through `Ladeanzeige`, so tests drive the
// job with a fake.
#include "loader/cadschicht.h"

#include <memory>
#include <string>

// What the job needs from its window.
class Ladeanzeige {
public:
    virtual ~Ladeanzeige() = default;
    // Status := text, repainted at once.
    virtual void status(const std::string& text) = 0;
    // Lets the event loop run once.
    virtual void ereignisse() = 0;
    // Modal message box with the critical icon.
    virtual void meldung(const std::string& text, const std::string& titel) = 0;
};

inline const std::string dateifehler = "File access error !";
inline const std::string titelfehler = "Error";

// The loader's shared state.
struct Lader {
    explicit Lader(Ladeanzeige& a) : anzeige(a) {}
    Ladeanzeige& anzeige;
    std::string dxfpfad;
    int kurvenqualitaet = 0;
    std::unique_ptr<cadschicht::Zeichnung> zeichnung;
};

// Line 1 of par.dat as the DXF path, curve quality 50; false when par.dat is
// missing, unreadable or empty.
bool dateien(Lader& l);
// The stored window position of workfiles/top.dat in twips (line 1 top,
// line 2 left), when the file is at least 4 bytes long and holds both lines.
// Only read (a missing file is not created), each line bounded like every
// settings file's, so that a file without line breaks cannot fill memory.
bool fensterort(double& oben, double& links);
// A new drawing with the progress and font callbacks and the curve quality.
void zeichnunganlegen(Lader& l);
// The whole job after start-up; returns the program's exit code (0 done).
int works(Lader& l);

bool loader(Lader& l);
void auswaehler(Lader& l);
// false: the drawing is too large (an insert would pass the explode bound).
bool explodieren(Lader& l);
bool exploder(Lader& l);
int speichern(Lader& l);
bool schreiben(Lader& l);

void ladefortschritt(Ladeanzeige& anzeige, int phase, int prozent);
std::string fontersatz();
