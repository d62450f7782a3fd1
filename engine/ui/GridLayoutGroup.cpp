/*
 * Arranges children in equal cells and reports the size that takes. preferredSize and ApplyLayout
 * both cap columnCount at the number of children and derive the rows from it, so the measured grid
 * and the placed one agree.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

int GridLayoutGroup::columnCount() const {
    int n = int(LaidOutChildren().size());
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up, so a part-filled column still counts: 7 children in 3 rows give 3 columns.
        return std::max(1, (n + rows - 1) / rows);
    }
    RectTransform* self = RectTransform::Of(this);
    float w = self ? self->rect().width - padding.horizontal() : cellSize.x;
    // n cells have only n - 1 gaps, so one spacing is added before dividing: width 320, cells 100
    // and spacing 10 give 330 / 110 = 3. The 0.001 keeps float rounding from losing a column that
    // just fits.
    int cols = int(std::floor((w + spacing.x + 0.001f) / std::max(1.0f, cellSize.x + spacing.x)));
    return std::max(1, cols);
}

Vector2 GridLayoutGroup::preferredSize() const {
    int n = int(LaidOutChildren().size());
    // At least 1 even when empty, because the next line divides by cols.
    int cols = std::min(columnCount(), std::max(n, 1));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x + padding.horizontal();
    float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.vertical();
    return {w, h};
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* self = RectTransform::Of(this);
    if (!self) return;
    auto kids = LaidOutChildren();
    if (kids.empty()) return;
    int cols = std::min(columnCount(), int(kids.size()));
    int rows = (int(kids.size()) + cols - 1) / cols;
    Rect r = self->rect();
    float gridW = cols * cellSize.x + (cols - 1) * spacing.x;
    float gridH = rows * cellSize.y + (rows - 1) * spacing.y;
    float left = r.x + padding.left + (r.width - padding.horizontal() - gridW) * alignX();
    float top = r.yMax() - padding.top - (r.height - padding.vertical() - gridH) * (1 - alignY());
    for (size_t i = 0; i < kids.size(); ++i) {
        int col = int(i) % cols, row = int(i) / cols;
        kids[i]->SetSize(cellSize);
        float x = left + col * (cellSize.x + spacing.x);
        // y is the cell's lower edge, as PlaceChild expects: with cells 100 high and spacing 10,
        // row 1 lies at top - 210.
        float y = top - (row + 1) * cellSize.y - row * spacing.y;
        PlaceChild(kids[i], x, y);
    }
}
