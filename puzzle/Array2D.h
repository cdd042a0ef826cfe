#pragma once
// A rectangular array indexed (row, column), the board's grid shape: a(y, x).
#include <cassert>
#include <vector>

template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int rows, int columns)
        : rows_(rows > 0 ? rows : 0),
          columns_(columns > 0 ? columns : 0),
          cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_)) {}

    // The number of rows (dimension 0) or columns (dimension 1).
    int GetLength(int dimension) const { return dimension == 0 ? rows_ : columns_; }
    // Never allocated, or allocated with no cells.
    bool empty() const { return cells_.empty(); }
    bool Contains(int y, int x) const { return y >= 0 && y < rows_ && x >= 0 && x < columns_; }

    T& operator()(int y, int x) {
        assert(Contains(y, x));
        return cells_[static_cast<size_t>(y) * static_cast<size_t>(columns_) + static_cast<size_t>(x)];
    }
    const T& operator()(int y, int x) const {
        assert(Contains(y, x));
        return cells_[static_cast<size_t>(y) * static_cast<size_t>(columns_) + static_cast<size_t>(x)];
    }

    // Row by row from the top, within a row from the left.
    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};
