#pragma once
// Children in a grid of equal cells (each child takes cellSize), filled row by row from the upper left.
// With a fixed column or row count the grid keeps it; otherwise as many columns as fit the width.
#include "engine/ui/LayoutGroup.h"

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int columnCount() const;
    Vector2 preferredSize() const override;
    void ApplyLayout() override;
};
