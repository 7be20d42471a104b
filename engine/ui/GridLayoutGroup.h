// Places its children in a grid of equal cells, filled row by row or column by column from a chosen corner.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T>
class TypeBuilder;

class GridLayoutGroup : public LayoutGroup {
public:
    GridCorner startCorner() const { return startCorner_; }
    GridAxis startAxis() const { return startAxis_; }
    const Vector2& cellSize() const { return cellSize_; }
    const Vector2& spacing() const { return spacing_; }
    GridConstraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void SetStartCorner(GridCorner v);
    void SetStartAxis(GridAxis v);
    void SetCellSize(const Vector2& v);
    void SetSpacing(const Vector2& v);
    void SetConstraint(GridConstraint v);
    // At least 1.
    void SetConstraintCount(int v);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static void Reflect(TypeBuilder<GridLayoutGroup>& t);

private:
    void SetCellsAlongAxis(int axis);
    // Cells that fit across the group's current size along an axis (at least 1).
    int CellsThatFit(int axis) const;

    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
