#pragma once
// The example drawings, each built from lines, arcs and circles in mm.
#include "tools/beispiele/dxftext.h"

// A guilloche rosette of exactly 78,611 short lines.
Dxfzeichnung engraving1();
// An ornamental frame: a vine of short lines with arc leaves and curls.
Dxfzeichnung engraving2();
// A flange plate: filleted outline, bores, a slot, a cam pocket of lines.
Dxfzeichnung workpiece();
// Stroke lettering "DXF TEXT" / "CNC", curves broken into short lines.
Dxfzeichnung text();
// Free-form curves as short lines, and a chain of tangent arcs.
Dxfzeichnung curves();
// Lines, circles and arcs crossing each other.
Dxfzeichnung intersection();
// An Archimedean spiral of short lines beside one made of half circles.
Dxfzeichnung spiral();
// The silhouette of a rhinoceros.
Dxfzeichnung rhino();
