#pragma once
// Table columns. A fixed column holds its full capacity from program start,
// zero-filled; its pages come from the system only when touched. Every access
// is checked: an index outside the capacity is a run-time error, never a read
// or write outside the table.
#include "common/laufzeitfehler.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace spalte_detail {
void* nullseiten(std::size_t bytes);          // lazily zero-filled pages
void nullseitenfrei(void* p, std::size_t bytes);
[[noreturn]] void ausserhalb(std::int64_t index, std::int64_t kapazitaet);
}  // namespace spalte_detail

template <class T, std::int64_t N>
class Spalte {
public:
    static constexpr std::int64_t kapazitaet = N;

    Spalte() : d_(static_cast<T*>(spalte_detail::nullseiten(sizeof(T) * N))) {}
    ~Spalte() { spalte_detail::nullseitenfrei(d_, sizeof(T) * N); }
    Spalte(const Spalte&) = delete;
    Spalte& operator=(const Spalte&) = delete;

    T& operator[](std::int64_t i)
    {
        if (i < 0 || i >= N)
            spalte_detail::ausserhalb(i, N);
        return d_[i];
    }
    const T& operator[](std::int64_t i) const
    {
        if (i < 0 || i >= N)
            spalte_detail::ausserhalb(i, N);
        return d_[i];
    }
    // Unchecked storage for bulk work (copies, painting) within the capacity.
    T* daten() { return d_; }
    const T* daten() const { return d_; }

private:
    T* d_;
};

// A column re-created at run time with a given number of slots.
template <class T>
class DynSpalte {
public:
    // Re-creates the column with `anzahl` zero-filled slots. The old storage is
    // released first, so a smaller column really gives memory back and a large
    // one never needs old and new at once. Out of memory throws std::bad_alloc.
    void neu(std::int64_t anzahl)
    {
        std::vector<T>().swap(v_);
        v_.resize(static_cast<std::size_t>(anzahl < 0 ? 0 : anzahl));
    }
    std::int64_t groesse() const { return static_cast<std::int64_t>(v_.size()); }
    // Takes over the slots of v, which gets the column's old storage.
    void tauschen(std::vector<T>& v) { v_.swap(v); }

    T& operator[](std::int64_t i)
    {
        if (i < 0 || i >= groesse())
            spalte_detail::ausserhalb(i, groesse());
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator[](std::int64_t i) const
    {
        if (i < 0 || i >= groesse())
            spalte_detail::ausserhalb(i, groesse());
        return v_[static_cast<std::size_t>(i)];
    }

private:
    std::vector<T> v_;
};
