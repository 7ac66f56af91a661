#pragma once
// The program folder: the folder of the running executable. Every file of the
// program (work/, demo/, par.dat, the libraries) lies below it.
#include <string>

// The program folder with a trailing "/".
std::string programmordner();

// For tests: another folder stands in for the program folder.
void setzeprogrammordner(const std::string& ordner);

// programmordner() + relativ, where relativ may use "\" as in the
// program's own names (work\tempd.dat).
std::string programmpfad(const std::string& relativ);
