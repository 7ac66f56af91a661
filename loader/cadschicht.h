#pragma once
// The loader's CAD layer: a drawing read from an ASCII DXF file, its layers
// and their entities walked in order through stable handles (> 0; a value
// <= 0 ends a walk), and what the loader does with them: test visibility,
// erase, mark and explode, and read line and arc data in degrees.
#include <functional>
#include <memory>
#include <string>

namespace cadschicht {

// Entity kinds as the loader sees them.
enum Art : int {
    sonstige = 0,    // not written, not exploded (texts, points, hatches, …)
    linie = 2,
    polylinie = 3,   // LWPOLYLINE and 2-D/3-D POLYLINE
    bogen = 4,       // arc, circle; an ellipse has arc type `bogentypellipse`
    verbund = 18,    // INSERT, MINSERT, SPLINE: dissolved by exploding
};

// Arc type of ellipses: exploded into lines, never written as arcs.
constexpr int bogentypellipse = 3;

// Load progress: phase 0 at the start, 1 with a percentage while reading,
// 2 at the end.
using Fortschritt = std::function<void(int phase, int prozent)>;
// Called about every 50 ms while the file is read, so that the window can
// repaint and its progress shows.
using Ereignisse = std::function<void()>;
// Font replacement: asked once per text style that names a font file; the
// answer is kept as that style's font.
using Schriftersatz = std::function<std::string(const std::string& schrift)>;

class Zeichnung {
public:
    Zeichnung();
    ~Zeichnung();
    Zeichnung(const Zeichnung&) = delete;
    Zeichnung& operator=(const Zeichnung&) = delete;

    void fortschrittmelden(Fortschritt f);
    void ereignisselassen(Ereignisse f);
    void schriftersatzfragen(Schriftersatz f);
    // Segments per full turn of an ellipse are twice this value.
    void kurvenqualitaet(int q);

    // 1 when the file was read into the drawing (replacing what it held);
    // 0 when it cannot be read or is no complete ASCII DXF.
    int oeffnen(const std::string& pfad);

    int ersteebene() const;
    int naechsteebene(int ebene) const;
    int erstesobjekt(int ebene) const;
    // Goes on from an entity erased or exploded since it was reached.
    int naechstesobjekt(int ebene, int objekt) const;

    int art(int objekt) const;
    int sichtbar(int objekt) const;   // 0: invisible (flag, layer off or frozen)
    void loesche(int objekt);
    int polylinienfit(int objekt) const;  // != 0: curve- or spline-fitted
    int bogentyp(int objekt) const;

    // objekt 0: every entity of the drawing.
    void markiere(int objekt, int an);
    // Explodes every marked entity one level into simpler ones, which take
    // its place in the walk; new entities are unmarked. false when an insert
    // would take the drawing past `hoechstobjekte` lines and arcs: the pass
    // stops there, and the drawing is too large to be loaded.
    bool markiertezerlegen();

    double linx1(int objekt) const;
    double liny1(int objekt) const;
    double linx2(int objekt) const;
    double liny2(int objekt) const;
    double bogencx(int objekt) const;
    double bogency(int objekt) const;
    double bogenradius(int objekt) const;
    double bogenstart(int objekt) const;   // degrees
    double bogenwinkel(int objekt) const;  // signed sweep in degrees (< 0 clockwise)

    struct Daten;

private:
    std::unique_ptr<Daten> d;
};

}  // namespace cadschicht
