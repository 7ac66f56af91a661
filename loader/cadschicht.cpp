// The layer's drawing: layers with their entity walks, handles, visibility,
// marking, and the getters. Reading is in dxfleser.cpp, exploding in
// zerlegen.cpp.
#include "loader/cadinnen.h"

namespace cadschicht {

// Composes two affine maps so that the result applies `i` first and then this map. For example,
// the mirror {-1,0,0,1,0,0} composed with a pure shift of tx 5 gives tx = -1·5 + 0 = -5.
Abbildung Abbildung::nach(const Abbildung& i) const
{
    return {a * i.a + b * i.c, a * i.b + b * i.d, c * i.a + d * i.c,
            c * i.b + d * i.d, a * i.tx + b * i.ty + tx, c * i.tx + d * i.ty + ty};
}

// Resets the drawing to empty. shrink_to_fit gives back the capacity that dxflesen reserves for
// entities. letzteebene returns to -1 so that ebene() cannot hit a cached layer index that no
// longer exists.
void Zeichnung::Daten::leeren()
{
    objekte.clear();
    objekte.shrink_to_fit();
    ebenen.clear();
    ebenennamen.clear();
    letzteebene = -1;
    bloecke.clear();
    blocknamen.clear();
    schriften.clear();
    polylinien.clear();
    einfuegungen.clear();
    ellipsen.clear();
    splines.clear();
    versprochen = 0;
    blockumfang[0].clear();
    blockumfang[1].clear();
    blockleerheit.clear();
}

namespace {

// Layer and block names are not case-sensitive in DXF (ASCII letters).
std::string schluessel(const std::string& name)
{
    std::string s = name;
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

// Returns the 0-based layer index and creates an empty layer on first use. The cache compares the
// raw name, so "Wand" followed by "WAND" misses the cache but still reaches index 0 through the
// upper-cased key.
int Zeichnung::Daten::ebene(const std::string& name)
{
    // Entities mostly follow each other on one layer.
    if (letzteebene >= 0 && name == letzterebenenname)
        return letzteebene;
    auto [it, neu] = ebenennamen.try_emplace(schluessel(name), static_cast<int>(ebenen.size()));
    if (neu)
        ebenen.push_back(Ebene{});
    letzterebenenname = name;
    letzteebene = it->second;
    return it->second;
}

// An INSERT can name a block before its BLOCK record is read; it gets an empty entry at this
// index, which the definition fills later.
int Zeichnung::Daten::block(const std::string& name)
{
    auto [it, neu] = blocknamen.try_emplace(schluessel(name), static_cast<int>(bloecke.size()));
    if (neu)
        bloecke.push_back(Block{});
    return it->second;
}

// Copies the entity, clears its link and mark, and returns its 0-based index; its handle is that
// index + 1.
std::int32_t Zeichnung::Daten::neu(const Objekt& o)
{
    objekte.push_back(o);
    objekte.back().naechstes = 0;
    objekte.back().markiert = false;
    return static_cast<std::int32_t>(objekte.size() - 1);
}

// Layers chain their entities through naechstes using handles, so 0 can mean "none". For example,
// index 4 becomes handle 5; on an empty layer both erstes and letztes become 5.
void Zeichnung::Daten::anhaengen(int e, std::int32_t index)
{
    auto& ebene = ebenen[static_cast<std::size_t>(e)];
    const std::int32_t handle = index + 1;
    if (ebene.letztes == 0)
        ebene.erstes = handle;
    else
        objekte[static_cast<std::size_t>(ebene.letztes - 1)].naechstes = handle;
    ebene.letztes = handle;
}

const Objekt* Zeichnung::Daten::lebend(int handle) const
{
    // Rejects handles of 0 or less, handles past the store, and erased entities.
    if (handle <= 0 || static_cast<std::size_t>(handle) > objekte.size())
        return nullptr;
    const Objekt& o = objekte[static_cast<std::size_t>(handle - 1)];
    return o.geloescht ? nullptr : &o;
}

Objekt* Zeichnung::Daten::lebend(int handle)
{
    return const_cast<Objekt*>(static_cast<const Daten*>(this)->lebend(handle));
}

bool Zeichnung::Daten::sichtbar(const Objekt& o) const
{
    // o.ebene must be a valid index into ebenen.
    const auto& e = ebenen[static_cast<std::size_t>(o.ebene)];
    return !o.unsichtbar && !e.aus && !e.gefroren;
}

Zeichnung::Zeichnung() : d(std::make_unique<Daten>()) {}
Zeichnung::~Zeichnung() = default;

void Zeichnung::fortschrittmelden(Fortschritt f) { d->fortschritt = std::move(f); }
void Zeichnung::ereignisselassen(Ereignisse f) { d->ereignisse = std::move(f); }
void Zeichnung::schriftersatzfragen(Schriftersatz f) { d->schriftersatz = std::move(f); }
// Values below 2 are held at 2.
void Zeichnung::kurvenqualitaet(int q) { d->kurvenqualitaet = q < 2 ? 2 : q; }

int Zeichnung::oeffnen(const std::string& pfad)
{
    d->leeren();
    // The drawing is cleared again after a failed read, so a partial file leaves nothing behind.
    if (!dxflesen(pfad, *d)) {
        d->leeren();
        return 0;
    }
    return 1;
}

// Layer handles are 1-based positions; with three layers the walk goes 1, 2, 3, then 0.
int Zeichnung::ersteebene() const { return d->ebenen.empty() ? 0 : 1; }

int Zeichnung::naechsteebene(int ebene) const
{
    return ebene >= 1 && static_cast<std::size_t>(ebene) < d->ebenen.size() ? ebene + 1 : 0;
}

namespace {

int lebendab(const Zeichnung::Daten& d, std::int32_t handle)
{
    // Erased entities keep their naechstes link, so the walk can skip past them. This is what lets
    // naechstesobjekt continue from an entity erased after it was reached.
    while (handle > 0 && d.objekte[static_cast<std::size_t>(handle - 1)].geloescht)
        handle = d.objekte[static_cast<std::size_t>(handle - 1)].naechstes;
    return handle;
}

}  // namespace

int Zeichnung::erstesobjekt(int ebene) const
{
    if (ebene < 1 || static_cast<std::size_t>(ebene) > d->ebenen.size())
        return 0;
    return lebendab(*d, d->ebenen[static_cast<std::size_t>(ebene - 1)].erstes);
}

// The layer argument is ignored; only the entity's own link is followed.
int Zeichnung::naechstesobjekt(int, int objekt) const
{
    if (objekt <= 0 || static_cast<std::size_t>(objekt) > d->objekte.size())
        return 0;
    return lebendab(*d, d->objekte[static_cast<std::size_t>(objekt - 1)].naechstes);
}

int Zeichnung::art(int objekt) const
{
    const Objekt* o = d->lebend(objekt);
    if (!o)
        return sonstige;
    switch (o->typ) {
    case Typ::linie: return linie;
    // Ellipses are reported as arcs; bogentyp tells them apart.
    case Typ::bogen:
    case Typ::ellipse: return bogen;
    case Typ::polylinie: return polylinie;
    case Typ::einfuegung:
    case Typ::spline: return verbund;
    }
    return sonstige;
}

int Zeichnung::sichtbar(int objekt) const
{
    const Objekt* o = d->lebend(objekt);
    return o && d->sichtbar(*o) ? 1 : 0;
}

void Zeichnung::loesche(int objekt)
{
    if (Objekt* o = d->lebend(objekt))
        o->geloescht = true;
}

int Zeichnung::polylinienfit(int objekt) const
{
    const Objekt* o = d->lebend(objekt);
    if (!o || o->typ != Typ::polylinie)
        return 0;
    // For polylines, zusatz indexes polylinien.
    return d->polylinien[static_cast<std::size_t>(o->zusatz)].fit;
}

int Zeichnung::bogentyp(int objekt) const
{
    const Objekt* o = d->lebend(objekt);
    return o && o->typ == Typ::ellipse ? bogentypellipse : 0;
}

void Zeichnung::markiere(int objekt, int an)
{
    if (objekt != 0) {
        if (Objekt* o = d->lebend(objekt))
            o->markiert = an != 0;
        return;
    }
    // Only live entities are reached, because each step goes through lebendab.
    for (const auto& e : d->ebenen)
        for (int h = lebendab(*d, e.erstes); h > 0; h = naechstesobjekt(0, h))
            d->objekte[static_cast<std::size_t>(h - 1)].markiert = an != 0;
}

bool Zeichnung::markiertezerlegen()
{
    std::vector<Objekt> kinder;
    for (std::size_t e = 0; e < d->ebenen.size(); ++e) {
        // The successor is read before exploding because neu appends to objekte and can reallocate
        // it. For that reason `o` is not used after the children are stored.
        std::int32_t h = d->ebenen[e].erstes;
        while (h > 0) {
            const auto index = static_cast<std::size_t>(h - 1);
            const std::int32_t weiter = d->objekte[index].naechstes;
            const Objekt& o = d->objekte[index];
            kinder.clear();
            // zerlegen takes the 0-based index, not the handle.
            const auto zerlegt = !o.geloescht && o.markiert ? d->zerlegen(h - 1, kinder)
                                                            : Daten::Zerlegt::nein;
            if (zerlegt == Daten::Zerlegt::zuviel)
                return false;
            if (zerlegt == Daten::Zerlegt::ja) {
                // Children on the entity's own layer take its place in the
                // walk; children on other layers go to the end of theirs.
                std::int32_t nach = h;
                // nach follows the last child inserted, which keeps the children in order. For
                // example, with h=5 followed by 6 and children at indices 10 and 11, the chain
                // becomes 5→11→12→6. The walk then resumes at weiter (6), so new children are not
                // exploded in this pass. Children appended to other layers are unmarked by neu, so
                // a later layer's walk skips them as well.
                for (const Objekt& k : kinder) {
                    const auto neu = d->neu(k);
                    if (static_cast<std::size_t>(k.ebene) == e) {
                        auto& vorher = d->objekte[static_cast<std::size_t>(nach - 1)];
                        d->objekte[static_cast<std::size_t>(neu)].naechstes = vorher.naechstes;
                        vorher.naechstes = neu + 1;
                        // If the exploded entity ended its layer, the last child on that layer
                        // becomes its new end.
                        if (d->ebenen[e].letztes == nach)
                            d->ebenen[e].letztes = neu + 1;
                        nach = neu + 1;
                    } else {
                        d->anhaengen(k.ebene, neu);
                    }
                }
                // The exploded entity stays in the chain but is erased, so walks pass through it
                // to its children.
                d->objekte[index].geloescht = true;
            }
            h = weiter;
        }
    }
    return true;
}

namespace {

const Objekt* vonart(const Zeichnung::Daten& d, int objekt, Typ typ)
{
    const Objekt* o = d.lebend(objekt);
    return o && o->typ == typ ? o : nullptr;
}

double wert(const Zeichnung::Daten& d, int objekt, Typ typ, int i)
{
    const Objekt* o = vonart(d, objekt, typ);
    // A dead handle or an entity of another type reads as 0.
    return o ? o->w[i] : 0;
}

}  // namespace

double Zeichnung::linx1(int o) const { return wert(*d, o, Typ::linie, 0); }
double Zeichnung::liny1(int o) const { return wert(*d, o, Typ::linie, 1); }
double Zeichnung::linx2(int o) const { return wert(*d, o, Typ::linie, 2); }
double Zeichnung::liny2(int o) const { return wert(*d, o, Typ::linie, 3); }
// Arc values are w0 and w1 for the centre, w2 for the radius, w3 for the start and w4 for the
// sweep, both in degrees; a full circle has start 0 and sweep 0.
double Zeichnung::bogencx(int o) const { return wert(*d, o, Typ::bogen, 0); }
double Zeichnung::bogency(int o) const { return wert(*d, o, Typ::bogen, 1); }
double Zeichnung::bogenradius(int o) const { return wert(*d, o, Typ::bogen, 2); }
double Zeichnung::bogenstart(int o) const { return wert(*d, o, Typ::bogen, 3); }
double Zeichnung::bogenwinkel(int o) const { return wert(*d, o, Typ::bogen, 4); }

}  // namespace cadschicht
