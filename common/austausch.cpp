/*
 * Writes and reads the two exchange files. par.dat is written with two CR LF lines and read back
 * only for its first line. Austauschschreiber formats each record straight into a 1 MiB buffer:
 * first a kind line, then one line per value. It writes the buffer to the file only when a record
 * might not fit, and once more at ende(), which must be called last or the tail is lost.
 * Austauschleser takes lines from a Zeilenleser, and austauschwert decides which value lines count
 * as finite numbers.
 */
#include "common/austausch.h"

#include "common/zahltext.h"

#include <cmath>
#include <memory>

namespace {

struct Schliesser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Datei = std::unique_ptr<std::FILE, Schliesser>;

bool buchstabe(char c, char klein) { return c == klein || c == klein - ('a' - 'A'); }

// One record is at most six lines of a few dozen bytes.
constexpr std::size_t satzgroesse = 256;

}  // namespace

bool parschreiben(const std::string& datei, const std::string& pfad, const std::string& kurzname)
{
    std::FILE* f = std::fopen(datei.c_str(), "wb");
    if (!f)
        return false;
    bool ok = zeileschreiben(f, pfad) && zeileschreiben(f, kurzname);
    // The flush result is folded in so that a write error held back by stdio still makes the
    // result false, and fclose runs even after a failed write.
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

bool parlesen(const std::string& datei, std::string& pfad)
{
    Datei f(std::fopen(datei.c_str(), "rb"));
    if (!f)
        return false;
    Zeilenleser leser(f.get());
    std::string_view zeile;
    // An empty first line counts as failure, and pfad is left untouched then.
    if (!leser.naechste(zeile) || zeile.empty())
        return false;
    pfad = zeile;
    return true;
}

Austauschschreiber::Austauschschreiber(std::FILE* datei) : datei_(datei)
{
    puffer_.resize(1 << 20);
}

bool Austauschschreiber::linie(double x1, double y1, double x2, double y2)
{
    platz();
    kennung('1');
    zahl(x1);
    zahl(y1);
    zahl(x2);
    zahl(y2);
    return gut_;
}

bool Austauschschreiber::bogen(double cx, double cy, double r, double a1, double a2)
{
    platz();
    kennung('2');
    zahl(cx);
    zahl(cy);
    zahl(r);
    zahl(a1);
    zahl(a2);
    return gut_;
}

bool Austauschschreiber::ende()
{
    platz();
    kennung('e');
    leeren();
    return gut_;
}

void Austauschschreiber::platz()
{
    // This runs before every record, so a record never overruns the buffer. 256 bytes cover the
    // worst record: 3 bytes of kind line plus five values of at most 32 + 2 bytes each, 173 bytes
    // in all.
    if (puffer_.size() - fuell_ < satzgroesse)
        leeren();
}

void Austauschschreiber::leeren()
{
    // After one failed write, gut_ stays false and later buffers are dropped. fuell_ is still
    // reset, so filling goes on without overflow.
    if (gut_ && fuell_ > 0 && std::fwrite(puffer_.data(), 1, fuell_, datei_) != fuell_)
        gut_ = false;
    fuell_ = 0;
}

void Austauschschreiber::kennung(char c)
{
    char* p = puffer_.data() + fuell_;
    p[0] = c;
    p[1] = '\r';
    p[2] = '\n';
    fuell_ += 3;
}

void Austauschschreiber::zahl(double w)
{
    char* anfang = puffer_.data() + fuell_;
    char* p = zahlschreiben(anfang, w);
    *p++ = '\r';
    *p++ = '\n';
    fuell_ += static_cast<std::size_t>(p - anfang);
}

Austauschleser::Satz Austauschleser::naechster(double w[5])
{
    std::string_view zeile;
    const auto werte = [&](int n) {
        for (int k = 0; k < n; ++k)
            if (!leser_.naechste(zeile) || !austauschwert(zeile, w[k]))
                return false;
        return true;
    };
    if (!leser_.naechste(zeile))
        return Satz::kaputt;
    if (zeile == "2")
        return werte(5) ? Satz::bogen : Satz::kaputt;
    if (zeile == "1")
        return werte(4) ? Satz::linie : Satz::kaputt;
    // Any kind line other than "1" or "2" ends the data, not only "e".
    return Satz::ende;
}

bool austauschwert(std::string_view z, double& w)
{
    std::size_t i = 0;
    while (i < z.size() && (z[i] == ' ' || z[i] == '\t'))
        ++i;
    if (i < z.size() && (z[i] == '+' || z[i] == '-'))
        ++i;
    // The sign is skipped first, so "-inf" and "+NaN" are refused as well, in any letter case.
    if (z.size() - i >= 3 && ((buchstabe(z[i], 'n') && buchstabe(z[i + 1], 'a') &&
                               buchstabe(z[i + 2], 'n')) ||
                              (buchstabe(z[i], 'i') && buchstabe(z[i + 1], 'n') &&
                               buchstabe(z[i + 2], 'f'))))
        return false;
    while (i < z.size() && ((z[i] >= '0' && z[i] <= '9') || z[i] == '.'))
        ++i;
    // A '#' right after the digits marks forms like "1.#INF", which would otherwise read as 1.
    if (i < z.size() && z[i] == '#')
        return false;
    w = zahllesen(z);
    // An overflowing number comes back from zahllesen as an infinity and is refused here.
    return std::isfinite(w);
}
