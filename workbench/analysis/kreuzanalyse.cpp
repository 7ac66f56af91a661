// Collecting the crossings of all element pairs and splitting at them.
#include "workbench/analysis/kreuzanalyse.h"

#include "common/zahltext.h"
#include "workbench/analysis/teilen.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/tosvar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double kreuzrand = 0.0001;   // shared ends, repeats
constexpr double entfernt = -10000;    // a removed point's coordinates

struct Punkt {
    double x, y;
};

struct Enden {
    Punkt a, b;
};

bool nah(Punkt p, Punkt q) { return nahe(p.x, p.y, q.x, q.y, kreuzrand); }

// A point at an end that the two elements share is where they meet, not a
// crossing. The point's nearness first: most crossings lie at no end at all.
bool anendpaar(Punkt p, const Enden& e1, const Enden& e2)
{
    for (Punkt u : {e1.a, e1.b})
        if (nah(p, u) && (nah(u, e2.a) || nah(u, e2.b)))
            return true;
    return false;
}

// The crossings kept, in the order found. A point within 0.0001 of a kept
// one is a repeat and is not kept (so each kept point removes every later
// one near it, as the marking of the text does); a point with a coordinate
// of the removal mark counts as removed from the start. Kept points are
// hashed by cells twice the tolerance wide: a point's partners lie in its
// own and the eight neighbouring cells.
//
// Each crossing kept splits at least one of its two elements (a line pair's
// only lines, an arc pair's only arcs), so more than the tables' free places
// cannot fit: the collection ends at the first crossing beyond them.
class Kreuzungen {
public:
    enum class Paar { linien, gemischt, boegen };

    Kreuzungen()
        : freilinien_(std::int64_t(maxlinien) - anzlinien),
          freiboegen_(std::int64_t(maxboegen) - anzboegen), kopf_(1024, -1)
    {
    }

    // Repeats come in runs (many pairs through one point): whether the point
    // repeats the kept one the last repeat matched, which makes it a repeat.
    bool zuletzt(Punkt p) const { return letzter_ < punkte.size() && nah(punkte[letzter_], p); }

    // Whether the point is a repeat of one kept so far (or marked removed):
    // then it is not kept wherever it comes later in the list.
    bool wiederholung(Punkt p) const
    {
        if (p.x == entfernt || p.y == entfernt)
            return true;
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        if (zuletzt(p))
            return true;
        // A partner lies less than half a cell away: in the neighbouring
        // column (row) on the side of the cell's middle the point lies on,
        // both near the middle.
        const double ux = p.x / (2 * kreuzrand), uy = p.y / (2 * kreuzrand);
        const double cx = zellenzahl(ux), cy = zellenzahl(uy);
        const double fx = ux - cx, fy = uy - cy;
        const double sx[3] = {0.0, fx < 0.51 ? -1.0 : 0.0, fx > 0.49 ? 1.0 : 0.0};
        const double sy[3] = {0.0, fy < 0.51 ? -1.0 : 0.0, fy > 0.49 ? 1.0 : 0.0};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                if ((a > 0 && sx[a] == 0) || (b > 0 && sy[b] == 0))
                    continue;
                for (std::int32_t q = kopf_[fach(cx + sx[a], cy + sy[b])]; q >= 0;
                     q = weiter_[std::size_t(q)])
                    if (nah(punkte[std::size_t(q)], p)) {
                        letzter_ = std::size_t(q);
                        return true;
                    }
            }
        return false;
    }

    // False when the point does not fit (zuviel() says which table).
    bool nimm(Punkt p, Paar paar)
    {
        if (wiederholung(p))
            return true;
        ++(paar == Paar::linien ? linien_ : paar == Paar::boegen ? boegen_ : gemischt_);
        if (linien_ > freilinien_ || linien_ + gemischt_ + boegen_ > freilinien_ + freiboegen_) {
            ende_ = Teilung::linienvoll;
            return false;
        }
        if (boegen_ > freiboegen_) {
            ende_ = Teilung::boegenvoll;
            return false;
        }
        punkte.push_back(p);
        weiter_.push_back(-1);
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            if (punkte.size() * 2 > kopf_.size())
                wachsen();
            else
                einhaengen(punkte.size() - 1);
        }
        return true;
    }
    Teilung zuviel() const { return ende_; }

    std::vector<Punkt> punkte;

private:
    // The cell number along an axis, a whole number without a negative zero:
    // its floor, inline where the conversion to an integer is exact.
    static double zellenzahl(double u)
    {
        if (std::fabs(u) < 4503599627370496.0) {
            const double t = double(std::int64_t(u));
            return (t > u ? t - 1 : t) + 0.0;
        }
        return std::floor(u) + 0.0;
    }
    static double zelle(double v) { return zellenzahl(v / (2 * kreuzrand)); }
    std::size_t fach(double cx, double cy) const
    {
        std::uint64_t a, b;
        std::memcpy(&a, &cx, sizeof a);
        std::memcpy(&b, &cy, sizeof b);
        // Cell numbers as doubles differ in their high bits: mix them all down.
        std::uint64_t h = a ^ (b * 0x9E3779B97F4A7C15ull);
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        return std::size_t((h ^ (h >> 31)) & (kopf_.size() - 1));
    }
    void einhaengen(std::size_t k)
    {
        const std::size_t f = fach(zelle(punkte[k].x), zelle(punkte[k].y));
        weiter_[k] = kopf_[f];
        kopf_[f] = std::int32_t(k);
    }
    void wachsen()
    {
        kopf_.assign(kopf_.size() * 2, -1);
        for (std::size_t k = 0; k < punkte.size(); ++k)
            if (std::isfinite(punkte[k].x) && std::isfinite(punkte[k].y))
                einhaengen(k);
    }

    std::int64_t freilinien_, freiboegen_;
    std::int64_t linien_ = 0, gemischt_ = 0, boegen_ = 0;
    Teilung ende_ = Teilung::fertig;
    std::vector<std::int32_t> kopf_, weiter_;
    mutable std::size_t letzter_ = 0;  // the kept point the last repeat matched
};

// The points one element's pairs found, put in the order of the partners'
// indices (and, for one partner, in the order found) before they are kept.
// A repeat of a point kept in an earlier row is not kept wherever it comes
// in this row, so it is dropped at once and only the new points need ordering.
struct Funde {
    struct Fund {
        std::int32_t j, k;
        Punkt p;
    };
    explicit Funde(const Kreuzungen& k) : kreuzungen(k) {}
    const Kreuzungen& kreuzungen;
    std::vector<Fund> f;

    void eins(std::int32_t j, Punkt p, const Enden& e1, const Enden& e2)
    {
        if (!kreuzungen.zuletzt(p) && !anendpaar(p, e1, e2) && !kreuzungen.wiederholung(p))
            f.push_back({j, 0, p});
    }
    void zwei(std::int32_t j, bool ja, Punkt a, bool jb, Punkt b, const Enden& e1,
              const Enden& e2)
    {
        ja = ja && !anendpaar(a, e1, e2);
        jb = jb && !anendpaar(b, e1, e2);
        if (ja && jb && nah(a, b))
            jb = false;
        if (ja && !kreuzungen.wiederholung(a))
            f.push_back({j, 0, a});
        if (jb && !kreuzungen.wiederholung(b))
            f.push_back({j, 1, b});
    }
    // False when a point did not fit.
    bool abgeben(Kreuzungen& k, Kreuzungen::Paar paar)
    {
        std::sort(f.begin(), f.end(),
                  [](const Fund& a, const Fund& b) { return a.j != b.j ? a.j < b.j : a.k < b.k; });
        for (const Fund& x : f)
            if (!k.nimm(x.p, paar))
                return false;
        f.clear();
        return true;
    }
};

// Progress every 100 elements, in the dialogs only; true on stop.
bool fortschritt(const Lauf& lauf, std::int32_t i)
{
    if (i % 100 == 0 && lauf.imdialog()) {
        lauf.label(5, zahlschreiben(i));
        lauf.ereignisse();
    }
    return lauf.gestoppt();
}

// Arc j as the pair routines take it: angles in radians.
struct Bogen {
    double cx, cy, r, a1, a2;
};

Bogen bogen(std::int32_t j)
{
    return {bogcx[j], bogcy[j], bogr[j], boga1[j] * gradinradkurz, boga2[j] * gradinradkurz};
}

Enden bogenenden(const Bogen& b)
{
    return {{b.cx + b.r * std::cos(b.a1), b.cy + b.r * std::sin(b.a1)},
            {b.cx + b.r * std::cos(b.a2), b.cy + b.r * std::sin(b.a2)}};
}

Enden linienenden(std::int32_t i) { return {{linx1[i], liny1[i]}, {linx2[i], liny2[i]}}; }

// Lines that repeat one another bit for bit. Within one row every copy
// finds, with the same partner, what the first copy above the row finds:
// the same point, which is then a repeat. So where copies crowd, a row
// pairs only with the first copy above it of each line it meets, found
// through a grid of one line per set of copies.
class Kopien {
public:
    // Nothing when no line has more than `viele` copies.
    static std::optional<Kopien> finden(std::int32_t nl, const std::vector<Enden>& le)
    {
        constexpr std::size_t viele = 64;
        std::vector<std::int32_t> folge(static_cast<std::size_t>(nl));
        for (std::int32_t i = 0; i < nl; ++i)
            folge[std::size_t(i)] = i;
        auto schluessel = [&](std::int32_t i) {
            const Enden& e = le[std::size_t(i)];
            return std::array<std::uint64_t, 4>{
                std::bit_cast<std::uint64_t>(e.a.x), std::bit_cast<std::uint64_t>(e.a.y),
                std::bit_cast<std::uint64_t>(e.b.x), std::bit_cast<std::uint64_t>(e.b.y)};
        };
        std::sort(folge.begin(), folge.end(), [&](std::int32_t u, std::int32_t v) {
            const auto a = schluessel(u), b = schluessel(v);
            return a != b ? a < b : u < v;
        });
        Kopien k;
        std::size_t groesste = 0;
        for (std::size_t n = 0; n < folge.size(); ++n) {
            if (n == 0 || schluessel(folge[n]) != schluessel(folge[n - 1])) {
                if (!k.anfang_.empty())
                    groesste = std::max(groesste, n - std::size_t(k.anfang_.back()));
                k.anfang_.push_back(std::int32_t(n));
            }
        }
        if (!folge.empty())
            groesste = std::max(groesste, folge.size() - std::size_t(k.anfang_.back()));
        if (groesste <= viele)
            return std::nullopt;
        k.anfang_.push_back(std::int32_t(folge.size()));
        k.glieder_ = std::move(folge);
        const std::int32_t n = std::int32_t(k.anfang_.size()) - 1;
        std::vector<Kasten> kaesten(static_cast<std::size_t>(n));
        for (std::int32_t g = 0; g < n; ++g)
            kaesten[std::size_t(g)] = linienkasten(k.erste(g));
        k.gitter_ = Kastengitter::fuerelemente(kaesten);
        k.gitter_.fuellen(
            n,
            [&](std::int32_t g, auto&& eintrag) {
                eintrag(linie(k.erste(g)), linienspiel(k.erste(g)));
            },
            [] { return false; });
        return k;
    }

    // The lines above line i that a row pairs with, each the first copy above i.
    const std::vector<std::int32_t>& partner(std::int32_t i)
    {
        liste_.clear();
        gitter_.suche(linie(i), linienspiel(i), 0, std::int32_t(anfang_.size()) - 1,
                      [&](std::int32_t g) {
                          const auto b = glieder_.begin() + anfang_[std::size_t(g)],
                                     e = glieder_.begin() + anfang_[std::size_t(g) + 1];
                          if (const auto j = std::upper_bound(b, e, i); j != e)
                              liste_.push_back(*j);
                          return false;
                      });
        return liste_;
    }

private:
    std::int32_t erste(std::int32_t g) const
    {
        return glieder_[std::size_t(anfang_[std::size_t(g)])];
    }

    std::vector<std::int32_t> anfang_, glieder_;  // the copies of set g, rising
    Kastengitter gitter_;                          // set g as its first line
    std::vector<std::int32_t> liste_;
};

// Lines with an end within `haar` of a point that many lines share. The
// point found for two of them is dropped as at their shared end unless it
// lies at least 0.0001 from the row line's end there. Lying within eps of
// both lines (eps = 1e-9 of the largest coordinate: the routine's tolerance
// and rounding, many times over), such a point sees their ends there, at
// most 2 h apart, under a small angle, so the lines run out of the point in
// directions at most
//     3 asin((2 h + eps) / m) <= 5 (2 h + eps) / m,  m = 0.0001 - 2 h - eps,
// apart (plus the rounding of the directions). A row of such a line pairs
// with the others only within that angle.
//
// A line that stays far from the point, r away at least, sees it under an
// arc of directions; it can touch another line only where the two come
// within the routine's tolerance t (1e-10 of the largest coordinate, its
// rounding far below 1e-12 of it), and there both lie in about the same
// direction from the point: within asin((h + t') / (r - t')) of each other
// and of the point's lines' own directions, t' = 1.01e-10 of the largest
// coordinate. Such lines are kept by that arc, widened so, in buckets of
// direction; the others, and lines whose arc is wide, through a grid.
class Nabe {
public:
    // Nothing when fewer than `viele` lines have an end near p.
    static std::optional<Nabe> finden(Punkt p, std::int32_t nl, const std::vector<Enden>& le,
                                      std::size_t viele)
    {
        constexpr double haar = 0.00001;
        auto bei = [&](Punkt u) {
            return std::fabs(u.x - p.x) <= haar && std::fabs(u.y - p.y) <= haar;
        };
        Nabe n;
        n.winkel_.assign(std::size_t(nl), keiner);
        double h = 0, g = 1, gesamt = std::max(std::fabs(p.x), std::fabs(p.y));
        std::vector<std::int32_t> uebrige;
        for (std::int32_t i = 0; i < nl; ++i) {
            const Enden& e = le[std::size_t(i)];
            const bool endlich = std::isfinite(e.a.x) && std::isfinite(e.a.y) &&
                                 std::isfinite(e.b.x) && std::isfinite(e.b.y);
            if (endlich)
                gesamt = std::max(
                    {gesamt, std::fabs(e.a.x), std::fabs(e.a.y), std::fabs(e.b.x), std::fabs(e.b.y)});
            if (!endlich || !(bei(e.a) || bei(e.b))) {
                uebrige.push_back(i);
                continue;
            }
            const Punkt u = bei(e.a) ? e.a : e.b, w = bei(e.a) ? e.b : e.a;
            h = std::max(h, std::hypot(u.x - p.x, u.y - p.y));
            g = std::max(
                {g, std::fabs(e.a.x), std::fabs(e.a.y), std::fabs(e.b.x), std::fabs(e.b.y)});
            n.winkel_[std::size_t(i)] = std::atan2(w.y - u.y, w.x - u.x);
            n.folge_.push_back({n.winkel_[std::size_t(i)], i});
        }
        if (n.folge_.size() < viele)
            return std::nullopt;
        const double eps = 1e-9 * g, spalt = 2 * h * (1 + 1e-12) + eps;
        if (spalt > 0.25 * kreuzrand)
            return std::nullopt;
        n.offen_ = 5 * spalt / (kreuzrand - spalt) + 1e-10 * g;
        std::sort(n.folge_.begin(), n.folge_.end());
        n.buendeln(p, h, gesamt, le, uebrige);
        return n;
    }

    bool hat(std::int32_t i) const { return winkel_[std::size_t(i)] != keiner; }
    bool schmal(std::int32_t i) const { return bogen_[std::size_t(i)].first != keiner; }

    // The lines above line i (one of the point's, or one kept by its arc)
    // that its row pairs with.
    const std::vector<std::int32_t>& partner(std::int32_t i)
    {
        liste_.clear();
        auto dazu = [&](std::int32_t j) {
            if (j > i)
                liste_.push_back(j);
        };
        double von, bis;
        if (hat(i)) {
            const double w = winkel_[std::size_t(i)];
            von = w - offen_, bis = w + offen_;
            eimer(w, w, dazu);
        } else {
            std::tie(von, bis) = bogen_[std::size_t(i)];
            eimer(von, bis, dazu);
        }
        for (double um : {-2 * std::numbers::pi, 0.0, 2 * std::numbers::pi}) {
            const auto b = std::lower_bound(folge_.begin(), folge_.end(),
                                            std::pair{von + um, std::int32_t(-1)});
            for (auto f = b; f != folge_.end() && f->first <= bis + um; ++f)
                dazu(f->second);
        }
        gitter_.suche(linie(i), linienspiel(i), 0, std::int32_t(breite_.size()),
                      [&](std::int32_t k) {
                          dazu(breite_[std::size_t(k)]);
                          return false;
                      });
        std::sort(liste_.begin(), liste_.end());
        liste_.erase(std::unique(liste_.begin(), liste_.end()), liste_.end());
        return liste_;
    }

private:
    static constexpr double keiner = 100;  // no direction: not one of the point's lines
    static constexpr std::int64_t meisteeimer = 64;  // per line; wider arcs go to the grid

    // The other lines: far ones into the buckets by their arc, the rest
    // into the grid.
    void buendeln(Punkt p, double h, double gesamt, const std::vector<Enden>& le,
                  const std::vector<std::int32_t>& uebrige)
    {
        bogen_.assign(winkel_.size(), {keiner, keiner});
        const double tp = 1.01e-10 * gesamt, rand = h + tp + 1e-15 * gesamt;
        std::vector<std::int32_t> schmale;
        for (std::int32_t j : uebrige) {
            const Enden& e = le[std::size_t(j)];
            if (!(std::isfinite(e.a.x) && std::isfinite(e.a.y) && std::isfinite(e.b.x) &&
                  std::isfinite(e.b.y))) {
                breite_.push_back(j);
                continue;
            }
            const double r = streckenabstand(p.x, p.y, {e.a.x, e.a.y, e.b.x, e.b.y}) * (1 - 1e-9) -
                             1e-15 * gesamt - tp;
            if (!(r > 100 * rand)) {
                breite_.push_back(j);
                continue;
            }
            const double w1 = std::atan2(e.a.y - p.y, e.a.x - p.x);
            double d = std::atan2(e.b.y - p.y, e.b.x - p.x) - w1;
            if (d > std::numbers::pi)
                d -= 2 * std::numbers::pi;
            else if (d < -std::numbers::pi)
                d += 2 * std::numbers::pi;
            const double weit = 2 * rand / r + 1e-14;
            const double von = (d >= 0 ? w1 : w1 + d) - weit;
            bogen_[std::size_t(j)] = {von, von + std::fabs(d) + 2 * weit};
            schmale.push_back(j);
        }
        // Buckets about as many as the lines they hold.
        eimerzahl_ = std::max<std::int64_t>(1024, 2 * std::int64_t(schmale.size()));
        eimerbreite_ = 2 * std::numbers::pi / double(eimerzahl_);
        eimeranfang_.assign(std::size_t(eimerzahl_) + 1, 0);
        std::vector<std::int32_t> passend;
        for (std::int32_t j : schmale) {
            const auto [von, bis] = bogen_[std::size_t(j)];
            if (eimernummer(bis) - eimernummer(von) >= meisteeimer) {
                bogen_[std::size_t(j)] = {keiner, keiner};
                breite_.push_back(j);
                continue;
            }
            passend.push_back(j);
            eimerlauf(von, bis, [&](std::size_t b) { ++eimeranfang_[b + 1]; });
        }
        for (std::size_t b = 0; b < std::size_t(eimerzahl_); ++b)
            eimeranfang_[b + 1] += eimeranfang_[b];
        eimerinhalt_.resize(std::size_t(eimeranfang_.back()));
        std::vector<std::int32_t> stelle(eimeranfang_.begin(), eimeranfang_.end() - 1);
        for (std::int32_t j : passend) {
            const auto [von, bis] = bogen_[std::size_t(j)];
            eimerlauf(von, bis, [&](std::size_t b) { eimerinhalt_[std::size_t(stelle[b]++)] = j; });
        }
        std::sort(breite_.begin(), breite_.end());
        std::vector<Kasten> kaesten(breite_.size());
        for (std::size_t k = 0; k < breite_.size(); ++k)
            kaesten[k] = linienkasten(breite_[k]);
        gitter_ = Kastengitter::fuerelemente(kaesten);
        gitter_.fuellen(
            std::int32_t(breite_.size()),
            [&](std::int32_t k, auto&& eintrag) {
                eintrag(linie(breite_[std::size_t(k)]), linienspiel(breite_[std::size_t(k)]));
            },
            [] { return false; });
    }

    // Directions count round from -pi; a bucket's number is taken modulo
    // their count.
    std::int64_t eimernummer(double w) const
    {
        return std::int64_t(std::floor((w + std::numbers::pi) / eimerbreite_));
    }
    template <class F>
    void eimerlauf(double von, double bis, F&& f) const
    {
        for (std::int64_t b = eimernummer(von), e = eimernummer(bis); b <= e; ++b)
            f(std::size_t(((b % eimerzahl_) + eimerzahl_) % eimerzahl_));
    }
    template <class F>
    void eimer(double von, double bis, F&& f) const
    {
        eimerlauf(von, bis, [&](std::size_t b) {
            for (std::int32_t k = eimeranfang_[b]; k < eimeranfang_[b + 1]; ++k)
                f(eimerinhalt_[std::size_t(k)]);
        });
    }

    std::vector<double> winkel_;           // line i's direction out of the point
    std::vector<std::pair<double, std::int32_t>> folge_;  // the point's lines by direction
    double offen_ = 0;                     // the angle a pair can lie apart
    // Line i's arc of directions from the point, widened; keiner: not kept by it.
    std::vector<std::pair<double, double>> bogen_;
    std::int64_t eimerzahl_ = 1;
    double eimerbreite_ = 1;
    std::vector<std::int32_t> eimeranfang_, eimerinhalt_;  // the lines of bucket b, rising
    std::vector<std::int32_t> breite_;     // the other lines, rising
    Kastengitter gitter_;                  // breite_[k] as k
    std::vector<std::int32_t> liste_;
};

// The pairs in the order of the full double loop; the grid leaves out only
// pairs the routines cannot find in contact. Ends at a stop or at a
// crossing that does not fit.
Teilung paare(const Lauf& lauf, Teilgitter& t, Kreuzungen& k)
{
    const std::int32_t nl = anzlinien, nb = anzboegen;
    // The elements as the routines take them, and their ends, once.
    std::vector<Enden> le(static_cast<std::size_t>(nl)), be(static_cast<std::size_t>(nb));
    std::vector<Bogen> bg(static_cast<std::size_t>(nb));
    for (std::int32_t i = 0; i < nl; ++i)
        le[std::size_t(i)] = linienenden(i);
    for (std::int32_t j = 0; j < nb; ++j) {
        bg[std::size_t(j)] = bogen(j);
        be[std::size_t(j)] = bogenenden(bg[std::size_t(j)]);
    }
    Funde f(k);

    // Copies, then a point many lines share, are looked for once a row
    // meets many lines; the point at a few such rows' ends at most.
    constexpr std::size_t vielepartner = 1000;
    std::optional<Kopien> kopien;
    std::optional<Nabe> nabe;
    bool gesucht = false;
    int nabensuchen = 8;
    for (std::int32_t i = 0; i <= nl - 2; ++i) {
        if (fortschritt(lauf, i))
            return Teilung::stop;
        const Enden ei = le[std::size_t(i)];
        const std::vector<std::int32_t>& partner =
            kopien                  ? kopien->partner(i)
            : nabe && (nabe->hat(i) || nabe->schmal(i)) ? nabe->partner(i)
                                    : t.linienbeilinie(i, i + 1, nl);
        if (!gesucht && partner.size() > vielepartner) {
            gesucht = true;
            kopien = Kopien::finden(nl, le);
        }
        if (!kopien && !nabe && nabensuchen > 0 && partner.size() > vielepartner) {
            --nabensuchen;
            nabe = Nabe::finden(ei.a, nl, le, vielepartner);
            if (!nabe)
                nabe = Nabe::finden(ei.b, nl, le, vielepartner);
        }
        for (std::int32_t j : partner) {
            if (t.takt())
                return Teilung::stop;
            const Enden ej = le[std::size_t(j)];
            double ax1 = ei.a.x, ay1 = ei.a.y, ax2 = ei.b.x, ay2 = ei.b.y;
            double bx1 = ej.b.x, by1 = ej.b.y, bx2 = ej.a.x, by2 = ej.a.y;
            double xs = 0, ys = 0;
            std::int16_t found = 0;
            tosvar::lschnittpunktn(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, xs, ys, found);
            if (found == 1)
                f.eins(j, {xs, ys}, ei, ej);
        }
        if (!f.abgeben(k, Kreuzungen::Paar::linien))
            return k.zuviel();
    }
    for (std::int32_t i = 0; i < nl; ++i) {
        if (fortschritt(lauf, i))
            return Teilung::stop;
        const Enden ei = le[std::size_t(i)];
        for (std::int32_t j : t.boegenbeilinie(i, 0, nb)) {
            if (t.takt())
                return Teilung::stop;
            double x1 = ei.a.x, y1 = ei.a.y, x2 = ei.b.x, y2 = ei.b.y;
            Bogen b = bg[std::size_t(j)];
            double xa = 0, ya = 0, xb = 0, yb = 0;
            std::int16_t fa = 0, fb = 0;
            tosvar::klschnittpunktneu(x1, y1, x2, y2, b.cx, b.cy, b.r, b.a1, b.a2, xa, ya, fa, xb,
                                      yb, fb);
            f.zwei(j, fa == 1, {xa, ya}, fb == 1, {xb, yb}, ei, be[std::size_t(j)]);
        }
        if (!f.abgeben(k, Kreuzungen::Paar::gemischt))
            return k.zuviel();
    }
    for (std::int32_t i = 0; i <= nb - 2; ++i) {
        if (fortschritt(lauf, i))
            return Teilung::stop;
        for (std::int32_t j : t.boegenbeibogen(i, i + 1, nb)) {
            if (t.takt())
                return Teilung::stop;
            Bogen b1 = bg[std::size_t(i)], b2 = bg[std::size_t(j)];
            double xa = 0, ya = 0, xb = 0, yb = 0;
            std::int16_t fa = 0, fb = 0;
            tosvar::kschnittpunkt(b1.cx, b1.cy, b1.r, b1.a1, b1.a2, b2.cx, b2.cy, b2.r, b2.a1,
                                  b2.a2, xa, ya, fa, xb, yb, fb);
            f.zwei(j, fa == 1, {xa, ya}, fb == 1, {xb, yb}, be[std::size_t(i)],
                   be[std::size_t(j)]);
        }
        if (!f.abgeben(k, Kreuzungen::Paar::boegen))
            return k.zuviel();
    }
    return Teilung::fertig;
}

}  // namespace

void kreuzanalyse(const Lauf& lauf)
{
    if (!schnittbeginn(lauf))
        return;

    Teilgitter t(lauf);
    if (lauf.gestoppt())
        return;
    Kreuzungen k;
    Teilung e = paare(lauf, t, k);
    // Many crossings to split at: the elements near each, found at once.
    if (e == Teilung::fertig && k.punkte.size() >= 1024) {
        std::vector<double> x, y;
        for (const Punkt& q : k.punkte)
            x.push_back(q.x), y.push_back(q.y);
        t.punktsuche(std::move(x), std::move(y), true);
        if (lauf.gestoppt())
            return;
    }
    // The tables grow from here on; the pairs above saw them as they were.
    for (std::size_t n = 0; e == Teilung::fertig && n < k.punkte.size(); ++n)
        if (e = teileelemente(t, k.punkte[n].x, k.punkte[n].y); lauf.gestoppt())
            return;
    if (e == Teilung::linienvoll || e == Teilung::boegenvoll)
        zuviele(lauf, e);
}
