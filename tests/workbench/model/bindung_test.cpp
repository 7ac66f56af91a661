/*
 * Tests how bindung::adresse finds routines in libraries of the folder set by
 * bindung::setzeordner. A missing library or routine throws Laufzeitfehler, and a failed load is
 * tried again later. The drelkin wrapper is called with its results returned through references.
 */
#include "common/laufzeitfehler.h"
#include "workbench/model/bindung.h"
#include "workbench/model/drelkin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Sets the folder for one scope and puts back KV_PROGRAMMORDNER on leaving, so later tests find
// the libraries again.
struct Ordnerwechsel {
    explicit Ordnerwechsel(const std::string& o) { bindung::setzeordner(o); }
    ~Ordnerwechsel() { bindung::setzeordner(KV_PROGRAMMORDNER); }
};

}  // namespace

TEST(Bindung, FehlendeBibliothekIstEinLaufzeitfehlerDesAufrufs)
{
    // mkdtemp fills in the XXXXXX, giving a fresh empty folder where no library can load.
    char vorlage[] = "/tmp/kvbindungXXXXXX";
    const std::string leer = mkdtemp(vorlage);
    {
        Ordnerwechsel w(leer);
        EXPECT_THROW(bindung::adresse("gibtsnicht", "winkelx"), Laufzeitfehler);
        EXPECT_THROW(bindung::adresse("drelkin", "differenz"), Laufzeitfehler);
    }
    std::filesystem::remove_all(leer);

    // Once the library is there, the same routine resolves: a failed load is
    // not remembered.
    Ordnerwechsel w(KV_PROGRAMMORDNER);
    EXPECT_NE(bindung::adresse("drelkin", "differenz"), nullptr);
}

TEST(Bindung, FehlendeRoutineIstEinLaufzeitfehler)
{
    Ordnerwechsel w(KV_PROGRAMMORDNER);
    EXPECT_THROW(bindung::adresse("drelkin", "gibtsnicht"), Laufzeitfehler);
}

TEST(Bindung, RufUeberDenWrapperMitReferenzen)
{
    Ordnerwechsel w(KV_PROGRAMMORDNER);
    double x1 = 0, y1 = 0, x2 = 3, y2 = 4, d = 0;
    // A 3-4-5 triangle: the distance from (0,0) to (3,4) is 5.
    drelkin::differenz(x1, y1, x2, y2, d);
    EXPECT_EQ(d, 5.0);
    EXPECT_EQ(bindung::adresse("drelkin", "differenz"), bindung::adresse("drelkin", "differenz"));
}
