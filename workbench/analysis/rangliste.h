#pragma once
// Ranks of the rows of a table while some of them are deleted: the rank of a
// row is its index once every deleted row before it has been removed. A
// Fenwick tree over the deleted rows, so both steps are logarithmic.
#include <cstdint>
#include <vector>

class Rangliste {
public:
    explicit Rangliste(std::int32_t zeilen) : baum_(std::size_t(zeilen) + 1, 0) {}

    void loeschen(std::int32_t zeile)
    {
        for (std::size_t k = std::size_t(zeile) + 1; k < baum_.size(); k += k & (~k + 1))
            ++baum_[k];
    }
    // Index of `zeile` among the rows not deleted (deleted rows before it removed).
    std::int32_t rang(std::int32_t zeile) const
    {
        std::int32_t weg = 0;
        for (std::size_t k = std::size_t(zeile); k > 0; k -= k & (~k + 1))
            weg += baum_[k];
        return zeile - weg;
    }

private:
    std::vector<std::int32_t> baum_;
};
