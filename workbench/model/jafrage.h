#pragma once
// jafrage: the question of the yes/no box form100 and its answer.
#include <string>

extern std::string jntitel, jntext, jnantwort;  // jnantwort: "J" or "N"

// Asks the question held in jafrage through the port. jnantwort is "N"
// unless "Ja" is pressed (closing the box counts as "Nein"). The arguments
// are not read.
void frage(std::string& titel, std::string& text, std::string& antwort);
