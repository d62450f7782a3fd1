/*
 * Builds the battle's actor, drop shadow, soul orb and enemy card in code. Register files each
 * builder under a template name, through which the battle set-up instantiates it. The builders
 * create the components and hand references to the parts that drive them: the action runner gets
 * the buff panel, gauge and ready mark, the target manager its cursor, and the card's manager its
 * labels and HP bar. Nothing here is specific to one character, so labels start empty and pictures
 * are placeholders.
 */
#include "battle/BattleActorTemplates.h"

#include <string>

#include "actions/ActionManager.h"
#include "actions/HitEffectTemplates.h"
#include "battle/BcUiManager.h"
#include "battle/EnemyManager.h"
#include "battle/OverrideSprite.h"
#include "battle/ShadowManager.h"
#include "battle/SoulActionManager.h"
#include "battle/SoulManager.h"
#include "battle/Status.h"
#include "battle/TargetManager.h"
#include "chase/BikeShotManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

namespace BattleActorTemplates {
// The registered name need not match the object's own: the orb is registered as "UtsuwaSoul",
// while its object is called "UTSUWASOUL".
void Register() {
    Templates::Register(kActor, MakeBattleActor);
    Templates::Register(kShadow, MakeBattleShadow);
    Templates::Register(kSoulOrb, MakeSoulOrb);
    Templates::Register(kEnemyCard, MakeBcUiEnemy);
}
}  // namespace BattleActorTemplates

// Members, enemies and the vessel share this one build, so a party member carries the enemy and
// chase components too.
Ref<GameObject> MakeBattleActor() {
    auto b = ObjectBuilder::With<RectTransform>("Bchar");
    RectTransform::Of(b.object().get())->SetSize({150, 150});
    auto sr = b.Add<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder("CHARA", {150, 150});
    // One above the shadow's 4, so the actor is drawn over its shadow.
    sr->sortingOrder = 5;
    b.Add<OverrideSprite>();
    b.Add<Animator>()->SetController(AnimatorController::Load(BattleActorTemplates::kController));
    b.Add<AudioSource>();
    b.Add<Status>();
    Ref<ActionManager> actions = b.Add<ActionManager>();
    WireHitPresentation(*actions);
    b.Add<EnemyManager>();
    b.Add<BikeShotManager>();  // the chase's weapons, flight script and hits
    // An enemy's buff/debuff panel above its head, shown while the info label is held.
    auto buffs = b.Child<RectTransform>("UiBUFFDEBUFFPANEL").At({0, 190, 0}).Active(false);
    // Measured from the centres, the panel spans 80 to 300 above the actor's middle, just clear of
    // the actor's upper edge at 75.
    UiKit::SetSize(buffs, {230, 220});
    Ref<Image> plate = buffs.Add<Image>();
    plate->color = Color(Palette::COLROR_DB.r, Palette::COLROR_DB.g, Palette::COLROR_DB.b, 0.85f);
    // Keeps the plate from catching taps meant for what lies behind it.
    plate->raycastTarget = false;
    Ref<Text> buffText = UiKit::AddLabel(buffs, "UiBUFFDEBUFFPANEL_TEXT", "", 22, {0, 0, 0}, {210, 204});
    buffText->color = Color::white();
    // A long list of buffs shrinks from size 22 down to 12 to fit the 210 x 204 label.
    buffText->resizeTextForBestFit = true;
    buffText->resizeTextMinSize = 12;
    buffText->resizeTextMaxSize = 22;
    actions->UiBUFFDEBUFFPANEL = buffs.object();
    actions->UiBUFFDEBUFFPANEL_TEXT = Ref<GameObject>(buffText->gameObject());
    // The countdown modes' gauge under the actor and its ready mark over it, hidden until a countdown runs.
    auto gauge = b.Child<RectTransform>("UiAutoActionSlider").At({0, -90, 0});
    // Centred at -90 and 10 high, the gauge lies between -95 and -85, below the actor's lower edge
    // at -75.
    UiKit::SetSize(gauge, {120, 10});
    gauge.Add<Image>()->color = Color(0, 0, 0, 0.5f);
    auto gaugeFill = gauge.Child<RectTransform>("Fill");
    UiKit::Stretch(gaugeFill);
    gaugeFill.Add<Image>()->color = Palette::COLROR_Y;
    auto countdown = gauge.Add<Slider>();
    // The slider shows its value by resizing this rectangle; with interactable off it is a gauge
    // that the player can't drag.
    countdown->fillRect = Ref<RectTransform>(RectTransform::Of(gaugeFill.object().get()));
    countdown->interactable = false;
    actions->UiAutoActionSlider = countdown;
    auto ready = b.Child<RectTransform>("UiReady").At({0, 100, 0});
    UiKit::SetSize(ready, {44, 44});
    Ref<Image> readyMark = ready.Add<Image>();
    readyMark->sprite = Sprite::Placeholder("READY", {44, 44});
    readyMark->color = Palette::COLROR_Y;
    readyMark->raycastTarget = false;
    actions->UiReady = ready.object();
    // A tap anywhere on the actor targets it (or opens its arts page); the cursor plays where it stands.
    auto touch = b.Child<RectTransform>("TouchArea");
    UiKit::Stretch(touch);
    // Fully transparent, yet still a raycast target, so it catches taps over the actor's whole
    // rectangle.
    touch.Add<Image>()->color = Color(1, 1, 1, 0);
    auto target = b.Add<TargetManager>();
    target->TaragetSE = AudioClip::Load("SE_TARGET");
    auto cursor = b.Child("TargetCursor").Add<ParticleSystem>();
    cursor->main.loop = true;
    // Without this the cursor would start on every actor as soon as it is created, not just on the
    // chosen target.
    cursor->main.playOnAwake = false;
    // At 20 particles a second living 0.8 s each, about 16 are alive at once, and each travels
    // about 32 units at speed 40.
    cursor->main.startLifetime = 0.8f;
    cursor->main.startSpeed = 40;
    cursor->main.startSize = 10;
    cursor->main.startColor = Color(1, 0.3f, 0.3f, 0.9f);
    cursor->emission.rateOverTime = 20;
    cursor->shape.radius = 70;
    cursor->shape.angle = 180;
    target->TargetCursor = cursor;
    return b.object();
}

Ref<GameObject> MakeBattleShadow() {
    auto b = ObjectBuilder::With<RectTransform>("Shadow");
    RectTransform::Of(b.object().get())->SetSize({1, 3});
    auto sr = b.Add<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder("SHADOW", {1, 1});
    sr->color = Color(0, 0, 0, 0.35f);
    sr->sortingOrder = 4;
    b.Add<ShadowManager>();
    return b.object();
}

// The orb is a UI Image, where the actor and its shadow use sprite renderers, so it has no sorting
// order to keep in step with theirs.
Ref<GameObject> MakeSoulOrb() {
    auto b = ObjectBuilder::With<RectTransform>("UTSUWASOUL");
    RectTransform::Of(b.object().get())->SetSize({60, 60});
    b.Add<Image>()->sprite = Sprite::Placeholder("SOUL_ORB", {60, 60});
    // Its reactions: the full soul's animation, the pop-up numbers, the punch of a draw and the shake of a
    // reload.
    b.Add<AudioSource>();
    b.Add<SoulManager>();
    b.Add<SoulActionManager>();
    return b.object();
}

// The card is assembled while inactive and switched on last. A part wired after that final
// activation would still be missing when the components' creation code runs.
Ref<GameObject> MakeBcUiEnemy() {
    auto card = ObjectBuilder::With<RectTransform>("BcUiEnemy");
    card.Active(false);  // its creation runs once every part is wired
    RectTransform::Of(card.object().get())->SetSize({250, 96});
    card.Add<Image>()->color = Color(Palette::COLROR_DB.r, Palette::COLROR_DB.g, Palette::COLROR_DB.b, 0.85f);
    card.Add<AudioSource>();
    auto ui = card.Add<BcUiManager>();
    ui->FLG = false;
    // Adds an empty label to the card and returns it, so that each one can be stored in its field
    // of the card's manager.
    auto label = [&card](const char* name, Vector3 at, Vector2 size, int font, Color color, TextAnchor anchor) {
        Ref<Text> t = UiKit::AddLabel(card, name, "", font, at, size);
        t->color = color;
        t->alignment = anchor;
        return t;
    };
    // The name has the top row to itself; the level and the HP share the row over the bar. Letters of 29
    // units: 14 px at phone size.
    ui->UiNAME = label("UiNAME", {0, 26, 0}, {236, 36}, 29, Palette::COLROR_Y, TextAnchor::MiddleLeft);
    // Taking positions as centres, the three labels of this row adjoin without overlapping: -122
    // to -42, -40 to 40 and 40 to 124, inside the card's 125 either side. HP is right-aligned and
    // the maximum left-aligned, so the two numbers meet at 40 whatever their length.
    ui->UiLV = label("UiLV", {-82, -10, 0}, {80, 36}, 29, Color::white(), TextAnchor::MiddleLeft);
    ui->UiHP = label("UiHP", {0, -10, 0}, {80, 36}, 29, Color::white(), TextAnchor::MiddleRight);
    ui->UiMAXHP = label("UiMAXHP", {82, -10, 0}, {84, 36}, 29, Color::white(), TextAnchor::MiddleLeft);
    auto bar = card.Child<RectTransform>("UiHPSLIDER").At({0, -36, 0});
    // The bar covers -40 to -32, between the row above, which ends at -28, and the card's lower
    // edge at -48.
    UiKit::SetSize(bar, {230, 8});
    bar.Add<Image>()->color = Color(0, 0, 0, 0.5f);
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    fill.Add<Image>()->color = Palette::COLROR_RED;
    auto slider = bar.Add<Slider>();
    slider->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    slider->interactable = false;
    // Keeps the bar's value on whole hit points.
    slider->SetWholeNumbers(true);
    ui->UiHPSLIDER = slider;
    card.Active(true);
    return card.object();
}
