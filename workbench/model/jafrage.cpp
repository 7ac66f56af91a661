/*
 * Presets jnantwort to "N" before the port shows the yes/no box.
 */
#include "workbench/model/jafrage.h"

#include "workbench/model/anzeige.h"

std::string jntitel, jntext, jnantwort;

void frage(std::string&, std::string&, std::string&)
{
    jnantwort = "N";
    anzeige().janeinbox();
}
