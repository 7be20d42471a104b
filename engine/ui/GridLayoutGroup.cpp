/*
 * Works out how many columns and rows a grid needs, reports the size that takes, then places each
 * child in its cell. The size passes feed the parent's layout, and the placing pass runs once per
 * axis but counts both columns and rows each time, because a child's column depends on how the
 * rows are filled. With a flexible constraint the counts come from the group's current rect, so
 * the height is only right once the width has been set.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Saturating.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int CeilDiv(int a, int b) {
    // Rounds up without the usual a + b - 1, which would overflow when CellsThatFit returns the
    // largest int. Seven children in rows of three give 7 / 3 = 2, plus 1 for the remainder, so 3.
    // A divisor of zero or less returns a unchanged.
    return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : a;
}

}  // namespace

void GridLayoutGroup::SetStartCorner(GridCorner v) {
    if (startCorner_ == v) return;
    startCorner_ = v;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(GridAxis v) {
    if (startAxis_ == v) return;
    startAxis_ = v;
    SetDirty();
}
void GridLayoutGroup::SetCellSize(const Vector2& v) {
    if (cellSize_ == v) return;
    cellSize_ = v;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(const Vector2& v) {
    if (spacing_ == v) return;
    spacing_ = v;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(GridConstraint v) {
    if (constraint_ == v) return;
    constraint_ = v;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int v) {
    // Clamped before the comparison, so passing 0 while the count is already 1 causes no new
    // layout. The stored count is later used as a divisor.
    v = std::max(1, v);
    if (constraintCount_ == v) return;
    constraintCount_ = v;
    SetDirty();
}

int GridLayoutGroup::CellsThatFit(int axis) const {
    const RectTransform* self = rectTransform();
    if (self == nullptr) return 1;
    const Rect r = self->rect();
    const float size = axis == 0 ? r.width : r.height;
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    // A cell together with the gap after it. If cell size and spacing cancel out or go negative,
    // no number of cells fills the rect, so the count is unlimited and the division below is
    // skipped.
    const float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0.0f) return std::numeric_limits<int>::max();
    // The small allowance keeps a cell that fits exactly from being lost to rounding.
    // Saturated: a tiny step over a wide rect gives more cells than an int holds.
    return std::max(1, Saturating::Narrow<int>(std::floor((size - padding + spacing_[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const std::vector<RectTransform*> children = RectChildren();
    RememberChildren();
    const int n = static_cast<int>(children.size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, constraintCount_);
    } else {
        // A flexible grid prefers a roughly square shape: ten children give a root of about 3.16,
        // so 4 columns. Its minimum stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float padding = static_cast<float>(this->padding().horizontal());
    // The last column has no gap after it, so one spacing comes off. Three columns of 100 with
    // spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    auto width = [&](int columns) { return padding + (cellSize_.x + spacing_.x) * columns - spacing_.x; };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(RectChildren().size());
    int rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // Reads the width the group has now, so the horizontal layout has to be applied before
        // this runs.
        rows = CeilDiv(n, CellsThatFit(0));
    }
    const float height = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * rows - spacing_.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*> children = RectChildren();
    const int n = static_cast<int>(children.size());
    // Besides having nothing to place, an empty grid would give std::clamp below an upper bound of
    // 0 under a lower bound of 1, which is undefined.
    if (n == 0) return;
    int cellsX = 1, cellsY = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = CellsThatFit(0);
        cellsY = CellsThatFit(1);
    }
    const bool rowsFirst = startAxis_ == GridAxis::Horizontal;
    const int cellsPerMainAxis = rowsFirst ? cellsX : cellsY;
    int actualX, actualY;
    if (rowsFirst) {
        // Counts only the cells in use, so alignment works on the filled block and not on all that
        // would fit. Five children with room for 3 columns and 4 rows use 3 by 2.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, cellsPerMainAxis));
    } else {
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, cellsPerMainAxis));
    }
    const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    const float start = GetStartOffset(axis, required[axis]);
    // The corner's numeric value is read as two bits: odd values mirror the columns, and 2 or 3
    // mirror the rows. The order of the GridCorner enumerators therefore matters.
    const int corner = static_cast<int>(startCorner_);
    for (int i = 0; i < n; ++i) {
        int x = rowsFirst ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = rowsFirst ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // In a block 3 columns wide, the child in column 0 moves to 3 - 1 - 0 = 2.
        if (corner % 2 == 1) x = actualX - 1 - x;
        if (corner / 2 == 1) y = actualY - 1 - y;
        const int index = axis == 0 ? x : y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], axis,
                          start + (cellSize_[axis] + spacing_[axis]) * static_cast<float>(index), cellSize_[axis]);
    }
}

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    t.Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis)
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
}

namespace {
const TypeRegistrar<GridLayoutGroup> registrar("GridLayoutGroup");
}

}  // namespace engine
