// The block line reader against the plain one on awkward input.
#include "common/zeilenleser.h"
#include "tests/common/zeilelesen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Reads every line of the given bytes with Zeilenleser, cutting lines at maxlaenge, and checks
// that the reader reports no error.
std::vector<std::string> zeilen(const std::string& inhalt, std::size_t maxlaenge)
{
    std::FILE* f = fmemopen(const_cast<char*>(inhalt.data()), inhalt.size(), "rb");
    // Empty content is read from an empty temporary file.
    if (inhalt.empty())
        f = std::tmpfile();
    Zeilenleser leser(f, maxlaenge);
    std::vector<std::string> aus;
    std::string_view z;
    while (leser.naechste(z))
        aus.emplace_back(z);
    EXPECT_FALSE(leser.fehler());
    std::fclose(f);
    return aus;
}

using V = std::vector<std::string>;

}  // namespace

TEST(Zeilenleser, Umbrueche)
{
    EXPECT_EQ(zeilen("", 100), V{});
    EXPECT_EQ(zeilen("a\r\nb\nc", 100), (V{"a", "b", "c"}));
    // Only one CR before a LF is stripped, so "a\r\r\n" gives "a\r"; no empty line follows the
    // final break.
    EXPECT_EQ(zeilen("a\r\r\n\n\r\n", 100), (V{"a\r", "", ""}));
    // A CR at the very end of the input is dropped as well.
    EXPECT_EQ(zeilen("x\r", 100), (V{"x"}));
    EXPECT_EQ(zeilen(std::string("a\0b\n", 4), 100), (V{std::string("a\0b", 3)}));
}

TEST(Zeilenleser, UeberlangeZeilenWerdenAbgeschnitten)
{
    // Past maxlaenge the rest of the line up to its break is skipped, and the next line starts
    // fresh.
    EXPECT_EQ(zeilen("abcdefgh\nxy\n", 3), (V{"abc", "xy"}));
    EXPECT_EQ(zeilen("abc\nabcd", 3), (V{"abc", "abc"}));
    EXPECT_EQ(zeilen("abcdef", 3), (V{"abc"}));
}

TEST(Zeilenleser, UeberBlockgrenzenWieZeilelesen)
{
    // Lines of every length around the 1 MiB block size.
    std::string inhalt;
    for (int k = 0; k < 400; ++k)
        inhalt += std::string(static_cast<std::size_t>(k * 7919 % 9001), 'a' + k % 26) +
                  (k % 3 ? "\r\n" : "\n");
    inhalt += std::string(1 << 20, 'z') + "\n" + std::string((1 << 20) - 1, 'y') + "\r\nende";
    // A maxlaenge of 2 MiB exceeds every line, so nothing is cut and the result must match
    // zeilelesen line for line.
    const auto gelesen = zeilen(inhalt, 1 << 21);

    std::FILE* f = fmemopen(inhalt.data(), inhalt.size(), "rb");
    V erwartet;
    for (std::string z; zeilelesen(f, z);)
        erwartet.push_back(z);
    std::fclose(f);
    EXPECT_EQ(gelesen, erwartet);
}
