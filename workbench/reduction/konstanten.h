#pragma once
// Constants of the reduction passes, each written as the passes use it; the
// turns and degree factors they share with the others are in the model's.
#include "workbench/model/konstanten.h"

constexpr double fitvollkreis = 6.283185307;       // the arc fit wraps its sweep with this shorter turn
constexpr double halbkreis = pikurz;               // widest admissible arc
constexpr double kleinstersweep = 0.00174532925199433;  // 0.1 degree, smallest fitted sweep
constexpr double groessterfitsweep = 1.57;         // widest arc fitted over a stretch
constexpr double groesstersegmentsweep = 1.0;      // widest arc fitted over one segment
constexpr double tkleinst = 0.001, tgroesst = 2;     // range of the tolerance T of the three operations
// T outside that range, as all three Start operations say it (title "Abbruch").
inline constexpr const char* bereichstext = "T außerhalb Wertbereich (0.001 bis 2)";
