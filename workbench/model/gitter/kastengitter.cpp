#include "workbench/model/gitter/kastengitter.h"

#include <utility>

Kastengitter::Kastengitter(double x0, double y0, double zelle)
    : x0h_(std::isfinite(x0) ? x0 / 2 : 0),
      y0h_(std::isfinite(y0) ? y0 / 2 : 0),
      zelleh_(zelle > 0 ? zelle / 2 : 0.5)
{
}

// Rounded steps that never decrease as v grows, so an entry meeting a query
// box always shares a cell with it; far values fall into the border cells.
std::int64_t Kastengitter::index(double v, double ursprungh) const
{
    const double u = std::floor((v / 2 - ursprungh) / zelleh_);
    if (!(u > -grenze))
        return -std::int64_t(grenze);
    return u < grenze ? std::int64_t(u) : std::int64_t(grenze);
}

bool Kastengitter::bereich(double xa, double ya, double xb, double yb, Bereich& b) const
{
    if (!std::isfinite(xa) || !std::isfinite(ya) || !std::isfinite(xb) || !std::isfinite(yb))
        return false;
    if (xa > xb)
        std::swap(xa, xb);
    if (ya > yb)
        std::swap(ya, yb);
    b = {index(xa, x0h_), index(ya, y0h_), index(xb, x0h_), index(yb, y0h_)};
    return true;
}

std::size_t Kastengitter::fach(std::uint64_t schluessel) const
{
    const std::uint64_t h = schluessel * 0x9E3779B97F4A7C15ull;
    return std::size_t((h ^ (h >> 31)) & (faecher_.size() - 1));
}

std::int32_t Kastengitter::kopf(std::uint64_t schluessel) const
{
    if (faecher_.empty())
        return -1;
    for (std::size_t f = fach(schluessel);; f = (f + 1) & (faecher_.size() - 1))
        if (faecher_[f].kopf == -1 || faecher_[f].schluessel == schluessel)
            return faecher_[f].kopf;
}

void Kastengitter::eintragen(std::int32_t id, std::uint64_t schluessel, bool weg)
{
    if (!weg && 10 * (belegt_ + 1) > 7 * faecher_.size()) {
        std::vector<Fach> alt(std::max<std::size_t>(64, 2 * faecher_.size()));
        alt.swap(faecher_);
        for (const Fach& f : alt)
            if (f.kopf != -1) {
                std::size_t g = fach(f.schluessel);
                while (faecher_[g].kopf != -1)
                    g = (g + 1) & (faecher_.size() - 1);
                faecher_[g] = f;
            }
    }
    if (faecher_.empty())
        return;
    std::size_t f = fach(schluessel);
    while (faecher_[f].kopf != -1 && faecher_[f].schluessel != schluessel)
        f = (f + 1) & (faecher_.size() - 1);
    Fach& z = faecher_[f];
    if (weg) {
        if (z.kopf == -1)
            return;  // a cell that never held entries
        for (std::int32_t* k = &z.kopf; *k >= 0; k = &knoten_[std::size_t(*k)].weiter)
            if (knoten_[std::size_t(*k)].id == id) {
                const std::int32_t n = *k;
                *k = knoten_[std::size_t(n)].weiter;
                knoten_[std::size_t(n)] = {-1, frei_};
                frei_ = n;
                break;
            }
        if (z.kopf == -1)
            z.kopf = -2;
        return;
    }
    if (z.kopf == -1) {
        z.schluessel = schluessel;
        z.kopf = -2;
        ++belegt_;
    }
    std::int32_t n = frei_;
    if (n >= 0)
        frei_ = knoten_[std::size_t(n)].weiter;
    else {
        n = std::int32_t(knoten_.size());
        knoten_.emplace_back();
    }
    knoten_[std::size_t(n)] = {id, z.kopf < 0 ? -1 : z.kopf};
    z.kopf = n;
}

void Kastengitter::stempelplatz(std::int32_t id)
{
    if (std::size_t(id) >= stempel_.size())
        stempel_.resize(std::max<std::size_t>(std::size_t(id) + 1, 2 * stempel_.size()), 0);
}

void Kastengitter::neuerunde() const
{
    if (++runde_ == 0) {
        std::fill(stempel_.begin(), stempel_.end(), 0);
        runde_ = 1;
    }
}

void Kastengitter::einfuegen(std::int32_t id, double xa, double ya, double xb, double yb)
{
    stempelplatz(id);
    if (!eintragszellen(xa, ya, xb, yb, [&](std::uint64_t z) { eintragen(id, z, false); }))
        fern_.push_back(id);
}

void Kastengitter::entfernen(std::int32_t id, double xa, double ya, double xb, double yb)
{
    if (eintragszellen(xa, ya, xb, yb, [&](std::uint64_t z) { eintragen(id, z, true); }))
        return;
    for (std::size_t k = 0; k < fern_.size(); ++k)
        if (fern_[k] == id) {
            fern_[k] = fern_.back();
            fern_.pop_back();
            return;
        }
}

void Kastengitter::leeren()
{
    faecher_.clear();
    belegt_ = 0;
    knoten_.clear();
    frei_ = -1;
    fern_.clear();
    std::fill(stempel_.begin(), stempel_.end(), 0);
    runde_ = 0;
}
