/*
 * Builds the pieces of a screen by adding RectTransform children to an ObjectBuilder and sizing
 * them through SetSize. Label goes through AddLabel and then replaces the alignment and colour,
 * while Box stops at a plain sized child for the caller to fill.
 */
#include "engine/ui/UiKit.h"

#include <utility>

#include "engine/ui/RectTransform.h"

namespace UiKit {

void Stretch(const ObjectBuilder& widget) {
    RectTransform* rt = RectTransform::Of(widget.object().get());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With the anchors on opposite corners, the size delta is the difference from the parent's
    // size, so zero makes the two equal.
    rt->SetSizeDelta({0, 0});
}

void SetSize(const ObjectBuilder& widget, Vector2 size) { RectTransform::Of(widget.object().get())->SetSize(size); }

Ref<Text> AddLabel(ObjectBuilder& parent, std::string name, std::string text, int fontSize, Vector3 at, Vector2 box) {
    auto label = parent.Child<RectTransform>(std::move(name)).At(at);
    SetSize(label, box);
    auto t = label.Add<Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

ObjectBuilder Box(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size) {
    auto b = parent.Child<RectTransform>(std::move(name)).At(at);
    SetSize(b, size);
    return b;
}

Ref<Text> Label(ObjectBuilder& parent, std::string name, std::string text, Vector3 at, Vector2 size, int fontSize,
                TextAnchor anchor, Color color) {
    Ref<Text> t = AddLabel(parent, std::move(name), std::move(text), fontSize, at, size);
    t->alignment = anchor;
    t->color = color;
    return t;
}

}  // namespace UiKit
