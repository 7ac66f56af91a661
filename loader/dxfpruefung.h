#pragma once
// Checks a file group by group, as the reader takes it, for a complete ASCII
// DXF: group code lines are whole numbers 0 … 1071, numeric groups hold
// numbers, no control bytes, no line longer than `hoechstzeile`, the first
// group opens a SECTION (comments aside), the counts that announce arrays are
// neither negative nor larger than the file could hold, and the group "0 EOF"
// ends it. Binary DXF, garbage, empty and truncated files fail.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cadschicht {

// Longest line accepted, its line break included.
constexpr std::size_t hoechstzeile = 1023;

class Pruefer {
public:
    explicit Pruefer(std::int64_t dateigroesse) : groesse(dateigroesse) {}

    // The lines of a group one after the other, each without its '\n' and
    // with its length in the file (its CR included); false: not acceptable.
    // The code line gives the code, the value line the value trimmed of
    // blanks, tabs and CRs at its ends.
    bool codezeile(std::string_view zeile, std::size_t laenge, int& code);
    bool wertzeile(std::string_view zeile, std::size_t laenge, std::string_view& wert);

    // The group "0 EOF" has been taken.
    bool fertig() const { return fertig_; }

private:
    enum class Art { andere, lwpolylinie, spline, leader };
    bool zaehltvor(int c) const;

    std::int64_t groesse;
    int code_ = 0;  // of the group being read
    bool erste = true, angefangen = false, fertig_ = false;
    Art art = Art::andere;
};

}  // namespace cadschicht
