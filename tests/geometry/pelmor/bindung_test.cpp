// The main program's call wrappers reach the libraries by name.
#include "workbench/model/bindung.h"
#include "workbench/model/pelmor.h"
#include "workbench/model/quenda.h"

#include <gtest/gtest.h>

namespace {

constexpr double pi = 3.141592653589793;

TEST(PelmorQuendaBindung, AufrufUeberDenNamen)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    // Arc A ends at (0, 10), arc B starts there and turns left.
    double acx = 0, acy = 0, ar = 10, as = 0, ae = pi / 2;
    double bcx = 5, bcy = 10, br = 5, bs = pi, be = 1.5 * pi;
    std::int16_t typ = 0;
    double kink = 0;
    pelmor::gettyp2(acx, acy, ar, as, ae, bcx, bcy, br, bs, be, typ, kink);
    EXPECT_EQ(typ, -1);
    EXPECT_NEAR(kink, pi / 2, 0.001);

    double fcx = 0, fcy = 0, rf = 1, fs = 0, fe = 0;
    std::int16_t code = typ;
    quenda::sround22x(acx, acy, ar, as, ae, bcx, bcy, br, bs, be, fcx, fcy, rf, fs, fe, code);
    EXPECT_EQ(code, 0);
    EXPECT_LT(ae, pi / 2);  // A trimmed at its end
    EXPECT_GT(bs, pi);      // B trimmed at its start

    double tax = 0, tay = 0, frei = 0, tbx = 0, tby = 0;
    std::int16_t status = 1;
    pelmor::rundett1(acx, acy, ar, as, ae, bcx, bcy, br, bs, be, tax, tay, frei, tbx, tby, status);
    EXPECT_EQ(status, 0);
    status = 7;
    pelmor::sround2(acx, acy, ar, as, ae, bcx, bcy, br, bs, be, fcx, fcy, rf, fs, fe, status);
    EXPECT_EQ(status, 0);  // unknown mode: nothing done
    fcx = 1;
    status = 0;
    pelmor::sroundm1(acx, acy, ar, as, ae, bcx, bcy, br, bs, be, fcx, fcy, rf, fs, fe, status);
    EXPECT_EQ(status, 1);  // mode 0 has no search
    status = 7;
    pelmor::rundett2(acx, acy, ar, as, ae, bcx, bcy, br, bs, be, tax, tay, frei, tbx, tby, status);
    EXPECT_TRUE(status == 0 || status == 1);
}

}  // namespace
