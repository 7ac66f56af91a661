/*
 * Backs fixed columns with anonymous private mappings, which start zero-filled and take memory
 * only for the pages that are touched.
 */
#include "workbench/model/spalte.h"

#include <new>
#include <sys/mman.h>

namespace spalte_detail {

void* nullseiten(std::size_t bytes)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // A failed mapping is reported like a failed new.
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
}

void nullseitenfrei(void* p, std::size_t bytes) { munmap(p, bytes); }

void ausserhalb(std::int64_t index, std::int64_t kapazitaet)
{
    throw Laufzeitfehler("Index " + std::to_string(index) + " ausserhalb der Tabelle (" +
                         std::to_string(kapazitaet) + " Plätze)");
}

}  // namespace spalte_detail
