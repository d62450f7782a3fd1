/*
 * Turns one stat record into a label: SetData writes the texts, colours them by label type, then
 * fits the caption by its length, and a later step may override an earlier one. It expects a
 * freshly made label, since it shifts the caption from where it stands and does not restore the
 * template's colours. Awake has to come first for the shell's colours; otherwise Palette's are
 * used.
 */
#include "menu/StatusLabelManager.h"

#include <vector>

#include "engine/core/Utf16.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {
constexpr Color kClear{0, 0, 0, 0};

// Relative to the present place, so shifts add up: an SBADD caption of one letter moves 5 + 20 =
// 25.
void MoveRight(const Ref<Text>& t, float dx) {
    if (!t) return;
    Vector3& at = t->transform()->localPosition;
    at = {at.x + dx, at.y, 0};
}
}  // namespace

void StatusLabelManager::Awake() { GameManager = LongLived::Shell(); }

void StatusLabelManager::SetData(const IBUTTON::StatusData& sd) {
    using L = IBUTTON::ELABELTYPE;
    if (UiType) UiType->text = sd.Type;
    if (UiData) UiData->text = sd.Data;
    using Shell = ::GameManager;
    // Takes the field named by the member pointer from the shell, or the fallback without a shell.
    auto colour = [this](Color fallback, Color Shell::*field) {
        return GameManager ? (*GameManager).*field : fallback;
    };
    const Color blue = colour(Palette::COLROR_BLUE, &Shell::COLROR_BLUE);
    const Color blueDark = colour(Palette::COLROR_BLUEDARK, &Shell::COLROR_BLUEDARK);
    const Color alert = colour(Palette::COLROR_ALERT, &Shell::COLROR_ALERT);
    const Color alertDark = colour(Palette::COLROR_ALERTDARK, &Shell::COLROR_ALERTDARK);
    const Color db = colour(Palette::COLROR_DB, &Shell::COLROR_DB);
    Ref<Image> own = GetComponent<Image>();
    switch (sd.LabelType) {
        case L::NORMAL:
            break;
        case L::ENHANCE:
            if (UiType) UiType->color = blueDark;
            if (UiData) UiData->color = blue;
            if (own) own->color = blue;
            if (Base) Base->color = db;
            break;
        case L::DRIVERBAS:
            if (UiType) UiType->color = alertDark;
            if (UiData) UiData->color = alert;
            if (own) own->color = alert;
            if (Base) Base->color = db;
            break;
        case L::SBADD:
            if (UiType) UiType->color = blueDark;
            MoveRight(UiType, 5);
            // The value and its base are hidden by a transparent colour and stay active.
            if (UiData) UiData->color = kClear;
            if (own) own->color = blue;
            if (Base) Base->color = kClear;
            break;
    }
    if (!sd.WRData.empty() && UiData) {
        // Replaces the plain value written above, so this has to follow it.
        UiData->text = sd.WRData;
        UiData->fontSize = 32;
        UiData->fontStyle = FontStyle::Bold;
    }
    // Counted in UTF-16 units, so a kana is one and not its three UTF-8 bytes.
    const size_t length = Utf16::Length(sd.Type);
    if (UiType) {
        if (length == 1) MoveRight(UiType, 20);
        if (length == 3) MoveRight(UiType, 6);
        if (length > 3) {
            UiType->resizeTextForBestFit = false;
            UiType->fontSize = 25;
        }
        if (length > 4) {
            // An absolute place, dropping the shift made for SBADD. Five letters pass both tests
            // and end at size 18, four stay at 25, unless SBADD sets 26 below.
            UiType->transform()->localPosition = {6, 3, 0};
            UiType->fontSize = 18;
        }
        if (sd.LabelType == L::SBADD) UiType->fontSize = 26;
    }
    // A row without a caption becomes an invisible spacer. This comes last, as the switch above
    // would otherwise colour it again.
    if (sd.Type.empty()) {
        if (own) own->color = kClear;
        if (UiType) UiType->color = kClear;
        if (UiData) UiData->color = kClear;
        if (Base) Base->color = kClear;
    }
}

Ref<GameObject> MakeStatusLabel() {
    auto root = ObjectBuilder::With<RectTransform>("StatusLabel");
    UiKit::SetSize(root, {230, 34});
    root.Add<Image>()->color = Palette::COLROR_WDB;
    auto label = root.Add<StatusLabelManager>();
    // Base covers x 0 to 110 and the value 2 to 108; the caption ends at -5, clear of both.
    auto base = root.Child<RectTransform>("Base").At({55, 0, 0});
    UiKit::SetSize(base, {110, 30});
    label->Base = base.Add<Image>();
    label->Base->color = Palette::COLROR_DB;
    label->Base->raycastTarget = false;
    // 14 pixels tall on the phone; the letters fit the row, their line box a little taller than it.
    label->UiType = UiKit::AddLabel(root, "UiType", "", 30, {-60, 0, 0}, {110, 32});
    label->UiType->alignment = TextAnchor::MiddleLeft;
    label->UiType->verticalOverflow = VerticalWrapMode::Overflow;
    label->UiType->color = Palette::COLROR_Y;
    label->UiData = UiKit::AddLabel(root, "UiData", "", 30, {55, 0, 0}, {106, 32});
    label->UiData->alignment = TextAnchor::MiddleRight;
    label->UiData->verticalOverflow = VerticalWrapMode::Overflow;
    label->UiData->color = Color::white();
    return root.object();
}

void ClearChildren(const Ref<GameObject>& parent) {
    if (!parent) return;
    // A copy, so the loop does not walk the parent's own list while its children go away.
    const std::vector<Transform*> children = parent->transform()->children();
    for (Transform* child : children) {
        Ref<GameObject> go(child->gameObject());
        go->SetActive(false);
        Destroy(go);
    }
}
