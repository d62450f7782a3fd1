#pragma once
// Small steps that every screen factory takes on a widget it is building.
//   auto panel = canvas.Child<RectTransform>("Panel").At({0, 380, 0});
//   UiKit::SetSize(panel, {1000, 600});
//   UiKit::AddLabel(panel, "Title", "SOUL VESSEL", 130, {0, 40, 0}, {1000, 200})->color = Palette::Gold;
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Text.h"

namespace UiKit {

// Anchors the widget to its parent's edges, so it covers the parent whatever its size.
void Stretch(const ObjectBuilder& widget);

void SetSize(const ObjectBuilder& widget, Vector2 size);

// A centred text child of `parent` that lets taps through to what lies under it.
Ref<Text> AddLabel(ObjectBuilder& parent, std::string name, std::string text, int fontSize, Vector3 at, Vector2 box);

// A child of `parent` placed at `at` with `size`, for a card's pieces.
ObjectBuilder Box(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size);
// AddLabel with its alignment and colour.
Ref<Text> Label(ObjectBuilder& parent, std::string name, std::string text, Vector3 at, Vector2 size, int fontSize,
                TextAnchor anchor, Color color);

}  // namespace UiKit
