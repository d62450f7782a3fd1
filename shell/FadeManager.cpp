/*
 * Builds the screen wipe and plays it. Fade chooses between the black panel, the bar sweep or
 * both, and starts the matching coroutines and tweens. Both ways end in SelfDestruct, which
 * destroys the object, so a copy serves one transition. MakeFadeWipe lays out the bars at the
 * positions from which Fade moves them.
 */
#include "shell/FadeManager.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"

void FadeManager::Awake() {
    if (BlackPanel)
        if (auto group = BlackPanel->GetComponent<CanvasGroup>()) group->alpha = 0;
}

float FadeManager::LineAngle(EFADETYPE type) {
    switch (type) {
        case EFADETYPE::BATTLEIN:
        case EFADETYPE::EVENTIN:
            return -45;
        case EFADETYPE::BATTLEOUT:
        case EFADETYPE::EVENTOUT:
            return 45;
        case EFADETYPE::DUNGEONMOVE:
            return 90;
    }
    return 0;
}

float FadeManager::MinBarDuration(EFADETYPE type) { return type == EFADETYPE::DUNGEONMOVE ? 0.3f : 0.5f; }

float FadeManager::MaxBarDuration(EFADETYPE type) { return type == EFADETYPE::DUNGEONMOVE ? 0.6f : 0.9f; }

// blackandfade wins over fadeblackflg: with it set, panel and sweep both run. fadeblackflg alone
// plays just the panel and returns before the line is turned, and with neither set just the sweep
// plays.
void FadeManager::Fade(EFADETYPE eFADETYPE, bool fadeblackflg, float wait, bool forceblack, bool blackandfade) {
    if (fadeblackflg && !blackandfade) {
        StartCoroutine(FadeBlack(wait, forceblack));
        return;
    }
    if (blackandfade) StartCoroutine(FadeBlack(wait, forceblack));

    if (LINE) {
        Transform* line = LINE->transform();
        // The turn is put on top of the line's present rotation, not set in its place, so a second
        // call on the same copy would add up: -45 twice gives -90.
        line->SetLocalRotation(Quaternion::Euler(0, 0, LineAngle(eFADETYPE)) * line->localRotation);
    }
    if (eFADETYPE == EFADETYPE::BATTLEIN) {
        // The sound plays at full volume unless the shell is found and is muted outside PRESSMODE.
        float volume = 1;
        if (Ref<GameObject> shell = GameObject::Find(GameManager::kObjectName))
            if (auto gm = shell->GetComponent<GameManager>())
                if (gm->MUTEFLG && !gm->PRESSMODE) volume = 0;
        if (auto source = GetComponent<AudioSource>()) source->PlayOneShot(FadeInSE, volume);
    }

    struct Bar {
        Ref<GameObject> bar;
        float y;
        Ease ease;
    };
    // Upper bars start at +2800 and go to -2800, lower bars the other way, so each travels 5600
    // units.
    const float up = -kBarTargetY, down = kBarTargetY;
    const std::array<Bar, 13> bars{{
        {upper_1, up, Ease::Unset},
        {upper_2, up, Ease::InCirc},
        {upper_3, up, Ease::Linear},
        {upper_4, up, Ease::Linear},
        {upper_5, up, Ease::InCirc},
        {upper_6, up, Ease::Linear},
        {upper_7, up, Ease::Linear},
        {under_1, down, Ease::Linear},
        {under_2, down, Ease::OutCirc},
        {under_3, down, Ease::Linear},
        {under_4, down, Ease::Linear},
        {under_5, down, Ease::Unset},
        {under_6, down, Ease::OutCirc},
    }};
    // Each bar draws its own duration, which makes the edge ragged. The longest sweep is 0.9
    // seconds, well inside the 2 seconds before the copy is destroyed.
    const float lo = MinBarDuration(eFADETYPE), hi = MaxBarDuration(eFADETYPE);
    for (const Bar& b : bars) {
        if (!b.bar) continue;
        Transform* t = b.bar->transform();
        // Keeps the bar's column and moves it along the line's own vertical axis, so the line's
        // rotation decides the direction seen on screen.
        Tween::LocalMove(t, {t->localPosition.x, b.y, 0}, Random::Range(lo, hi)).SetEase(b.ease);
    }
    StartCoroutine(SelfDestruct());
}

void FadeManager::FadePanelTo(float alpha, float duration) {
    if (!BlackPanel) return;
    Ref<CanvasGroup> group = BlackPanel->GetComponent<CanvasGroup>();
    if (!group) return;
    // The tween can outlive the panel, so both accessors check the group again on each call.
    auto get = [group] { return group ? group->alpha : 0.0f; };
    auto set = [group](const float& a) {
        if (group) group->alpha = a;
    };
    Tween::To<float>(group, get, set, alpha, duration, "alpha");
}

// The wait counts from the start of the fade-in. With wait 0.5 the panel is black by 0.1 seconds,
// starts to clear at 0.55 and is clear by 0.65. After 2 more seconds SelfDestruct adds its own 2,
// so a black-only copy goes at about 4.55 seconds. When the sweep runs too, its SelfDestruct comes
// first.
Routine FadeManager::FadeBlack(float wait, bool forceblack) {
    if (Canvas) {
        Canvas->overrideSorting = true;
        Canvas->sortingOrder = 5;
    }
    Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(BlackPanel);
    if (forceblack) {
        if (group) group->alpha = 1;
    } else {
        if (group) group->alpha = 0;
        FadePanelTo(1, 0.1f);
    }
    co_await Wait(wait + 0.05f);
    FadePanelTo(0, 0.1f);
    co_await Wait(2.0f);
    StartCoroutine(SelfDestruct());
}

Routine FadeManager::SelfDestruct() {
    co_await Wait(kLifetime);
    Destroy(gameObject());
}

namespace {
// The wipe only covers the screen: it never takes a tap, so nothing stays blocked while it lingers.
void BlackImage(ObjectBuilder& b) {
    auto image = b.Add<Image>();
    image->color = Color::black();
    image->raycastTarget = false;
}
}  // namespace

Ref<GameObject> MakeFadeWipe() {
    auto root = ObjectBuilder::With<RectTransform>(FadeManager::kTemplateName);
    UiKit::Stretch(root);
    auto fm = root.Add<FadeManager>();
    fm->Canvas = root.Add<Canvas>();
    root.Add<AudioSource>();
    fm->FadeInSE = AudioClip::Tone("FadeInSE");

    // Bars sweep across the whole screen along the line: the upper ones start above it and fall through,
    // the lower ones start below and rise through, in alternating columns.
    auto line = root.Child<RectTransform>("LINE");
    UiKit::SetSize(line, {2400, 2400});
    fm->LINE = line.object();
    constexpr float kBarWidth = 200, kBarHeight = 2600;
    // Pointers to the members, in order, so the loops below can fill them by index.
    Ref<GameObject>* uppers[] = {&fm->upper_1, &fm->upper_2, &fm->upper_3, &fm->upper_4,
                                 &fm->upper_5, &fm->upper_6, &fm->upper_7};
    Ref<GameObject>* unders[] = {&fm->under_1, &fm->under_2, &fm->under_3, &fm->under_4, &fm->under_5, &fm->under_6};
    for (int i = 0; i < 7; ++i) {
        auto bar = line.Child<RectTransform>("upper_" + std::to_string(i + 1));
        // Upper bars take the even columns: x is -1100, -700 and so on up to 1300. At 2600 high
        // and centred on 2800, a bar spans 1500 to 4100, clear of the line's own half height of
        // 1200.
        bar.At({-1200 + kBarWidth * (2 * i) + kBarWidth / 2, FadeManager::kBarTargetY, 0});
        UiKit::SetSize(bar, {kBarWidth, kBarHeight});
        BlackImage(bar);
        *uppers[i] = bar.object();
    }
    for (int i = 0; i < 6; ++i) {
        auto bar = line.Child<RectTransform>("under_" + std::to_string(i + 1));
        // Lower bars take the odd columns between them, from -900 to 1100, so the 13 bars tile
        // 2600 units without a gap.
        bar.At({-1200 + kBarWidth * (2 * i + 1) + kBarWidth / 2, -FadeManager::kBarTargetY, 0});
        UiKit::SetSize(bar, {kBarWidth, kBarHeight});
        BlackImage(bar);
        *unders[i] = bar.object();
    }

    auto black = root.Child<RectTransform>("BlackPanel");
    UiKit::Stretch(black);
    BlackImage(black);
    black.Add<CanvasGroup>()->alpha = 0;
    fm->BlackPanel = black.object();

    fm->GATE_DELETED = root.Child<RectTransform>("GATE_DELETED").Active(false).object();
    fm->BOSS_DELETED = root.Child<RectTransform>("BOSS_DELETED").Active(false).object();
    return root.object();
}

void RegisterFadeTemplate() { Templates::Register(FadeManager::kTemplateName, MakeFadeWipe); }
