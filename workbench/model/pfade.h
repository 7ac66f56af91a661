#pragma once
// The program-folder and path helpers.
#include <string>

// The program folder with its trailing separator.
void apppfad(std::string& pfad);
// Makes the program folder the current folder; on failure the message
// "LW - File access error !".
void setappdir();
// The drive part of a path ("C:"); "" for a path without one.
void laufwerk(std::string& lw, const std::string& pfad);
// The folder part of a path up to and including its last separator ("/" or
// "\"), searched among all characters but the last; "" when there is none.
void pfadteil(const std::string& pfad, std::string& ordner);
// Cuts the text at its first NUL character.
void stringnull(std::string& text);
