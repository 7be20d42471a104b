/*
 * Checks the conversion between two-dimensional grids and flat lists, and the reversal of rows and
 * columns in place or by copy. Character grids are written as strings, one per first index, so
 * expected layouts can be compared as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/Extensions.h"

namespace vexa {
namespace {

// Rows given along the first index: Grid({{a, b}, {c, d}}) has [0,0] = a, [0,1] = b, [1,0] = c, [1,1] = d.
Array2D<char> Grid(const std::vector<std::string>& firstIndexOuter) {
    const int m = static_cast<int>(firstIndexOuter.size());
    // The first string sets the width for all, so the others must be at least as long; an empty
    // list gives a 0 x 0 grid.
    const int n = m > 0 ? static_cast<int>(firstIndexOuter[0].size()) : 0;
    Array2D<char> grid(m, n);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            grid(i, j) = firstIndexOuter[static_cast<size_t>(i)][static_cast<size_t>(j)];
    return grid;
}

TEST(ExtensionsGridTest, TwoToOneDimAndBackAreInverses) {
    const Array2D<char> grid = Grid({"ab", "cd"});
    const std::vector<char> flat = Extensions::TwoToOneDim(grid);
    // The flat list starts at the highest second index and runs along the first: cell (i, j) of a
    // w x h grid is at (h - 1 - j) * w + i, so 'b' at (0, 1) goes to 0 and 'c' at (1, 0) to 3.
    EXPECT_EQ(flat, (std::vector<char>{'b', 'd', 'a', 'c'}));
    EXPECT_EQ(Extensions::OneToTwoDim(flat, 2, 2), grid);

    const Array2D<char> wide = Grid({"abc", "def"});  // 2 x 3
    EXPECT_EQ(Extensions::OneToTwoDim(Extensions::TwoToOneDim(wide), 2, 3), wide);
}

TEST(ExtensionsGridTest, OneToTwoDimLeavesOutWhatDoesNotFit) {
    const std::vector<int> flat{1, 2, 3, 4, 5, 6};
    const Array2D<int> grid = Extensions::OneToTwoDim(flat, 2, 2);
    // The four cells take elements 0 to 3, and the trailing values 5 and 6 are dropped.
    EXPECT_EQ(grid(0, 1), 1);
    EXPECT_EQ(grid(1, 0), 4);
    EXPECT_TRUE(Extensions::OneToTwoDim(flat, 0, 3).empty()) << "a zero width must not divide by zero";
    EXPECT_TRUE(Extensions::OneToTwoDim(flat, -2, 3).empty());
    const Array2D<int> partial = Extensions::OneToTwoDim(std::vector<int>{7}, 2, 2);
    EXPECT_EQ(partial(0, 1), 7);
    EXPECT_EQ(partial(1, 0), 0) << "cells without an element keep the default";
}

TEST(ExtensionsGridTest, ReversalsInPlaceAndByCopy) {
    Array2D<char> rows = Grid({"abc", "def"});
    Extensions::ReverseRows(rows);
    EXPECT_EQ(rows, Grid({"def", "abc"}));

    Array2D<char> columns = Grid({"abc", "def"});
    Extensions::ReverseColumns(columns);
    EXPECT_EQ(columns, Grid({"cba", "fed"}));

    const Array2D<char> source = Grid({"abc", "def"});
    EXPECT_EQ(Extensions::ReversedColumnsCopy(source), Grid({"cba", "fed"}));
    EXPECT_EQ(source, Grid({"abc", "def"})) << "the source is not changed";
}

}  // namespace
}  // namespace vexa
