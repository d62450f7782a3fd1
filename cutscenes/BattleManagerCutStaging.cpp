// The director's staging routines for cut steps: backdrop and lights, object lights, environment layers,
// the talk step, the object lookups, item gifts, the black cover, the pan and the sub-cut placement.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "battle/BattleManager.h"
#include "cutscenes/FukidashiManager.h"
#include "cutscenes/rules/CutBackdropLayers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

using CUT::Behavior;
using CUT::EENVIROMENTFX;

namespace {

// ETIMECATEGORY::NO, which CurrentTime returns when there is no record, is not in this list, so a
// cut staged without a record is lit as by day. DarkTime in the sub-cut code tests the same
// values, so a new dark category has to go into both.
bool IsDark(ETIMECATEGORY c) {
    return c == ETIMECATEGORY::EVENING || c == ETIMECATEGORY::NIGHT || c == ETIMECATEGORY::MIDNIGHT ||
           c == ETIMECATEGORY::EMORNING;
}

ETIMECATEGORY CurrentTime() {
    Ref<SoulData> record = LongLived::Record();
    return record ? record->TIMECATEGORY : ETIMECATEGORY::NO;
}

// Without a record the id falls back to 8, the id that GetObj and TerminateCutSub also test for.
int MainCharaId() {
    Ref<SoulData> record = LongLived::Record();
    return record ? record->MAINCHARAID : 8;
}

// Languages whose spiky balloons sit further left.
bool IsWideLanguage(ELANG l) {
    return l == ELANG::ENGLISH || l == ELANG::FRENCH || l == ELANG::DEUTSCH || l == ELANG::ITALIAN ||
           l == ELANG::BRAZILIAN || l == ELANG::SPAINISH || l == ELANG::HINDI;
}

// Which cut object a step (or a talk line) addresses: props and effects by an id of 1000 or more, characters
// by the main character's or their own id, enemies by their enemy id.
bool Addresses(const CUT::ObjList& e, int charaId, bool charaFlg, bool mainFlg, ::ENEMYID enemy, int mainId) {
    // Ids from 1000 up are tested first, so the flags and the enemy id left on such a step have no
    // effect: 1004 matches only an entry whose OBJID is 1004. Below 1000, charaId counts only when
    // charaFlg is set and mainFlg is not.
    if (charaId >= 1000) return e.OBJID == charaId;
    if (charaFlg) return e.OBJID == (mainFlg ? mainId : charaId);
    return e.OBJID == static_cast<int>(enemy);
}

// A gift's banner shows the item's own icons.
void ShowIcons(BattleManager::MessageOptions& banner, const ITEM::Item& item) {
    // An empty path gives an empty sprite without a load, so an item that lacks one of its icons
    // leaves that slot of the banner blank.
    auto load = [](const std::string& path) { return path.empty() ? std::shared_ptr<Sprite>() : Sprite::Load(path); };
    banner.icon = load(item.SPRITE);
    banner.iconsub = load(item.SUBSPRITE);
    banner.iconR = load(item.ICONRIGHT);
    banner.iconL = load(item.ICONLEFT);
}

// The backdrop sits on the root of the event's copy.
Ref<BcManager> Backdrop(const BattleManager& bm) { return bm.GetComponentInParent<BcManager>(true); }

// A layer's picture. Until the backdrop art exists a layer is drawn as a band of the stage, unlabelled: the
// sky over the upper stage, the far and back rows behind the figures, the wall and middle rows lower, and
// the front layer as the dark ground the figures stand on. Each band is a little wider
// than the scroll period, so a strip and its twin leave no gap.
std::shared_ptr<Sprite> LayerPicture(int layer, const std::string& path) {
    std::shared_ptr<Sprite> art = Sprite::Load(path);
    // Real art wins as soon as the load gives something other than a placeholder; the bands below
    // are then never built for that path.
    if (!art->placeholder()) return art;
    struct Band {
        float bottom, top, shade;
    };
    static const Band kBands[] = {
        {120, 800, 0.4f},     // 0 back
        {120, 560, 0.5f},     // 1 wall
        {120, 400, 0.55f},    // 2 middle
        {250, 700, 0.42f},    // 3 far
        {250, 660, 0.42f},    // 4
        {250, 620, 0.42f},    // 5
        {250, 580, 0.42f},    // 6
        {120, 1000, 0.3f},    // 7 sky
        {120, 1000, 0.25f},   // 8 still sky
        {-1000, 130, 0.38f},  // 9 front: the ground under the figures' feet, down to the screen's foot
    };
    // Bands are built once and shared by later calls. The layer is part of the key because the
    // same path on two layers needs two heights and shades.
    static std::map<std::pair<int, std::string>, std::shared_ptr<Sprite>> made;
    auto& band = made[{layer, path}];
    if (!band) {
        // A layer outside the table borrows the nearest end row instead of reading past it, so a
        // new layer needs its own row here and a wider clamp.
        const Band& b = kBands[std::clamp(layer, 0, 9)];
        const float height = b.top - b.bottom;
        band = Sprite::Placeholder("", {1100, height});
        // The pivot puts the band at its stage height without moving the layer itself. For the
        // wall, bottom 120 and top 560 give a height of 440 and a pivot of -120/440, about -0.27,
        // so a sprite placed at 0 is drawn from 120 to 560. The front band, -1000 to 130, gets
        // 1000/1130, about 0.88, and so reaches below the origin.
        band->pivot = {0.5f, -b.bottom / height};
        const Color hue = Sprite::ColorForName(path);
        band->placeholderColor = Color(hue.r * b.shade, hue.g * b.shade, hue.b * b.shade, 1);
    }
    return band;
}

}  // namespace

// Sets the lights first and the backdrop layers second. The lights come before the check for a
// backdrop, so they follow the step's field flag and the time of day even when the event's copy
// has no BcManager.
void BattleManager::UpdateEnvCut(Behavior b, bool firstflg, bool nochagebg) {
    const ETIMECATEGORY now = CurrentTime();
    const bool lightsOn = b.BG.FIELDFLG && IsDark(now);
    for (auto& go : GameObject::FindGameObjectsWithTag("bikelight"))
        for (auto& l : go->GetComponents<::Light>()) l->SetEnabled(lightsOn);
    // The area light is the reverse of the bike lights: on by day or when FIELDFLG is off, off in
    // a field after dark.
    if (AREALIGHT) AREALIGHT->SetActive(!lightsOn);
    // This pass can only switch the area light off, so it has to come after the line above: a
    // current room with DIFFUSEFLG stays without it even by day. Floor and room id must both
    // match.
    if (DUNGEONDATA)
        for (const auto& room : DUNGEONDATA->ROOMs)
            if (room.FLOOR == CURRENT_FLOOR && room.ROOMID == CURRENT_ROOMID && room.DIFFUSEFLG && AREALIGHT)
                AREALIGHT->SetActive(false);

    Ref<BcManager> bc = Backdrop(*this);
    if (!bc) return;
    Ref<::CityManager> town = LongLived::Town();
    for (const CutBackdropLayer& l : CutBackdropLayers(b.BG, EnumName(CURRENT_ROOMID))) {
        // A kept layer is skipped altogether, which differs from an empty sprite: that one clears
        // the layer.
        if (l.keep) continue;
        if (l.sprite.empty()) {
            bc->ChangeBGB_Clear(l.layer);
            continue;
        }
        Color tint = l.color;
        // The town's colour replaces the layer's own only when the layer names a tint layer; with
        // 0, or with no town, l.color is used as it stands.
        if (l.tintLayer != 0 && town) tint = town->GetColor(b.BG.FIELDFLG, l.tintLayer, l.color, b.FORCRTIMECATEGORY);
        bc->ChangeBG(l.layer, LayerPicture(l.layer, l.sprite), tint, l.automove, l.speed, firstflg, l.diffuseflg,
                     l.bgbhideflg, nochagebg, false, true);
    }
}

// Hangs a new light on obj as a child, so it moves with the object, and returns it, or an empty
// reference when obj is missing. Whether it shines is decided here from riderflg and the present
// time. UpdateEnvCut later switches it again only if the tag passed in is "bikelight".
Ref<::Light> BattleManager::SetLight(Ref<GameObject> obj, Vector3 pos, float inte, float range, Color color,
                                     std::string tag, Quaternion rotation, LightType type, bool riderflg) {
    if (!obj) return {};
    Ref<GameObject> holder = GameObject::Create("CutLight", obj->transform());
    if (!tag.empty()) holder->tag = tag;
    holder->transform()->localPosition = pos;
    holder->transform()->localRotation = rotation;
    Ref<::Light> light = holder->AddComponent<::Light>();
    light->type = type;
    light->renderMode = LightRenderMode::ForcePixel;
    light->intensity = inte;
    light->range = range;
    light->color = color;
    light->SetEnabled(riderflg && IsDark(CurrentTime()));
    return light;
}

// Shows the particle layer for e, or with NONE stops and hides the one recorded in
// ENVIROMENTFX_STATE.
void BattleManager::SetEnviromentFX(EENVIROMENTFX e) {
    // The order of this array is the order of the enum: value 1 is index 0 and value 6 is index 5.
    // A new effect needs a slot here and wider range checks below.
    Ref<GameObject> layers[6] = {EnviromentFX_SMOKE,       EnviromentFX_SMOKE_DARKBLUE, EnviromentFX_SMOKE_SNOW,
                                 EnviromentFX_SMOKE_FLAME, EnviromentFX_SMOKE_PARPLE,   EnviromentFX_SMOKE_VOLT};
    // While no effect has been recorded yet, every layer is hidden first, so one left active in
    // the scene does not show beside the chosen one.
    if (ENVIROMENTFX_STATE == EENVIROMENTFX::NONE)
        for (auto& l : layers)
            if (l) l->SetActive(false);
    int v = static_cast<int>(e);
    if (e == EENVIROMENTFX::NONE) {
        int s = static_cast<int>(ENVIROMENTFX_STATE);
        if (s >= 1 && s <= 6 && layers[s - 1]) {
            if (auto ps = layers[s - 1]->GetComponent<ParticleSystem>()) ps->Stop();
            layers[s - 1]->SetActive(false);
        }
        return;
    }
    if (v < 1 || v > 6) return;
    ENVIROMENTFX_STATE = e;
    Ref<GameObject>& layer = layers[v - 1];
    if (!layer) return;
    layer->SetActive(true);
    // A layer that is already playing is left alone, so asking for the same effect twice does not
    // restart its particles.
    if (auto ps = layer->GetComponent<ParticleSystem>(); ps && !ps->isPlaying()) ps->Play();
}

// Replaces the current balloon, places the new one over the speaker, starts its text and then
// starts the wait that carries the cut on. ActiveFukidashi must still hold the old balloon when
// this begins, and it is changed only after the new one is in place.
void BattleManager::SetTalk(CutTalk t) {
    if (ActiveFukidashi) {
        // With DURATION 0 the old balloon goes at once; otherwise it fades through its own routine
        // while the new one is already appearing.
        if (t.DURATION == 0) {
            Destroy(ActiveFukidashi);
        } else if (auto old = ActiveFukidashi->GetComponent<FukidashiManager>()) {
            old->StartCoroutine(old->FadeAndSelfDestruct(t.DURATION));
        }
    }
    Ref<::GameManager> gm = LongLived::Shell();
    if (audioSource && CUTTALKSE) audioSource->PlayOneShot(CUTTALKSE, gm ? gm->GetVolume(1) : 1);

    Ref<GameObject> balloonObj = Instantiate(Fukidashi, transform());
    if (!balloonObj) return;
    Ref<FukidashiManager> balloon = balloonObj->GetComponent<FukidashiManager>();
    if (balloon) {
        // The prefab's texts are blanked before the balloon is placed and sized, so no sample text
        // shows until StartWaitTalk runs.
        if (balloon->UiNAME) balloon->UiNAME->text = "";
        if (balloon->Message) balloon->Message->text = "";
        if (balloon->Canvas) balloon->Canvas->sortingOrder = 90;
        balloon->StayFLG = t.STAYFLG;
    }
    // In a sub cut the main character is DCHARA, which is animated here directly, whether or not
    // the list below holds an entry for it.
    if (CUTSUB_FLG && !t.trigger.empty() && DCHARA && t.MainCharaFLG)
        if (auto anim = DCHARA->GetComponent<Animator>()) {
            // Triggers stay set until a transition uses them, so all of them are cleared first;
            // otherwise one left from an earlier step could fire after the new motion.
            for (const auto& p : anim->parameters())
                if (p.type == AnimatorParameterType::Trigger) anim->ResetTrigger(p.name);
            anim->SetTrigger(t.trigger);
        }

    const int mainId = MainCharaId();
    const bool toge = t.FUKIDASHITYPE == CUT::ETALKFUKIDASHITYPE::TOGE;
    const bool wide = gm && IsWideLanguage(gm->LANG);
    for (auto& e : OBJLISTs) {
        // The loop does not stop at the first hit: if several entries match, each gets the
        // trigger, and the balloon ends at the last one.
        if (!e.OBJ || !Addresses(e, t.CHARAID, t.CHARAFLG, t.MainCharaFLG, t.ENEMYID, mainId)) continue;
        bool enemy = t.CHARAID < 1000 && !t.CHARAFLG;
        if (!enemy && t.CHARAID < 1000 && !t.trigger.empty())
            if (auto anim = e.OBJ->GetComponent<Animator>()) {
                for (const auto& p : anim->parameters())
                    if (p.type == AnimatorParameterType::Trigger) anim->ResetTrigger(p.name);
                anim->SetTrigger(t.trigger);
            }
        // Offset from the speaker's origin, added to the step's own adjustment. A spiky balloon
        // over a character in English with an adjustment of 10, 0 lands at 10 - 160 = -150 and 0 +
        // 75 = 75; in a language outside the wide list x is 10 - 120 = -110. Enemies use the same
        // offset in every language.
        Vector2 d = enemy ? (toge ? Vector2{-110, 85} : Vector2{-30, 120})
                          : (toge ? Vector2{wide ? -160.0f : -120.0f, 75} : Vector2{-40, 110});
        balloonObj->transform()->SetParent(e.OBJ->transform(), false);
        balloonObj->transform()->localPosition = {t.FUKIDASHIADDJUST_X + d.x, t.FUKIDASHIADDJUST_Y + d.y, 0};
    }
    // The balloon was parented to the speaker only to be placed in the speaker's space. Moving it
    // back with its world position kept leaves it where it is, but it no longer follows the
    // speaker's moves.
    balloonObj->transform()->SetParent(transform(), true);
    if (balloon) balloon->SetSprite(balloon->CheckSize(t.SCRIPT, t.FUKIDASHITYPE), t.FLIP);
    PrevFukidashi = ActiveFukidashi;
    ActiveFukidashi = balloonObj;
    if (gm) gm->PlaySE(ESE::TALK_HIGH, 1);
    if (balloon) StartCoroutine(balloon->StartWaitTalk(t.TARKNAME, t.SCRIPT, 0, t.FLIP, true));
    // An automatic duration of 0 means the step waits for the button; any other value runs a timed
    // wait, and only then can DURATION_SUB make the balloon fade by itself.
    if (t.WAITANDAUTONEXTDURATION == 0) {
        StartCoroutine(WaitEventButton(true));
    } else {
        if (t.DURATION_SUB != 0 && balloon) balloon->StartCoroutine(balloon->FadeAndSelfDestruct(t.DURATION_SUB));
        StartCoroutine(WaitBehavior(t.WAITANDAUTONEXTDURATION));
    }
}

// Finds the object a step acts on. The shortcut for DCHARA applies only in a sub cut and only to
// id 8 with the main character flag; otherwise the list is searched and the last match wins. The
// result is empty when nothing matches, so callers must test it, as CoPlayPAN does.
Ref<GameObject> BattleManager::GetObj(const Behavior& b) {
    if (CUTSUB_FLG && b.MainCharaFLG && b.CHARAID == 8 && DCHARA) return DCHARA;
    const int mainId = MainCharaId();
    Ref<GameObject> found;
    for (auto& e : OBJLISTs)
        if (Addresses(e, b.CHARAID, b.CHARAFLG, b.MainCharaFLG, b.ENEMYID, mainId)) found = e.OBJ;
    return found;
}

// Shadows are handed out only for props and effects, ids from 1000 up; a step on a character or
// enemy gets an empty reference.
Ref<GameObject> BattleManager::GetObjSh(const Behavior& b) {
    if (b.CHARAID < 1000) return {};
    Ref<GameObject> found;
    for (auto& e : OBJLISTs)
        if (e.OBJID == b.CHARAID) found = e.SHADOW;
    return found;
}

// Compares CHARAID with the record's characters as it stands, without turning the main character
// flag into an id as GetObj does. Returns null without a record or a match.
std::shared_ptr<CData> BattleManager::GetCData(const Behavior& b) {
    Ref<SoulData> record = LongLived::Record();
    if (!record) return nullptr;
    std::shared_ptr<CData> found;
    for (const auto& c : record->CDats)
        if (c && c->ID == b.CHARAID) found = c;
    return found;
}

// Makes each non-null item with an amount of 1, so a gift of three potions has to list the potion
// three times. Without the item factory nothing is made.
void BattleManager::GetItems(int id, std::vector<ITEM::ItemMonoRef> items, float wait, bool showmessage, int slot,
                             bool equipabi, std::string cname) {
    if (items.empty()) return;
    Ref<::ItemManager> factory = LongLived::Factory();
    Ref<::GameManager> gm = LongLived::Shell();
    if (!factory) {
        Debug::LogError("BattleManager.GetItems: no item factory on \"ItemManager\"");
        return;
    }
    for (const auto& mono : items) {
        if (!mono) continue;
        const ITEM::Item& item = mono->item;
        MakeItemArgs args;
        args.learningid = id;
        args.AMMOUNT = 1;
        args.EQUIPABI = equipabi;
        args.enhance = slot;
        factory->MakeItem(item, args);
        // The item has been made by now, so turning messages off, or having no game manager to
        // translate them, loses only the banner.
        if (!showmessage || !gm) continue;
        MessageOptions banner;
        banner.wait = wait;
        if (item.TYPE == ITEM::EITEMTYPE::SOULFUL) {
            banner.info = true;
            ShowIcons(banner, item);
            ShowMessage(gm->ConvT_WORD("@Aはあらたなアビリティをゲット！", gm->ConvT_WORD(cname)), banner);
        } else if (item.TYPE == ITEM::EITEMTYPE::SOULABI) {
            banner.info = true;
            ShowIcons(banner, item);
            ShowMessage(gm->ConvT_WORD("あらたなソウルフロウをゲット！"), banner);
        } else {
            banner.GET = true;
            if (item.TYPE == ITEM::EITEMTYPE::UNION)
                banner.icon = gm->IMG_BOOK;
            else
                ShowIcons(banner, item);
            ShowMessage(gm->ConvT_ItemName(item.ITEMID), banner);
        }
    }
}

// Fades the cover to one value and later back to the other. The first fade is not awaited, so
// delay counts from its start: with duration 0.5 and delay 2 the cover rests for about 1.5 seconds
// before it turns back. Without a menu or cover it ends at once.
Routine BattleManager::CoverFade(float from, float to, float duration, float delay) {
    Ref<::MainManager> mm = LongLived::Menu();
    Ref<CanvasGroup> cover = mm ? mm->UiFADE : Ref<CanvasGroup>();
    if (!cover) co_return;
    (void)from;
    LongLived::FadeGroup(cover, to, duration);
    co_await Wait(delay);
    LongLived::FadeGroup(cover, from, duration);
}

// The step's wait is started beside the fade and lasts DURATION_SUB, the length of one fade, not
// the whole way there and back.
Routine BattleManager::CoAnten(float DURATION, float DURATION_SUB) {
    StartCoroutine(WaitBehavior(DURATION_SUB));
    co_await CoverFade(0, 1, DURATION_SUB, DURATION);
}

Routine BattleManager::CoMeiten(float DURATION, float DURATION_SUB) {
    StartCoroutine(WaitBehavior(DURATION_SUB));
    co_await CoverFade(1, 0, DURATION_SUB, DURATION);
}

// Same fade as CoAnten but starts no WaitBehavior, so it has no say in when the step ends.
Routine BattleManager::CoAntenNoBehavior(float DURATION, float DURATION_SUB) {
    co_await CoverFade(0, 1, DURATION_SUB, DURATION);
}

Routine BattleManager::CoMeitenNoBehavior(float DURATION, float DURATION_SUB) {
    co_await CoverFade(1, 0, DURATION_SUB, DURATION);
}

// Pans by moving the stage instead of a camera: the target slides to x 0 and the rest shifts by
// the same amount. With the target at 300 the shift is -300, so a figure at 450 goes to 150.
Routine BattleManager::CoPlayPAN(Behavior b) {
    Ref<GameObject> target = GetObj(b);
    if (target) {
        Transform* t = target->transform();
        const float x = -t->localPosition.x;
        Tween::LocalMove(t, {0, t->localPosition.y, t->localPosition.z}, b.DURATION);
        for (auto& e : OBJLISTs) {
            // Entries with ENVFXYFLG set stay where they are during the pan.
            if (e.ENVFXYFLG || !e.OBJ) continue;
            Vector3 p = e.OBJ->transform()->localPosition;
            Tween::LocalMove(e.OBJ->transform(), {p.x + x, p.y, 0}, b.DURATION);
        }
        if (ActiveFukidashi)
            Tween::LocalMoveX(ActiveFukidashi->transform(), ActiveFukidashi->transform()->localPosition.x + x,
                              b.DURATION);
        if (Ref<BcManager> bc = Backdrop(*this))
            for (Ref<GameObject> layer : {bc->BGF, bc->BGB, bc->BGB_1})
                if (layer) Tween::LocalMoveX(layer->transform(), layer->transform()->localPosition.x + x, b.DURATION);
    }
    // The routine ends after a tenth of a second, whatever b.DURATION is; the tweens run on by
    // themselves.
    co_await Wait(0.1f);
}

// Moves the dungeon's walkers to the sub cut's place behind a full cover, so the jump is not seen,
// then opens the cover quickly.
Routine BattleManager::CoCutsubpos(Behavior b) {
    Ref<::MainManager> mm = LongLived::Menu();
    Ref<CanvasGroup> cover = mm ? mm->UiFADE : Ref<CanvasGroup>();
    if (cover) cover->alpha = 1;
    co_await Wait(0.5f);
    if (DCHARA) {
        // Saved before the move below, since TerminateCutSub puts both walkers back from these two
        // fields; saved any later, they would hold the cut's position instead.
        BKCUTDCHARA_POS = DCHARA->transform()->localPosition;
        BKCUTDCHARA_ROTATE = DCHARA->transform()->localRotation;
    }
    for (Ref<GameObject> obj : {DCHARA, DTORI})
        if (obj) {
            obj->transform()->localPosition = b.DIRECTPOS;
            obj->transform()->localRotation = b.ROTATE;
        }
    if (!b.TRIGGER.empty() && DCHARA) StartCoroutine(WaitAnimate(DCHARA, b.TRIGGER, b.DURATION));
    // The cover is fetched again after the half-second wait instead of relying on the reference
    // taken before it.
    cover = mm ? mm->UiFADE : Ref<CanvasGroup>();
    if (cover) LongLived::FadeGroup(cover, 0, 0.1f);
}
