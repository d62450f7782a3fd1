#pragma once
// The pieces the party cards and the vessel card both build and drive: the frame hanging from the card's top
// edge, the slot buttons with their caption and item name, the section tabs; and the steps their behaviours
// take on those pieces (touches, frame pictures).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Image.h"

namespace MenuCardKit {

// A frame picture whose top edge lies at `top` of the card, `grow` larger than `size` each way.
Ref<Image> Frame(ObjectBuilder& parent, std::string name, float top, Vector2 size, float grow, Color color);
// A slot button: its caption over the name of what the slot holds. A deaf one takes no touches until the card
// lets it (the vessel card's, until it expands). One at least kTallSlot high writes both at 14 pixels on the
// phone, the name on as many lines as the button has room for (a longer one shrinks).
constexpr float kTallSlot = 80;
Ref<GameObject> SlotButton(ObjectBuilder& parent, std::string name, const char* caption, Vector3 at, Vector2 size,
                           std::function<void()> touch, bool deaf);
// The next slot button of a column filled top down: its top at `y`, which moves on below it by `gap`.
Ref<GameObject> NextSlot(ObjectBuilder& parent, std::string name, const char* caption, float& y, Vector2 size,
                         float gap, std::function<void()> touch, bool deaf);
// Sets a frame's pivot so that the short view's frame and the long one (both by their sprites' sizes) lie where
// their bottoms say: the pivot splits each view's height in the same share.
void PivotFrame(const Ref<Image>& frame, float shortBottom, float shortHeight, float longBottom, float longHeight);
// A section's gold tab and its caption.
Ref<GameObject> Tab(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size);
Ref<GameObject> TabLabel(ObjectBuilder& parent, std::string name, std::string text, Vector3 at);

// Whether a piece's canvas group takes touches.
void CatchTouches(const Ref<GameObject>& piece, bool on);
// A frame picture: drawn when it has art; its size gives the frame's outline either way.
void ShowFrame(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite);

}  // namespace MenuCardKit
