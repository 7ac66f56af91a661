#pragma once
// Module-level flags of the main window, shared with the passes that paint.
#include <cstdint>

// 1 = paint returns at once (while the layout moves controls).
extern std::int16_t nopaint;
// 0 normal colours; 1 everything in colour 9 over the box as it is;
// 2 selected elements in colour 2.
extern std::int16_t colourmode;
// 1 = a change of Check8 made by code does not repaint.
extern std::int16_t check8lock;
// The last value of Check8 set through its click handler.
extern std::int16_t origbackground;
// 1 = a change of Text2/Text3 reformats them; 0 while trunder writes them.
extern std::int16_t textguard;

// Mouse state of the drawing box: mode (0 zoom, 24 select, 25 deselect,
// 30 deviation), open rubber band, and the last pointer position in picture
// units, the centre of the mouse zooms.
extern std::int16_t mausmodus;
extern std::int16_t rubberband;
extern double mausx, mausy;
extern std::int16_t clickcount;   // 0 idle, 1 during a click, 2 first corner set
extern double rectx1, recty1, rectx2, recty2;   // rubber band corners, drawing units
// Width of Bild1 at the last mouse move: a change means a resize wiped the
// rubber band, which must then be forgotten rather than drawn again.
extern float altbildbreite;

// pfeilmerker: the dimension arrow on the surface and the view it was drawn in.
struct Pfeilmerker {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double sxmin = 0, symin = 0, sxmax = 0, symax = 0;
    std::int16_t gezeigt = 0;
};
extern Pfeilmerker pfeilmerker;
