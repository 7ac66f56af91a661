#pragma once
// Inner data of the CAD layer, shared by the DXF reader, the explode step and
// the walk. Coordinates are those of the drawing plane: entities whose
// extrusion is (0, 0, -1) are mirrored into it when they are read.
#include "loader/cadschicht.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace cadschicht {

enum class Typ : std::uint8_t { linie, bogen, ellipse, polylinie, einfuegung, spline };

struct Punkt {
    double x = 0, y = 0;
};

// x' = a·x + b·y + tx, y' = c·x + d·y + ty
struct Abbildung {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Punkt an(Punkt p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Abbildung nach(const Abbildung& innen) const;  // *this ∘ innen
};

struct Scheitel {
    double x = 0, y = 0, wulst = 0;  // bulge of the segment that starts here
};

struct Polylinie {
    std::vector<Scheitel> scheitel;
    bool geschlossen = false;
    int fit = 0;
};

struct Einfuegung {
    int block = -1;
    Abbildung abb;          // block coordinates (base point at 0, 0) -> container
    int spalten = 1, zeilen = 1;
    Punkt spaltenschritt, zeilenschritt;  // array steps in container coordinates
    std::vector<int> kette; // blocks already entered above this insert (cycles)
    bool bezahlt = false;   // out of an insert whose promise counted it
};

struct Ellipse {
    double cx = 0, cy = 0, mx = 1, my = 0, verhaeltnis = 1, t0 = 0, t1 = 0;
    bool gespiegelt = false;  // extrusion (0, 0, -1): parameters run clockwise
};

struct Spline {
    int grad = 3;
    bool geschlossen = false;
    std::vector<double> knoten, gewichte;
    std::vector<Punkt> kontrolle, fitpunkte;
    // End tangents of a spline given by fit points only (unset: estimated).
    bool mittangenten = false;
    Punkt anfangstangente, endtangente;
};

struct Objekt {
    double w[5] = {0, 0, 0, 0, 0};  // line: x1 y1 x2 y2; arc: cx cy r start sweep
    std::int32_t naechstes = 0;     // handle of the next entity of the layer
    std::int32_t ebene = 0;
    std::int32_t zusatz = -1;       // index into the store of its type
    Typ typ = Typ::linie;
    bool unsichtbar = false, geloescht = false, markiert = false;
};

struct Ebene {
    bool aus = false, gefroren = false;
    std::int32_t erstes = 0, letztes = 0;
};

struct Block {
    double bx = 0, by = 0;
    std::vector<std::int32_t> objekte;  // indices into Daten::objekte, not linked
};

struct Zeichnung::Daten {
    Fortschritt fortschritt;
    Ereignisse ereignisse;
    Schriftersatz schriftersatz;
    int kurvenqualitaet = 50;

    std::vector<Objekt> objekte;  // handle = index + 1
    std::vector<Ebene> ebenen;
    std::unordered_map<std::string, int> ebenennamen;  // by upper-case name
    std::string letzterebenenname;                     // spelling last asked for
    int letzteebene = -1;
    std::vector<Block> bloecke;
    std::unordered_map<std::string, int> blocknamen;   // by upper-case name
    std::unordered_map<std::string, std::string> schriften;  // style -> font

    std::vector<Polylinie> polylinien;
    std::vector<Einfuegung> einfuegungen;
    std::vector<Ellipse> ellipsen;
    std::vector<Spline> splines;

    void leeren();
    int ebene(const std::string& name);        // creates it when unknown
    int block(const std::string& name);        // creates it when unknown
    std::int32_t neu(const Objekt& o);         // stores o, returns its index
    void anhaengen(int ebene, std::int32_t index);  // appends to a layer's walk
    const Objekt* lebend(int handle) const;    // nullptr unless a live entity
    Objekt* lebend(int handle);
    bool sichtbar(const Objekt& o) const;
    enum class Zerlegt { nein, ja, zuviel };
    // nein: nothing to explode; zuviel: an insert beyond the bound. Either
    // way the entity stays as it is.
    Zerlegt zerlegen(std::int32_t index, std::vector<Objekt>& kinder);
    // Upper bound of the lines and arcs that k becomes when exploded, placed
    // angle-true (treu) or not; of a block's entities (kept per block).
    double teile(const Objekt& k, bool treu, int tiefe);
    double blockteile(int block, bool treu, int tiefe);
    std::vector<double> blockumfang[2];  // by block; -1 unknown, -2 being counted
    // true when the block gives no line or arc however deep it is exploded.
    bool blockleer(int block);
    bool gibtnichts(int block, int tiefe, std::vector<int>& besucht);
    std::vector<signed char> blockleerheit;  // by block; -1 unknown, 0 no, 1 yes, -2 in a search
    // Lines and arcs that the inserts of the file exploded so far will become.
    std::size_t versprochen = 0;
};

// The cubic B-spline through the fit points of `ein` (control points and
// knots in `aus`); false when the points give no curve.
bool fitinterpolieren(const Spline& ein, Spline& aus);

// Reads an ASCII DXF file into the (empty) drawing data; false on failure.
bool dxflesen(const std::string& pfad, Zeichnung::Daten& daten);

// A drawing whose inserts would explode beyond this count of lines and arcs
// (runaway arrays and nesting) is too large; far above what the main program
// accepts.
#ifdef KV_FUZZGRENZE
constexpr std::size_t hoechstobjekte = KV_FUZZGRENZE;  // the fuzzer's runs stay short
#else
constexpr std::size_t hoechstobjekte = 4'000'000;
#endif

}  // namespace cadschicht
