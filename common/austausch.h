#pragma once
// The exchange files between the main program and the loader, read and
// written here only:
// - par.dat: line 1 the DXF file's path, line 2 its short name;
// - work/tempd.dat: records "1" (a line: x1, y1, x2, y2) and "2" (an arc:
//   cx, cy, r, start and end angle in degrees), the kind and each value a
//   line of its own in the number text form, every line ended by CR LF; "e"
//   (or any other kind line) ends the data.
#include "common/zeilenleser.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Names relative to the program folder.
inline constexpr const char* pardatei = "par.dat";
inline constexpr const char* austauschdatei = "work\\tempd.dat";

// Writes par.dat at `datei`; false when it cannot be written completely.
bool parschreiben(const std::string& datei, const std::string& pfad, const std::string& kurzname);
// Line 1 of par.dat at `datei`; false when the file is missing, unreadable
// or its first line empty. A path beyond the line bound comes back cut.
bool parlesen(const std::string& datei, std::string& pfad);

// Writes the records of an exchange file through one large buffer; the
// numbers are formatted in place, as zahlschreiben forms them. Finite
// values only.
class Austauschschreiber {
public:
    explicit Austauschschreiber(std::FILE* datei);
    bool linie(double x1, double y1, double x2, double y2);
    bool bogen(double cx, double cy, double r, double a1, double a2);
    // The end record, and the buffer written out.
    bool ende();

private:
    void platz();
    void leeren();
    void kennung(char c);
    void zahl(double w);

    std::FILE* datei_;
    std::vector<char> puffer_;
    std::size_t fuell_ = 0;
    bool gut_ = true;
};

// Reads the records of an exchange file one by one.
class Austauschleser {
public:
    enum class Satz { linie, bogen, ende, kaputt };

    explicit Austauschleser(std::FILE* datei) : leser_(datei) {}
    // The next record; its values in w (4 for a line, 5 for an arc). The end
    // of the file before the end record, or inside a record, and a value
    // that is not a finite number make the file malformed (kaputt).
    Satz naechster(double w[5]);

private:
    Zeilenleser leser_;
};

// A value line: its leading number, a line that is no number reading 0.
// False for a value that is not finite: an overflowing number, and the text
// forms of NaN and infinity ("NaN", "Inf", Windows' "1.#INF").
bool austauschwert(std::string_view zeile, double& w);
