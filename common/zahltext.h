#pragma once
// The number text form of every text file of the program: written with a
// leading blank for values >= 0, "." as the decimal point, no digit before the
// point below 1, at most 15 significant digits; read back from the leading
// number of a line, a line that is no number reading as 0. Independent of the
// process locale.
#include <cstdio>
#include <string>
#include <string_view>

std::string zahlschreiben(double wert);

// The same text written to ziel (at least zahltextgroesse bytes); returns the
// end of what was written. For writers of many numbers.
constexpr int zahltextgroesse = 32;
char* zahlschreiben(char* ziel, double wert);

// The leading number of the text (blanks skipped); 0 when there is none.
// A number too large for a double reads as an infinity.
double zahllesen(std::string_view text);

// Writes one line ended by CR LF.
bool zeileschreiben(std::FILE* datei, std::string_view zeile);
