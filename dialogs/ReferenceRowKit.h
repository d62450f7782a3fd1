#pragma once
// The pieces the reference window's rows share: a plate that takes the tap and a line of text on it.
#include <functional>
#include <string>

#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Text.h"

namespace ReferenceRowKit {

inline constexpr float kRowWidth = 900;

// A row's root: its plate and a button running `touch` on the row's component (wired once it exists).
ObjectBuilder Plate(const std::string& name, float height);
void OnTap(ObjectBuilder& row, std::function<void()> touch);
Ref<Text> Line(ObjectBuilder& parent, const std::string& name, Vector3 at, Vector2 size, int font,
               TextAnchor align = TextAnchor::MiddleLeft);

}  // namespace ReferenceRowKit
