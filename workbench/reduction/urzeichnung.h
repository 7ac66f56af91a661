#pragma once
// The drawing as it stood when the smoothing passes began, and the test that
// keeps the passes' result within T of it both ways, however many reworks
// build on each other. Each pass checks a rework only against the elements
// as they stand; this test is applied on top, to every rework before it is
// written:
// - every point of the new pieces lies within T of the original drawing;
// - every point of the original drawing that lay within T of the replaced
//   elements still lies within T of the drawing after the rework (the new
//   pieces, the original elements never rewritten, and the elements rewritten
//   or appended before).
// Before the first rework the original covers itself, so the second rule
// keeps the whole original within T of the drawing at every step.
//
// Both rules take the maximum of a distance along a piece from samples: the
// distance to a set moves by at most the arc length between two points, so
// an interval whose end values d0, d1 satisfy (d0 + d1 + length) / 2 < T lies
// wholly within T; other intervals are halved. A piece that cannot be
// settled within the sampling budget is refused, so the rules never accept
// more than they can show.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// A line, or an arc in radians running counter-clockwise from a1 to a2
// (equal angles: a full turn).
struct Stueck {
    bool bogen = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0;
};

Stueck linienstueck(double x1, double y1, double x2, double y2);
Stueck bogenstueck(double cx, double cy, double r, double a1, double a2);
// Line i or arc j of the tables as they stand.
Stueck tabellenlinie(std::int32_t i);
Stueck tabellenbogen(std::int32_t j);

double stueckabstand(const Stueck& s, double x, double y);
// Point at parameter t in [0, 1] (along the length).
void stueckpunkt(const Stueck& s, double t, double& x, double& y);
double stuecklaenge(const Stueck& s);
// The sweep of an arc piece in radians.
double stueckwinkel(const Stueck& s);
// A box that holds every point of the piece, widened by `rand` and by a
// relative margin for the rounding of the points.
void stueckkasten(const Stueck& s, double rand, double k[4]);

// Elements are named by id: 2k for line k, 2k + 1 for arc k.
inline std::int32_t linienid(std::int32_t k) { return 2 * k; }
inline std::int32_t bogenid(std::int32_t k) { return 2 * k + 1; }
// Element `id` of the tables as it stands.
inline Stueck tabellenstueck(std::int32_t id)
{
    return id % 2 ? tabellenbogen(id / 2) : tabellenlinie(id / 2);
}

// One rework: the elements it rewrites (as they stand) and the pieces that
// take their place (fillets included).
struct Ersatz {
    std::int32_t alt[2] = {0, 0};
    int altzahl = 0;
    Stueck neu[3];
    int neuzahl = 0;

    void ersetzt(std::int32_t id) { alt[altzahl++] = id; }
    void dazu(const Stueck& s) { neu[neuzahl++] = s; }
};

// A callable by reference, for the distance functions the rules sample.
template <class Sig>
class Verweis;
template <class R, class... A>
class Verweis<R(A...)> {
public:
    template <class F>
    Verweis(F& f)  // NOLINT: taken as it stands, like a reference
        : ziel_(&f), ruf_([](void* z, A... a) { return (*static_cast<F*>(z))(a...); })
    {
    }
    R operator()(A... a) const { return ruf_(ziel_, a...); }

private:
    void* ziel_;
    R (*ruf_)(void*, A...);
};

// The distance of a point to a set of pieces, capped at T.
using Abstand = Verweis<double(double, double)>;
// A bound on a distance along the part of a piece from t0 to t1.
using Schranke = Verweis<double(double, double)>;

class Urzeichnung {
public:
    // Copies the tables as they stand; t is the operation's T.
    explicit Urzeichnung(double t);
    virtual ~Urzeichnung() = default;
    Urzeichnung(const Urzeichnung&) = delete;
    Urzeichnung& operator=(const Urzeichnung&) = delete;

    // Whether the rework keeps the drawing within T of the original both
    // ways: the two rules above, with imband and gedeckt taking every
    // sample's distance to the whole drawing (before, or as the rework would
    // leave it) and gedeckt run for every original rewritten before or
    // replaced now that lies within 2 T of the replaced elements. Any
    // implementation gives the answers of that.
    virtual bool annehmen(const Ersatz& e) = 0;
    // Element `id` was rewritten or appended.
    void geaendert(std::int32_t id);

protected:
    // The elements a rework replaces, as they stand.
    struct Alte {
        Stueck stueck[2];
        int zahl = 0;
        double abstand(double x, double y) const;
    };
    // The original elements that a rework has to keep covered lie within this
    // many T of the elements it replaces (only those within 1 T matter; the
    // wider shortlist settles the others quickly).
    static constexpr double nahfaktor = 2;
    // Halvings one piece may take; a piece not settled by then is refused.
    // Far beyond what a piece a million T long needs.
    static constexpr long stichproben = 1L << 21;
    static constexpr int tiefe = 64;  // halvings of one interval

    // Element `id` (now touched) has its present geometry in the tables.
    virtual void eingetragen(std::int32_t) {}

    // The first rule for piece s: d(x, y) is its distance to the original.
    // The second for the original piece o: g(x, y) is the distance to the
    // drawing after the rework, asked only near the replaced elements l.
    // Either answer stays true when d or g is replaced by a function never
    // below it (every settled interval stays settled), so a bound from a
    // few elements may show a piece in the band without the rest. `oben`,
    // where given, tells for the part of the piece from t0 to t1 a value no
    // sample there exceeds (infinite for none known); a part whose bound
    // settles every interval within the halvings left is not sampled.
    bool imband(const Stueck& s, Abstand d, const Schranke* oben = nullptr) const;
    bool gedeckt(const Alte& l, const Stueck& o, Abstand g, const Schranke* oben = nullptr) const;
    static bool ersetzt(const Ersatz& e, std::int32_t id)
    {
        return std::find(e.alt, e.alt + e.altzahl, id) != e.alt + e.altzahl;
    }
    static Alte alte(const Ersatz& e);

    std::int32_t urlinien() const { return std::int32_t(linien_.size()); }
    std::int32_t urboegen() const { return std::int32_t(boegen_.size()); }
    // An original element by that id.
    bool da(std::int32_t id) const { return id % 2 ? id / 2 < urboegen() : id / 2 < urlinien(); }
    // Original element `id` (which must exist).
    Stueck ur(std::int32_t id) const;
    // Line k of the original: x1 y1 x2 y2.
    const std::array<double, 4>& urlinie(std::int32_t k) const { return linien_[std::size_t(k)]; }
    // Rewritten or appended since the start (every id beyond the original).
    bool beruehrt(std::int32_t id) const;
    const double t_;

private:
    std::vector<std::array<double, 4>> linien_;  // x1 y1 x2 y2
    std::vector<std::array<double, 5>> boegen_;  // cx cy r a1 a2 (radians)
    std::vector<std::uint8_t> lberuehrt_, bberuehrt_;
};

// The check as the smoothing runs it (urgitter.cpp). The Start operation
// takes one after the splitting and hands it to every smoothing pass of the
// run.
std::unique_ptr<Urzeichnung> urzeichnung(double t);
