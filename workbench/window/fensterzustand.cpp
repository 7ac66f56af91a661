/*
 * Defines the shared window flags and mouse state, all starting at zero: nothing locked, no rubber
 * band, no arrow shown.
 */
#include "workbench/window/fensterzustand.h"

std::int16_t nopaint = 0;
std::int16_t colourmode = 0;
std::int16_t check8lock = 0;
std::int16_t origbackground = 0;
std::int16_t textguard = 0;

std::int16_t mausmodus = 0;
std::int16_t rubberband = 0;
double mausx = 0, mausy = 0;
std::int16_t clickcount = 0;
double rectx1 = 0, recty1 = 0, rectx2 = 0, recty2 = 0;
float altbildbreite = 0;

Pfeilmerker pfeilmerker;
