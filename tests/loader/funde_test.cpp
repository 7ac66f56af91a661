// The fuzzer's findings, kept as its seed files in tests/loader/fuzz/korpus:
// each ends as a written exchange file or a reported broken file.
#include "ladehilfe.h"

#include "common/ladestatus.h"

namespace {

using namespace ladetest;

TEST(LaderFunde, EachFindingEndsCleanly)
{
    const std::pair<const char*, int> funde[] = {
        {"knoten_negativ.dxf", ladegemeldet},  // null pointer write in dxflib
        {"leeres_feld.dxf", ladeok},           // endless walk over empty cells
        {"hochgrad.dxf", ladeok},              // de Boor of degree 500 per point
        {"randwinkel.dxf", ladeok},            // sweep not a number
    };
    for (const auto& [name, code] : funde) {
        Programmordner o;
        const auto e =
            laden(o, std::string(KV_QUELLORDNER) + "/tests/loader/fuzz/korpus/" + name);
        EXPECT_EQ(e.code, code) << name;
        if (code == ladeok) {
            EXPECT_TRUE(e.mitende) << name;
        }
    }
}

}  // namespace
