#include "battle/rules/ActionPointMarks.h"

#include <algorithm>

std::array<MarkState, 5> ActionPointMarks(int select, int selected) {
    std::array<MarkState, 5> marks{};
    marks.fill(MarkState::Hidden);
    int lit = std::clamp(select, 0, 5);
    for (int i = 0; i < lit; ++i) marks[static_cast<size_t>(i)] = MarkState::Ready;
    // More points spent than lit only dims what is lit.
    for (int k = 0; k < selected && select - k >= 1; ++k) {
        int mark = select - k;  // 1-based
        if (mark <= 5) marks[static_cast<size_t>(mark - 1)] = MarkState::Used;
    }
    return marks;
}
