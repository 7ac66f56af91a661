// A stop at any yield, or the step limit, ends the chaining with every live
// element once in the order list: the placed ones first, then the rest by code.
#include "konturhilfe.h"
#include "workbench/analysis/konturanalyse.h"
#include "zufallszeichnung.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

std::int32_t nummer(std::int32_t code)
{
    return code >= bogencode ? bogtag[code - bogencode] : lintag[code];
}

// The order list holds every live element once, placed ones (numbered) first
// and the others (-1) in rising code. Each line keeps its two end points.
void erwartevollstaendig(const std::vector<std::pair<double, double>>& linienvorher)
{
    const std::int32_t n = anzlinien + anzboegen;
    std::vector<std::int32_t> reihe, alle;
    for (std::int32_t p = 0; p < n; ++p)
        reihe.push_back(reihenfolge[p]);
    for (std::int32_t i = 0; i < anzlinien; ++i)
        alle.push_back(i);
    for (std::int32_t j = 0; j < anzboegen; ++j)
        alle.push_back(bogencode + j);
    std::vector<std::int32_t> sortiert = reihe;
    std::sort(sortiert.begin(), sortiert.end());
    ASSERT_EQ(sortiert, alle);
    std::int32_t p = 0;
    while (p < n && nummer(reihe[p]) >= 0)
        ++p;
    for (std::int32_t q = p; q < n; ++q) {
        EXPECT_EQ(nummer(reihe[q]), -1) << q;
        if (q > p) {
            EXPECT_LT(reihe[q - 1], reihe[q]);
        }
    }
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        auto [a, b] = linienvorher[std::size_t(i)];
        EXPECT_TRUE((linx1[i] == a && linx2[i] == b) || (linx1[i] == b && linx2[i] == a)) << i;
    }
}

std::vector<std::pair<double, double>> linienx()
{
    std::vector<std::pair<double, double>> v;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        v.push_back({linx1[i], linx2[i]});
    return v;
}

TEST(Stop, BeiJedemYieldIstDieReihenfolgeVollstaendig)
{
    for (std::uint64_t saat = 1; saat <= 60; ++saat)
        for (std::int16_t check1 : {0, 1}) {
            analyseleeren();
            Zufallszeichnung(saat, 150, 0);
            const auto vorher = linienx();
            FalscheAnzeige fake;
            fake.checks[1] = check1;
            const long stopbei = long(saat * 7 % 40);
            fake.beiyield = [&] {
                if (fake.yields == stopbei)
                    stopflag = 1;
            };
            konturanalyse(fensterlauf(saat % 2 ? hauptfenster : bogenform));
            SCOPED_TRACE(std::to_string(saat) + " " + std::to_string(check1));
            erwartevollstaendig(vorher);
            if (stopflag == 1) {
                EXPECT_NE(fake.text(hauptfenster, 20), "");  // the finish is skipped
            } else {
                EXPECT_EQ(fake.text(hauptfenster, 20), "");
                EXPECT_EQ(markcount, 0);
            }
            analyseleeren();
            if (::testing::Test::HasFailure())
                return;
        }
}

TEST(Stop, SchrittgrenzeHinterlaesstVollstaendigeReihenfolge)
{
    for (std::int64_t grenze : {0, 1, 5, 50}) {
        analyseleeren();
        FalscheAnzeige fake;
        Zufallszeichnung(3, 120, 0);
        const auto vorher = linienx();
        konturanalyse(hauptlauf(), grenze);
        erwartevollstaendig(vorher);
        EXPECT_GT(markcount, 0);  // the listed points stay
        analyseleeren();
    }
}

}  // namespace
