// The small effects and sounds the battle animations call by name at marked frames: dust, cracks, landing
// and jumping sounds, the sprite trail of fast moves, and the sound starters the damage rules start.
#include <array>
#include <utility>

#include "actions/ActionManager.h"
#include "actions/HitPresentation.h"
#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "engine/render/AfterImageTrail.h"
#include "engine/time/Wait.h"
#include "engine/ui/RectTransform.h"

namespace {

// The sound starters: each plays its clip once at the effect volume times its factor.
struct SoundStarter {
    // Serves twice: as the animation event name bound in RegisterHitEvents and as the key
    // StartSound searches for.
    const char* name;
    // A pointer to member, resolved on the actor when the sound starts, so one constant table
    // serves actors that hold different clips.
    AudioClipPtr ActionManager::*clip;
    float factor;
};

// The strings must equal the ones the wrapper methods below pass to StartSound, since a mismatch
// compiles and merely stays silent. The size is written by hand: a row removed without lowering it
// would leave a null name for StartSound to compare with.
const std::array<SoundStarter, 10> kSoundStarters{{
    {"Event_Jumping_SE", &ActionManager::JunpingSE, 1},
    {"Event_SEPlayDASH", &ActionManager::HIGHSPEED, 0.5f},
    {"Event_Down_SE", &ActionManager::DownSE, 1},
    {"Event_Parry_SE", &ActionManager::ParrySE, 1},
    {"PlayWeakSE", &ActionManager::WeakSE, 0.5f},
    {"PlayRegistSE", &ActionManager::RegistSE, 0.5f},
    {"PlayInvaildSE", &ActionManager::InvaildSE, 0.5f},
    {"PlaySoulDamage", &ActionManager::sdclip, 1},
    {"PlayDeathSE", &ActionManager::DeathSE, 0.8f},
    {"PlayInSoulC", &ActionManager::InSoulSE, 1},
}};

// The plain handlers the animations call by name, without arguments.
using Handler = void (ActionManager::*)();
// No name here may also stand in kSoundStarters, because RegisterHitEvents walks both tables and
// would bind it twice.
const std::array<std::pair<const char*, Handler>, 15> kHandlers{{
    {"Event_LandingAndSE", &ActionManager::Event_LandingAndSE},
    {"Event_JumpingAndSE", &ActionManager::Event_JumpingAndSE},
    {"Event_Landing", &ActionManager::Event_Landing},
    {"Event_LandingM", &ActionManager::Event_LandingM},
    {"Event_LandingM2", &ActionManager::Event_LandingM2},
    {"Event_LandingL", &ActionManager::Event_LandingL},
    {"Event_SEPlaySTEP", &ActionManager::Event_SEPlaySTEP},
    {"Event_STARTTRAIL", &ActionManager::Event_STARTTRAIL},
    {"Event_STOPTRAIL", &ActionManager::Event_STOPTRAIL},
    {"TargetFX", &ActionManager::TargetFX},
    {"Event_Dodge_Landing_SE", &ActionManager::Event_Dodge_Landing_SE},
    {"Event_Down_SLIP_SE", &ActionManager::Event_Down_SLIP_SE},
    {"PlayInSoul", &ActionManager::PlayInSoul},
    {"Event_Effect", &ActionManager::Event_Effect},
    {"Event_Effect_Sub", &ActionManager::Event_Effect_Sub},
}};

// The const_cast is there because RectTransform::Of takes a non-const pointer; the object is just
// read. Without a rect the size is zero, so the offsets callers derive from it vanish.
Vector2 SizeOf(const GameObject& go) {
    if (auto rt = RectTransform::Of(const_cast<GameObject*>(&go))) return rt->size();
    return {0, 0};
}

}  // namespace

// The bound lambdas hold a bare this pointer, so the bindings must not outlive the actor. The
// starter lambda copies the name pointer instead of capturing the loop variable; it stays valid
// because it points to a string literal.
void ActionManager::RegisterHitEvents() {
    for (const auto& [name, handler] : kHandlers) OnAnimationEvent(name, [this, h = handler] { (this->*h)(); });
    for (const auto& s : kSoundStarters) OnAnimationEvent(s.name, [this, name = s.name] { StartSound(name); });
    // An animation passes one argument: the dust of a party clip faces right, the crack is an enemy's.
    OnAnimationEvent<EDASHTYPE>("Event_DashFX", [this](EDASHTYPE t) { Event_DashFX(false, t, true, 0, 0); });
    OnAnimationEvent<ECRACKTYPE>("Event_CrackFX", [this](ECRACKTYPE t) { Event_CrackFX(false, t); });
}

// True means the name is in the table, not that a sound was heard: the result doesn't depend on
// whether the actor has the clip.
bool ActionManager::StartSound(std::string_view starter) {
    for (const auto& s : kSoundStarters) {
        if (starter != s.name) continue;
        HitPresentation::Sound(GameManager, audioSource, this->*s.clip, s.factor);
        return true;
    }
    return false;
}

// The effect hangs under the director's object and not under the actor, so it stays where it was
// made while the actor moves on. The position is therefore read in the director's local space.
void ActionManager::Dust(const Template& t, Vector3 at) {
    auto bm = Director();
    if (!bm || !bm->OP_FXFLG) return;
    auto fx = HitPresentation::Make(t, bm->gameObject()->transform());
    if (!fx) return;
    fx->transform()->localPosition = at;
    HitPresentation::Play(fx);
}

// Turned clips use the _R prefabs. With targetflg false the first position is replaced by one at
// the actor's foot: for p (100, 50), size (90, 200), a divisor of 2 and no adjustment, x is 100 -
// 30 = 70 and y is 50 - 100 + 65 = 15.
void ActionManager::Event_DashFX(bool turn, EDASHTYPE type, bool targetflg, float adj_x, float adj_y) {
    const Template* right[] = {&DASH_S_FX_Prefab, &DASH_M_FX_Prefab, &DASH_L_FX_Prefab, &DASH_M2_FX_Prefab};
    const Template* left[] = {&DASH_S_FX_Prefab_R, &DASH_M_FX_Prefab_R, &DASH_L_FX_Prefab_R, &DASH_M2_FX_Prefab_R};
    // The enum value indexes both arrays, so their order must follow EDASHTYPE; a value outside 0
    // to 3 makes no dust.
    const int i = static_cast<int>(type);
    if (i < 0 || i > 3) return;
    const Vector3 p = gameObject()->transform()->localPosition;
    Vector3 at = turn ? Vector3{p.x - 5 + adj_x, p.y + adj_y, 0} : Vector3{p.x + 20 + adj_x, p.y, 0};
    if (!targetflg) {
        const Vector2 size = SizeOf(*gameObject());
        auto status = GetComponent<Status>();
        // SHADOWMATH divides the height below, so a missing or zero value falls back to 2, which
        // is half the height.
        const float shadow =
            status && status->charaData && status->charaData->SHADOWMATH != 0 ? status->charaData->SHADOWMATH : 2.0f;
        at = {p.x - size.x / 3, p.y - size.y / shadow + 65 + adj_y, 0};
    }
    Dust(turn ? *left[i] : *right[i], at);
}

void ActionManager::Event_CrackFX(bool targetflg, ECRACKTYPE type) {
    if (type != ECRACKTYPE::S && type != ECRACKTYPE::M) return;
    const Template& t = type == ECRACKTYPE::S ? CRACK_FX_S_Prefab : CRACK_FX_M_Prefab;
    const Vector3 p = gameObject()->transform()->localPosition;
    if (targetflg) {
        Dust(t, {p.x, p.y - 70, 0});
        return;
    }
    auto status = GetComponent<Status>();
    // The battle position is used instead of the current one, so the crack lies at the actor's
    // place even if a move has carried it elsewhere at that frame.
    const Vector3 home = status ? status->BATTLEPOS_LIVE : p;
    const float shadow =
        status && status->charaData && status->charaData->SHADOWMATH != 0 ? status->charaData->SHADOWMATH : 2.0f;
    Dust(t, {home.x, home.y - SizeOf(*gameObject()).y / shadow, 0});
}

void ActionManager::Event_LandingAndSE() {
    Event_Dodge_Landing_SE();
    Event_Landing();
}

void ActionManager::Event_Dodge_Landing_SE() {
    if (ALT_FLG)
        HitPresentation::Sound(GameManager, audioSource, ALTSTEPSE, 0.9f);
    else
        HitPresentation::Sound(GameManager, audioSource, LandingSE, 1);
}

void ActionManager::Event_JumpingAndSE() {
    Event_Jumping_SE();
    Event_Landing();
}

void ActionManager::Event_Jumping_SE() { StartSound("Event_Jumping_SE"); }

void ActionManager::Event_Landing() {
    const Vector3 p = gameObject()->transform()->localPosition;
    Dust(DASH_S_FX_Prefab, {p.x, p.y, 0});
}

void ActionManager::Event_LandingM() {
    const Vector3 p = gameObject()->transform()->localPosition;
    Dust(DASH_M2_FX_Prefab, {p.x + 50, p.y, 0});
}

void ActionManager::Event_LandingM2() { Event_LandingM(); }

void ActionManager::Event_LandingL() {
    const Vector3 p = gameObject()->transform()->localPosition;
    Dust(DASH_L_FX_Prefab, {p.x + 50, p.y, 0});
}

void ActionManager::Event_SEPlaySTEP() {}

// The trail starts only with CHINEMATIC_FLG set and no cut running. Stopping asks for less: it
// works with the flag already down and even without a director, so a started trail isn't left on
// by the flag changing. During a cut neither event touches the trail.
void ActionManager::Event_STARTTRAIL() {
    auto bm = Director();
    if (!bm || bm->CUTNOW || !bm->CHINEMATIC_FLG) return;
    if (auto trail = GetComponent<AfterImageTrail>()) trail->SetEnabled(true);
}

void ActionManager::Event_STOPTRAIL() {
    auto bm = Director();
    if (bm && bm->CUTNOW) return;
    if (auto trail = GetComponent<AfterImageTrail>()) trail->SetEnabled(false);
}

void ActionManager::Event_SEPlayDASH() { StartSound("Event_SEPlayDASH"); }
void ActionManager::TargetFX() {}
void ActionManager::Event_Down_SE() { StartSound("Event_Down_SE"); }
void ActionManager::Event_Down_SLIP_SE() { StartCoroutine(CoDownSlipSE()); }

// The fall sound follows the slip sound after a wait, which is why this one is a coroutine and not
// a row of the sound table.
Routine ActionManager::CoDownSlipSE() {
    HitPresentation::Sound(GameManager, audioSource, SlipSE, 1);
    co_await Wait(0.3f);
    HitPresentation::Sound(GameManager, audioSource, DownSE, 1);
}

void ActionManager::Event_Parry_SE() { StartSound("Event_Parry_SE"); }
void ActionManager::PlaySoulDamage() { StartSound("PlaySoulDamage"); }
void ActionManager::PlayDeathSE() { StartSound("PlayDeathSE"); }
// Both this name and PlayInSoulC are bound as animation events, and both end in the same table
// row.
void ActionManager::PlayInSoul() { PlayInSoulC(); }
void ActionManager::PlayInSoulC() { StartSound("PlayInSoulC"); }
void ActionManager::PlayWeakSE() { StartSound("PlayWeakSE"); }
void ActionManager::PlayRegistSE() { StartSound("PlayRegistSE"); }
void ActionManager::PlayInvaildSE() { StartSound("PlayInvaildSE"); }
