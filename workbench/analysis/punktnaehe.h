#pragma once
// The lines and arcs of the tables near each of their end points, found in
// one run: every element walks the cells of a grid of the end points along
// its path, instead of every end point asking a grid of elements whose cells
// long elements crowd. The touching pass asks at end points only, so its
// cost follows the drawing's size, however long its elements are.
//
// Only elements and points within `nahbereich` of the origin are indexed,
// where the touching tests' rounding stays far below the radii below; the
// other elements are listed apart.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class Punktnaehe {
public:
    // A line passes the touching pass's line test at a point only within
    // 1.6e-4 of it, an arc its arc test only within 0.001 of it. A query
    // point closer than `punktweite` (in x and in y, so within 0.00142) to an
    // indexed point is answered by that point's lists: the elements within
    // these radii of the indexed point hold every element that can pass a
    // test at the query point, with room to spare for pieces of a line that
    // has been split at points a hair beside it (see Endpunktsuche). A line
    // with an end at the indexed point cannot pass the line test there nor
    // anywhere that close (its end test), so it is left out of the point's
    // list.
    static constexpr double linienweite = 0.003;
    static constexpr double bogenweite = 0.003;
    static constexpr double punktweite = 0.001;
    static constexpr double nahbereich = 1e6;

    // Over the points (x, y) and the lines and arcs of the tables now.
    // pause() is asked now and then; when it returns true the build ends and
    // the index stays unusable, as it does when the points crowd so that
    // walking the grid would cost more than a bounded share of the work per
    // element. `genau`: only the points themselves are asked about, so a
    // query finds its own point only.
    Punktnaehe(const std::function<bool()>& pause, std::vector<double> x, std::vector<double> y,
               bool genau);
    // The end points of the tables' elements.
    static void endpunkte(std::vector<double>& x, std::vector<double>& y);

    bool brauchbar() const { return brauchbar_; }
    // An indexed point closer than punktweite to (x, y) in x and in y (with
    // `genau` the point (x, y) itself), or -1.
    std::int32_t punkt(double x, double y) const;
    // The lines / arcs within linienweite / bogenweite of indexed point p.
    std::span<const std::int32_t> linien(std::int32_t p) const { return teil(linien_, p); }
    std::span<const std::int32_t> boegen(std::int32_t p) const { return teil(boegen_, p); }
    // The elements not indexed (a coordinate or radius beyond nahbereich or
    // not finite): they may lie near any point.
    const std::vector<std::int32_t>& fernlinien() const { return fernlinien_; }
    const std::vector<std::int32_t>& fernboegen() const { return fernboegen_; }

private:
    // Ids grown with realloc: a large block then grows in place, where a
    // vector's copy would hold the index's bulk twice for a moment.
    class Ids {
    public:
        Ids() = default;
        Ids(const Ids&) = delete;
        Ids& operator=(const Ids&) = delete;
        ~Ids() { std::free(daten_); }
        void dazu(std::int32_t id)
        {
            if (anzahl_ == platz_)
                wachsen();
            daten_[anzahl_++] = id;
        }
        const std::int32_t* data() const { return daten_; }

    private:
        void wachsen();
        std::int32_t* daten_ = nullptr;
        std::size_t anzahl_ = 0, platz_ = 0;
    };
    // The ids of every indexed point's elements, point by point.
    struct Listen {
        std::vector<std::uint32_t> anfang;  // points + 1
        Ids ids;
    };
    static std::span<const std::int32_t> teil(const Listen& l, std::int32_t p)
    {
        return {l.ids.data() + l.anfang[std::size_t(p)],
                l.ids.data() + l.anfang[std::size_t(p) + 1]};
    }
    // Pairs of (point, element) as lists.
    static void listen(std::size_t punkte,
                       std::vector<std::pair<std::uint32_t, std::int32_t>>& paare, Listen& l);
    class Gang;
    bool linienlauf(Gang& gang, const std::function<bool()>& pause);

    bool brauchbar_ = false, genau_ = false;
    // The grid: w_ x h_ cells of size zelle_ from (x0_, y0_); the points
    // cell by cell, row by row, so the cells of a row between two columns
    // hold one stretch of points.
    double x0_ = 0, y0_ = 0, zelle_ = 1;
    std::int64_t w_ = 0, h_ = 0;
    std::vector<std::uint32_t> zellanfang_;
    std::vector<double> px_, py_;
    Listen linien_, boegen_;
    std::vector<std::int32_t> fernlinien_, fernboegen_;
};
