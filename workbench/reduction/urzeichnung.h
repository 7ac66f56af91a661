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
// A box that holds every point of the piece, widened by `rand` and by a
// relative margin for the rounding of the points.
void stueckkasten(const Stueck& s, double rand, double k[4]);

// Elements are named by id: 2k for line k, 2k + 1 for arc k.
inline std::int32_t linienid(std::int32_t k) { return 2 * k; }
inline std::int32_t bogenid(std::int32_t k) { return 2 * k + 1; }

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

class Urzeichnung {
public:
    // Copies the tables as they stand; t is the operation's T.
    explicit Urzeichnung(double t);
    virtual ~Urzeichnung() = default;
    Urzeichnung(const Urzeichnung&) = delete;
    Urzeichnung& operator=(const Urzeichnung&) = delete;

    // Whether the rework keeps the drawing within T of the original both ways.
    bool annehmen(const Ersatz& e);
    // Element `id` was rewritten or appended.
    void geaendert(std::int32_t id);

protected:
    // Ids of original elements, and of elements rewritten or appended since,
    // that may come within `rand` of the piece; repeats and extra ids are
    // harmless, a missing one is not.
    virtual void urnah(const Stueck& s, double rand, std::vector<std::int32_t>& ids) const = 0;
    virtual void neunah(const Stueck& s, double rand, std::vector<std::int32_t>& ids) const = 0;
    // Element `id` (now touched) has its present geometry in the tables.
    virtual void eingetragen(std::int32_t id) = 0;

    std::int32_t urlinien() const { return std::int32_t(linien_.size()); }
    std::int32_t urboegen() const { return std::int32_t(boegen_.size()); }
    // Original element `id` (which must exist).
    Stueck ur(std::int32_t id) const;
    // Rewritten or appended since the start (every id beyond the original).
    bool beruehrt(std::int32_t id) const;
    const double t_;

private:
    struct Pruefung;  // one rework under test
    double urabstand(double x, double y) const;
    double nachher(const Ersatz& e, double x, double y) const;
    bool neuimband(const Stueck& s) const;
    bool urgedeckt(const Ersatz& e, const Pruefung& l, const Stueck& o) const;

    std::vector<std::array<double, 4>> linien_;  // x1 y1 x2 y2
    std::vector<std::array<double, 5>> boegen_;  // cx cy r a1 a2 (radians)
    std::vector<std::uint8_t> lberuehrt_, bberuehrt_;
    mutable std::vector<std::int32_t> ids_;  // scratch of one query
};

// The check with grids over the original and the touched elements. The Start
// operation takes one after the splitting and hands it to every smoothing
// pass of the run.
std::unique_ptr<Urzeichnung> urzeichnung(double t);
