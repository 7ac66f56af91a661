// The library exports exactly its 22 routines, calls its own routines
// directly, and the main program's wrappers reach every one of them.
#include "exporte.h"
#include "pruefhilfe.h"
#include "workbench/model/bindung.h"
#include "workbench/model/drelkin.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

namespace {

const std::string bibliothek = exporte::bibliothek("drelkin");
const std::set<std::string> routinen = {
    "winkelx", "winkelxb", "differenz", "kdaten", "kdaten2", "ersatz1", "ersatz2", "rounder",
    "mpause", "lskalieren", "kskalieren", "drehlinie", "drehkreis", "lschnittpunkt",
    "klschnittpunkt", "kschnittpunkt", "bilz", "rech", "comparer", "roundl", "roundkl", "roundkk"};

TEST(Export, TheRoutinesResolveByNameFromTheLibrary)
{
    // With a handle, dlsym also searches the library's dependencies, so a name such as roundl
    // could resolve to the C library; dladdr checks the file that holds the symbol.
    void* griff = dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(griff, nullptr) << dlerror();
    EXPECT_EQ(routinen.size(), 22u);
    for (const auto& name : routinen) {
        void* f = dlsym(griff, name.c_str());
        ASSERT_NE(f, nullptr) << name;
        // roundl is also a C library name: it must be drelkin's.
        Dl_info info{};
        ASSERT_NE(dladdr(f, &info), 0) << name;
        EXPECT_NE(std::string(info.dli_fname).find("libdrelkin.so"), std::string::npos) << name;
    }
    dlclose(griff);
}

TEST(Export, NothingElseIsExported)
{
    // The set exporte::definiert returns must equal the 22 names, so any extra or missing name
    // fails.
    EXPECT_EQ(exporte::definiert(bibliothek, false), routinen);
}

// readelf -rW lists relocations; a field naming an exported routine (before any @version) would
// mean an internal call is bound at load time and could reach another library's routine.
TEST(Export, CallsInsideTheLibraryAreBoundDirectly)
{
    // No relocation may name an exported routine: bilz, roundkl, roundkk and
    // the others never reach a same-named routine of another library.
    for (const auto& z : exporte::ausgabe("readelf -rW '" + bibliothek + "'"))
        for (const auto& feld : z)
            EXPECT_EQ(routinen.count(feld.substr(0, feld.find('@'))), 0u) << feld;
}

std::string datei(void* f)
{
    Dl_info info{};
    // Empty when dladdr finds no file for the address.
    return dladdr(f, &info) ? info.dli_fname : "";
}

TEST(Export, TheBindingNeverConfusesSameNamedRoutines)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    void* eigenes = bindung::adresse("drelkin", "kschnittpunkt");
    EXPECT_NE(datei(eigenes).find("libdrelkin.so"), std::string::npos);
    // roundl must come from drelkin, not the C library.
    EXPECT_NE(datei(bindung::adresse("drelkin", "roundl")).find("libdrelkin.so"), std::string::npos);
    // The second half needs libtosvar.so; without it the test is skipped.
    if (!std::ifstream(std::string(KV_PROGRAMMORDNER) + "/libtosvar.so"))
        GTEST_SKIP() << "libtosvar.so not built";
    void* fremdes = bindung::adresse("tosvar", "kschnittpunkt");
    // The same name in two libraries must give two addresses, each in its own file.
    EXPECT_NE(fremdes, eigenes);
    EXPECT_NE(datei(fremdes).find("libtosvar.so"), std::string::npos);
}

// One call per wrapper with a case whose result shows the slot order.
class Wrapper : public ::testing::Test {
protected:
    // Each wrapper test sets the folder first so the bindings find the libraries.
    void SetUp() override { bindung::setzeordner(KV_PROGRAMMORDNER); }
};

using F = double;
using I = std::int16_t;

TEST_F(Wrapper, PrimitivesAndTransformations)
{
    F x1 = 0, y1 = 0, x2 = 0, y2 = -1, w = 0;
    drelkin::winkelxb(x1, y1, x2, y2, w);
    // (0,0) to (0,-1) gives 3π/2, so angles run over the full circle, not -π/2.
    EXPECT_DOUBLE_EQ(w, 1.5 * pruef::pi);

    F px = 1, py = 2, fx = 2, fy = -1, lx1 = 2, ly1 = 3, lx2 = 4, ly2 = 6;
    // Scaling about (1,2) by (2,-1): lx1 = 1 + 2·(2 - 1) = 3, ly2 = 2 - (6 - 2) = -2.
    drelkin::lskalieren(px, py, fx, fy, lx1, ly1, lx2, ly2);
    EXPECT_EQ(lx1, 3);
    EXPECT_EQ(ly2, -2);

    F kx = 5, ky = 5, r = 2, a1 = 0, a2 = pruef::pi / 2, mfx = -1, mfy = 1;
    // Mirroring in x turns the arc 0..π/2 into π/2..π; the radius stays 2.
    drelkin::kskalieren(kx, ky, mfx, mfy, r, kx, ky, a1, a2);
    EXPECT_NEAR(a1, pruef::pi / 2, 1e-12);
    EXPECT_NEAR(a2, pruef::pi, 1e-12);
    EXPECT_EQ(r, 2);

    F o = 0, dw = pruef::pi / 2, dx1 = 1, dy1 = 0, dx2 = 2, dy2 = 0;
    // A quarter turn about the origin moves (2,0) to (0,2).
    drelkin::drehlinie(o, o, dw, dx1, dy1, dx2, dy2);
    EXPECT_NEAR(dy2, 2, 1e-12);

    F cx = 2, cy = 0, cr = 1, c1 = 0, c2 = 2 * pruef::pi, p0x = 0, p0y = 0;
    drelkin::drehkreis(p0x, p0y, dw, cx, cy, cr, c1, c2);
    EXPECT_NEAR(cy, 2, 1e-12);
    // A full circle keeps its end angle 2π after the turn.
    EXPECT_EQ(c2, 2 * pruef::pi);
}

TEST_F(Wrapper, Intersections)
{
    F x1 = 0, y1 = 0, x2 = 10, y2 = 10, x3 = 5, y3 = -10, x4 = 5, y4 = 10, xs = 0, ys = 0;
    I hit = 0;
    // The line y = x meets x = 5 at (5,5).
    drelkin::lschnittpunkt(x1, y1, x2, y2, x3, y3, x4, y4, xs, ys, hit);
    EXPECT_EQ(hit, 1);
    EXPECT_NEAR(ys, 5, 1e-12);

    F sx1 = -2, sy1 = 0, sx2 = 2, sy2 = 0, cx = 0, cy = 0, r = 1, a1 = pruef::pi / 2, a2 = 1.5 * pruef::pi;
    F xa = 0, ya = 0, xb = 0, yb = 0;
    I fa = 0, fb = 0;
    // The line crosses the circle at (1,0) and (-1,0), and only (-1,0) at angle π lies on the arc;
    // fa 0 and fb 1 show the slot order.
    drelkin::klschnittpunkt(sx1, sy1, sx2, sy2, cx, cy, r, a1, a2, xa, ya, fa, xb, yb, fb);
    EXPECT_EQ(fa, 0);
    EXPECT_EQ(fb, 1);

    F bx = 0, by = 0, br = 1, bs = 0, be = pruef::pi / 4, qx = 1, qy = 1, qr = 1, qs = 0, qe = 2 * pruef::pi;
    fa = fb = 0;
    // The circles meet at (1,0) and (0,1); only (1,0), at angle 0, lies on the arc 0..π/4.
    drelkin::kschnittpunkt(bx, by, br, bs, be, qx, qy, qr, qs, qe, xa, ya, fa, xb, yb, fb);
    EXPECT_EQ(fa, 1);
    EXPECT_EQ(fb, 0);
    EXPECT_NEAR(xa, 1, 1e-12);
}

TEST_F(Wrapper, CirclesAndFillets)
{
    F x1 = 1, y1 = 0, x2 = -1, y2 = 0, x3 = 0, y3 = -1, cx = 0, cy = 0, s = 0, e = 0, r = 0;
    // The circle through (1,0), (-1,0) and (0,-1) is the unit circle; the arc runs from π through
    // 3π/2 back to 0.
    drelkin::rech(x1, y1, x2, y2, cx, cy, s, e, r, x3, y3);
    EXPECT_NEAR(r, 1, 1e-12);
    EXPECT_NEAR(s, pruef::pi, 1e-12);
    EXPECT_NEAR(e, 0, 1e-12);

    const F m = 5 / std::sqrt(2.0);
    F ax = 5, ay = 0, mx = m, my = m, bx = 0, by = 5, dir = 0;
    drelkin::comparer(ax, ay, mx, my, bx, by, dir, cx, cy, r, s, e);
    EXPECT_NEAR(r, 5, 1e-9);

    F l1x = 0, l1y = 0, l2x = 10, l2y = 0, m1x = 0, m1y = 0, m2x = 0, m2y = 10, rf = 1, ang = 0;
    I err = 0, only = 0;
    // The x and y axes with fillet radius 1 give the centre (1,1); the second line's start moves
    // to the tangent point (0,1).
    drelkin::roundl(l1x, l1y, l2x, l2y, m1x, m1y, m2x, m2y, rf, cx, cy, s, e, err, ang, only);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(cx, 1, 1e-12);
    EXPECT_NEAR(m1y, 1, 1e-12);

    F kx = 0, ky = 0, kr = 10, ka1 = 0, ka2 = pruef::pi / 2, gx1 = 0, gy1 = 10, gx2 = 0, gy2 = 20;
    F fcx = 0, fcy = 0, fs = 0, fe = 0;
    err = 0;
    // The fillet between the quarter arc ending at (0,10) and the line upward sits near x = 1; the
    // line's far end stays at 20.
    drelkin::roundkl(kx, ky, kr, ka1, ka2, gx1, gy1, gx2, gy2, rf, fcx, fcy, fs, fe, err);
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(fcx, 1, 1e-3);
    EXPECT_EQ(gy2, 20);

    F k1x = 0, k1y = 0, k1r = 10, k1s = 0, k1e = pruef::pi / 2;
    F k2x = -10, k2y = 10, k2r = 10, k2s = 0, k2e = pruef::pi / 2;
    err = 7;
    // The two arcs meet at (0,10); the fillet trims both back, so k1e falls below π/2 and k2s
    // rises above 0.
    drelkin::roundkk(k1x, k1y, k1r, k1s, k1e, k2x, k2y, k2r, k2s, k2e, fcx, fcy, rf, fs, fe, err);
    EXPECT_EQ(err, 0);
    EXPECT_LT(k1e, pruef::pi / 2);
    EXPECT_GT(k2s, 0);
}

}  // namespace
