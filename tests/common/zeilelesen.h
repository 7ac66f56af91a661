#pragma once
// The plain line reader, one character at a time: the reference the block
// line reader (common/zeilenleser.h) is held to, and a reader for tests that
// check the program's text files line by line.
#include <cstdio>
#include <string>

// Reads one line (without its line break; one trailing CR is dropped).
// Returns false at the end of the file when nothing was read.
inline bool zeilelesen(std::FILE* datei, std::string& zeile)
{
    zeile.clear();
    int c;
    bool gelesen = false;
    while ((c = std::getc(datei)) != EOF) {
        gelesen = true;
        if (c == '\n')
            break;
        zeile.push_back(static_cast<char>(c));
    }
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return gelesen;
}
