#pragma once
// The DXF entities (groups, CR LF) of an example drawing of the demo folder
// by its name: RHINO, ENGRAVING1, ENGRAVING2 or CURVES. Kept apart from the
// reduction helpers, whose Punkt the example generator names otherwise.
#include <string>

std::string beispielentitaeten(const std::string& name);
