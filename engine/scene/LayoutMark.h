#pragma once
// What the layout pass (engine/ui/UiLayout) keeps on each object between its runs, as bits.
#include <cstdint>

namespace LayoutMark {
constexpr uint8_t kFollow = 1;      // its rectangle and those under it must follow their parents again
constexpr uint8_t kComponents = 2;  // its components or their switches changed
constexpr uint8_t kBelow = 4;       // an object under it is marked
constexpr uint8_t kRanBelow = 8;    // the last pass met a layout controller here or under it
constexpr uint8_t kRanHere = 16;    // ... here
}  // namespace LayoutMark
