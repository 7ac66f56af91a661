#pragma once
// Numbers used in several places, each defined once under a name that says
// which: the program uses two degree-to-radian factors of different length
// (and one rounded one), and they give different last bits.

// Degrees to radians as the tables are converted for the libraries.
inline constexpr double gradinrad = 0.0174532925199433;
// The shorter factor, 1.4e-12 short of a full circle at 360 degrees.
inline constexpr double gradinradkurz = 0.01745329251994;
// The factor rounded to eleven digits (the arc picking of the mouse tools).
inline constexpr double gradinradgerundet = 0.01745329252;
// Radians to degrees.
inline constexpr double radingrad = 57.2957795130823;
// A quarter turn as the mouse tools and the measuring write it.
inline constexpr double halbpi = 1.5707963267949;
// Half and full turn to fifteen digits (corner check, arc spans and sweeps).
inline constexpr double halbdrehung = 3.14159265358979;
inline constexpr double volldrehung = 6.28318530717959;
// Pi to ten digits, as the arc checks and the arc cosine write it.
inline constexpr double pikurz = 3.141592654;
