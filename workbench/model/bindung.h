#pragma once
// Binding of the geometry libraries: a library is loaded by name from the
// library folder (the program folder) at the first call of one of its
// routines; each routine is resolved once and its address kept. A library or
// routine that cannot be found is a run-time error of that call.
//
// Wrappers for one library look like
//   namespace drelkin {
//   inline void winkelx(double& x1, double& y1, double& x2, double& y2, double& w) {
//       static auto* f = bindung::routine<void(double*, double*, double*, double*, double*)>(
//           "drelkin", "winkelx");
//       f(&x1, &y1, &x2, &y2, &w);
//   }
//   }
// A failed resolution throws out of the static initialiser, so the next call
// tries again.
#include <cstdint>
#include <string>

namespace bindung {

// Address of routine `name` of library `bibliothek` (file lib<bibliothek>.so).
void* adresse(const char* bibliothek, const char* name);

template <class F>
F* routine(const char* bibliothek, const char* name)
{
    return reinterpret_cast<F*>(adresse(bibliothek, name));
}

// The folder the libraries are loaded from; the program folder unless set.
std::string ordner();
void setzeordner(const std::string& ordner);

}  // namespace bindung
