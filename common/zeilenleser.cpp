/*
 * Reads a file in large blocks into one buffer and hands out its lines as views into that buffer.
 * naechste looks for '\n' in the unread part. When it finds none, nachladen moves the rest to the
 * front and reads more. Once a line reaches maxlaenge_, naechste switches to skipping the rest of
 * that line. The buffer holds one block plus maxlaenge_ + 1 bytes, so a kept rest, which is always
 * shorter than maxlaenge_, still leaves room for a whole block.
 */
#include "common/zeilenleser.h"

#include <cstring>

namespace {
constexpr std::size_t block = 1 << 20;
}

Zeilenleser::Zeilenleser(std::FILE* datei, std::size_t maxlaenge)
    : datei_(datei), maxlaenge_(maxlaenge < 1 ? 1 : maxlaenge), puffer_(block + maxlaenge_ + 1)
{
}

// Moves the unread rest to the front and appends the next block.
bool Zeilenleser::nachladen()
{
    if (dateiende_)
        return false;
    const std::size_t rest = ende_ - anfang_;
    if (anfang_ > 0 && rest > 0)
        std::memmove(puffer_.data(), puffer_.data() + anfang_, rest);
    anfang_ = 0;
    ende_ = rest;
    const std::size_t n = std::fread(puffer_.data() + ende_, 1, puffer_.size() - ende_, datei_);
    ende_ += n;
    if (n == 0) {
        // Once this is set, every later call returns false without reading again.
        dateiende_ = true;
        fehler_ = std::ferror(datei_) != 0;
        return false;
    }
    return true;
}

bool Zeilenleser::naechste(std::string_view& zeile)
{
    for (;;) {
        char* a = puffer_.data() + anfang_;
        const std::size_t da = ende_ - anfang_;
        if (ueberspringen_) {
            const void* nl = std::memchr(a, '\n', da);
            if (nl) {
                anfang_ += static_cast<std::size_t>(static_cast<const char*>(nl) - a) + 1;
                ueberspringen_ = false;
            } else {
                anfang_ = ende_;
                if (!nachladen())
                    return false;
            }
            continue;
        }
        // The first geprueft_ unread bytes were already searched before a refill, and nachladen
        // moves them as one block, so the offset still holds.
        const void* nl = std::memchr(a + geprueft_, '\n', da - geprueft_);
        if (nl) {
            std::size_t l = static_cast<std::size_t>(static_cast<const char*>(nl) - a);
            anfang_ += l + 1;
            geprueft_ = 0;
            roh_ = l;
            // A line over the limit is cut without dropping its CR, while roh_ keeps its full
            // length: with maxlaenge_ 4, "abcdefg\n" gives "abcd" and rohlaenge 7.
            if (l > maxlaenge_)
                l = maxlaenge_;
            else if (l > 0 && a[l - 1] == '\r')
                --l;
            zeile = std::string_view(a, l);
            return true;
        }
        geprueft_ = da;
        // With no break within maxlaenge_ bytes, the first maxlaenge_ bytes go out and the rest is
        // skipped up to the next '\n'. Here roh_ only records that the line was longer.
        if (da >= maxlaenge_) {
            zeile = std::string_view(a, maxlaenge_);
            roh_ = maxlaenge_ + 1;
            anfang_ += maxlaenge_;
            geprueft_ = 0;
            ueberspringen_ = true;
            return true;
        }
        if (!nachladen()) {
            // The last line, without a line break (nachladen may have moved it).
            const char* b = puffer_.data() + anfang_;
            std::size_t l = ende_ - anfang_;
            if (l == 0)
                return false;
            roh_ = l;
            if (b[l - 1] == '\r')
                --l;
            zeile = std::string_view(b, l);
            anfang_ = ende_;
            geprueft_ = 0;
            return true;
        }
    }
}
