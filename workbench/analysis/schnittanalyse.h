#pragma once
// Splitting at touching points: every element end point that lies inside
// another element becomes an end point of that element too.
#include <cstdint>

class Lauf;

// Offers the end points of every line, then of every arc, to schnittteilen;
// each pass over a table runs once more when it added elements. flag := 1
// when a table was full (the message has been shown), else 0. Progress in
// the labels of the run's dialog; returns at once when the run is stopped.
void schnittanalyse(const Lauf& lauf, std::int16_t& flag);

// Splits every line and then every arc, except the element (kind 1 line,
// 2 arc; index) the point belongs to, whose interior holds (px, py): a line
// when the point lies within 0.0001 of it and not within 0.001 of its ends,
// an arc when it lies within 0.001 of its circle, strictly inside its span
// and not within 0.001 of its ends. At a full table: the message "Zu viele
// Linien !" / "Zu viele Bögen !", flag := 1 and nothing more is split.
void schnittteilen(const Lauf& lauf, double px, double py, std::int16_t kind,
                   std::int32_t index, std::int16_t& flag);
