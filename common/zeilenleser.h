#pragma once
// Fast line reader for large text files: reads big blocks with fread and
// hands out each line as a view into its buffer (valid until the next call),
// without its line break; one trailing CR is dropped, so CR LF and LF both
// read. A line longer than `maxlaenge` is cut there (the rest of it is
// skipped), so a file without line breaks cannot exhaust memory.
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

class Zeilenleser {
public:
    explicit Zeilenleser(std::FILE* datei, std::size_t maxlaenge = 1 << 20);

    // The next line; false at the end of the file (or on a read error, which
    // fehler() then reports) when nothing was left.
    bool naechste(std::string_view& zeile);
    bool fehler() const { return fehler_; }
    // Length in the file of the line last handed out, without its '\n' but
    // with the CR that was dropped; more than maxlaenge when it was cut.
    std::size_t rohlaenge() const { return roh_; }

private:
    bool nachladen();

    std::FILE* datei_;
    std::size_t maxlaenge_;
    std::vector<char> puffer_;
    std::size_t anfang_ = 0, ende_ = 0;  // unread part of the buffer
    std::size_t geprueft_ = 0;           // of it already searched for a line break
    std::size_t roh_ = 0;
    bool ueberspringen_ = false;         // rest of a cut line still to skip
    bool dateiende_ = false, fehler_ = false;
};
