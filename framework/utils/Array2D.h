// A rectangular two-dimensional array, element [i, j] with i along the first index (width) and j along the second
// (height); the grid conversions of Extensions work on it.
#pragma once

#include <cassert>
#include <vector>

namespace vexa {

template <class T>
class Array2D {
public:
    Array2D() = default;
    // Negative sizes give an empty array.
    Array2D(int width, int height)
        : width_(width > 0 && height > 0 ? width : 0),
          height_(width > 0 && height > 0 ? height : 0),
          cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // The length of one dimension (0: the first index, 1: the second).
    int GetLength(int dimension) const { return dimension == 0 ? width_ : height_; }
    bool empty() const { return cells_.empty(); }

    T& operator()(int i, int j) { return cells_[Index(i, j)]; }
    const T& operator()(int i, int j) const { return cells_[Index(i, j)]; }

    bool operator==(const Array2D&) const = default;

private:
    size_t Index(int i, int j) const {
        assert(i >= 0 && i < width_ && j >= 0 && j < height_);
        return static_cast<size_t>(i) * static_cast<size_t>(height_) + static_cast<size_t>(j);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;
};

}  // namespace vexa
