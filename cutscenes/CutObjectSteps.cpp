// Cut objects: INSTANTIATE (effect, character, prop, enemy) and the steps that act on one object.
#include <algorithm>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/EnemyManager.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "battle/records/EnemyObject.h"
#include "battle/records/Pos.h"
#include "chase/BikeShotManager.h"
#include "cutscenes/CutStepTable.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using CUT::Behavior;
using CUT::EBHAVIORTYPE;
using CUT::EOBJTYPE;
using CUT::ObjList;

namespace {

// Stored facings are raw rotations: (0, 180, 0, 0) is a half turn about the vertical axis.
const Quaternion kTurned(0, 180, 0, 0);

// The raw values are not unit length, so both sides are normalized before the angle is taken: (0,
// 180, 0, 0) becomes (0, 1, 0, 0). The comparison allows for less than one degree of difference,
// which absorbs rounding.
bool IsTurned(const Transform* t) { return Quaternion::Angle(t->localRotation.normalized(), kTurned.normalized()) < 1; }

// The target local position of a step: its own position, or its stage slot.
Vector3 Placement(const BattleManager& bm, const Behavior& b) {
    (void)bm;
    return b.DIRECTPOSFLG ? b.DIRECTPOS : Pos().GetPOS(b.POS, false);
}

// The mask setting goes with the order: a cut object is drawn only where a sprite mask covers it.
// Objects without a sprite renderer are left alone.
void SetSorting(const Ref<GameObject>& obj, int order) {
    if (auto sr = obj->GetComponent<SpriteRenderer>()) {
        sr->sortingOrder = order;
        sr->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    }
}

// The controller of the scene object of that name, when there is one.
void TakeController(const Ref<GameObject>& obj, const char* sceneObject) {
    // Both objects need an animator and the source needs a controller; if one of these is lacking,
    // the object keeps the controller it came with.
    auto anim = obj->GetComponent<Animator>();
    Ref<GameObject> source = GameObject::Find(sceneObject);
    auto from = ComponentOf<Animator>(source);
    if (anim && from && from->runtimeAnimatorController()) anim->SetController(from->runtimeAnimatorController());
}

void ResetTriggers(const Ref<Animator>& anim) {
    if (!anim) return;
    // Only triggers are cleared. Parameters of other types keep their values.
    for (const auto& p : anim->parameters())
        if (p.type == AnimatorParameterType::Trigger) anim->ResetTrigger(p.name);
}

void Fire(const Ref<GameObject>& obj, const std::string& trigger) {
    if (!obj || trigger.empty()) return;
    if (auto anim = obj->GetComponent<Animator>()) anim->SetTrigger(trigger);
}

void MarkDeath(const Ref<GameObject>& obj, const std::string& trigger) {
    if (!obj) return;
    // The flag is assigned, not just raised: "DEATH" sets it and a later trigger of another name
    // clears it again. For a character found in the record, charaData is the record's own entry
    // (see MakeCharacter), so the change reaches the record too.
    if (auto st = obj->GetComponent<Status>(); st && st->charaData) st->charaData->DEATH = trigger == "DEATH";
}

bool IsFlying(const std::string& trigger) {
    return trigger == "FLYING" || trigger == "FLYING_STAY" || trigger == "FLYING_SLOW";
}

// A figure gets a cut's action runner: it ignores action events and knows its director.
Ref<ActionManager> WakeRunner(BattleManager& bm, const Ref<GameObject>& obj) {
    // Returns null for a figure without a runner, so callers that go on to use the result must
    // test it.
    Ref<ActionManager> runner = obj->GetComponent<ActionManager>();
    if (!runner) return runner;
    runner->AwakeCut();
    runner->BattleManager = Ref<BattleManager>(bm);
    return runner;
}

// A figure's drop shadow: beside it under the director, following it, sized by its size class.
Ref<GameObject> FollowingShadow(BattleManager& bm, const Ref<GameObject>& figure, bool rider) {
    // Both callers place the figure before they call this, because the shadow is updated at once
    // and takes its first place from the figure. The result is null when no shadow could be made.
    Ref<GameObject> sh = Instantiate(bm.ShadowPrefab, bm.transform());
    if (!sh) return sh;
    if (Ref<ShadowManager> follow = sh->GetComponent<ShadowManager>()) {
        follow->Chara = figure;
        follow->Init(rider, false, 100, 25);
        follow->Update();  // in place from the first frame
    }
    // The runner also gets the shadow, so that it can reach it without searching the director's
    // lists.
    if (Ref<ActionManager> runner = figure->GetComponent<ActionManager>()) runner->Sh = sh;
    return sh;
}

// A rider's bike lamp at its tail, as the chase lights it.
void LightTailLamp(const Ref<GameObject>& rider) {
    Ref<BikeShotManager> bike = rider->GetComponent<BikeShotManager>();
    if (!bike) bike = rider->AddComponent<BikeShotManager>();
    // Has to run before the lamp is read, since a component added just above has no parts yet.
    MakeRiderParts(*bike);
    if (auto lamp = ComponentOf<ParticleSystem>(bike->Talelamp)) lamp->Play();
}

void AttachLight(BattleManager& bm, const Ref<GameObject>& obj, const Behavior& b, bool rider) {
    bm.SetLight(obj, b.LIGHTPOS, b.LIGHTINTENSITY, b.LIGHTRANGE, b.LIGHTCOLOR, rider ? "bikelight" : "",
                b.LIGHTROTATION, static_cast<LightType>(b.LIGHTTYPE), rider);
}

void MakeEffect(BattleManager& bm, Behavior& b) {
    Ref<GameObject> obj = Instantiate(Template(b.INSTANTOBJ), bm.transform(), true);
    if (!obj) return;
    obj->transform()->localPosition = Placement(bm, b);
    if (auto ps = obj->GetComponent<ParticleSystem>()) ps->Play();
    // Leaving here also skips the light below, so LIGHTFLG has no effect on an effect with CHARAID
    // 0.
    if (b.CHARAID == 0) return;  // an unnamed effect can't be addressed later
    ObjList e;
    e.OBJID = b.CHARAID;
    // An effect has no lines to speak, so its TALKSCRIPT serves as the name of the entry.
    e.NAME = b.TALKSCRIPT;
    e.OBJ = obj;
    e.OBJTYPE = b.LOOP ? EOBJTYPE::PARTICLE : EOBJTYPE::PARTICLE_ONESHOT;
    e.STAYFLG = b.STAYFLG;
    e.ENVFXYFLG = b.ENVFXYFLG;
    bm.OBJLISTs.push_back(e);
    if (b.LIGHTFLG) AttachLight(bm, obj, b, false);
}

// Builds a figure in a fixed order: the object and its runner, the vessel's soul, the record's
// data, the look, the place, and then shadow, list entry and light. The later parts read what the
// earlier ones set, such as the position and the character data.
void MakeCharacter(BattleManager& bm, Behavior& b) {
    Ref<SoulData> record = LongLived::Record();
    // ANIMATE falls back to the same 8 when there is no record; the two must agree, or it would
    // not find the main character made here.
    const int mainId = record ? record->MAINCHARAID : 8;
    ObjList e;
    e.OBJID = b.MainCharaFLG ? mainId : b.CHARAID;
    e.OBJTYPE = EOBJTYPE::SPRITE;
    Ref<GameObject> obj = Instantiate(Template(b.INSTANTOBJ), bm.transform());
    if (!obj) return;
    e.OBJ = obj;
    Ref<ActionManager> runner = WakeRunner(bm, obj);
    SetSorting(obj, b.SORTINGORDER);
    // Id 0 is the vessel. It carries a soul as its child, and the director keeps that soul and its
    // resting position.
    if (e.OBJID == 0) {
        e.UTSUWA = true;
        bm.UTSUWASOUL = Instantiate(bm.SoulPrefab, obj->transform());
        if (bm.UTSUWASOUL) {
            bm.UTSUWASOUL->transform()->localPosition = {15, 50, 0};
            bm.SOULPOS = bm.UTSUWASOUL->transform()->localPosition;
            SetSorting(bm.UTSUWASOUL, 3);
        }
        // Assigned even when no soul could be made, so SOUL never keeps pointing to the one of an
        // earlier vessel.
        bm.SOUL = bm.UTSUWASOUL;
    }
    Ref<Status> status = obj->GetComponent<Status>();
    std::shared_ptr<CData> chara;
    if (record)
        for (const auto& c : record->CDats) {
            // Null entries are skipped. The loop runs to the end, so if two entries had the same
            // id, the last one would supply the data.
            if (!c || c->ID != e.OBJID) continue;
            chara = c;
            if (status) status->charaData = c;
            // DCHARA and DTORI are set only on a match in the record. Without a record, or for an
            // id it lacks, the director keeps its earlier figures.
            if (e.OBJID == mainId) bm.DCHARA = obj;
            if (e.UTSUWA) {
                bm.DTORI = obj;
                if (runner) runner->cY = 300;
            }
        }
    e.RIDERFLG = b.RIDERFLG;
    // Without its art a character shows a placeholder with its name in the player's language, tinted by it;
    // the vessel, a floating companion, is smaller than a person.
    if (RectTransform* rect = RectTransform::Of(obj.get()); rect && e.UTSUWA) rect->SetSize({120, 120});
    if (auto sr = obj->GetComponent<SpriteRenderer>(); sr && chara && !chara->NAME.empty()) {
        Ref<GameManager> gm = LongLived::Shell();
        sr->sprite = Sprite::Placeholder(LongLived::Word(gm, chara->NAME), sr->drawSize());
    }
    bm.SetAnimation(obj, b.RIDERFLG, false, "", false);
    obj->transform()->localPosition = Placement(bm, b);
    // The controller is exchanged before the trigger is fired; fired earlier, the trigger would go
    // to the controller that is being replaced.
    TakeController(obj, "Animator");
    Fire(obj, b.TRIGGER);

    // A flying figure's shadow stays on the ground line under it.
    if (runner && IsFlying(b.TRIGGER)) {
        runner->ActionFlg = true;
        runner->cY = 300;
    }
    Ref<GameObject> sh = FollowingShadow(bm, obj, b.RIDERFLG);
    if (b.RIDERFLG && bm.DCHARA)
        if (auto st = bm.DCHARA->GetComponent<Status>()) st->SHADOW = sh;
    // The vessel's shadow is kept apart from the list of the others. The test uses the record's
    // entry, so a vessel the record doesn't hold has its shadow put in the common list.
    if (chara && chara->ID == 0)
        bm.DTORI_SH = sh;
    else if (sh)
        bm.C_SHADOWs.push_back(sh);
    e.SHADOW = sh;
    e.NAME = chara ? chara->NAME : "";
    e.STAYFLG = b.STAYFLG;
    bm.OBJLISTs.push_back(e);
    if (b.FLIP) obj->transform()->localRotation = kTurned;
    // Needs the status to have its character data by now, which the search through the record has
    // supplied.
    MarkDeath(obj, b.TRIGGER);
    if (b.LIGHTFLG) {
        // The dash effect and the tail lamp depend on LIGHTFLG as well: a rider without it gets
        // neither.
        if (b.RIDERFLG) {
            AttachLight(bm, obj, b, true);
            bm.BikeDash = Instantiate(bm.BikeDashPrefab, obj->transform());
            if (bm.BikeDash) bm.BikeDash->transform()->localPosition = {150, -48, 0};
            LightTailLamp(obj);
        } else {
            AttachLight(bm, obj, b, false);
        }
    }
}

// Whether the current room is lit (outdoors or diffuse).
bool CurrentRoomIsLit(const BattleManager& bm) {
    if (!bm.DUNGEONDATA) return false;
    // Room ids are compared together with the floor, so the same id on another floor does not
    // match. With no dungeon or no matching room, the room counts as unlit.
    for (const auto& room : bm.DUNGEONDATA->ROOMs)
        if (room.FLOOR == bm.CURRENT_FLOOR && room.ROOMID == bm.CURRENT_ROOMID) return room.FIELDFLG || room.DIFFUSEFLG;
    return false;
}

void MakeProp(BattleManager& bm, Behavior& b) {
    Ref<GameObject> obj = Instantiate(Template(b.INSTANTOBJ), bm.transform());
    if (!obj) return;
    ObjList e;
    e.OBJID = b.CHARAID;
    e.OBJTYPE = EOBJTYPE::SPRITE;
    e.OBJ = obj;
    Ref<SpriteRenderer> sr = obj->GetComponent<SpriteRenderer>();
    if (sr) {
        // In a lit room the prop takes the diffuse material so that it matches its surroundings;
        // CANCEL_DIFFUSE keeps the template's own.
        if (!b.CANCEL_DIFFUSE && CurrentRoomIsLit(bm)) sr->material = bm.DIFFUSE;
        // An empty OBJSPRITE keeps the template's sprite, but the colour is applied in either
        // case.
        if (!b.OBJSPRITE.empty()) sr->sprite = Sprite::Load(b.OBJSPRITE);
        sr->color = b.OBJSPRITECOLOR;
    }
    SetSorting(obj, b.SORTINGORDER);
    obj->transform()->localPosition = Placement(bm, b);
    // A prop with its own shadow sprite gets a plain child that needs no follower and is not
    // entered in C_SHADOWs. Any other prop gets the common shadow prefab.
    if (!b.SHADOW_SPRITE.empty()) {
        Ref<GameObject> sh = GameObject::Create("objshadow", obj->transform());
        sh->tag = "objshadow";
        auto ssr = sh->AddComponent<SpriteRenderer>();
        ssr->sprite = Sprite::Load(b.SHADOW_SPRITE);
        ssr->color = b.SHADOW_COLOR;
        // One below the prop, so the shadow is drawn behind it: a prop at 5 has its shadow at 4.
        ssr->sortingOrder = b.SORTINGORDER - 1;
        sh->transform()->localPosition = b.SHADOWPOS;
        e.SHADOW = sh;
    } else {
        // Unlike a figure's shadow, this one is a child of the prop, so SHADOWPOS is an offset
        // from the prop and not a place on the stage.
        Ref<GameObject> sh = Instantiate(bm.ShadowPrefab, obj->transform());
        if (sh) {
            sh->transform()->localPosition = b.SHADOWPOS;
            if (Ref<ShadowManager> follow = sh->GetComponent<ShadowManager>()) {
                follow->Chara = obj;
                follow->Init(false, true, b.SIZE.x, b.SIZE.y);
            }
            bm.C_SHADOWs.push_back(sh);
        }
        e.SHADOW = sh;
        e.STAYFLG = b.STAYFLG;  // a prop with its own shadow sprite is never kept over a battle start
    }
    if (b.FLIP) obj->transform()->localRotation = kTurned;
    if (b.LIGHTFLG) AttachLight(bm, obj, b, false);
    bm.OBJLISTs.push_back(e);
}

void MakeEnemy(BattleManager& bm, Behavior& b) {
    Ref<GameObject> charaHolder = GameObject::Find(CharaManager::kObjectName);
    Ref<CharaManager> cm = ComponentOf<CharaManager>(charaHolder);
    // The hub reads its enemy sheet on first use, also when a cut shows an enemy before any battle.
    const Enemy* row = cm ? cm->EnemyRow(b.ENEMYID) : nullptr;
    // The row is looked up before anything is created, so an unknown enemy leaves no object
    // behind.
    if (!row) {
        Debug::LogError("敵シートにない敵です: " + std::string(EnumName(b.ENEMYID)));
        return;
    }
    Ref<GameObject> obj = Instantiate(Template(b.INSTANTOBJ), bm.transform());
    if (!obj) return;
    SetSorting(obj, b.SORTINGORDER);
    WakeRunner(bm, obj);
    // Enemies of the job type OTHER are animated under the name of their id and take the enemy
    // controller. The rest show the sprite of their row, or the template's if the row names none.
    if (row->JOBTYPE != CharaData::EJOBTYPE::OTHER) {
        if (auto sr = obj->GetComponent<SpriteRenderer>(); sr && !row->SPRITE.empty())
            sr->sprite = Sprite::Load(row->SPRITE);
    } else {
        bm.SetAnimation(obj, false, true, std::string(EnumName(b.ENEMYID)), false);
        TakeController(obj, "AnimatorEnemy");
    }
    obj->transform()->localPosition = Placement(bm, b);
    if (auto idle = obj->GetComponent<EnemyManager>()) idle->moveflg = false;  // no battle place to return to
    if (auto st = obj->GetComponent<Status>()) {
        // A template without character data gets an empty set to hold the row's values. They are
        // filled in before FollowingShadow runs, because the shadow is sized from them.
        if (!st->charaData) st->charaData = std::make_shared<CData>();
        st->charaData->SIZE = row->SIZE;
        st->charaData->POSADJUSTY = row->POSADJUSTY;
        st->charaData->SHADOWMATH = row->SHADOWMATH;
        st->charaData->SHADOWWIDTH = row->SHADOWWIDTH;
        st->charaData->TARGETFLG = false;
    }
    bm.SetSize(row->SIZE, obj);
    Fire(obj, b.TRIGGER);
    ObjList e;
    // Enemies and characters share the one OBJID field, and ANIMATE and STOP compare it with
    // CHARAID without asking which kind it is. A cut that uses the same number for both addresses
    // both.
    e.OBJID = static_cast<int>(b.ENEMYID);
    e.OBJTYPE = EOBJTYPE::SPRITE;
    e.OBJ = obj;
    Ref<GameObject> sh = FollowingShadow(bm, obj, false);
    if (sh) bm.C_SHADOWs.push_back(sh);
    e.SHADOW = sh;
    e.STAYFLG = b.STAYFLG;
    bm.OBJLISTs.push_back(e);
    if (b.LIGHTFLG) AttachLight(bm, obj, b, false);
}

// The flags are tested in this order, so FXFLG wins over CHARAFLG and CHARAFLG over OBJFLG. A step
// with none of them makes an enemy.
void INSTANTIATE(BattleManager& bm, Behavior& b) {
    if (b.INSTANTOBJ.empty()) return;
    if (b.FXFLG)
        MakeEffect(bm, b);
    else if (b.CHARAFLG)
        MakeCharacter(bm, b);
    else if (b.OBJFLG)
        MakeProp(bm, b);
    else
        MakeEnemy(bm, b);
}

void STOP(BattleManager& bm, Behavior& b) {
    if (!b.FXFLG) return;
    // Goes through the whole list, so several effects made under one id stop together.
    for (auto& e : bm.OBJLISTs)
        if (e.OBJID == b.CHARAID && e.OBJ)
            if (auto ps = e.OBJ->GetComponent<ParticleSystem>()) ps->Stop();
}

void SHAKE(BattleManager& bm, Behavior& b) {
    Ref<GameObject> obj = bm.GetObj(b);
    if (!obj) return;
    if (auto idle = obj->GetComponent<EnemyManager>()) idle->SDflg = true;  // its breathing would fight the shake
    Tween::ShakePosition(obj->transform(), b.DURATION, b.STRENGTH, b.VIBRATION, 90, true);
}

// Clears the main character's pending triggers first, whichever figure the step addresses.
void ANIMATE(BattleManager& bm, Behavior& b) {
    if (bm.DCHARA) ResetTriggers(bm.DCHARA->GetComponent<Animator>());
    // In a sub cut the main character may stand there from before the cut, so it is reached
    // through DCHARA and needs no entry in OBJLISTs.
    if (bm.CUTSUB_FLG && b.MainCharaFLG && bm.DCHARA)
        bm.StartCoroutine(bm.WaitAnimate(bm.DCHARA, b.TRIGGER, b.DURATION));
    if (!b.CHARAFLG) return;
    Ref<SoulData> record = LongLived::Record();
    const int mainId = record ? record->MAINCHARAID : 8;
    for (auto& e : bm.OBJLISTs) {
        if (e.OBJTYPE != EOBJTYPE::SPRITE || !e.OBJ) continue;
        bool isMain = b.MainCharaFLG && e.OBJID == mainId;
        // CHARAID is still compared when the step is for the main character: with main id 8 and
        // CHARAID 3, both the entry 8 and the entry 3 are animated.
        if (!isMain && e.OBJID != b.CHARAID) continue;
        // The vessel gets the same height and flag as a figure that was created flying, so its
        // shadow stays down on the ground line.
        if (!isMain && e.UTSUWA && IsFlying(b.TRIGGER))
            if (Ref<ActionManager> runner = e.OBJ->GetComponent<ActionManager>()) {
                runner->cY = 300;
                runner->ActionFlg = true;
            }
        bm.StartCoroutine(bm.WaitAnimate(e.OBJ, b.TRIGGER, b.DURATION));
        MarkDeath(e.OBJ, b.TRIGGER);
    }
}

void MOVE(BattleManager& bm, Behavior& b) {
    Ref<GameObject> obj = bm.GetObj(b);
    if (!obj) return;
    // Only z decides whether the figure turns. The mode allows more than a full turn: z = 720
    // spins it twice, where the shortest way would not move it at all.
    if (b.MOVEROTATE.z != 0) Tween::LocalRotate(obj->transform(), b.MOVEROTATE, b.DURATION, RotateMode::FastBeyond360);
    Tween::LocalMove(obj->transform(), Placement(bm, b), b.DURATION);
}

void FLIP(BattleManager& bm, Behavior& b) {
    Ref<GameObject> obj = bm.GetObj(b);
    if (!obj) return;
    Transform* t = obj->transform();
    // Toggles the facing, so two FLIP steps in a row cancel each other out.
    t->localRotation = IsTurned(t) ? Quaternion(0, 0, 0, 0) : kTurned;
}

void FADE(BattleManager& bm, Behavior& b) {
    // Done before the object is looked up, so the button goes away even when the step finds
    // nothing to fade.
    if (Ref<MainManager> mm = LongLived::Menu(); mm && mm->UiMISSION_BUTTON) mm->UiMISSION_BUTTON->SetActive(false);
    Ref<GameObject> obj = bm.GetObj(b);
    if (!obj) return;
    // An effect is stopped rather than faded. A prop fades together with its shadow, while a
    // figure fades alone and its shadow is switched off at once. The fades take DURATION_SUB, not
    // DURATION.
    if (b.FXFLG) {
        if (auto ps = obj->GetComponent<ParticleSystem>()) ps->Stop();
    } else if (b.OBJFLG) {
        bm.StartCoroutine(bm.Fade(obj, 0, b.DURATION_SUB, bm.GetObjSh(b)));
    } else {
        bm.StartCoroutine(bm.Fade(obj, 0, b.DURATION_SUB, Ref<GameObject>()));
        for (auto& e : bm.OBJLISTs)
            if (e.OBJ == obj && e.SHADOW) e.SHADOW->SetActive(false);
    }
}

// The second argument is the one MakeCharacter fills with RIDERFLG: true puts the main character
// in its rider animation, and MOBILE_STOP passes false to take it out again.
void MOBILE_START(BattleManager& bm, Behavior&) {
    if (bm.DCHARA) bm.SetAnimation(bm.DCHARA, true, false, "", false);
}

void MOBILE_STOP(BattleManager& bm, Behavior&) {
    if (bm.DCHARA) bm.SetAnimation(bm.DCHARA, false, false, "", false);
}

void READYMOTION(BattleManager& bm, Behavior&) {
    // The same choice as in the DUNGEON step, but it can also run with no dungeon loaded, and then
    // the motion is "READY".
    bm.ReadyMotion = (bm.DUNGEONDATA && bm.DUNGEONDATA->TOWN) ? "TAIKI" : "READY";
    Fire(bm.DCHARA, bm.ReadyMotion);
}

void SETPOS(BattleManager& bm, Behavior& b) {
    Ref<GameObject> obj = bm.GetObj(b);
    if (!obj) return;
    obj->transform()->localPosition = Placement(bm, b);
    // Only characters are given a trigger after the jump. One without a trigger of its own gets
    // "CUTTOREADY", so it doesn't keep the pose it had at its old place.
    if (b.CHARAFLG) Fire(obj, b.TRIGGER.empty() ? "CUTTOREADY" : b.TRIGGER);
}

void ANIMATE_CHANGE(BattleManager& bm, Behavior& b) {
    Ref<GameObject> obj = bm.GetObj(b);
    if (!obj) return;
    // The other calls here pass false as the last argument; this step hands over its own flag to
    // choose the alternate set.
    bm.SetAnimation(obj, false, false, "", b.ALTANATEFLG);
}

}  // namespace

// Enters the steps above in the table. A new object step needs a line here as well, or its kind
// has no function to run.
void AddObjectSteps(CutStepTable& table) {
    using K = EBHAVIORTYPE;
    table.Set(K::INSTANTIATE, INSTANTIATE);
    table.Set(K::STOP, STOP);
    table.Set(K::SHAKE, SHAKE);
    table.Set(K::ANIMATE, ANIMATE);
    table.Set(K::MOVE, MOVE);
    table.Set(K::FLIP, FLIP);
    table.Set(K::FADE, FADE);
    table.Set(K::MOBILE_START, MOBILE_START);
    table.Set(K::MOBILE_STOP, MOBILE_STOP);
    table.Set(K::READYMOTION, READYMOTION);
    table.Set(K::SETPOS, SETPOS);
    table.Set(K::ANIMATE_CHANGE, ANIMATE_CHANGE);
}
