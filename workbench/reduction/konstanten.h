#pragma once
// Constants of the reduction passes, each written as the passes use it.
constexpr double radingrad = 57.2957795130823;     // radians to degrees
constexpr double gradinrad = 0.0174532925199433;   // degrees to radians
constexpr double vollkreis = 6.28318530717959;     // full turn of spans and sweeps
constexpr double fitvollkreis = 6.283185307;       // the arc fit wraps its sweep with this shorter turn
constexpr double halbkreis = 3.141592654;          // widest admissible arc
constexpr double quer = 1.5707963267949;           // a quarter turn: a probe across a line
constexpr double kleinstersweep = 0.00174532925199433;  // 0.1 degree, smallest fitted sweep
constexpr double groessterfitsweep = 1.57;         // widest arc fitted over a stretch
constexpr double groesstersegmentsweep = 1.0;      // widest arc fitted over one segment
constexpr double tkleinst = 0.001, tgroesst = 2;     // range of the tolerance T of the three operations
