/*
 * Builds the chase's control panel and turns the player's input into shots and steering. Keys and
 * touch triggers end in the same Tap methods, which either set a held flag or switch a weapon;
 * Update reads the flags each frame and passes them on to the driver's BikeShotManager and
 * ShootingPlayerManager. Ammunition, reload and ready flags live on the bike, while the panel
 * keeps the held flags, the tap waits and the driver's stats. MakeBikeUIManager must have filled
 * the panel's fields before it is first enabled, because SetUp paints the buttons and arms the
 * gun.
 */
#include "chase/BikeUIManager.h"

#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "chase/BikeShotManager.h"
#include "chase/ChaseRoad.h"
#include "chase/ShootingPlayerManager.h"
#include "chase/rules/WeaponStability.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"

using ESHOT = ESHOTTYPE;

namespace {
// Looked up at each use instead of being kept, so callers test the result every time.
Ref<BikeShotManager> Bike(const Ref<GameObject>& driver) { return ComponentOf<BikeShotManager>(driver); }
Ref<ShootingPlayerManager> Steering(const Ref<GameObject>& driver) {
    return ComponentOf<ShootingPlayerManager>(driver);
}
void PlayFx(const Ref<GameObject>& fx, bool on) {
    Ref<ParticleSystem> ps = ComponentOf<ParticleSystem>(fx);
    if (!ps) return;
    if (on)
        ps->Play();
    else
        ps->Stop();
}
}  // namespace

void BikeUIManager::SetText(Ref<GameObject> holder, const std::string& text) {
    Ref<Text> t = holder ? holder->GetComponentInChildren<Text>(true) : Ref<Text>();
    if (t) t->text = text;
}

// Switching a bar off leaves its range alone, which is why SetUp can pass no numbers. When it is
// shown, the maximum goes in before the value, so the value is set against the new range.
void BikeUIManager::ShowBar(Ref<GameObject> bar, bool on, float max, float value) {
    if (!bar) return;
    bar->SetActive(on);
    if (!on) return;
    if (auto s = bar->GetComponent<Slider>()) {
        s->SetMaxValue(max);
        s->SetValueWithoutNotify(value);
    }
}

void BikeUIManager::Paint(Ref<GameObject> button, Color color) {
    if (auto img = ComponentOf<Image>(button)) img->color = color;
}

// Runs each time the panel is shown, but the setup happens only the first time; later shows keep
// the stats read then.
void BikeUIManager::OnEnable() {
    if (!setUp_) SetUp();
}

void BikeUIManager::SetUp() {
    setUp_ = true;
    // The fields BattleManager and GameManager hide the classes of the same name inside these
    // methods, hence ::BattleManager for the type. Directly before :: the compiler looks only for
    // types and namespaces, so kObjectName is still found.
    BattleManager = GameObject::Find(BattleManager::kObjectName);
    GameManager = GameObject::Find(GameManager::kObjectName);
    Ref<::BattleManager> bm = ComponentOf<::BattleManager>(BattleManager);
    DCHARA = bm ? bm->DCHARA : Ref<GameObject>();
    for (const auto& b : {BUTTON_A, BUTTON_B, BUTTON_C}) Paint(b, Palette::COLROR_DB);
    Paint(BUTTON_TARGET, Palette::COLROR_B);
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (bike) bike->UI = gameObject();
    // The maximum is shown, not the current count; 10 here and 6 below stand in when the driver
    // has no bike.
    SetText(Abullettext, std::to_string(bike ? bike->HandGunBalletMAX : 10));
    SetText(Bbullettext, "--");
    SetText(Cbullettext, std::to_string(bike ? bike->PsyFlameBalletMAX : 6));
    for (const auto& bar : {Areloadingbar, Breloadingbar, Creloadingbar}) ShowBar(bar, false);
    Ref<Status> s = ComponentOf<Status>(DCHARA);
    if (s && s->charaData) {
        const CData& c = *s->charaData;
        // Base value plus its X part, so ATK 20 with ATKX 5 gives 25. SPD must be filled before
        // TapA below, since SwitchWeapon works out the stability from it.
        ATK = c.ATK + c.ATKX;
        DEF = c.DEF + c.DEFX;
        PSY = c.PSY + c.PSYX;
        TEC = c.TEC + c.TECX;
        SPD = c.SPD + c.SPDX;
    }
    // A starting value that holds if TapA cannot arm the gun; once a weapon is armed, SwitchWeapon
    // replaces it with that weapon's stability.
    if (auto steer = Steering(DCHARA)) steer->followStrength = kSetUpStability.followStrength;
    if (UiSTABILITYtext) UiSTABILITYtext->text = kSetUpStability.label;
    TapA();
}

// Keys go through the same methods as the touch buttons, so the tap waits and reload checks apply
// to both.
void BikeUIManager::ReadKeys() {
    if (Input::GetKeyDown(KeyCode::F)) TapA();
    if (Input::GetKeyDown(KeyCode::G)) TapB();
    if (Input::GetKeyDown(KeyCode::H)) TapC();
    if (Input::GetKeyDown(KeyCode::Space)) TapShotDown();
    if (Input::GetKeyUp(KeyCode::Space)) TapShotUp();
    struct Pair {
        KeyCode a, b;
        void (BikeUIManager::*down)();
        void (BikeUIManager::*up)();
    };
    static constexpr Pair kSteer[] = {
        {KeyCode::A, KeyCode::LeftArrow, &BikeUIManager::TapAxelDown, &BikeUIManager::TapAxelUp},
        {KeyCode::D, KeyCode::RightArrow, &BikeUIManager::TapBreakDown, &BikeUIManager::TapBreakUp},
        {KeyCode::W, KeyCode::UpArrow, &BikeUIManager::TapOverDown, &BikeUIManager::TapOverUp},
        {KeyCode::S, KeyCode::DownArrow, &BikeUIManager::TapUnderDown, &BikeUIManager::TapUnderUp},
    };
    for (const Pair& p : kSteer) {
        // Press is handled before release, so a tap that begins and ends within one frame leaves
        // the flag clear.
        if (Input::GetKeyDown(p.a) || Input::GetKeyDown(p.b)) (this->*p.down)();
        if (Input::GetKeyUp(p.a) || Input::GetKeyUp(p.b)) (this->*p.up)();
    }
}

void BikeUIManager::Update() {
    Ref<Status> s = ComponentOf<Status>(DCHARA);
    // Placed before the early return, so the shadow stays in place even after the battle is won or
    // the driver has fallen.
    if (s && s->SHADOW) s->SHADOW->transform()->localPosition = {0, -87, 0};
    Ref<::BattleManager> bm = ComponentOf<::BattleManager>(BattleManager);
    // From here on a won battle or a fallen driver stops keys, shots and steering alike. Touch
    // triggers do not pass through here; LockButtons deals with those.
    if ((bm && bm->WINFLG) || !s || !s->charaData || s->charaData->DEATH) return;
    ReadKeys();
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (!bike) return;
    // Runs every frame while the trigger is held. Arming one weapon cancels the others, so
    // normally only one of the three blocks applies.
    if (shooting) {
        if (bike->HandGun_readyflg && !bike->HandGunReloading) {
            SLASH_DEFLECTMODE = false;
            bike->WeaponShot(ESHOT::HANDGUN, bike->DEFLECT, bike->COUNTERSHOT);
            // A gun shot within the parry window counts as the counter; ReMoveDeflectOBJ acts on
            // this mark when the window closes.
            if (bike->DEFLECT) bike->DefelectType = EMOBILEABI::DEFLECTCOUNTER;
        }
        if (bike->Slash_readyflg) {
            SLASH_DEFLECTMODE = true;
            bike->WeaponShot(ESHOT::SLASH, false, false);
        }
        if (bike->PsyFlame_readyflg && !bike->PsyFlameReloading) {
            SLASH_DEFLECTMODE = false;
            bike->WeaponShot(ESHOT::PSYKICK_FLAME, false, false);
        }
        // Only the slash sets SLASH_DEFLECTMODE, so only it can answer with a reversal. The gun
        // and the flame clear the mark before this test, and the flame leaves DefelectType
        // untouched.
        if (shooting && bike->DEFLECT && SLASH_DEFLECTMODE) {
            SLASH_DEFLECTMODE = false;
            bike->DefelectType = EMOBILEABI::DEFLECTREVERSE;
        }
    }
    Ref<ShootingPlayerManager> steer = Steering(DCHARA);
    if (!steer) return;
    // Each held direction aims a little ahead of the bike's present place, so the target moves on
    // with it. The offsets do not add up, as a later block overwrites pos: at (100, 40) with
    // axeling and overing held, pos becomes (40, 40) and then (80, 70). With nothing held the last
    // target stays.
    const Vector3 at = ChaseRoad::PositionOf(DCHARA->transform());
    if (breaking) {
        steer->pos = {at.x + 60, at.y, 0};
        // Each direction puts out the opposite lamp and lights its own. Nothing here puts the lamp
        // out on release, so it burns until the opposite direction is held.
        PlayFx(bike->Talelamp, false);
        PlayFx(bike->TalelampBack, true);
    }
    if (axeling) {
        steer->pos = {at.x - 60, at.y, 0};
        PlayFx(bike->TalelampBack, false);
        PlayFx(bike->Talelamp, true);
    }
    if (overing) {
        steer->pos = {at.x - 20, at.y + 30, 0};
        PlayFx(bike->Talelampdown, false);
        PlayFx(bike->Talellampover, true);
    }
    if (undering) {
        steer->pos = {at.x + 20, at.y - 30, 0};
        PlayFx(bike->Talellampover, false);
        PlayFx(bike->Talelampdown, true);
    }
}

// A full magazine makes the tap a toggle; a part-used one makes it a reload, even if the gun was
// not armed. With a maximum of 10, a tap at 10 arms or puts away the gun, and a tap at 7 puts it
// away and reloads.
void BikeUIManager::TapA() {
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (TapAWaitFLG || !bike || bike->HandGunReloading) return;
    // Started after the checks, so a refused tap does not lengthen the wait.
    StartCoroutine(CoTapAWait());
    if (bike->HandGunBallet >= bike->HandGunBalletMAX) {
        if (bike->HandGun_readyflg) {
            SwitchWeapon(false, ESHOT::HANDGUN, BUTTON_A, BUTTON_A_FX, false);
        } else {
            // The other weapons go first, because putting one away paints BUTTON_TARGET dark and
            // arming must have the last word on that colour.
            TapBForceCancel();
            TapCForceCancel();
            SwitchWeapon(true, ESHOT::HANDGUN, BUTTON_A, BUTTON_A_FX, false);
        }
    } else {
        SwitchWeapon(false, ESHOT::HANDGUN, BUTTON_A, BUTTON_A_FX, false);
        // The routine belongs to the bike, which also holds the reload flag that turns further
        // taps away.
        bike->StartCoroutine(bike->CoReloading(false, ESHOT::HANDGUN));
    }
}

// Works as TapA does, with the flame's own magazine and a longer wait.
void BikeUIManager::TapC() {
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (TapCWaitFLG || !bike || bike->PsyFlameReloading) return;
    StartCoroutine(CoTapCWait());
    if (bike->PsyFlameBallet >= bike->PsyFlameBalletMAX) {
        if (bike->PsyFlame_readyflg) {
            SwitchWeapon(false, ESHOT::PSYKICK_FLAME, BUTTON_C, BUTTON_C_FX, false);
        } else {
            TapAForceCancel();
            TapBForceCancel();
            SwitchWeapon(true, ESHOT::PSYKICK_FLAME, BUTTON_C, BUTTON_C_FX, false);
        }
    } else {
        SwitchWeapon(false, ESHOT::PSYKICK_FLAME, BUTTON_C, BUTTON_C_FX, false);
        bike->StartCoroutine(bike->CoReloading(false, ESHOT::PSYKICK_FLAME));
    }
}

// The slash has no magazine, so a tap only toggles it. The wait also follows putting it away, so
// it cannot be drawn again by a tap for two seconds.
void BikeUIManager::TapB() {
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (TapBWaitFLG || !bike) return;
    StartCoroutine(CoTapBWait());
    if (!bike->Slash_readyflg) {
        TapAForceCancel();
        TapCForceCancel();
        SwitchWeapon(true, ESHOT::SLASH, BUTTON_B, BUTTON_B_FX, false);
    } else {
        SwitchWeapon(false, ESHOT::SLASH, BUTTON_B, BUTTON_B_FX, false);
    }
}

// Puts the gun away because another weapon is being drawn. It ignores TapAWaitFLG and does nothing
// if the gun is not armed. A part-used magazine, say 4 of 10, starts reloading at once, so the gun
// refills while the other weapon is in use.
void BikeUIManager::TapAForceCancel() {
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (!bike || !bike->HandGun_readyflg) return;
    SwitchWeapon(false, ESHOT::HANDGUN, BUTTON_A, BUTTON_A_FX, true);
    if (bike->HandGunBallet < bike->HandGunBalletMAX && !bike->HandGunReloading)
        bike->StartCoroutine(bike->CoReloading(false, ESHOT::HANDGUN));
}

void BikeUIManager::TapCForceCancel() {
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (!bike || !bike->PsyFlame_readyflg) return;
    SwitchWeapon(false, ESHOT::PSYKICK_FLAME, BUTTON_C, BUTTON_C_FX, true);
    if (bike->PsyFlameBallet < bike->PsyFlameBalletMAX && !bike->PsyFlameReloading)
        bike->StartCoroutine(bike->CoReloading(false, ESHOT::PSYKICK_FLAME));
}

void BikeUIManager::TapBForceCancel() {
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (bike && bike->Slash_readyflg) SwitchWeapon(false, ESHOT::SLASH, BUTTON_B, BUTTON_B_FX, true);
}

// Keeps the bike's ready flag, the button colours and the steering strength in step. The glow is
// only started here, on arming; putting a weapon away does not stop it.
void BikeUIManager::SwitchWeapon(bool switchflg, ESHOTTYPE type, Ref<GameObject> button, Ref<GameObject> fx,
                                 bool forcecxl) {
    Ref<BikeShotManager> bike = Bike(DCHARA);
    if (bike) bike->WeaponReady(switchflg, type);
    Ref<ShootingPlayerManager> steer = Steering(DCHARA);
    if (switchflg) {
        Paint(BUTTON_TARGET, Palette::COLROR_ALERT);
        Paint(button, Palette::COLROR_Y);
        PlayFx(fx, true);
        // Strength and label come from the same entry, so the text matches how the bike steers.
        // Without an entry for the weapon both keep their earlier values.
        if (auto s = StabilityWith(type, SPD)) {
            if (steer) steer->followStrength = s->followStrength;
            if (UiSTABILITYtext) UiSTABILITYtext->text = s->label;
        }
        return;
    }
    Paint(button, Palette::COLROR_DB);
    Paint(BUTTON_TARGET, Palette::COLROR_DB);
    // After a forced cancel the next weapon is armed straight away and brings its own stability,
    // so the unarmed values are skipped.
    if (forcecxl) return;
    if (steer) steer->followStrength = kUnarmedStability.followStrength;
    if (UiSTABILITYtext) UiSTABILITYtext->text = kUnarmedStability.label;
}

// Blocks only further taps on this one weapon; the others still answer, and a forced cancel does
// not look at the flag.
Routine BikeUIManager::CoTapAWait() {
    TapAWaitFLG = true;
    co_await Wait(0.2f);
    TapAWaitFLG = false;
}

Routine BikeUIManager::CoTapBWait() {
    TapBWaitFLG = true;
    co_await Wait(2);
    TapBWaitFLG = false;
}

Routine BikeUIManager::CoTapCWait() {
    TapCWaitFLG = true;
    co_await Wait(0.4f);
    TapCWaitFLG = false;
}

// The flag is set even when nothing can fire, so a trigger held through a reload fires as soon as
// Update finds the weapon ready. Only the glow and the removal of the bars need a weapon that can
// fire now.
void BikeUIManager::TapShotDown() {
    shooting = true;
    Ref<BikeShotManager> bike = Bike(DCHARA);
    const bool canFire = bike && ((bike->HandGun_readyflg && !bike->HandGunReloading) ||
                                  (bike->PsyFlame_readyflg && !bike->PsyFlameReloading) || bike->Slash_readyflg);
    if (!canFire) return;
    StartCoroutine(MobileFade(0.5f, false));
    PlayFx(BUTTON_SHOT_FX, true);
}

void BikeUIManager::TapShotUp() {
    shooting = false;
    PlayFx(BUTTON_SHOT_FX, false);
}

// Takes the flag by reference and only records the hold; the movement itself happens in Update.
void BikeUIManager::Hold(bool& flag, Ref<GameObject> fx, bool on) {
    flag = on;
    PlayFx(fx, on);
}

void BikeUIManager::TapAxelDown() { Hold(axeling, BUTTON_AXEL_FX, true); }
void BikeUIManager::TapAxelUp() { Hold(axeling, BUTTON_AXEL_FX, false); }
void BikeUIManager::TapBreakDown() { Hold(breaking, BUTTON_BREAK_FX, true); }
void BikeUIManager::TapBreakUp() { Hold(breaking, BUTTON_BREAK_FX, false); }
void BikeUIManager::TapOverDown() { Hold(overing, BUTTON_OVER_FX, true); }
void BikeUIManager::TapOverUp() { Hold(overing, BUTTON_OVER_FX, false); }
void BikeUIManager::TapUnderDown() { Hold(undering, BUTTON_UNDER_FX, true); }
void BikeUIManager::TapUnderUp() { Hold(undering, BUTTON_UNDER_FX, false); }

// Clears the cinematic bars after a shot: with wait 0.5 they start out after half a second and
// take 0.25 more. FADE_FLG is read after the wait, so bars that someone else has taken out by then
// are left alone.
Routine BikeUIManager::MobileFade(float wait, bool) {
    co_await Wait(wait);
    Ref<::BattleManager> bm = ComponentOf<::BattleManager>(BattleManager);
    if (bm && bm->FADE_FLG) ChaseBarsOut(*bm, wait);
}

// For the end of the chase; nothing here turns the triggers on again.
void BikeUIManager::LockButtons() {
    for (const auto& b : {BUTTON_A, BUTTON_B, BUTTON_C, BUTTON_AXEL, BUTTON_BREAK, BUTTON_OVER, BUTTON_UNDER})
        if (auto trigger = ComponentOf<EventTrigger>(b)) trigger->SetEnabled(false);
    for (const auto& fx : {BUTTON_SHOT_FX, BUTTON_AXEL_FX, BUTTON_BREAK_FX, BUTTON_UNDER_FX, BUTTON_OVER_FX})
        PlayFx(fx, false);
    // A disabled trigger may not report the finger's release, so a button held at this moment
    // would otherwise stay held.
    shooting = axeling = breaking = overing = undering = false;
}

namespace {

ObjectBuilder Plate(ObjectBuilder& parent, const char* name, Vector3 at, Vector2 size, Color color) {
    ObjectBuilder b = UiKit::Box(parent, name, at, size);
    b.Add<Image>()->color = color;
    return b;
}

Ref<GameObject> Glow(ObjectBuilder& button, const char* name) {
    ObjectBuilder fx = button.Child(name);
    auto ps = fx.Add<ParticleSystem>();
    // Stays quiet until PlayFx starts it.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 0.4f;
    ps->main.startSpeed = 60;
    ps->main.startSize = 10;
    ps->main.startColor = Palette::COLROR_Y;
    ps->emission.rateOverTime = 20;
    ps->shape.radius = 40;
    ps->shape.angle = 180;
    return fx.object();
}

// The panel's letters: at the phone's size the battle canvas draws a unit at about half a pixel, so captions
// of 30 units stay above 14 pixels.
constexpr int kCaption = 30;

// A press-and-release button of the panel: its plate, its caption, its touch trigger and its glow.
struct PanelButton {
    Ref<GameObject> button, fx;
};

// Either handler may be null: the weapon buttons pass no release handler, since a tap is a single
// action, while steering and shot need both ends of the hold. The caption takes no raycasts, so a
// touch on the letters reaches the plate's trigger.
PanelButton MakePanelButton(ObjectBuilder& panel, Ref<BikeUIManager> ui, const char* name, const char* caption,
                            Vector3 at, Vector2 size, float captionY, void (BikeUIManager::*down)(),
                            void (BikeUIManager::*up)()) {
    ObjectBuilder b = Plate(panel, name, at, size, Palette::COLROR_DB);
    // White reads on the plate both dark and lit (a chosen weapon's plate turns gold).
    UiKit::Label(b, "Text", caption, {0, captionY, 0}, {size.x - 8, 40}, kCaption, TextAnchor::MiddleCenter,
                 Color::white())
        ->raycastTarget = false;
    auto trigger = b.Add<EventTrigger>();
    if (down)
        trigger->AddListener(EventTriggerType::PointerDown, [ui, down](PointerEventData&) {
            // The handler keeps its own reference to the panel and tests it, in case the button is
            // touched after the panel is gone.
            if (ui) (ui.get()->*down)();
        });
    if (up)
        trigger->AddListener(EventTriggerType::PointerUp, [ui, up](PointerEventData&) {
            if (ui) (ui.get()->*up)();
        });
    const std::string fxName = std::string(name) + "_FX";
    return {b.object(), Glow(b, fxName.c_str())};
}

// A slider used purely as a gauge: the player cannot drag it, and it moves in whole steps to suit
// a count. It starts hidden until ShowBar switches it on.
Ref<GameObject> Bar(ObjectBuilder& panel, const char* name, Vector3 at) {
    auto bar = panel.Child<RectTransform>(name).At(at);
    UiKit::SetSize(bar, {110, 12});
    bar.Add<Image>()->color = Color(0, 0, 0, 0.6f);
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    fill.Add<Image>()->color = Palette::COLROR_Y;
    auto slider = bar.Add<Slider>();
    slider->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    slider->interactable = false;
    slider->SetWholeNumbers(true);
    bar.Active(false);
    return bar.object();
}

}  // namespace

// The root is switched off before BikeUIManager is added, so OnEnable cannot run SetUp while the
// button fields are still empty. The caller gets it inactive and has to show it.
Ref<GameObject> MakeBikeUIManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("UiBIKE", parent);
    root.Active(false);  // set up when a chase first shows it
    UiKit::Stretch(root);
    root.Add<CanvasGroup>();
    Ref<BikeUIManager> ui = root.Add<BikeUIManager>();
    using B = BikeUIManager;
    // Laid inside the message window under the enemy's panel: the weapons in a row beside the rider's card,
    // the steering cross at the lower left, the armed indicator beside it and the wide shot button at the lower
    // right, where the thumbs rest.
    const Vector2 steerSize{120, 84};
    // The four buttons form a cross around (-335, -590), 95 units up and down and 125 to each
    // side. ACCEL is on the left because the bike drives toward lower x.
    auto steer = [&](const char* name, const char* caption, Vector3 at, void (B::*down)(), void (B::*up)()) {
        return MakePanelButton(root, ui, name, caption, at, steerSize, 0, down, up);
    };
    PanelButton over = steer("BUTTON_OVER", "UP", {-335, -495, 0}, &B::TapOverDown, &B::TapOverUp);
    PanelButton under = steer("BUTTON_UNDER", "DOWN", {-335, -685, 0}, &B::TapUnderDown, &B::TapUnderUp);
    PanelButton axel = steer("BUTTON_AXEL", "ACCEL", {-460, -590, 0}, &B::TapAxelDown, &B::TapAxelUp);
    PanelButton brake = steer("BUTTON_BREAK", "BRAKE", {-210, -590, 0}, &B::TapBreakDown, &B::TapBreakUp);
    ui->BUTTON_OVER = over.button, ui->BUTTON_OVER_FX = over.fx;
    ui->BUTTON_UNDER = under.button, ui->BUTTON_UNDER_FX = under.fx;
    ui->BUTTON_AXEL = axel.button, ui->BUTTON_AXEL_FX = axel.fx;
    ui->BUTTON_BREAK = brake.button, ui->BUTTON_BREAK_FX = brake.fx;

    // Each row names the panel fields it fills by pointer to member, so one loop can build all the
    // weapons and store their parts.
    struct Weapon {
        const char* name;
        const char* caption;
        float x;
        void (B::*tap)();
        Ref<GameObject> B::*button;
        Ref<GameObject> B::*fx;
        Ref<GameObject> B::*text;
        Ref<GameObject> B::*bar;
    };
    const Weapon weapons[] = {
        {"BUTTON_A", "GUN", 90, &B::TapA, &B::BUTTON_A, &B::BUTTON_A_FX, &B::Abullettext, &B::Areloadingbar},
        {"BUTTON_B", "SLASH", 260, &B::TapB, &B::BUTTON_B, &B::BUTTON_B_FX, &B::Bbullettext, &B::Breloadingbar},
        {"BUTTON_C", "PSY", 430, &B::TapC, &B::BUTTON_C, &B::BUTTON_C_FX, &B::Cbullettext, &B::Creloadingbar},
    };
    // The bar sits 82 units below the middle of its button, at -330 - 82 = -412, and hangs on the
    // panel itself, not on the button.
    constexpr float kWeaponY = -330;
    const Vector2 weaponSize{160, 130};
    for (const Weapon& w : weapons) {
        PanelButton pb =
            MakePanelButton(root, ui, w.name, w.caption, {w.x, kWeaponY, 0}, weaponSize, 24, w.tap, nullptr);
        (*ui).*w.button = pb.button;
        (*ui).*w.fx = pb.fx;
        // The stored holder is the ammo label's own object, not the plate. SetText takes the first
        // Text it finds, and on the plate that could be the caption.
        ObjectBuilder holder(pb.button);
        Ref<Text> ammo = UiKit::Label(holder, "Ammo", "", {0, -28, 0}, {weaponSize.x - 8, 40}, kCaption,
                                      TextAnchor::MiddleCenter, Color::white());
        ammo->raycastTarget = false;
        (*ui).*w.text = ammo->gameObject();
        (*ui).*w.bar = Bar(root, (std::string(w.name) + "_BAR").c_str(), {w.x, kWeaponY - 82, 0});
    }
    PanelButton shot =
        MakePanelButton(root, ui, "BUTTON_SHOT", "SHOT", {280, -600, 0}, {440, 200}, 0, &B::TapShotDown, &B::TapShotUp);
    ui->BUTTON_SHOT = shot.button;
    ui->BUTTON_SHOT_FX = shot.fx;

    // The armed indicator and the stability label between the steering and the shot button.
    ObjectBuilder target = Plate(root, "BUTTON_TARGET", {-60, -590, 0}, {140, 170}, Palette::COLROR_B);
    UiKit::Label(target, "Text", "TARGET", {0, 36, 0}, {132, 40}, kCaption, TextAnchor::MiddleCenter, Color::white())
        ->raycastTarget = false;
    // A plate without a trigger: it only shows by its colour whether a weapon is armed.
    ui->BUTTON_TARGET = target.object();
    // The text is a placeholder until SetUp writes the first stability label.
    ui->UiSTABILITYtext = UiKit::Label(target, "UiSTABILITYtext", "100%", {0, -24, 0}, {132, 50}, 36,
                                       TextAnchor::MiddleCenter, Palette::COLROR_Y);
    ui->UiSTABILITYtext->raycastTarget = false;
    return root.object();
}
