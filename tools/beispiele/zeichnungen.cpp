#include "tools/beispiele/zeichnungen.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double pi = 3.141592653589793;

Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y}; }
Punkt operator-(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y}; }
Punkt operator*(double s, Punkt a) { return {s * a.x, s * a.y}; }
double laenge(Punkt a) { return std::hypot(a.x, a.y); }
Punkt polar(Punkt m, double r, double grad) { return {m.x + r * std::cos(grad * pi / 180), m.y + r * std::sin(grad * pi / 180)}; }

// n + 1 points of f(t), t = 0 ... 1 (closed: n points, the last joins the first).
std::vector<Punkt> abtasten(const std::function<Punkt(double)>& f, int n, bool geschlossen)
{
    std::vector<Punkt> p;
    for (int k = 0; k < (geschlossen ? n : n + 1); ++k)
        p.push_back(f(double(k) / n));
    return p;
}

// A circle or ellipse arc as short lines, from angle a to b (degrees, either way).
std::vector<Punkt> ellipsenzug(Punkt m, double rx, double ry, double a, double b, int n)
{
    return abtasten([=](double t) {
        double w = (a + (b - a) * t) * pi / 180;
        return Punkt{m.x + rx * std::cos(w), m.y + ry * std::sin(w)};
    }, n, false);
}

// The arc of radius r around m from point a to point b that is at most a half turn.
void kleinerbogen(Dxfzeichnung& z, Punkt m, double r, Punkt a, Punkt b)
{
    double wa = std::atan2(a.y - m.y, a.x - m.x) * 180 / pi;
    double wb = std::atan2(b.y - m.y, b.x - m.x) * 180 / pi;
    wa += wa < 0 ? 360 : 0;
    wb += wb < 0 ? 360 : 0;
    double lauf = std::fmod(wb - wa + 360, 360);
    if (lauf <= 180)
        z.bogen(m, r, wa, wb);
    else
        z.bogen(m, r, wb, wa);
}

// A leaf: two arcs of radius r between its tip points.
void blatt(Dxfzeichnung& z, Punkt a, Punkt b, double r)
{
    Punkt mitte = 0.5 * (a + b);
    Punkt d = b - a;
    double l = laenge(d);
    double h = std::sqrt(r * r - l * l / 4);
    Punkt n{-d.y / l, d.x / l};
    kleinerbogen(z, mitte + h * n, r, a, b);
    kleinerbogen(z, mitte - h * n, r, a, b);
}

// A Catmull-Rom curve through the points, as lines about `schritt` long.
std::vector<Punkt> glatt(const std::vector<Punkt>& p, double schritt)
{
    std::vector<Punkt> aus{p.front()};
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        Punkt p0 = i > 0 ? p[i - 1] : p[i], p1 = p[i], p2 = p[i + 1];
        Punkt p3 = i + 2 < p.size() ? p[i + 2] : p[i + 1];
        int n = std::max(1, int(std::ceil(laenge(p2 - p1) / schritt)));
        for (int k = 1; k <= n; ++k) {
            double t = double(k) / n, t2 = t * t, t3 = t2 * t;
            aus.push_back(0.5 * ((2 * t3 - 3 * t2 + 1) * (2 * p1) + (t3 - 2 * t2 + t) * (p2 - p0) +
                                 (-2 * t3 + 3 * t2) * (2 * p2) + (t3 - t2) * (p3 - p1)));
        }
    }
    return aus;
}

// The rounded rectangle from (x1, y1) to (x2, y2), corner radius r.
void rundrechteck(Dxfzeichnung& z, double x1, double y1, double x2, double y2, double r)
{
    z.linie({x1 + r, y1}, {x2 - r, y1});
    z.bogen({x2 - r, y1 + r}, r, 270, 360);
    z.linie({x2, y1 + r}, {x2, y2 - r});
    z.bogen({x2 - r, y2 - r}, r, 0, 90);
    z.linie({x2 - r, y2}, {x1 + r, y2});
    z.bogen({x1 + r, y2 - r}, r, 90, 180);
    z.linie({x1, y2 - r}, {x1, y1 + r});
    z.bogen({x1 + r, y1 + r}, r, 180, 270);
}

}  // namespace

Dxfzeichnung engraving1()
{
    Dxfzeichnung z;
    const Punkt m{100, 100};
    // 23 interwoven rings of 3,300 lines, two border circles of 1,500 and 1,211.
    for (int j = 0; j < 23; ++j) {
        double phase = 2 * pi * j / 23;
        z.zug(abtasten([=](double t) {
            double w = 2 * pi * t;
            double r = 55 + 10 * std::sin(11 * w + phase) + 4 * std::sin(3 * w - phase);
            return Punkt{m.x + r * std::cos(w), m.y + r * std::sin(w)};
        }, 3300, true), true);
    }
    z.zug(abtasten([=](double t) { return polar(m, 85, 360 * t); }, 1500, true), true);
    z.zug(abtasten([=](double t) { return polar(m, 28, 360 * t); }, 1211, true), true);
    return z;
}

Dxfzeichnung engraving2()
{
    Dxfzeichnung z;
    const double b = 240, h = 140;
    z.zug({{0, 0}, {b, 0}, {b, h}, {0, h}}, true);
    rundrechteck(z, 6, 6, b - 6, h - 6, 8);
    // Vines along the four sides: waves of short lines, a leaf at every
    // trough and a curl at every crest.
    auto ranke = [&](Punkt start, Punkt richtung, double lang) {
        Punkt n{-richtung.y, richtung.x};
        auto ort = [=](double s) { return start + s * richtung + 5 * std::sin(2 * pi * s / 40) * n; };
        z.zug(abtasten([=](double t) { return ort(lang * t); }, int(lang / 0.25), false), false);
        for (double s = 10; s < lang; s += 40) {
            Punkt kamm = ort(s);
            Punkt mitte = kamm - 4.0 * n;
            z.zug(abtasten([=](double t) {
                double w = 2 * pi * 2.5 * t;
                double r = 4 * (1 - 0.8 * t);
                return mitte + r * std::cos(w) * n + r * std::sin(w) * richtung;
            }, 160, false), false);
            if (s + 20 > lang - 10)
                continue;
            Punkt tal = ort(s + 20);
            blatt(z, tal, tal + 9.0 * (0.6 * richtung + 0.8 * n), 6);
            blatt(z, tal, tal + 9.0 * (0.6 * richtung - 0.8 * n), 6);
        }
    };
    ranke({20, 20}, {1, 0}, 200);
    ranke({b - 20, h - 20}, {-1, 0}, 200);
    ranke({b - 20, 20}, {0, 1}, 100);
    ranke({20, h - 20}, {0, -1}, 100);
    // Centre: a rosette of twelve leaves around a circle.
    const Punkt m{b / 2, h / 2};
    z.kreis(m, 6);
    for (int k = 0; k < 12; ++k)
        blatt(z, polar(m, 8, 30 * k), polar(m, 30, 30 * k), 14);
    return z;
}

Dxfzeichnung workpiece()
{
    Dxfzeichnung z;
    // Outline with filleted corners and a notch in the top edge.
    z.linie({20, 10}, {160, 10});
    z.bogen({160, 20}, 10, 270, 360);
    z.linie({170, 20}, {170, 100});
    z.bogen({160, 100}, 10, 0, 90);
    z.zug({{160, 110}, {110, 110}, {100, 95}, {80, 95}, {70, 110}, {20, 110}}, false);
    z.bogen({20, 100}, 10, 90, 180);
    z.linie({10, 100}, {10, 20});
    z.bogen({20, 20}, 10, 180, 270);
    // Centre bore with chamfer, four fixing holes.
    z.kreis({90, 60}, 20);
    z.kreis({90, 60}, 22);
    for (Punkt p : {Punkt{25, 25}, Punkt{155, 25}, Punkt{25, 95}, Punkt{155, 95}})
        z.kreis(p, 5);
    // A slot.
    z.linie({60, 25}, {120, 25});
    z.bogen({120, 30}, 5, 270, 90);
    z.linie({120, 35}, {60, 35});
    z.bogen({60, 30}, 5, 90, 270);
    // A cam pocket of short lines and a hexagonal pocket.
    z.zug(abtasten([](double t) {
        double w = 2 * pi * t;
        double r = 12 + 4 * std::cos(w) + 1.5 * std::cos(3 * w);
        return Punkt{140 + r * std::cos(w), 62 + r * std::sin(w)};
    }, 360, true), true);
    z.zug(abtasten([](double t) { return polar({40, 62}, 12, 360 * t + 30); }, 6, true), true);
    return z;
}

Dxfzeichnung text()
{
    Dxfzeichnung z;
    // Stroke glyphs in a 10 x 14 cell; curves broken into short lines as a
    // CAD program explodes lettering.
    auto zeichen = [](char c) -> std::vector<std::vector<Punkt>> {
        switch (c) {
        case 'D': {
            std::vector<Punkt> d{{3, 0}, {0, 0}, {0, 14}, {3, 14}};
            auto bogen = ellipsenzug({3, 7}, 7, 7, 90, -90, 60);
            d.insert(d.end(), bogen.begin() + 1, bogen.end());
            return {d};
        }
        case 'X': return {{{0, 14}, {10, 0}}, {{0, 0}, {10, 14}}};
        case 'F': return {{{10, 14}, {0, 14}, {0, 0}}, {{0, 7}, {7, 7}}};
        case 'T': return {{{0, 14}, {10, 14}}, {{5, 14}, {5, 0}}};
        case 'E': return {{{10, 14}, {0, 14}, {0, 0}, {10, 0}}, {{0, 7}, {7, 7}}};
        case 'C': return {ellipsenzug({5.5, 7}, 5.5, 7, 45, 315, 60)};
        case 'N': return {{{0, 0}, {0, 14}, {10, 0}, {10, 14}}};
        default: return {};
        }
    };
    auto zeile = [&](const char* s, Punkt ort, double groesse) {
        for (; *s; ++s, ort.x += 15 * groesse)
            for (const auto& strich : zeichen(*s)) {
                std::vector<Punkt> p;
                for (Punkt q : strich)
                    p.push_back(ort + groesse * q);
                z.zug(p, false);
            }
    };
    zeile("DXF TEXT", {10, 60}, 2);
    zeile("CNC", {65, 10}, 3);
    rundrechteck(z, 0, 0, 250, 100, 5);
    return z;
}

Dxfzeichnung curves()
{
    Dxfzeichnung z;
    z.zug(abtasten([](double t) { return Punkt{200 * t, 20 + 10 * std::sin(200 * t / 8)}; }, 800, false),
          false);
    z.zug(abtasten([](double t) {
        double x = 200 * t;
        return Punkt{x, 50 + 12 * std::exp(-x / 120) * std::sin(x / 5)};
    }, 800, false), false);
    // A chain of half circles: true arcs, tangent at every joint.
    for (int k = 0; k < 5; ++k) {
        z.bogen({10 + 40.0 * k, 80}, 10, 0, 180);
        z.bogen({30 + 40.0 * k, 80}, 10, 180, 360);
    }
    z.zug(abtasten([](double t) {
        double w = 2 * pi * t;
        return Punkt{40 + 25 * std::sin(3 * w + pi / 2), 130 + 25 * std::sin(2 * w)};
    }, 1200, true), true);
    z.zug(abtasten([](double t) {
        double w = 2 * pi * t, r = 15 * (1 - std::cos(w));
        return Punkt{185 + r * std::cos(w), 130 + r * std::sin(w)};
    }, 600, true), true);
    // Two cubic Bezier curves forming an S.
    auto bezier = [&](Punkt a, Punkt b, Punkt c, Punkt d) {
        z.zug(abtasten([=](double t) {
            double u = 1 - t;
            return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
        }, 200, false), false);
    };
    bezier({85, 100}, {115, 160}, {85, 170}, {110, 170});
    bezier({110, 170}, {135, 170}, {105, 100}, {135, 100});
    return z;
}

Dxfzeichnung intersection()
{
    Dxfzeichnung z;
    for (int k = 1; k <= 9; ++k) {
        z.linie({0, 10.0 * k}, {100, 10.0 * k});
        z.linie({10.0 * k, 0}, {10.0 * k, 100});
    }
    // Five interlaced rings.
    for (Punkt m : {Punkt{130, 60}, Punkt{165, 60}, Punkt{200, 60}, Punkt{147.5, 45}, Punkt{182.5, 45}})
        z.kreis(m, 15);
    // A pentagram: every line crosses two others.
    std::vector<Punkt> stern;
    for (int k = 0; k < 5; ++k)
        stern.push_back(polar({50, 160}, 40, 90 + 144 * k));
    z.zug(stern, true);
    // An arc cut by a line, a line ending on another (a T-junction) and two
    // overlapping squares.
    z.bogen({165, 150}, 30, 200, 340);
    z.linie({125, 130}, {205, 145});
    z.linie({110, 110}, {230, 110});
    z.linie({170, 110}, {170, 90});
    z.zug({{110, 170}, {150, 170}, {150, 210}, {110, 210}}, true);
    z.zug(abtasten([](double t) { return polar({150, 190}, 25, 360 * t + 45); }, 4, true), true);
    return z;
}

Dxfzeichnung spiral()
{
    Dxfzeichnung z;
    // Archimedean spiral, 3 mm per turn, 12 turns, lines about 0.4 mm long.
    std::vector<Punkt> p;
    const Punkt m{40, 40};
    for (double w = 0; w <= 24 * pi;) {
        double r = 1 + 3 * w / (2 * pi);
        p.push_back({m.x + r * std::cos(w), m.y + r * std::sin(w)});
        w += 0.4 / std::hypot(r, 3 / (2 * pi));
    }
    z.zug(p, false);
    // A spiral of half circles about two centres 1.5 mm apart.
    for (int k = 0; k < 24; ++k) {
        double r = 1.5 * (k + 1);
        if (k % 2 == 0)
            z.bogen({120, 40}, r, 0, 180);
        else
            z.bogen({121.5, 40}, r, 180, 360);
    }
    return z;
}

Dxfzeichnung rhino()
{
    Dxfzeichnung z;
    // The outline facing right, clockwise from the tail; the points marked as
    // corners (tail, ear, horns, feet) stay sharp, the runs between them are
    // smooth curves.
    struct Stuetz {
        double x, y;
        bool ecke;
    };
    const Stuetz umriss[] = {
        {4, 24, true},   {7, 31, false},   {8, 38, false},   {12, 45, false},  {20, 49, false},
        {35, 52, false}, {50, 54, false},  {62, 53, false},  {70, 49, false},  {72, 52, false},
        {73, 55, true},  {75, 51, false},  {78, 47, false},  {82, 46, false},  {85, 46, false},
        {87, 49, true},  {89, 45, false},  {92, 43, false},  {101, 57, true},  {97, 41, false},
        {99, 35, false}, {97, 30, false},  {92, 29, false},  {86, 30, false},  {80, 28, false},
        {76, 24, false}, {75, 12, false},  {75, 0, true},    {66, 0, true},    {67, 12, false},
        {66, 15, true},  {58, 15, false},  {45, 14, false},  {32, 15, true},   {29, 11, false},
        {29, 0, true},   {19, 0, true},    {18, 12, false},  {14, 20, false},  {10, 27, false},
        {4, 24, true}};
    const double s = 2;
    std::vector<Punkt> lauf;
    for (const Stuetz& p : umriss) {
        lauf.push_back({s * p.x, s * p.y});
        if (p.ecke && lauf.size() > 1) {
            z.zug(glatt(lauf, 0.3), false);
            lauf = {lauf.back()};
        }
    }
    z.kreis({s * 86, s * 39}, s * 1.2);   // eye
    z.bogen({s * 80, s * 26}, s * 14, 150, 210);   // skin folds
    z.bogen({s * 34, s * 26}, s * 14, 150, 210);
    z.linie({s * 75, s * 49}, {s * 73.5, s * 52});   // inside of the ear
    return z;
}
