#include "world/SelectableUiManager.h"

#include "battle/BattleManager.h"
#include "battle/Blinker.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "world/EventIconManager.h"
#include "world/ObjectManager.h"

void SelectableUiManager::SetNew(bool isNew) {
    NEW_FLG = isNew;
    if (!UiSELECTABLELAMP) return;
    UiSELECTABLELAMP->SetActive(isNew);
    if (Ref<Blinker> blink = UiSELECTABLELAMP->GetComponent<Blinker>()) blink->SetEnabled(isNew);
}

void SelectableUiManager::Select(bool on) {
    if (Base) Base->color = on ? Palette::COLROR_B : Palette::COLROR_DBA;
    if (UiCHECK) UiCHECK->SetActive(on);
}

void SelectableUiManager::Touch() {
    if (OBJCT) {
        if (!OBJCT->activeSelf()) return;  // a gate broken or an object gone from the room
        SwitchSelect(true);
        if (Ref<ObjectManager> o = OBJCT->GetComponent<ObjectManager>()) {
            Ref<BattleManager> bm = LongLived::Director();
            if (bm && bm->DUNGEONTALK) return;
            if (o->OPEND && o->EVENT != DUN::EEVENT::CHECK_SWITCH) return;
            o->TouchOBJEVENT(true, false);
        }
        return;
    }
    if (!OBJCTSTORY) return;
    if (Ref<EventIconManager> icon = OBJCTSTORY->GetComponent<EventIconManager>()) icon->TouchEvent(true, true);
}

void SelectableUiManager::Show() {
    if (Ref<CanvasGroup> g = gameObject()->GetComponent<CanvasGroup>()) LongLived::FadeGroup(g, 1, 0.4f);
}

void SelectableUiManager::SwitchSelect(bool flg) {
    if (!Base) return;
    Base->color = flg ? Color(0.925f, 0.7f, 0, 1) : Color(0.925f, 0.7f, 0, 0.5f);
    // A newly selected entry lights up from nothing; the others stand at full strength, dimmed by colour.
    Ref<CanvasGroup> group = LongLived::GroupOf(Ref<GameObject>(Base->gameObject()));
    if (!group) return;
    if (flg) {
        group->alpha = 0;
        LongLived::FadeGroup(group, 1, 0.2f).SetEase(Ease::OutQuad);
    } else {
        group->alpha = 1;
    }
}

void SelectableUiManager::Opend() {
    if (UiCHECKBOX) UiCHECKBOX->SetActive(true);
    if (UiCHECK) UiCHECK->SetActive(true);
}

void RegisterSelectableEventUITemplate() {
    Templates::Register("SelectableEventUI", [] {
        constexpr Vector2 kSize{1020, 84};
        auto root = ObjectBuilder::With<RectTransform>("SelectableEventUI");
        UiKit::SetSize(root, kSize);
        Ref<SelectableUiManager> entry = root.Add<SelectableUiManager>();
        Ref<Image> base = root.Add<Image>();
        base->color = Palette::COLROR_DBA;
        entry->Base = base;
        root.Add<CanvasGroup>()->alpha = 0;
        Ref<Button> button = root.Add<Button>();

        auto check = root.Child<RectTransform>("UiCHECKBOX").At({-470, 0, 0});
        UiKit::SetSize(check, {44, 44});
        Ref<Image> box = check.Add<Image>();
        box->color = Palette::COLROR_B;
        box->raycastTarget = false;
        entry->UiCHECKBOX = check.object();
        auto tick = check.Child<RectTransform>("UiCHECK").Active(false);
        UiKit::SetSize(tick, {26, 26});
        Ref<Image> mark = tick.Add<Image>();
        mark->color = Palette::COLROR_Y;
        mark->raycastTarget = false;
        entry->UiCHECK = tick.object();

        entry->UiTITLE = UiKit::AddLabel(root, "UiTITLE", "", 40, {-400, 0, 0}, {56, 80});
        entry->UiTITLE->color = Palette::COLROR_Y;
        entry->UiNAME = UiKit::AddLabel(root, "UiNAME", "", 34, {-60, 0, 0}, {560, 50});
        entry->UiNAME->color = Color::white();
        entry->UiNAME->alignment = TextAnchor::MiddleLeft;
        entry->UiCATEGORY = UiKit::AddLabel(root, "UiCATEGORY", "", 30, {340, 0, 0}, {220, 44});
        entry->UiCATEGORY->color = Palette::COLROR_WY;
        entry->UiCATEGORY->alignment = TextAnchor::MiddleLeft;
        // Names and words run longer in some languages: they shrink to their columns, no smaller than 14 pixels.
        for (const Ref<Text>& t : {entry->UiNAME, entry->UiCATEGORY}) {
            t->resizeTextForBestFit = true;
            t->resizeTextMinSize = 29;
            t->resizeTextMaxSize = t->fontSize;
        }

        auto lamp = root.Child<RectTransform>("UiSELECTABLELAMP").At({480, 24, 0}).Active(false);
        UiKit::SetSize(lamp, {20, 20});
        Ref<Image> light = lamp.Add<Image>();
        light->color = Palette::COLROR_RED;
        light->raycastTarget = false;
        Ref<Blinker> blink = lamp.Add<Blinker>();
        blink->thisObjType = Blinker::ObjType::IMAGE;
        blink->image = light;
        blink->SetEnabled(false);
        entry->UiSELECTABLELAMP = lamp.object();

        Ref<SelectableUiManager> self = entry;
        button->onClick.AddListener([self] {
            if (self) self->Touch();
        });
        return root.object();
    });
}

void RegisterSelectableRoomObjectUITemplate() {
    Templates::Register("SelectableRoomObjectUI", [] {
        constexpr Vector2 kSize{300, 56};
        auto root = ObjectBuilder::With<RectTransform>("SelectableRoomObjectUI");
        UiKit::SetSize(root, kSize);
        Ref<SelectableUiManager> entry = root.Add<SelectableUiManager>();
        Ref<Image> base = root.Add<Image>();
        base->color = Color(0.925f, 0.7f, 0, 0.5f);
        entry->Base = base;
        root.Add<CanvasGroup>()->alpha = 0;
        Ref<Button> button = root.Add<Button>();
        auto plate = root.Child<RectTransform>("UiBACK");
        UiKit::SetSize(plate, {kSize.x - 6, kSize.y - 6});
        Ref<Image> inner = plate.Add<Image>();
        inner->color = Palette::COLROR_DBA;
        inner->raycastTarget = false;

        auto check = root.Child<RectTransform>("UiCHECKBOX").At({-122, 0, 0}).Active(false);
        UiKit::SetSize(check, {34, 34});
        Ref<Image> box = check.Add<Image>();
        box->color = Palette::COLROR_B;
        box->raycastTarget = false;
        entry->UiCHECKBOX = check.object();
        auto tick = check.Child<RectTransform>("UiCHECK").Active(false);
        UiKit::SetSize(tick, {20, 20});
        Ref<Image> mark = tick.Add<Image>();
        mark->color = Palette::COLROR_Y;
        mark->raycastTarget = false;
        entry->UiCHECK = tick.object();

        entry->UiNAME = UiKit::AddLabel(root, "UiNAME", "", 30, {20, 0, 0}, {230, 44});
        entry->UiNAME->color = Palette::COLROR_Y;
        entry->UiNAME->resizeTextForBestFit = true;
        entry->UiNAME->resizeTextMinSize = 29;  // 14 pixels in the battle's view
        entry->UiNAME->resizeTextMaxSize = 30;

        Ref<SelectableUiManager> self = entry;
        button->onClick.AddListener([self] {
            if (self) self->Touch();
        });
        return root.object();
    });
}
