#pragma once
// The check against the drawing as it was, with every element scanned for
// every query instead of the grids: the oracle of the grids' shortlists.
#include "workbench/model/tabellen.h"
#include "workbench/reduction/urzeichnung.h"

#include <array>
#include <memory>
#include <vector>

namespace woertlich {

class Urzeichnung : public ::Urzeichnung {
public:
    explicit Urzeichnung(double t) : ::Urzeichnung(t)
    {
        for (std::int32_t k = 0; k < urlinien(); ++k)
            kaesten_.push_back(kasten(ur(linienid(k)), 0));
        for (std::int32_t k = 0; k < urboegen(); ++k)
            kaesten_.push_back(kasten(ur(bogenid(k)), 0));
    }

protected:
    void urnah(const Stueck& s, double rand, std::vector<std::int32_t>& ids) const override
    {
        const Kasten b = kasten(s, rand);
        for (std::int32_t k = 0; k < urlinien() + urboegen(); ++k)
            if (ueber(kaesten_[std::size_t(k)], b))
                ids.push_back(k < urlinien() ? linienid(k) : bogenid(k - urlinien()));
    }
    void neunah(const Stueck& s, double rand, std::vector<std::int32_t>& ids) const override
    {
        for (std::int32_t k = 0; k < anzlinien; ++k)
            if (beruehrt(linienid(k)) && nah(tabellenlinie(k), s, rand))
                ids.push_back(linienid(k));
        for (std::int32_t k = 0; k < anzboegen; ++k)
            if (beruehrt(bogenid(k)) && nah(tabellenbogen(k), s, rand))
                ids.push_back(bogenid(k));
    }
    void eingetragen(std::int32_t) override {}

private:
    using Kasten = std::array<double, 4>;
    static Kasten kasten(const Stueck& s, double rand)
    {
        Kasten k;
        stueckkasten(s, rand, k.data());
        return k;
    }
    static bool ueber(const Kasten& a, const Kasten& b)
    {
        return a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3];
    }
    // The boxes of two pieces, one widened by rand, overlap.
    static bool nah(const Stueck& a, const Stueck& b, double rand)
    {
        return ueber(kasten(a, 0), kasten(b, rand));
    }

    std::vector<Kasten> kaesten_;  // of the original lines, then arcs
};

inline std::unique_ptr<::Urzeichnung> urzeichnung(double t)
{
    return std::make_unique<Urzeichnung>(t);
}

}  // namespace woertlich
