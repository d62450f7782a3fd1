/*
 * Shows one placed object and decides when a touch on it acts. A pointer entering it lands in
 * TouchOBJEVENT, which either arms the object, so that a second touch acts, or passes control to
 * the director's TouchActionDungeon. The director's SELECTOBJECT is set before that call, as the
 * call itself does not name the object. Both Open methods and Opend set OPEND and then run
 * PlayAnimation, which works out visibility, material, light, effect and frames afresh from the
 * fields.
 */
#include "world/ObjectManager.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/CSBonus.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Utf16.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/SelectableUiManager.h"

using DUN::EEVENT;

namespace {

bool Dark(ETIMECATEGORY t) {
    return t == ETIMECATEGORY::EVENING || t == ETIMECATEGORY::NIGHT || t == ETIMECATEGORY::MIDNIGHT ||
           t == ETIMECATEGORY::EMORNING;
}

// Without a record the time is NO: Dark then answers false, and an object with SHOWTIMEs is hidden
// unless NO is listed.
ETIMECATEGORY Now() {
    Ref<SoulData> record = LongLived::Record();
    return record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
}

// Kinds that act on the first touch while unopened.
bool ActsAtOnce(EEVENT e) {
    switch (e) {
        case EEVENT::BOSS:
        case EEVENT::OBJECT:
        case EEVENT::TALK:
        case EEVENT::CHECK:
        case EEVENT::GATE:
        case EEVENT::CHECK_CUTSUB:
        case EEVENT::CHECK_CUTSUB_CONFIRM:
        case EEVENT::CHECK_CUTSUB_CONFIRM_RESUME:
        case EEVENT::CHECK_TR:
        case EEVENT::CHECK_MI:
        case EEVENT::CHECK_LI:
        case EEVENT::SGATE:
        case EEVENT::WGATE:
            return true;
        default:
            return false;
    }
}

Ref<SelectableUiManager> EntryOf(const Ref<GameObject>& obj) {
    Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj);
    return o ? ComponentOf<SelectableUiManager>(o->SELECTABLEUI) : Ref<SelectableUiManager>{};
}

}  // namespace

void ObjectManager::Awake() {
    BattleManager = GameObject::Find("BattleManager");
    Canvas_Battle = GameObject::Find("Canvas_Battle(Clone)");
    ItemManager = GameObject::Find("ItemManager");
}

void ObjectManager::SetEventTrigger() {
    // Old triggers go first, so that a second call does not leave two listeners that would each
    // tap the object.
    for (auto& t : gameObject()->GetComponents<EventTrigger>()) Destroy(t);
    Ref<EventTrigger> trigger = gameObject()->AddComponent<EventTrigger>();
    Ref<ObjectManager> self(this);
    trigger->AddListener(EventTriggerType::PointerEnter, [self](PointerEventData&) {
        if (self) self->TouchOBJEVENT();
    });
}

void ObjectManager::ShowFrame(const std::string& sprite) {
    Ref<Image> img = ComponentOf<Image>(PICTURE);
    // An empty name keeps the picture already shown.
    if (img && !sprite.empty()) img->sprite = Sprite::Load(sprite);
}

void ObjectManager::PlayAnimation() {
    const ETIMECATEGORY now = Now();
    // An empty SHOWTIMEs means any hour. Outside the listed hours the object and its talk icon are
    // switched off and the rest is skipped. The code below switches the icon on again, but not the
    // object itself.
    if (!SHOWTIMEs.empty() && std::ranges::find(SHOWTIMEs, now) == SHOWTIMEs.end()) {
        if (TALKICON) {
            LongLived::FadeGroupOf(TALKICON, 0, 0);
            if (auto g = LongLived::GroupOf(TALKICON)) g->alpha = 0;
            TALKICON->SetActive(false);
        }
        gameObject()->SetActive(false);
        return;
    }
    if (TALKICON) {
        TALKICON->SetActive(true);
        if (auto g = LongLived::GroupOf(TALKICON)) g->alpha = 1;
    }
    // Outdoors or in a lit room the object takes the backdrop's lit material, unless its record keeps the
    // default one.
    if (Ref<Image> img = ComponentOf<Image>(PICTURE))
        if (Ref<BcManager> bc = GetComponentInParent<BcManager>(true)) {
            const bool lit = !DEFFULT_MATERIAL && (FIELDFLG || DIFFUSEFLG);
            img->material = lit ? bc->M_Difuse : bc->M_Default;
        }
    // The light is off in one case: NIGHTLIGHTFLG set, DIFFUSEFLG clear and the hour not dark.
    if (LIGHTOBJ)
        if (auto l = LIGHTOBJ->GetComponent<::Light>()) l->SetEnabled(DIFFUSEFLG || !NIGHTLIGHTFLG || Dark(now));
    if (FX)
        if (auto ps = FX->GetComponent<ParticleSystem>()) {
            if (EVENT_BATTLE_FXSTOP_FLG || (FX_NIGHT_FLG && !Dark(now)))
                ps->Stop();
            else
                ps->Play();
        }
    // Both loops stop first, since an object that has just opened would otherwise have its old and
    // its opened frames written to the same PICTURE by turns.
    StopCoroutine(COANIMATION);
    StopCoroutine(COANIMATIONSUB);
    if (OPEND_DONTUSE_SUBIMAGE) {
        // Such an object keeps its first frames after opening too.
        COANIMATION = StartCoroutine(CoAnimation());
    } else if (!OPEND) {
        COANIMATION = StartCoroutine(CoAnimation());
        if (SELECTABLEFX)
            if (auto ps = SELECTABLEFX->GetComponent<ParticleSystem>()) ps->Play();
    } else if (IMAGESUB.empty() && EVENT != EEVENT::CHECK_SWITCH) {
        // With no opened frames the last picture stays, and just the talk icon goes.
        if (TALKICON) TALKICON->SetActive(false);
    } else {
        COANIMATIONSUB = StartCoroutine(CoAnimationSub());
    }
}

Routine ObjectManager::CoAnimation() {
    if (!ANIMATIONFLG) {
        if (!IMAGE.empty()) ShowFrame(IMAGE[0]);
        co_return;
    }
    // The index wraps, so three frames run 0, 1, 2, 0, until PlayAnimation stops the routine by
    // its handle.
    for (size_t i = 0;; i = (i + 1) % IMAGE.size()) {
        ShowFrame(IMAGE[i]);
        co_await Wait(ANIMEDURATION);
    }
}

Routine ObjectManager::CoAnimationSub() {
    if (!ANIMATIONSUBFLG) {
        if (!IMAGESUB.empty()) ShowFrame(IMAGESUB[0]);
        co_return;
    }
    for (size_t i = 0;; i = (i + 1) % IMAGESUB.size()) {
        ShowFrame(IMAGESUB[i]);
        co_await Wait(ANIMEDURATION);
    }
}

// Stricter than the overload it calls: an opened object is ignored here unless it is a switch,
// while a direct call of the overload lets it act.
void ObjectManager::TouchOBJEVENT() {
    Ref<::BattleManager> bm = LongLived::Director();
    if (bm && bm->DUNGEONTALK) return;
    if (OPEND && EVENT != EEVENT::CHECK_SWITCH) return;
    TouchOBJEVENT(false, false);
}

void ObjectManager::Arm(bool ScrollTouch) {
    Ref<::BattleManager> bm = LongLived::Director();
    if (!bm) return;
    // The whole room is cleared before this object is marked, so at most one object of the room is
    // armed. This object may be in the list itself, and the other order would wipe the mark just
    // set.
    for (const Ref<GameObject>& obj : bm->ROOMOBJs) {
        if (auto entry = EntryOf(obj)) entry->SwitchSelect(false);
        if (auto o = ComponentOf<ObjectManager>(obj)) o->READY_FLG = false;
    }
    if (auto entry = EntryOf(Ref<GameObject>(gameObject()))) entry->SwitchSelect(true);
    (void)ScrollTouch;  // the list shows every entry of a room; nothing to scroll to
    READY_FLG = true;
    bm->D_OBJTARGET(false);
}

void ObjectManager::TouchOBJEVENT(bool ScrollTouch, bool roominfirstflg) {
    if (WaitLock) return;
    Ref<::BattleManager> bm = LongLived::Director();
    if (!bm) return;
    bm->SELECTOBJECT = Ref<GameObject>(gameObject());
    bm->ROOMOBJsINDEX = EVENT_ROOMOBJs_INDEX;
    // A CHECK_SWITCH acts on each touch, opened or not, and the kinds of ActsAtOnce do so while
    // unopened. For other kinds the first touch falls through to Arm and the second finds
    // READY_FLG and acts; arming another object in between clears the flag, so two touches are
    // needed again.
    if ((!OPEND && ActsAtOnce(EVENT)) || EVENT == EEVENT::CHECK_SWITCH) {
        Arm(true);
        bm->TouchActionDungeon(roominfirstflg);
        return;
    }
    if (OPEND || READY_FLG) {
        bm->TouchActionDungeon(roominfirstflg);
        return;
    }
    Arm(ScrollTouch);
}

void ObjectManager::Open(const std::string& msg, int rare) {
    (void)rare;
    Tween::PunchScale(Ref<Transform>(transform()), {0.3f, 0.3f, 0}, 0.05f, 10, 1).SetEase(Ease::InCirc);
    Ref<::BattleManager> bm = LongLived::Director();
    if (bm && !bm->OpenFX.empty())
        if (Ref<GameObject> fx = Instantiate(bm->OpenFX, transform()))
            if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
    Ref<::GameManager> gm = LongLived::Shell();
    if (auto src = gameObject()->GetComponent<AudioSource>(); src && bm && bm->TRESURESE)
        src->PlayOneShot(bm->TRESURESE, gm ? gm->GetVolume(1) : 1);
    PopItem(msg, Palette::COLROR_Y);
    // Set before PlayAnimation, which picks the opened frames by it.
    OPEND = true;
    PlayAnimation();
}

void ObjectManager::Open() {
    Tween::PunchScale(Ref<Transform>(transform()), {0.3f, 0.3f, 0}, 0.05f, 10, 1).SetEase(Ease::InCirc);
    PopItem("Empty", Color(1, 1, 1, 1));
    OPEND = true;
    PlayAnimation();
}

void ObjectManager::Opend() {
    OPEND = true;
    PlayAnimation();
}

void ObjectManager::PopItem(const std::string& msg, Color color) {
    Ref<::BattleManager> bm = LongLived::Director();
    // Without the canvas no text appears, but the callers still mark the object opened.
    if (!bm || !bm->CSBStatsuCanvas) return;
    Ref<::GameManager> gm = LongLived::Shell();
    // With no shell the language counts as 0, which gives size 36 and width 18.
    const int lang = gm ? static_cast<int>(gm->LANG) : 0;
    const bool wide = lang == 0 || lang == 1 || lang == 10;
    const int fontsize = wide ? 36 : 26;
    const float width = wide ? 18.0f : 20.0f;
    Ref<GameObject> holder = GameObject::Create("PopItem", bm->transform());
    Ref<CSBonus> pop = holder->AddComponent<CSBonus>();
    pop->TargetCanvas = bm->CSBStatsuCanvas;
    pop->PopupString = msg;
    pop->PopupTextObject = bm->CSBStatusText;
    pop->PopupTextColor = color;
    pop->PopupTextWidth = width;
    pop->wait = 0.05f;
    const Vector3 at = transform()->position();
    // The text starts 6 units further left for each UTF-16 unit, so "Empty", with 5, starts 30
    // units left of the object.
    pop->PopupPosition = {at.x - 6.0f * static_cast<float>(Utf16::Length(msg)), at.y + 60, at.z - 100};
    pop->Popup(fontsize);
}
