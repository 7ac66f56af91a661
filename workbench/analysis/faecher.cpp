/*
 * Sorts the ends meeting at one point into distinct rising directions, and for a step heading w
 * picks the unnumbered elements whose change of direction is least. erstes keeps a cursor for each
 * direction. rechts and links skip over directions whose elements are all numbered, and they
 * shorten their links as they go. waehle uses both to reach the four candidate directions and
 * their equals. These cursors stay correct only because a lintag or bogtag entry changes from -1
 * to a number and never back.
 */
#include "workbench/analysis/faecher.h"

#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>

Faecher::Faecher(std::vector<Ende> enden, std::int32_t linien) : linien_(linien)
{
    // NaN ends are dropped first so the sort below sees a strict order. For example, ends (0.5,3),
    // (0.5,3), (NaN,1), (-1,2), (0.5,1) give wert_ {-1, 0.5}, anfang_ {0, 1, 3} and elemente_ {2,
    // 1, 3}.
    std::erase_if(enden, [](const Ende& e) { return std::isnan(e.richtung); });
    std::sort(enden.begin(), enden.end(), [](const Ende& a, const Ende& b) {
        return a.richtung < b.richtung || (a.richtung == b.richtung && a.element < b.element);
    });
    // After the sort, equal elements of one direction sit side by side, so checking only the
    // previous end keeps each element once per direction.
    for (std::size_t k = 0; k < enden.size(); ++k) {
        if (k == 0 || enden[k].richtung != enden[k - 1].richtung) {
            anfang_.push_back(std::int32_t(elemente_.size()));
            wert_.push_back(enden[k].richtung);
        } else if (enden[k].element == enden[k - 1].element) {
            continue;  // both ends of one element leave the same way
        }
        elemente_.push_back(enden[k].element);
    }
    // The closing entry lets anfang_[g + 1] bound the last direction too.
    anfang_.push_back(std::int32_t(elemente_.size()));
    weiter_.assign(anfang_.begin(), anfang_.end() - 1);
    rechts_.resize(wert_.size());
    links_.resize(wert_.size());
    // Each direction starts as its own skip target, meaning it is not yet known to be used up.
    for (std::int32_t g = 0; g < zahl(); ++g)
        rechts_[std::size_t(g)] = links_[std::size_t(g)] = g;
}

bool Faecher::frei(std::int32_t e) const
{
    return e < linien_ ? lintag[e] == -1 : bogtag[e - linien_] == -1;
}

std::int32_t Faecher::erstes(std::int32_t g)
{
    // A reference, so the cursor's advance persists: numbered elements passed over are never
    // looked at again for g.
    std::int32_t& i = weiter_[std::size_t(g)];
    for (const std::int32_t bis = anfang_[std::size_t(g) + 1]; i < bis; ++i)
        if (frei(elemente_[std::size_t(i)]))
            return elemente_[std::size_t(i)];
    return -1;
}

std::int32_t Faecher::rechts(std::int32_t g)
{
    std::int32_t r = g;
    while (r < zahl()) {
        // Follows an existing skip, or marks r as used up by pointing it one past itself, until it
        // reaches a direction with an unnumbered element or zahl().
        if (rechts_[std::size_t(r)] != r)
            r = rechts_[std::size_t(r)];
        else if (erstes(r) < 0)
            rechts_[std::size_t(r)] = r + 1;  // numbers are only ever given
        else
            break;
    }
    // Each direction on the path from g now points straight at r, so later walks from them take
    // one jump.
    for (std::int32_t q = g; q < r;) {
        const std::int32_t n = rechts_[std::size_t(q)];
        rechts_[std::size_t(q)] = r;
        q = n;
    }
    return r;
}

// Mirror of rechts, walking downward and ending at -1 when nothing at or below g is left.
std::int32_t Faecher::links(std::int32_t g)
{
    std::int32_t r = g;
    while (r >= 0) {
        if (links_[std::size_t(r)] != r)
            r = links_[std::size_t(r)];
        else if (erstes(r) < 0)
            links_[std::size_t(r)] = r - 1;
        else
            break;
    }
    for (std::int32_t q = g; q > r;) {
        const std::int32_t n = links_[std::size_t(q)];
        links_[std::size_t(q)] = r;
        q = n;
    }
    return r;
}

double Faecher::aenderung(std::int32_t g, double w) const
{
    double dw = wert_[std::size_t(g)], d;
    winkeldiff(dw, w, d);
    return d;
}

void Faecher::waehle(double w, std::vector<std::int32_t>& aus)
{
    if (std::isnan(w))
        return;  // no change is less than anything
    if (std::isinf(w)) {
        // Every finite direction changes by the same amount: the first wins.
        for (std::int32_t g = rechts(0); g < zahl(); g = rechts(g + 1))
            aus.push_back(erstes(g));
        return;
    }
    // s is the first direction not below w. With wert_ {-1, 0.5, 2} and w = 1, s = 2, so oben
    // looks from 2 up and unten from 1 down.
    const std::int32_t s =
        std::int32_t(std::lower_bound(wert_.begin(), wert_.end(), w) - wert_.begin());
    // The directions next to w and the outermost ones on either side.
    const std::int32_t oben = rechts(s), oberste = links(zahl() - 1), unten = links(s - 1),
                       unterste = rechts(0);
    // An index outside 0 to zahl() - 1 means that side has no live direction, so it takes no part
    // in least.
    double least = INFINITY;
    bool gefunden = false;
    for (std::int32_t g : {oben, oberste, unten, unterste})
        if (g >= 0 && g < zahl()) {
            least = gefunden ? std::fmin(least, aenderung(g, w)) : aenderung(g, w);
            gefunden = true;
        }
    if (!gefunden)
        return;
    // From each of them, the directions beside it that change as little.
    for (std::int32_t g = oben; g < zahl() && aenderung(g, w) == least; g = rechts(g + 1))
        aus.push_back(erstes(g));
    // The walks from oberste and unterste stop at s, so each stays on its own side of w.
    for (std::int32_t g = oberste; g >= s && aenderung(g, w) == least; g = links(g - 1))
        aus.push_back(erstes(g));
    for (std::int32_t g = unten; g >= 0 && aenderung(g, w) == least; g = links(g - 1))
        aus.push_back(erstes(g));
    for (std::int32_t g = unterste; g < s && aenderung(g, w) == least; g = rechts(g + 1))
        aus.push_back(erstes(g));
}
