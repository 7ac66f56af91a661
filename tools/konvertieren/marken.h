#pragma once
// The marker reports of konvertieren: the corner check (the contour sort and
// the three corner scans) or the open-end scan of the tool button, run on
// the tables as read.
#include <cstdio>

// Runs the check and writes one marker per line to `aus`: x and y in the
// input's coordinates (the reader's offsets added back) and, for corners,
// the marker's angle, each in the number text form; the count last.
// False when the output cannot be written.
bool markerbericht(bool ecken, std::FILE* aus);
