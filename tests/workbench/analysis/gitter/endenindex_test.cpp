// The end-point index of the smoothing passes on drawings of any finite
// spread: every element with an end near the query is a candidate, compared
// with a scan over all elements.
#include "tests/workbench/analysis/analysestand.h"
#include "weitezeichnung.h"
#include "workbench/reduction/endenindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The index of the smoothing passes, before and after elements move: every
// element with an end within the margins of the query is a candidate.
TEST(Gitter, EndenindexFindetJedenPartner)
{
    for (const Spannweite& s : spannweiten()) {
        SCOPED_TRACE(s.name);
        analyseleeren();
        weitezeichnung(s, 5, 64);
        for (const auto art : {Endenindex::Art::linien, Endenindex::Art::boegen}) {
            const std::int32_t n = art == Endenindex::Art::linien ? anzlinien : anzboegen;
            Endenindex index(art);
            auto pruefe = [&] {
                std::vector<std::int32_t> v;
                for (std::int32_t i = 0; i < n; ++i) {
                    double p[4];
                    Endenindex::punkte(art, i, p[0], p[1], p[2], p[3]);
                    const double m = Endenindex::spiel(art, i);
                    for (int k = 0; k < 4; k += 2) {
                        index.kandidaten(p[k], p[k + 1], m, 0, n, v);
                        for (std::int32_t e = 0; e < n; ++e) {
                            double q[4];
                            Endenindex::punkte(art, e, q[0], q[1], q[2], q[3]);
                            const double w = 0.001 + m + Endenindex::spiel(art, e);
                            for (int l = 0; l < 4; l += 2)
                                if (std::fabs(q[l] - p[k]) <= w &&
                                    std::fabs(q[l + 1] - p[k + 1]) <= w) {
                                    ASSERT_TRUE(std::binary_search(v.begin(), v.end(), e))
                                        << i << " sucht " << e;
                                }
                        }
                    }
                }
            };
            pruefe();
            // Every third element moves onto another's end (or is turned).
            for (std::int32_t i = 0; i < n; i += 3) {
                const std::int32_t j = (i * 7 + 1) % n;
                if (art == Endenindex::Art::linien) {
                    linx1[i] = linx2[j], liny1[i] = liny2[j];
                } else {
                    std::swap(boga1[i], boga2[i]);
                    bogcx[i] = bogcx[j];
                }
                index.aendern(i);
            }
            pruefe();
        }
    }
    analyseleeren();
}

}  // namespace
