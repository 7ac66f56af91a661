#include "workbench/analysis/punktnaehe.h"

#include "workbench/model/gitter/formen.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>

namespace {

bool nah(double v) { return std::fabs(v) <= Punktnaehe::nahbereich; }

// The walk widens each element by its radius and this, which covers the
// rounding of the cell arithmetic at coordinates within nahbereich.
constexpr double zellschlupf = 1e-6;

// Walking the grid may test this many points beyond a bounded multiple of
// the cells it visits before the index gives up: points crowding into few
// cells (a drawing far from its stray elements) would make it quadratic.
constexpr std::uint64_t freietests = std::uint64_t(1) << 24;
constexpr std::uint64_t meistepaare = std::uint64_t(1) << 24;

}  // namespace

// The walk of every element through the point grid, with its budget.
class Punktnaehe::Gang {
public:
    explicit Gang(Punktnaehe& n) : n_(n)
    {
        const double zellen = double(n.w_) * double(n.h_);
        dichte_ = std::max(1.0, double(n.px_.size()) / zellen);
        kehr_ = 1 / n.zelle_;
    }

    // Calls f(point) for each point in the cells of the box.
    template <class F>
    bool kasten(double xa, double ya, double xb, double yb, F&& f)
    {
        std::int64_t r0, r1, c0, c1;
        if (!zeilen(ya, yb, r0, r1) || !spalten(xa, xb, c0, c1))
            return true;
        for (std::int64_t r = r0; r <= r1; ++r)
            strecke(r, c0, c1, f);
        return !ueberzogen();
    }

    // The rows the segment passes, widened by `rand`; false when none.
    bool zeilen(double ya, double yb, std::int64_t& r0, std::int64_t& r1) const
    {
        return stufen(ya, yb, n_.y0_, n_.h_, r0, r1);
    }
    // Calls f(point) for each point in the cells of row r the segment from
    // (xa, ya) by (dx, dy) passes, widened by `rand`: the columns of its part
    // within the row's band. kehrdy: 1 / dy, or 0 for a level segment.
    template <class F>
    void zeile(std::int64_t r, double xa, double ya, double dx, double dy, double kehrdy,
               double rand, F&& f)
    {
        double ta = 0, tb = 1;
        if (dy != 0) {
            const double unten = n_.y0_ + double(r) * n_.zelle_ - rand;
            ta = (unten - ya) * kehrdy, tb = (unten + n_.zelle_ + 2 * rand - ya) * kehrdy;
            if (ta > tb)
                std::swap(ta, tb);
            ta = std::max(ta, 0.0), tb = std::min(tb, 1.0);
            if (ta > tb)
                return;
        }
        const double u = xa + ta * dx, v = xa + tb * dx;
        std::int64_t c0, c1;
        if (spalten(std::min(u, v) - rand, std::max(u, v) + rand, c0, c1))
            strecke(r, c0, c1, f);
    }

    void paar() { ++paare_; }
    bool ueberzogen() const
    {
        return paare_ > meistepaare || tests_ > 16 * zellen_ * std::uint64_t(dichte_) +
                                                    8 * paare_ + freietests;
    }

private:
    bool spalten(double xa, double xb, std::int64_t& c0, std::int64_t& c1) const
    {
        return stufen(xa, xb, n_.x0_, n_.w_, c0, c1);
    }
    // The cells from a to b along one axis, clamped; false when none.
    bool stufen(double a, double b, double null, std::int64_t anzahl, std::int64_t& s0,
                std::int64_t& s1) const
    {
        const double u = (a - null) * kehr_, v = (b - null) * kehr_, oben = double(anzahl);
        if (!(v >= 0) || !(u < oben))
            return false;
        s0 = u <= 0 ? 0 : std::int64_t(u);
        s1 = v >= oben ? anzahl - 1 : std::int64_t(v);
        return true;
    }
    template <class F>
    void strecke(std::int64_t r, std::int64_t c0, std::int64_t c1, F& f)
    {
        const std::size_t z = std::size_t(r * n_.w_);
        const std::uint32_t a = n_.zellanfang_[z + std::size_t(c0)];
        const std::uint32_t e = n_.zellanfang_[z + std::size_t(c1) + 1];
        zellen_ += std::uint64_t(c1 - c0 + 1);
        tests_ += e - a;
        for (std::uint32_t p = a; p < e; ++p)
            f(p);
    }

    Punktnaehe& n_;
    double dichte_ = 1, kehr_ = 1;
    std::uint64_t tests_ = 0, zellen_ = 0, paare_ = 0;
};

void Punktnaehe::endpunkte(std::vector<double>& x, std::vector<double>& y)
{
    x.reserve(2 * std::size_t(anzlinien + anzboegen)), y.reserve(x.capacity());
    auto dazu = [&](double px, double py) {
        x.push_back(px), y.push_back(py);
    };
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        dazu(linx1[i], liny1[i]);
        dazu(linx2[i], liny2[i]);
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        const double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz;
        dazu(bogcx[j] + bogr[j] * std::cos(a1), bogcy[j] + bogr[j] * std::sin(a1));
        dazu(bogcx[j] + bogr[j] * std::cos(a2), bogcy[j] + bogr[j] * std::sin(a2));
    }
}

// By a quarter at a time.
void Punktnaehe::Ids::wachsen()
{
    const std::size_t platz = platz_ + platz_ / 4 + 1024;
    auto* neu = static_cast<std::int32_t*>(std::realloc(daten_, platz * sizeof(std::int32_t)));
    if (!neu)
        throw std::bad_alloc();
    daten_ = neu, platz_ = platz;
}

void Punktnaehe::listen(std::size_t punkte,
                        std::vector<std::pair<std::uint32_t, std::int32_t>>& paare, Listen& l)
{
    l.anfang.assign(punkte + 1, 0);
    std::sort(paare.begin(), paare.end());
    for (const auto& [p, e] : paare) {
        ++l.anfang[p + 1];
        l.ids.dazu(e);
    }
    std::partial_sum(l.anfang.begin(), l.anfang.end(), l.anfang.begin());
}

Punktnaehe::Punktnaehe(const std::function<bool()>& pause, std::vector<double> x,
                       std::vector<double> y, bool genau)
    : genau_(genau)
{
    // Only points within nahbereich.
    std::size_t bleibt = 0;
    for (std::size_t k = 0; k < x.size(); ++k)
        if (nah(x[k]) && nah(y[k]))
            x[bleibt] = x[k], y[bleibt] = y[k], ++bleibt;
    x.resize(bleibt), y.resize(bleibt);
    if (x.empty() || x.size() >= std::size_t(1) << 31 || pause())
        return;
    const auto [xa, xb] = std::minmax_element(x.begin(), x.end());
    const auto [ya, yb] = std::minmax_element(y.begin(), y.end());
    const double b = *xb - *xa, h = *yb - *ya, n = double(x.size());
    // About one and a half points a cell where the bulk of them lies (the
    // central 80 % in x and in y), so a few stray points do not coarsen it;
    // no more cells than one and a half a point over the whole box.
    auto spanne = [](std::vector<double> w) {
        const auto a = w.begin() + std::ptrdiff_t(w.size() / 10);
        const auto e = w.begin() + std::ptrdiff_t(w.size() - 1 - w.size() / 10);
        std::nth_element(w.begin(), a, w.end());
        std::nth_element(a, e, w.end());
        return *e - *a;
    };
    const double kern = spanne(x) * spanne(y) / 0.64;
    zelle_ = std::max({std::sqrt(1.5 * kern / n), std::sqrt(b * h / (1.5 * n)),
                       1.5 * std::max(b, h) / n, 1e-3});
    x0_ = *xa, y0_ = *ya;
    w_ = std::int64_t(b / zelle_) + 1, h_ = std::int64_t(h / zelle_) + 1;

    // The points cell by cell, each once.
    auto zelle = [&](std::size_t k) {
        const std::int64_t c = std::min(w_ - 1, std::int64_t((x[k] - x0_) / zelle_));
        const std::int64_t r = std::min(h_ - 1, std::int64_t((y[k] - y0_) / zelle_));
        return std::size_t(r * w_ + c);
    };
    if (pause())
        return;
    const std::size_t zellen = std::size_t(w_ * h_);
    zellanfang_.assign(zellen + 1, 0);
    for (std::size_t k = 0; k < x.size(); ++k)
        ++zellanfang_[zelle(k) + 1];
    std::partial_sum(zellanfang_.begin(), zellanfang_.end(), zellanfang_.begin());
    std::vector<std::uint32_t> folge(x.size());
    {
        std::vector<std::uint32_t> stelle(zellanfang_.begin(), zellanfang_.end() - 1);
        for (std::size_t k = 0; k < x.size(); ++k)
            folge[stelle[zelle(k)]++] = std::uint32_t(k);
    }
    px_.reserve(x.size()), py_.reserve(x.size());
    std::uint32_t gelesen = 0;
    for (std::size_t z = 0; z < zellen; ++z) {
        if ((z & 0x3FFFF) == 0x3FFFF && pause())
            return;
        const auto a = folge.begin() + zellanfang_[z], e = folge.begin() + zellanfang_[z + 1];
        std::sort(a, e, [&](std::uint32_t p, std::uint32_t q) {
            return x[p] < x[q] || (x[p] == x[q] && y[p] < y[q]);
        });
        zellanfang_[z] = gelesen;
        for (auto k = a; k != e; ++k)
            if (k == a || x[*k] != x[*(k - 1)] || y[*k] != y[*(k - 1)]) {
                px_.push_back(x[*k]), py_.push_back(y[*k]);
                ++gelesen;
            }
    }
    zellanfang_[zellen] = gelesen;
    x = {}, y = {}, folge = {};
    if (pause())
        return;

    Gang gang(*this);
    if (!linienlauf(gang, pause))
        return;

    std::vector<std::pair<std::uint32_t, std::int32_t>> paare;
    std::vector<std::int32_t> stempel(px_.size(), -1);
    const double brand = bogenweite + zellschlupf;
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
        double a1 = boga1[j], a2 = boga2[j];
        if (nah(cx) && nah(cy) && nah(r) && r >= 0) {
            // The stored span counter-clockwise; angles out of range or equal: the circle.
            if (!(a1 >= 0 && a1 <= 360 && a2 >= 0 && a2 <= 360) || a1 == a2)
                a1 = 0, a2 = 360;
            const double d = a1 < a2 ? a2 - a1 : a2 + 360 - a1;
            const double stuecke =
                std::clamp(std::ceil(r * d * gradinrad / zelle_), 1.0, 16384.0);
            double von = a1;
            for (double k = 1; k <= stuecke; ++k) {
                double bis = k == stuecke ? a2 : a1 + d * k / stuecke;
                if (bis > 360)
                    bis -= 360;
                const Kasten kk = bogenkasten(Kreisbogen{cx, cy, r, von, bis});
                von = bis;
                const bool weiter = gang.kasten(
                    kk.xa - brand, kk.ya - brand, kk.xb + brand, kk.yb + brand,
                    [&](std::uint32_t p) {
                        if (stempel[p] == j)
                            return;
                        stempel[p] = j;
                        const double qx = px_[p] - cx, qy = py_[p] - cy;
                        if (std::fabs(std::sqrt(qx * qx + qy * qy) - r) <= bogenweite) {
                            paare.push_back({p, j});
                            gang.paar();
                        }
                    });
                if (!weiter)
                    return;
            }
        } else {
            fernboegen_.push_back(j);
        }
        if ((j & 0xFFFF) == 0xFFFF && pause())
            return;
    }
    listen(px_.size(), paare, boegen_);
    brauchbar_ = true;
}

// Row by row, every line that crosses the row is walked there while the
// row's cells and points are at hand (walking each line through all its
// rows in turn would fetch every row anew).
bool Punktnaehe::linienlauf(Gang& gang, const std::function<bool()>& pause)
{
    const double rand = linienweite + zellschlupf, lq = linienweite * linienweite;
    struct Strich {
        double x1, y1, x2, y2, kehrdy;
        std::int32_t id, bis;
    };
    std::vector<std::uint32_t> zeilenanfang(std::size_t(h_) + 1, 0), folge;
    std::vector<std::int32_t> erste(std::size_t(anzlinien), -1);
    std::vector<std::int32_t> bilanz(std::size_t(h_) + 1, 0);  // lines entering minus leaving
    auto zeilen = [&](std::int32_t i, std::int64_t& r0, std::int64_t& r1) {
        return gang.zeilen(std::min(liny1[i], liny2[i]) - rand, std::max(liny1[i], liny2[i]) + rand,
                           r0, r1);
    };
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        std::int64_t r0, r1;
        if (!(nah(linx1[i]) && nah(liny1[i]) && nah(linx2[i]) && nah(liny2[i])))
            fernlinien_.push_back(i);
        else if (zeilen(i, r0, r1)) {
            erste[std::size_t(i)] = std::int32_t(r0), ++zeilenanfang[std::size_t(r0) + 1];
            ++bilanz[std::size_t(r0)], --bilanz[std::size_t(r1) + 1];
        }
    }
    // The most lines one row crosses: the walk's list never grows past it.
    std::int64_t meiste = 0;
    for (std::int64_t r = 0, zahl = 0; r < h_; ++r)
        meiste = std::max(meiste, zahl += bilanz[std::size_t(r)]);
    bilanz = {};
    std::partial_sum(zeilenanfang.begin(), zeilenanfang.end(), zeilenanfang.begin());
    folge.resize(zeilenanfang.back());
    {
        std::vector<std::uint32_t> stelle(zeilenanfang.begin(), zeilenanfang.end() - 1);
        for (std::int32_t i = 0; i < anzlinien; ++i)
            if (erste[std::size_t(i)] >= 0)
                folge[stelle[std::size_t(erste[std::size_t(i)])]++] = std::uint32_t(i);
    }
    erste = {};
    std::vector<Strich> aktiv;
    aktiv.reserve(std::size_t(meiste));
    // A row's pairs concern its own points only, and the rows come in the
    // order of their points: the lists grow point by point, row by row.
    std::vector<std::pair<std::uint32_t, std::int32_t>> paare;
    linien_.anfang.assign(px_.size() + 1, 0);
    for (std::int64_t r = 0; r < h_; ++r) {
        paare.clear();
        for (std::uint32_t k = zeilenanfang[std::size_t(r)]; k < zeilenanfang[std::size_t(r) + 1];
             ++k) {
            const std::int32_t i = std::int32_t(folge[k]);
            std::int64_t r0 = 0, r1 = 0;
            zeilen(i, r0, r1);
            const double dy = liny2[i] - liny1[i];
            aktiv.push_back({linx1[i], liny1[i], linx2[i], liny2[i], dy != 0 ? 1 / dy : 0, i,
                             std::int32_t(r1)});
        }
        // The lines past this row leave as the others are walked.
        std::size_t bleibt = 0;
        for (const Strich& s : aktiv) {
            if (s.bis < r)
                continue;
            aktiv[bleibt++] = s;
            // Within the radius of the line through both ends, then of the
            // nearer end or between them.
            const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
            gang.zeile(r, s.x1, s.y1, dx, dy, s.kehrdy, rand, [&](std::uint32_t p) {
                const double qx = px_[p] - s.x1, qy = py_[p] - s.y1, kreuz = qx * dy - qy * dx;
                if (kreuz * kreuz > lq * l2)
                    return;
                const double skalar = qx * dx + qy * dy;
                bool nahe = true;
                if (skalar <= 0) {
                    nahe = qx * qx + qy * qy <= lq;
                } else if (skalar >= l2) {
                    const double ex = px_[p] - s.x2, ey = py_[p] - s.y2;
                    nahe = ex * ex + ey * ey <= lq;
                }
                // Its own ends excepted (see linienweite).
                const bool ende = (px_[p] == s.x1 && py_[p] == s.y1) ||
                                  (px_[p] == s.x2 && py_[p] == s.y2);
                if (nahe && !ende) {
                    paare.push_back({p, s.id});
                    gang.paar();
                }
            });
        }
        aktiv.resize(bleibt);
        std::sort(paare.begin(), paare.end());
        for (const auto& [p, i] : paare) {
            ++linien_.anfang[p + 1];
            linien_.ids.dazu(i);
        }
        if (gang.ueberzogen() || ((r & 63) == 63 && pause()))
            return false;
    }
    std::partial_sum(linien_.anfang.begin(), linien_.anfang.end(), linien_.anfang.begin());
    return true;
}

std::int32_t Punktnaehe::punkt(double x, double y) const
{
    if (!brauchbar_ || !nah(x) || !nah(y))
        return -1;
    const double r = punktweite;
    const double u0 = std::floor((x - r - x0_) / zelle_), u1 = std::floor((x + r - x0_) / zelle_);
    const double v0 = std::floor((y - r - y0_) / zelle_), v1 = std::floor((y + r - y0_) / zelle_);
    if (u1 < 0 || v1 < 0 || u0 > double(w_ - 1) || v0 > double(h_ - 1))
        return -1;
    const std::int64_t c0 = std::max<std::int64_t>(0, std::int64_t(u0));
    const std::int64_t c1 = std::min(w_ - 1, std::int64_t(u1));
    for (std::int64_t z = std::max<std::int64_t>(0, std::int64_t(v0)),
                      ze = std::min(h_ - 1, std::int64_t(v1));
         z <= ze; ++z)
        for (std::uint32_t p = zellanfang_[std::size_t(z * w_ + c0)],
                           e = zellanfang_[std::size_t(z * w_ + c1) + 1];
             p < e; ++p)
            if (genau_ ? px_[p] == x && py_[p] == y
                       : std::fabs(px_[p] - x) < r && std::fabs(py_[p] - y) < r)
                return std::int32_t(p);
    return -1;
}
