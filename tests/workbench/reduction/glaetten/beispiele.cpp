/*
 * Looks up an example drawing by its exact, case-sensitive name and returns its generator's entity
 * text; any other name throws std::invalid_argument carrying that name.
 */
#include "tests/workbench/reduction/glaetten/beispiele.h"

#include "tools/beispiele/zeichnungen.h"

#include <stdexcept>

std::string beispielentitaeten(const std::string& name)
{
    if (name == "RHINO")
        return rhino().entitaeten();
    if (name == "ENGRAVING1")
        return engraving1().entitaeten();
    if (name == "ENGRAVING2")
        return engraving2().entitaeten();
    if (name == "CURVES")
        return curves().entitaeten();
    throw std::invalid_argument(name);
}
