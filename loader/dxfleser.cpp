// Reading a DXF file into the layer's data in one pass: the project's line
// reader hands out the lines, the check (dxfpruefung) accepts each group,
// and the entities are assembled here from the groups in file order, so that
// every value (the visibility flag 60, the vertex flags of POLYLINE, MINSERT
// arrays, block base points) comes from the same place as the geometry.
#include "common/zeilenleser.h"
#include "loader/cadinnen.h"
#include "loader/dxfpruefung.h"
#include "loader/winkel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace cadschicht {

namespace {

// The file has been checked: numeric groups hold numbers, with a decimal
// point or comma.
double zahl(std::string_view t)
{
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if ((fehler != std::errc() || ende != t.data() + t.size()) &&
        t.find(',') != std::string_view::npos) {
        std::string punkt(t);
        std::replace(punkt.begin(), punkt.end(), ',', '.');
        std::from_chars(punkt.data(), punkt.data() + punkt.size(), wert);
    }
    return wert;
}

// Integer groups; a value out of range is held at the nearest end.
int ganz(std::string_view t)
{
    const double w = zahl(t);
    return w < -2147483648.0 ? INT32_MIN : w > 2147483647.0 ? INT32_MAX : static_cast<int>(w);
}

// An angle beyond one turn taken into it (the difference of two angles near
// the end of the number range would not be a number); angles within a turn
// stay exactly as they are.
double umlauf(double w, double turn)
{
    return std::fabs(w) > turn ? std::fmod(w, turn) : w;
}

// Whether an arc from `von` to `bis` closes into the whole circle: equal
// angles, or angles a whole number of turns apart. Judged on the numbers as
// the file gives them, since once reduced into one turn their rounding leaves
// a sliver of about 1E-14 that depends on the start angle; a difference off
// a whole turn by no more than the rounding of the file's text still counts.
bool ganzeumlaeufe(double von, double bis, double turn)
{
    const double d = bis - von;
    if (d == 0)
        return true;
    const double k = std::nearbyint(d / turn);
    return k != 0 && std::fabs(d - k * turn) <= 1e-12 * std::max(std::fabs(von), std::fabs(bis));
}

enum class Abschnitt { keiner, tabellen, bloecke, objekte, anderer };
enum class Satzart {
    keiner, abschnitt, tabelle, ebene, stil, block,
    linie, bogen, kreis, ellipse, lwpolylinie, polylinie, scheitel, einfuegung, spline,
};

// The groups of the record being read that the layer uses.
struct Satz {
    Satzart art = Satzart::keiner;
    std::string name, schrift, ebene = "0";
    double c10 = 0, c20 = 0, c11 = 0, c21 = 0, c40 = 0, c41 = 0, c42 = 0, c43 = 0;
    double c44 = 0, c45 = 0, c50 = 0, c51 = 0, c210 = 0, c220 = 0, c230 = 1;
    int c60 = 0, c62 = 7, c67 = 0, c70 = 0, c71 = 0;
};

class Leser {
public:
    explicit Leser(Zeichnung::Daten& d) : daten(d) {}

    // One group of the file, its value trimmed.
    void gruppe(int code, std::string_view wert)
    {
        if (ende)
            return;
        if (code == 0) {
            abschliessen();
            beginnen(wert);
            return;
        }
        sammeln(code, wert);
    }

    bool ende = false;

private:
    void beginnen(std::string_view name)
    {
        // A polyline ends at its SEQEND, or at whatever else follows its
        // vertices (ENDBLK, ENDSEC) before that changes where it belongs.
        if (polyoffen && name != "VERTEX")
            polylinieablegen();
        s = Satz{};
        scheitel.clear();
        knoten.clear();
        gewichte.clear();
        kontrolle.clear();
        fitpunkte.clear();
        tangenten[0] = tangenten[1] = {};
        tangentenda = 0;
        if (name == "EOF") {
            ende = true;
            return;
        }
        if (name == "SECTION") {
            s.art = Satzart::abschnitt;
            return;
        }
        if (name == "ENDSEC") {
            abschnitt = Abschnitt::keiner;
            return;
        }
        if (abschnitt == Abschnitt::tabellen) {
            if (name == "TABLE")
                s.art = Satzart::tabelle;
            else if (name == "LAYER" && tabelle == "LAYER")
                s.art = Satzart::ebene;
            else if (name == "STYLE" && tabelle == "STYLE")
                s.art = Satzart::stil;
            return;
        }
        if (abschnitt == Abschnitt::bloecke) {
            if (name == "BLOCK") {
                s.art = Satzart::block;
                return;
            }
            if (name == "ENDBLK") {
                block = -1;
                return;
            }
        }
        if (abschnitt != Abschnitt::bloecke && abschnitt != Abschnitt::objekte)
            return;
        if (name == "VERTEX" && polyoffen)
            s.art = Satzart::scheitel;
        else if (name == "LINE")
            s.art = Satzart::linie;
        else if (name == "ARC")
            s.art = Satzart::bogen;
        else if (name == "CIRCLE")
            s.art = Satzart::kreis;
        else if (name == "ELLIPSE") {
            s.art = Satzart::ellipse;
            s.c40 = 1;
            s.c42 = 2 * winkel::pi;
        } else if (name == "LWPOLYLINE")
            s.art = Satzart::lwpolylinie;
        else if (name == "POLYLINE")
            s.art = Satzart::polylinie;
        else if (name == "INSERT") {
            s.art = Satzart::einfuegung;
            s.c41 = s.c42 = s.c43 = 1;
            s.c70 = s.c71 = 1;
        } else if (name == "SPLINE")
            s.art = Satzart::spline;
    }

    void sammeln(int code, std::string_view wert)
    {
        switch (s.art) {
        case Satzart::keiner:
            return;
        case Satzart::abschnitt:
            if (code == 2) {
                abschnitt = wert == "TABLES"     ? Abschnitt::tabellen
                            : wert == "BLOCKS"   ? Abschnitt::bloecke
                            : wert == "ENTITIES" ? Abschnitt::objekte
                                                 : Abschnitt::anderer;
                s.art = Satzart::keiner;
            }
            return;
        case Satzart::tabelle:
            if (code == 2)
                tabelle.assign(wert);
            return;
        case Satzart::lwpolylinie:
            if (code == 10) {
                scheitel.push_back({zahl(wert), 0, 0});
                return;
            }
            if (code == 20 && !scheitel.empty()) {
                scheitel.back().y = zahl(wert);
                return;
            }
            if (code == 42 && !scheitel.empty()) {
                scheitel.back().wulst = zahl(wert);
                return;
            }
            break;
        case Satzart::spline:
            switch (code) {
            case 10: kontrolle.push_back({zahl(wert), 0}); return;
            case 20: if (!kontrolle.empty()) kontrolle.back().y = zahl(wert); return;
            case 11: fitpunkte.push_back({zahl(wert), 0}); return;
            case 21: if (!fitpunkte.empty()) fitpunkte.back().y = zahl(wert); return;
            case 12: tangenten[0].x = zahl(wert); tangentenda |= 1; return;
            case 22: tangenten[0].y = zahl(wert); return;
            case 13: tangenten[1].x = zahl(wert); tangentenda |= 2; return;
            case 23: tangenten[1].y = zahl(wert); return;
            case 40: knoten.push_back(zahl(wert)); return;
            case 41: gewichte.push_back(zahl(wert)); return;
            default: break;
            }
            break;
        default:
            break;
        }
        switch (code) {
        case 2: s.name.assign(wert); break;
        case 3: s.schrift.assign(wert); break;
        case 8: s.ebene.assign(wert); break;
        case 10: s.c10 = zahl(wert); break;
        case 20: s.c20 = zahl(wert); break;
        case 11: s.c11 = zahl(wert); break;
        case 21: s.c21 = zahl(wert); break;
        case 40: s.c40 = zahl(wert); break;
        case 41: s.c41 = zahl(wert); break;
        case 42: s.c42 = zahl(wert); break;
        case 43: s.c43 = zahl(wert); break;
        case 44: s.c44 = zahl(wert); break;
        case 45: s.c45 = zahl(wert); break;
        case 50: s.c50 = zahl(wert); break;
        case 51: s.c51 = zahl(wert); break;
        case 60: s.c60 = ganz(wert); break;
        case 62: s.c62 = ganz(wert); break;
        case 67: s.c67 = ganz(wert); break;
        case 70: s.c70 = ganz(wert); break;
        case 71: s.c71 = ganz(wert); break;
        case 210: s.c210 = zahl(wert); break;
        case 220: s.c220 = zahl(wert); break;
        case 230: s.c230 = zahl(wert); break;
        default: break;
        }
    }

    // Extrusion (0, 0, -1): the entity's own plane is seen from below.
    bool gespiegelt() const
    {
        return s.c230 < 0 && std::fabs(s.c210) < 1.0 / 64 && std::fabs(s.c220) < 1.0 / 64;
    }

    Objekt objekt(Typ typ) const
    {
        Objekt o;
        o.typ = typ;
        o.ebene = daten.ebene(s.ebene);
        o.unsichtbar = s.c60 == 1;
        return o;
    }

    void ablegen(const Objekt& o)
    {
        const auto index = daten.neu(o);
        if (abschnitt == Abschnitt::objekte)
            daten.anhaengen(o.ebene, index);
        else if (block >= 0)
            daten.bloecke[static_cast<std::size_t>(block)].objekte.push_back(index);
    }

    // Paper space holds the sheet (frames, title blocks), not the part.
    bool papier() const { return abschnitt == Abschnitt::objekte && s.c67 == 1; }

    void abschliessen()
    {
        switch (s.art) {
        case Satzart::ebene: {
            auto& e = daten.ebenen[static_cast<std::size_t>(daten.ebene(s.name))];
            e.aus = s.c62 < 0;
            e.gefroren = (s.c70 & 1) != 0;
            break;
        }
        case Satzart::stil:
            if (!s.schrift.empty() && daten.schriftersatz)
                daten.schriften[s.name] = daten.schriftersatz(s.schrift);
            break;
        case Satzart::block: {
            block = daten.block(s.name);
            auto& b = daten.bloecke[static_cast<std::size_t>(block)];
            b.bx = s.c10;
            b.by = s.c20;
            b.objekte.clear();
            break;
        }
        case Satzart::linie: {
            if (papier())
                break;
            auto o = objekt(Typ::linie);
            o.w[0] = s.c10;
            o.w[1] = s.c20;
            o.w[2] = s.c11;
            o.w[3] = s.c21;
            ablegen(o);
            break;
        }
        case Satzart::bogen:
        case Satzart::kreis: {
            if (papier())
                break;
            auto o = objekt(Typ::bogen);
            o.w[0] = s.c10;
            o.w[1] = s.c20;
            o.w[2] = s.c40;
            // An arc that closes is kept as the circle, start 0 and sweep 0.
            const bool teil = s.art == Satzart::bogen && !ganzeumlaeufe(s.c50, s.c51, 360);
            if (teil) {
                const double von = umlauf(s.c50, 360), bis = umlauf(s.c51, 360);
                double sweep = std::fmod(bis - von, 360.0);
                if (sweep <= 0)
                    sweep += 360;
                o.w[3] = von;
                o.w[4] = sweep;
            }
            if (gespiegelt()) {
                o.w[0] = -o.w[0];
                if (teil) {
                    o.w[3] = 180 - o.w[3];
                    o.w[4] = -o.w[4];
                }
            }
            ablegen(o);
            break;
        }
        case Satzart::ellipse:
            if (!papier())
                ellipseablegen();
            break;
        case Satzart::lwpolylinie: {
            if (papier())
                break;
            Polylinie p;
            p.geschlossen = (s.c70 & 1) != 0;
            p.scheitel = scheitel;
            polylinieeintragen(std::move(p), gespiegelt());
            break;
        }
        case Satzart::polylinie:
            polyoffen = true;
            poly = s;
            polyscheitel.clear();
            break;
        case Satzart::scheitel:
            // Frame points of a spline-fitted polyline and face records of
            // polyface meshes are no points of the curve.
            if ((s.c70 & (16 | 128)) == 0)
                polyscheitel.push_back({s.c10, s.c20, s.c42});
            break;
        case Satzart::einfuegung:
            if (!papier())
                einfuegungablegen();
            break;
        case Satzart::spline:
            if (!papier())
                splineablegen();
            break;
        default:
            break;
        }
    }

    void polylinieablegen()
    {
        polyoffen = false;
        const Satz gemerkt = s;
        s = poly;
        // Polygon and polyface meshes are surfaces, no contours.
        if ((s.c70 & (16 | 64)) == 0 && !papier()) {
            Polylinie p;
            p.geschlossen = (s.c70 & 1) != 0;
            p.fit = s.c70 & (2 | 4);
            p.scheitel = polyscheitel;
            const bool dreid = (s.c70 & 8) != 0;
            polylinieeintragen(std::move(p), !dreid && gespiegelt());
        }
        s = gemerkt;
    }

    // Stores a polyline of the current record; a mirrored extrusion turns
    // its points and bulges into the drawing plane.
    void polylinieeintragen(Polylinie p, bool spiegeln)
    {
        if (spiegeln)
            for (auto& v : p.scheitel) {
                v.x = -v.x;
                v.wulst = -v.wulst;
            }
        auto o = objekt(Typ::polylinie);
        o.zusatz = static_cast<std::int32_t>(daten.polylinien.size());
        daten.polylinien.push_back(std::move(p));
        ablegen(o);
    }

    void ellipseablegen()
    {
        Ellipse e;
        e.cx = s.c10;
        e.cy = s.c20;
        e.mx = s.c11;
        e.my = s.c21;
        e.verhaeltnis = s.c40;
        e.t0 = umlauf(s.c41, 2 * winkel::pi);
        e.t1 = umlauf(s.c42, 2 * winkel::pi);
        e.gespiegelt = gespiegelt();
        if (e.verhaeltnis == 1) {
            // A circular ellipse is an arc.
            auto o = objekt(Typ::bogen);
            o.w[0] = e.cx;
            o.w[1] = e.cy;
            o.w[2] = std::hypot(e.mx, e.my);
            if (!ganzeumlaeufe(s.c41, s.c42, 2 * winkel::pi)) {
                const double achse = winkel::richtung(e.mx, e.my);
                double sweep = std::fmod((e.t1 - e.t0) * winkel::grad, 360.0);
                if (sweep <= 0)
                    sweep += 360;
                o.w[3] = e.gespiegelt ? achse - e.t0 * winkel::grad : achse + e.t0 * winkel::grad;
                o.w[4] = e.gespiegelt ? -sweep : sweep;
            }
            ablegen(o);
            return;
        }
        auto o = objekt(Typ::ellipse);
        o.zusatz = static_cast<std::int32_t>(daten.ellipsen.size());
        daten.ellipsen.push_back(e);
        ablegen(o);
    }

    void einfuegungablegen()
    {
        Einfuegung f;
        f.block = daten.block(s.name);
        double c, si;
        winkel::cossin(s.c50, c, si);
        // Insertion point, rotation and scale; the base point is taken off
        // when the insert is exploded (the block may be defined later).
        f.abb = {c * s.c41, -si * s.c42, si * s.c41, c * s.c42, s.c10, s.c20};
        f.spalten = s.c70 < 1 ? 1 : s.c70;
        f.zeilen = s.c71 < 1 ? 1 : s.c71;
        f.spaltenschritt = {c * s.c44, si * s.c44};
        f.zeilenschritt = {-si * s.c45, c * s.c45};
        if (gespiegelt()) {
            const Abbildung spiegel{-1, 0, 0, 1, 0, 0};
            f.abb = spiegel.nach(f.abb);
            f.spaltenschritt.x = -f.spaltenschritt.x;
            f.zeilenschritt.x = -f.zeilenschritt.x;
        }
        auto o = objekt(Typ::einfuegung);
        o.zusatz = static_cast<std::int32_t>(daten.einfuegungen.size());
        daten.einfuegungen.push_back(std::move(f));
        ablegen(o);
    }

    void splineablegen()
    {
        Spline sp;
        sp.grad = s.c71;
        sp.geschlossen = (s.c70 & 1) != 0;
        sp.knoten = knoten;
        sp.gewichte = gewichte;
        sp.kontrolle = kontrolle;
        sp.fitpunkte = fitpunkte;
        sp.mittangenten = tangentenda == 3;
        sp.anfangstangente = tangenten[0];
        sp.endtangente = tangenten[1];
        auto o = objekt(Typ::spline);
        o.zusatz = static_cast<std::int32_t>(daten.splines.size());
        daten.splines.push_back(std::move(sp));
        ablegen(o);
    }

    Zeichnung::Daten& daten;
    Abschnitt abschnitt = Abschnitt::keiner;
    std::string tabelle;
    int block = -1;
    Satz s, poly;
    bool polyoffen = false;
    std::vector<Scheitel> scheitel, polyscheitel;
    std::vector<double> knoten, gewichte;
    std::vector<Punkt> kontrolle, fitpunkte;
    Punkt tangenten[2];
    int tangentenda = 0;
};

// The file, when it is a regular file; a FIFO or device named as the
// drawing is not waited on.
std::FILE* oeffnedatei(const std::string& pfad, std::int64_t& groesse)
{
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    std::FILE* f = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
        f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    groesse = st.st_size;
    return f;
}

// Progress and the window's turns while the file is read: by elapsed time,
// not by groups, whatever the machine's pace.
class Takt {
public:
    Takt(Zeichnung::Daten& d, std::FILE* f, std::int64_t groesse)
        : daten(d), datei(f), gesamt(groesse)
    {
        if (daten.fortschritt)
            daten.fortschritt(0, 0);
    }

    // Per group; looks at the clock every few thousand groups only.
    void gruppe()
    {
        if (++gruppen % 2048 != 0)
            return;
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt < naechster)
            return;
        naechster = jetzt + abstand;
        const long ort = std::ftell(datei);
        if (ort > 0 && gesamt > 0)
            melden(static_cast<int>(std::min<std::int64_t>(100, ort * 100 / gesamt)));
        if (daten.ereignisse)
            daten.ereignisse();
    }

    void gelesen() { melden(100); }

private:
    void melden(int prozent)
    {
        if (prozent == letzte || !daten.fortschritt)
            return;
        letzte = prozent;
        daten.fortschritt(1, prozent);
    }

    static constexpr std::chrono::milliseconds abstand{50};
    Zeichnung::Daten& daten;
    std::FILE* datei;
    std::int64_t gesamt;
    std::uint64_t gruppen = 0;
    int letzte = 0;
    std::chrono::steady_clock::time_point naechster = std::chrono::steady_clock::now() + abstand;
};

}  // namespace

bool dxflesen(const std::string& pfad, Zeichnung::Daten& daten)
{
    std::int64_t groesse = 0;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(oeffnedatei(pfad, groesse),
                                                               &std::fclose);
    if (!datei)
        return false;
    // Room for the entities that the file can hold at most, so that the
    // store is not copied as it grows (address space only: the pages are
    // touched as entities come).
    constexpr std::int64_t kleinstesobjekt = 32;  // bytes of the shortest LINE
    constexpr std::int64_t hoechstvorrat = 1 << 22;
    daten.objekte.reserve(
        static_cast<std::size_t>(std::min(groesse / kleinstesobjekt, hoechstvorrat)));
    Zeilenleser zeilen(datei.get(), hoechstzeile);
    Pruefer pruefer(groesse);
    Leser leser(daten);
    Takt takt(daten, datei.get(), groesse);
    bool gut = true;
    std::string_view zeile, wert;
    int code = 0;
    while (gut && !pruefer.fertig()) {
        gut = zeilen.naechste(zeile) && pruefer.codezeile(zeile, zeilen.rohlaenge(), code) &&
              zeilen.naechste(zeile) && pruefer.wertzeile(zeile, zeilen.rohlaenge(), wert);
        if (gut) {
            leser.gruppe(code, wert);
            takt.gruppe();
        }
    }
    gut = gut && !zeilen.fehler();
    if (gut)
        takt.gelesen();
    if (daten.fortschritt)
        daten.fortschritt(2, 100);
    return gut && leser.ende;
}

}  // namespace cadschicht
