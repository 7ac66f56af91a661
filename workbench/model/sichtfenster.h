#pragma once
// sichtfenster: the drawing coordinates at the edges of the 640 x 480 drawing
// box, always handed to the picture mapping in the order viewxmin, viewxmax,
// viewymin, viewymax.
extern double viewxmin, viewxmax, viewymin, viewymax;
