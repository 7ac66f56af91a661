#pragma once
// A drawing of lines, arcs and circles written as a plain R12 ASCII DXF
// (header with extents, line type and layer tables, entities), CR LF, the
// numbers with "." whatever the locale.
#include <string>
#include <vector>

struct Punkt {
    double x, y;
};

class Dxfzeichnung {
public:
    void linie(Punkt a, Punkt b);
    // Counter-clockwise from a1 to a2, degrees.
    void bogen(Punkt m, double r, double a1, double a2);
    void kreis(Punkt m, double r);
    // Consecutive lines through the points; closed: back to the first.
    void zug(const std::vector<Punkt>& p, bool geschlossen);

    // The entities written so far as DXF groups (code, value; CR LF), for
    // programs that take the drawing over without a file.
    const std::string& entitaeten() const { return text_; }
    bool schreiben(const std::string& pfad) const;

private:
    void nimm(double x, double y);

    std::string text_;
    double xmin_ = 1e300, ymin_ = 1e300, xmax_ = -1e300, ymax_ = -1e300;
};
