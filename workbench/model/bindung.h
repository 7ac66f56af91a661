#pragma once
// Binding of the geometry libraries: a library is loaded by name from the
// library folder (the program folder) at the first call of one of its
// routines; each routine is resolved once and its address kept. A library or
// routine that cannot be found is a run-time error of that call.
//
// One shape for every library (drelkin, pelmor, quenda, tosvar, ulmeth2 …
// ulmeth5, sorvak): the library has one header that declares its extern "C"
// routines with KV_EXPORT (geometry/export.h), and the main program's wrapper
// binds each routine through the type of that declaration. A changed argument
// list in the library header then fails to build the wrapper:
//   #include "geometry/drelkin/drelkin_export.h"
//   #include "workbench/model/bindung.h"
//   namespace drelkin {
//   inline void winkelx(double& x1, double& y1, double& x2, double& y2, double& w) {
//       KV_ROUTINE("drelkin", winkelx);
//       f(&x1, &y1, &x2, &y2, &w);
//   }
//   }
// A routine declared under another C++ name than its symbol (drelkin's
// roundl, which would collide with the C library) uses
// KV_ROUTINE_ALS("drelkin", drelkin_roundl, "roundl").
// A failed resolution throws out of the static initialiser, so the next call
// tries again.
#include <cstdint>
#include <string>
#include <type_traits>

namespace bindung {

// Address of routine `name` of library `bibliothek` (file lib<bibliothek>.so).
void* adresse(const char* bibliothek, const char* name);

template <class F>
F* routine(const char* bibliothek, const char* name)
{
    static_assert(std::is_function_v<F>, "bind a routine by the type of its declaration");
    return reinterpret_cast<F*>(adresse(bibliothek, name));
}

// The folder the libraries are loaded from; the program folder unless set.
std::string ordner();
void setzeordner(const std::string& ordner);

}  // namespace bindung

// f := routine `name` of library `bibliothek`, typed by the library header's
// declaration ::name.
#define KV_ROUTINE(bibliothek, name) \
    static auto* const f = ::bindung::routine<decltype(::name)>(bibliothek, #name)
// The same for a routine declared as ::deklaration with the symbol `symbol`.
#define KV_ROUTINE_ALS(bibliothek, deklaration, symbol) \
    static auto* const f = ::bindung::routine<decltype(::deklaration)>(bibliothek, symbol)
