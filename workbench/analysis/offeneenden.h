#pragma once
// Open ends: element end points that meet no end of another element.
#include <cstdint>

class Lauf;

// At most this many open-end markers are counted.
constexpr std::int32_t offeneendenkap = 1100001;

// Appends one marker per open end to markerliste (markelem the element's
// code, marktype 1 start, 2 end) from its current count. mode 0 looks within
// 0.00001, any other mode within 0.0001. Progress in the run's window; a
// stop of the run empties the marker list.
void offeneenden(const Lauf& lauf, std::int16_t mode);

// The same on the end points of the tables as they stand, gathered already.
struct Endpunkte;
void offeneenden(const Lauf& lauf, std::int16_t mode, const Endpunkte& ep);
