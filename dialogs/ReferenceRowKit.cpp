/*
 * Builds the common parts of the reference window's rows. A row starts with Plate, gets its
 * component and its lines, and is wired with OnTap last, when the component that handles the tap
 * exists.
 */
#include "dialogs/ReferenceRowKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

namespace ReferenceRowKit {

ObjectBuilder Plate(const std::string& name, float height) {
    auto root = ObjectBuilder::With<RectTransform>(name);
    UiKit::SetSize(root, {kRowWidth, height});
    root.Add<Image>()->color = Palette::COLROR_DBA;
    root.Add<Button>();
    return root;
}

void OnTap(ObjectBuilder& row, std::function<void()> touch) {
    // Uses the button Plate added; on an object without one the handler is simply dropped.
    if (Ref<Button> button = row.object()->GetComponent<Button>()) button->onClick.AddListener(std::move(touch));
}

Ref<Text> Line(ObjectBuilder& parent, const std::string& name, Vector3 at, Vector2 size, int font, TextAnchor align) {
    auto b = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(b, size);
    Ref<Text> t = b.Add<Text>();
    t->fontSize = font;
    t->alignment = align;
    t->color = Palette::COLROR_Y;
    // Text must not catch the touch, or a tap on the words would miss the plate's button.
    t->raycastTarget = false;
    return t;
}

}  // namespace ReferenceRowKit
