/*
 * Keeps a slider, its number and the save record in line with SOUL. The widgets are found by name,
 * in Awake for the menu card and in SetBattleData for a battle, whose gauge MakeBattleSoulGauge
 * builds. From then on Update compares SOUL with the bar and starts SOULTween when they differ;
 * that routine moves the bar step by step and refreshes text, record, shine and lamp. SOULflg is
 * shared by the two so that one tween runs at a time.
 */
#include "battle/UtsuwaManager.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/Blinker.h"
#include "battle/SoulManager.h"
#include "battle/UtsuwaShadowManager.h"
#include "battle/rules/SoulGaugeStep.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {

// The first object of that name at or below `root`, inactive ones included.
Ref<GameObject> Below(Transform* root, std::string_view name) {
    if (!root) return {};
    // The search goes depth first: an object is tested before its children, and the first child's
    // whole branch before the second child. With duplicate names the earlier one in that order
    // wins.
    if (root->gameObject()->name == name) return Ref<GameObject>(root->gameObject());
    for (int i = 0; i < root->childCount(); ++i)
        if (Ref<GameObject> found = Below(root->GetChild(i), name)) return found;
    return {};
}

// A missing slider reads as 0.
int Whole(const Ref<Slider>& s) { return s ? static_cast<int>(s->value()) : 0; }

// The battle gauge's names, and the menu card's (the card builds its bar under these names).
struct Names {
    // Both sets must match the names given to the objects. A name that isn't found leaves its
    // reference empty, and the code using it skips that part.
    const char *lamp, *soul, *max, *slider, *fill, *core;
};
constexpr Names kBattle{"UiFLOWLAMP",   "Text_SOULDataB", "Text_SOULMaxDataB",
                        "Slider_SOULB", "BackgroundB",    "BattleSOULFILL"};
constexpr Names kMenu{"", "Text_SOULData", "Text_SOULMaxData", "Slider_SOUL", "BackgroundB", "BackgroundBCORE"};

}  // namespace

void UtsuwaManager::Awake() {
    gameManager = GameObject::Find("GameManager");
    battleManager = GameObject::Find(BattleManager::kObjectName);
    charaManager = GameObject::Find("CharaManager");
    itemManager = GameObject::Find("ItemManager");
    // With a director present nothing is bound here and MainActive stays false, which SOULTween
    // later takes to mean a battle.
    if (battleManager) return;  // the set-up binds the battle's gauge
    MainActive = true;
    Transform* root = transform();
    UiSOUL = ComponentOf<Text>(Below(root, kMenu.soul));
    UiSOULMAX = ComponentOf<Text>(Below(root, kMenu.max));
    UiSOULSLIDER = ComponentOf<Slider>(Below(root, kMenu.slider));
    UiSOULSLIDERFILL = Below(root, kMenu.fill);
    UiSOULSLIDERFILLCORE = Below(root, kMenu.core);
    Ref<SoulData> record = ComponentOf<SoulData>(itemManager);
    if (!record) return;
    MAXSOUL = record->MAXSOUL;
    SOUL = record->SOUL;
    // The maximum is set but not the value, so Update sees any gap between the bar and SOUL and
    // steps the bar across it.
    if (UiSOULSLIDER) UiSOULSLIDER->SetMaxValue(static_cast<float>(MAXSOUL));
    WriteMax();
}

void UtsuwaManager::SetBattleData() {
    // The battle's own gauge, under the director's event copy (the menu's card has parts of the same names).
    Ref<GameObject> director = battleManager ? battleManager : GameObject::Find(BattleManager::kObjectName);
    // The search starts at the director's parent, so the gauge has to hang somewhere under that
    // same parent. A director without a parent counts as no battle.
    Transform* root = director && director->transform()->parent() ? director->transform()->parent() : nullptr;
    if (!root) {
        Debug::LogError("UtsuwaManager.SetBattleData: no battle to bind the soul gauge to");
        return;
    }
    UiLAMP = ComponentOf<Image>(Below(root, kBattle.lamp));
    UiSOUL = ComponentOf<Text>(Below(root, kBattle.soul));
    UiSOULMAX = ComponentOf<Text>(Below(root, kBattle.max));
    UiSOULSLIDER = ComponentOf<Slider>(Below(root, kBattle.slider));
    UiSOULSLIDERFILL = Below(root, kBattle.fill);
    UiSOULSLIDERFILLCORE = Below(root, kBattle.core);
    Ref<SoulData> record = LongLived::Record(itemManager);
    if (!record) return;
    MAXSOUL = record->MAXSOUL;
    SOUL = record->SOUL;
    if (UiSOULSLIDER) {
        UiSOULSLIDER->SetMaxValue(static_cast<float>(MAXSOUL));
        // Unlike the menu binding, the bar jumps straight to the saved soul, with no stepping at
        // the start of a battle.
        UiSOULSLIDER->SetValue(static_cast<float>(SOUL));
    }
    WriteMax();
    // Full means the bar reads exactly 100, whatever MAXSOUL is.
    ShowFull(Whole(UiSOULSLIDER) == 100);
}

void UtsuwaManager::Update() {
    // The flag goes up before the routine starts, so the next frame can't start a second one.
    // ChangeEquip is tested here and not in the routine, so it holds back a new tween but doesn't
    // halt a running one.
    if (!SOULflg && UiSOULSLIDER && SOUL != Whole(UiSOULSLIDER) && !ChangeEquip) {
        SOULflg = true;
        StartCoroutine(SOULTween());
    }
}

Routine UtsuwaManager::SOULTween() {
    const bool battle = !MainActive;
    // SOUL is read again on each pass, so a change midway redirects the running tween. The loop
    // ends when the bar reads exactly SOUL, so SOUL must be a value the slider can take.
    while (UiSOULSLIDER && SOUL != Whole(UiSOULSLIDER)) {
        UiSOULSLIDER->SetValue(static_cast<float>(SoulGaugeStep(Whole(UiSOULSLIDER), SOUL)));
        WriteMax();
        // The record gets the target and not the value shown: on the way from 40 to 60 it holds 60
        // from the first step.
        if (Ref<SoulData> record = ComponentOf<SoulData>(itemManager)) record->SOUL = SOUL;
        co_await Wait(0.02f);
        const int shown = Whole(UiSOULSLIDER);
        if (shown == 0) Debug::Log("SOULが0になりました！！");
        ShowFull(shown == 100);
    }
    // The battle's soul sprite is updated once, after the bar has arrived, and not during the
    // steps.
    if (battle)
        if (Ref<BattleManager> bm = ComponentOf<BattleManager>(battleManager))
            if (Ref<SoulManager> orb = ComponentOf<SoulManager>(bm->UTSUWASOUL))
                if (Ref<SoulData> record = ComponentOf<SoulData>(itemManager)) orb->Set(record->SOUL);
    // Lowered last, so that Update can answer the next change of SOUL.
    SOULflg = false;
}

// Switches the shine and the lamp's blinker together. Either may be missing, as on the menu card,
// where Awake binds no lamp.
void UtsuwaManager::ShowFull(bool full) {
    Ref<ShineEffect> shine = ComponentOf<ShineEffect>(UiSOULSLIDERFILLCORE);
    if (shine) {
        shine->SetEnabled(full);
        if (full)
            shine->Play();
        else
            shine->Stop();
    }
    Ref<Blinker> blink = UiLAMP ? UiLAMP->gameObject()->GetComponent<Blinker>() : Ref<Blinker>();
    if (blink) blink->SetEnabled(full);
    // The resting colour is written after the blinker is off. Without a GameManager the palette's
    // own colour is used.
    if (!full && UiLAMP) {
        Ref<::GameManager> gm = ComponentOf<::GameManager>(gameManager);
        UiLAMP->color = gm ? gm->COLROR_ALERT : Palette::COLROR_ALERT;
    }
}

void UtsuwaManager::WriteMax() {
    // The first number is the bar's and not SOUL, so the text counts along with it: with SOUL 60
    // and the bar at 45 of 100 it reads "45 / 100".
    if (UiSOULMAX) UiSOULMAX->text = std::to_string(Whole(UiSOULSLIDER)) + " / " + std::to_string(MAXSOUL);
}

void UtsuwaManager::OnDamageEffect() {
    on_damage = true;
    StartCoroutine("WaitForIt");
}

Routine UtsuwaManager::WaitForIt() {
    co_await Wait(0.2f);
    on_damage = false;
    if (Ref<Image> fill = ComponentOf<Image>(UiSOULSLIDERFILL)) fill->color = Color(0, 0, 0, 1);
}

// Turning the effect on just records it; turning it off also resets the fill's colour.
void UtsuwaManager::OnZeroEffect(bool flg) {
    on_zero = flg;
    if (!flg)
        if (Ref<Image> fill = ComponentOf<Image>(UiSOULSLIDERFILL)) fill->color = Color(0, 0, 0, 1);
}

void UtsuwaManager::ShadowUpdate() {
    if (Ref<UtsuwaShadowManager> shadow = ComponentOf<UtsuwaShadowManager>(Sh)) shadow->Init();
}

// Builds the gauge in its resting state, with the number at "0 / 0" and both effects off.
// SetBattleData then puts in the real values.
Ref<GameObject> MakeBattleSoulGauge(Transform* parent) {
    auto gauge = ObjectBuilder::With<RectTransform>("CanvasUtsuwa", parent);
    UiKit::SetSize(gauge, {300, 64});
    gauge.Add<CanvasGroup>();
    UiKit::Label(gauge, "Text_SOULDataB", "SOUL", {-94, 14, 0}, {100, 36}, 29, TextAnchor::MiddleLeft,
                 Palette::COLROR_BLUE);
    UiKit::Label(gauge, "Text_SOULMaxDataB", "0 / 0", {50, 14, 0}, {180, 36}, 29, TextAnchor::MiddleRight,
                 Color::white());
    auto lamp = UiKit::Box(gauge, "UiFLOWLAMP", {-136, -14, 0}, {16, 16});
    Ref<Image> lampImage = lamp.Add<Image>();
    lampImage->color = Palette::COLROR_ALERT;
    Ref<Blinker> blink = lamp.Add<Blinker>();
    blink->thisObjType = Blinker::ObjType::IMAGE;
    blink->image = lampImage;
    // Off until ShowFull finds the bar at 100, like the shine below.
    blink->SetEnabled(false);
    auto bar = UiKit::Box(gauge, "Slider_SOULB", {12, -14, 0}, {256, 14});
    bar.Add<Image>()->color = Color(0, 0, 0, 0.5f);
    auto fill = bar.Child<RectTransform>("BackgroundB");
    UiKit::Stretch(fill);
    Ref<Image> fillImage = fill.Add<Image>();
    fillImage->color = Palette::COLROR_BLUE;
    // The fill is there to be seen and takes no pointer hits; the core over it is set the same
    // way.
    fillImage->raycastTarget = false;
    // As a stretched child of the fill, the core follows its size, so the shine covers the filled
    // part of the bar and not the rest.
    auto core = fill.Child<RectTransform>("BattleSOULFILL");
    UiKit::Stretch(core);
    Ref<Image> coreImage = core.Add<Image>();
    coreImage->color = Color(1, 1, 1, 0);
    coreImage->raycastTarget = false;
    core.Add<ShineEffect>()->SetEnabled(false);
    Ref<Slider> slider = bar.Add<Slider>();
    // This hands the fill to the slider, which sizes it by its value.
    slider->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    slider->interactable = false;
    // Whole values lose nothing in Whole's cast to int, so the comparison with SOUL is exact.
    slider->SetWholeNumbers(true);
    return gauge.object();
}
