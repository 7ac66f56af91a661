#pragma once
// sichtfenster: the drawing coordinates at the edges of the 640 x 480 drawing
// box, always handed to the picture mapping in the order viewxmin, viewxmax,
// viewymin, viewymax.
extern double viewxmin, viewxmax, viewymin, viewymax;

// The narrowest view (viewxmax - viewxmin) the paint draws elements in.
inline constexpr double kleinstesicht = 0.01;
