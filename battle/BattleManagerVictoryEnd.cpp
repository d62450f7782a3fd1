// The single exit of every battle: the gates and disasters it settles, the party restored, the enemies gone,
// and the way back to the town, the title or the cut scene it came from.
#include <algorithm>
#include <string>

#include "battle/BattleEndCleanup.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/SoulManager.h"
#include "battle/Status.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventTrigger.h"
#include "menu/ButtonEffectManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"
#include "world/ObjectManager.h"
#include "world/RoomManager.h"

namespace {
// Lets the exit steps switch objects that a given battle may not have.
void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

bool HasSprite(const Ref<GameObject>& g) {
    Ref<SpriteRenderer> sr = ComponentOf<SpriteRenderer>(g);
    return sr && sr->sprite;
}

// Compares enum values as a range, so the six gate cuts must stay consecutive in ECUTID.
// SettleGateBattle loops over the same range and depends on the same order.
bool IsSixGateCut(CUT::ECUTID id) {
    int v = static_cast<int>(id);
    return v >= static_cast<int>(CUT::ECUTID::C_SIXGATE_01) && v <= static_cast<int>(CUT::ECUTID::C_SIXGATE_06);
}

// EMORNING counts as dark too, so effects meant for night still play then.
bool IsDarkTime(ETIMECATEGORY t) {
    return t == ETIMECATEGORY::EVENING || t == ETIMECATEGORY::NIGHT || t == ETIMECATEGORY::MIDNIGHT ||
           t == ETIMECATEGORY::EMORNING;
}
}  // namespace

// What the exit's steps share: the long-lived objects, each found where the exit first needs it.
struct BattleManager::BattleExit {
    // TerminateBattle fills menu, gm and record before the first step, city and backdrop only
    // after SettleDisaster, and chara just before RestoreParty. A step moved earlier would find
    // the later ones empty. Any of them may be null, so each step tests what it uses.
    Ref<::MainManager> menu;
    Ref<::GameManager> gm;
    Ref<SoulData> record;
    Ref<::CityManager> city;
    Ref<BcManager> backdrop;
    Ref<::CharaManager> chara;
};

// Settles flags, gate, disaster and party in a fixed order, then takes one of three ways out: a
// soul-over stops early, a loss or a battle outside a cut scene leaves through LeaveBattle, and
// the rest continue in ResumeCutScene. EscapeTerminate passes false for both flags.
void BattleManager::TerminateBattle(bool LoseFLG_, bool souloverFLG) {
    // 1., 2.
    Debug::Log("TerminateBattle開始");
    BattleExit x;
    x.menu = ComponentOf<::MainManager>(MainManager);
    x.gm = ComponentOf<::GameManager>(GameManager);
    x.record = ComponentOf<SoulData>(ItemManager);
    if (CUTDATA &&
        (CUTDATA->CID == CUT::ECUTID::C_EXPRESSMISSION01 || CUTDATA->CID == CUT::ECUTID::C_EXPRESSMISSION02) && x.menu)
        x.menu->DUNGEON_EXPRESS_TERMINATE_FLG = true;

    // 3., 4.
    ClearBattleFlags(x);

    // 5., 6. A won gate stays open; its disaster's cut counts as cleared.
    SettleGateBattle(x);

    // 7., 8.
    SettleDisaster(x);

    // 9., 10.
    Show(UiLOGBUTTON, false);
    Show(UiCANCELUA, false);
    x.city = LongLived::Town();
    x.backdrop = GetComponentInParent<BcManager>(true);
    if (x.backdrop && x.backdrop->LightFLG) Show(x.backdrop->LIGHT, false);

    // 11. The party comes back whole enough to walk: the fallen at 1 HP.
    x.chara = ComponentOf<::CharaManager>(CharaManager);
    RestoreParty(x);

    // 12., 13.
    if (UTSUWASOUL) Destroy(UTSUWASOUL);
    Debug::Log("TerminateBattle.敵キャラデータ削除");
    if (x.chara) RemoveEnemyRecords(x.chara->charaDatas);

    // 14. A soul-limit defeat goes on through the soul-over dialog.
    if (souloverFLG) return;

    // 15.
    const bool cutScene = x.menu && x.menu->CutSceneFLG;
    // The menu's CutSceneFLG decides the way out, not this object's own flag of that name, which
    // ResumeCutScene raises later. The fade starts first because LeaveBattle destroys the event's
    // copy.
    FadeOutOfBattle(x, cutScene);

    // 16. Back to the town, or to the title after a loss; the event's copy goes.
    if (!cutScene || LoseFLG_) {
        LeaveBattle(x, LoseFLG_);
        return;
    }

    // 17. A battle won or escaped inside a cut scene: the cut scene goes on.
    ResumeCutScene(x);
}

// GATEBATTLE_FLG is left alone here because SettleGateBattle, the next step, still has to read it
// and lowers it itself.
void BattleManager::ClearBattleFlags(const BattleExit& x) {
    SGATE_FLG = ALLBATTLEFLG = ADD_9 = ADD_BAD_A = ADD_3 = BGMSTAYLOOP_FLG = ADD_BOSS = false;
    TR_ALTANATION_FLG = TR_ALTANATION2_FLG = TR_ALTANATION3_FLG = false;
    if (OpeningFLG_8) CreditFLG = true;
    // The guide's step banner goes with its battle: left up, it would cover the top of the town's map and take
    // the taps meant for the icons there.
    if (x.menu && x.menu->UiTUTORIAL_STEPINFO) x.menu->UiTUTORIAL_STEPINFO->SetActive(false);
}

// Must run before SettleDisaster, which empties DISASTER_CURRENTOBJ: this step still needs that
// object to mark it opened and to read its cut.
void BattleManager::SettleGateBattle(const BattleExit& x) {
    if (GATEBATTLE_FLG) {
        for (const Ref<GameObject>& room : ROOMs)
            if (Ref<RoomManager> r = ComponentOf<RoomManager>(room); r && r->Current) Show(r->GATEOBJ, false);
        if (!GATEBATTLE_OBJID.empty() && x.record) {
            SoulData::OpenOBJECT open;
            // Outside a dungeon the entry is stored under NOTHING, so the search below compares
            // dungeon and object ID together; the same object ID in two dungeons gives two
            // entries.
            open.DUNGEONID = DUNGEONDATA ? DUNGEONDATA->DUNGEONID : DUN::EDUNGEONID::NOTHING;
            open.OBJID = GATEBATTLE_OBJID;
            // A broken gate is stored once and takes no further taps, its list entry's included.
            const bool stored = std::ranges::any_of(x.record->OPEN_OBJECTs, [&open](const SoulData::OpenOBJECT& o) {
                return o.DUNGEONID == open.DUNGEONID && o.OBJID == open.OBJID;
            });
            if (!stored) x.record->OPEN_OBJECTs.push_back(open);
            Ref<ObjectManager> disaster = ComponentOf<ObjectManager>(DISASTER_CURRENTOBJ);
            if (disaster) disaster->OPEND = true;
            if (disaster && disaster->CUTIDSUB != CUT::ECUTID::NONE) {
                // A cut that the menu already reports as cleared is not added again. Without a
                // menu there is no such test and the cut is simply added.
                if (!(x.menu && x.menu->IsCLEARCUT(disaster->CUTIDSUB)))
                    x.record->CLEAREVENTs.push_back(disaster->CUTIDSUB);
                if (IsSixGateCut(disaster->CUTIDSUB) && x.menu) {
                    // One uncleared cut is enough to keep the flag down: with 01 to 05 cleared and
                    // 06 open, all ends as false. The test follows the push above, so that the
                    // gate just settled is already in the record.
                    bool all = true;
                    for (int id = static_cast<int>(CUT::ECUTID::C_SIXGATE_01);
                         id <= static_cast<int>(CUT::ECUTID::C_SIXGATE_06); ++id)
                        all = all && x.menu->IsCLEARCUT(static_cast<CUT::ECUTID>(id));
                    if (all) SIXGATE_CLEARFLG = true;
                }
            }
        }
    }
    // Reset outside the condition, so that neither the flag nor the object ID can carry over into
    // the next battle.
    GATEBATTLE_FLG = false;
    GATEBATTLE_OBJID.clear();
}

void BattleManager::SettleDisaster(const BattleExit& x) {
    if (UiLOGWINDOW) UiLOGWINDOW->transform()->SetParent(transform(), false);
    if (UiLOGBUTTON) UiLOGBUTTON->transform()->SetParent(transform(), false);
    if (Ref<ObjectManager> disaster = ComponentOf<ObjectManager>(DISASTER_CURRENTOBJ)) {
        // Every state with the disaster's ID is marked, not just the first one found.
        if (x.record)
            for (auto& state : x.record->DISASTERSTATEs)
                if (state.ID == disaster->DISASTER_ID) state.CLEAR_FLG = true;
        // The trigger is switched off as well as the object, so showing the object again does not
        // by itself make it respond to taps.
        if (auto trigger = DISASTER_CURRENTOBJ->GetComponent<EventTrigger>()) trigger->SetEnabled(false);
        DISASTER_CURRENTOBJ->SetActive(false);
    }
    DISASTER_CURRENTOBJ = {};
}

// Runs for each way out, the soul-over included. Only members with a record are handled, and the
// hand is cleared before the deck is made anew.
void BattleManager::RestoreParty(const BattleExit& x) {
    for (const Ref<GameObject>& actor : BCHARs) {
        Ref<Status> s = ComponentOf<Status>(actor);
        if (!s || !s->charaData) continue;
        CData& c = *s->charaData;
        // Only the fallen have their HP set: a member at 0 with DEATH raised returns at 1, while a
        // living member at 37 is left at 37 by this step.
        if (c.DEATH) {
            c.DEATH = false;
            c.HP = 1;
        }
        s->SELECTADD = 0;
        s->SELECTED = 0;
        ClearHandAfterBattle(actor, *s);
        // Battle effects are dropped before the equipment status is worked out again for the walk
        // outside battle.
        s->BUFFDEBUFFs.clear();
        if (x.chara) {
            x.chara->OpenEquipToStatus(c);
            x.chara->MakeDeck(c, false);
        }
    }
}

// Outside a cut scene and inside a dungeon's cut scene the fade gets different timing and flags,
// with 0.5 seconds for the dungeon against 0.2 for the others. Without a town there is no fade,
// and the exit goes on regardless.
void BattleManager::FadeOutOfBattle(const BattleExit& x, bool cutScene) {
    if (!x.city) return;
    if (!cutScene)
        StartCoroutine(x.city->StartFade(EFADETYPE::BATTLEOUT, true, true, 0.2f, false));
    else if (DUNGEONFLG)
        StartCoroutine(x.city->StartFade(EFADETYPE::BATTLEOUT, true, true, 0.5f, true));
    else
        StartCoroutine(x.city->StartFade(EFADETYPE::BATTLEOUT, false, false, 0.2f, false));
}

void BattleManager::RefreshMenuCards(const BattleExit& x) {
    if (!x.menu) return;
    // RemoveEnemyRecords has already run by the time either caller gets here, so the menu is
    // updated from the records that remain.
    if (x.chara)
        for (const auto& c : x.chara->charaDatas) x.menu->UpdateStatus(c);
    x.menu->UpdateStatusU();
}

// Sends a loss to the title and any other result to the main menu, then removes the event's copy.
// The menu's STATE becomes STORY in both cases.
void BattleManager::LeaveBattle(const BattleExit& x, bool LoseFLG_) {
    if (LoseFLG_) {
        if (auto focus = ComponentOf<ButtonEffectManager>(BACTION)) focus->FOCUS(false);
        if (x.gm) x.gm->GoToTitle(false);
    } else {
        if (x.menu) x.menu->MainShow(false, false, false);
        RefreshMenuCards(x);
        if (x.gm) x.gm->SwitchFLG_Main(false);
    }
    if (x.menu) x.menu->STATE = MENU::ESTATE::STORY;
    // Exactly one object is destroyed: the town's copy if there is one, else the object holding
    // the backdrop, else this battle's own. Nothing that needs the battle should be added after
    // this chain.
    if (x.city && x.city->BPrefab) {
        Destroy(x.city->BPrefab);
    } else if (x.backdrop) {
        Destroy(Ref<GameObject>(x.backdrop->gameObject()));
    } else {
        Destroy(Ref<GameObject>(gameObject()));
    }
}

// Turns the battle scene back into its cut scene: leftovers and battle cards are removed, the
// backdrop is shown, and AwakeCutScene runs before the branch for the kind of scene.
void BattleManager::ResumeCutScene(const BattleExit& x) {
    ClearTagObject("sb");
    if (x.backdrop) x.backdrop->ClearObject();
    Debug::Log("TerminateBattle.BCUI削除");
    // The cards are destroyed only now, since the earlier steps still work on the actors' hands
    // and status.
    for (const Ref<GameObject>& actor : BCHARs)
        if (Ref<Status> s = ComponentOf<Status>(actor); s && s->BCUI) Destroy(s->BCUI);
    RefreshMenuCards(x);
    Show(CUTINFO, true);
    // Raised before AwakeCutScene, and it also makes Escape refuse from here on unless a chase is
    // running.
    CutSceneFLG = true;
    if (x.backdrop) {
        Show(x.backdrop->BGB, true);
        // The optional layers are shown only when they carry a sprite. BGB_4_SUB has no test of
        // its own and follows BGB_4.
        if (HasSprite(x.backdrop->BGB_4)) {
            Show(x.backdrop->BGB_4, true);
            Show(x.backdrop->BGB_4_SUB, true);
        }
        if (HasSprite(x.backdrop->BGB_5)) Show(x.backdrop->BGB_5, true);
    }
    AwakeCutScene();

    if (CUTSUB_FLG) {
        StartCoroutine(CoAntenNoBehavior(0.5f, 0));
        if (SceneCanvas) SceneCanvas->transform()->localPosition = {0, ADJUSTPOSY, 0};
        if (x.menu && x.menu->CanvasButton) x.menu->CanvasButton->gameObject()->SetActive(false);
        // Started on the game manager, so the music routine belongs to that object and not to this
        // battle.
        if (x.gm) x.gm->StartCoroutine(x.gm->ReplayMainBGM());
    } else if (DUNGEONFLG) {
        ResumeDungeonAfterBattle(x);
    } else {
        if (SceneCanvas) SceneCanvas->transform()->localPosition = {0, ADJUSTPOSY, 0};
        if (x.menu && x.menu->CanvasButton) x.menu->CanvasButton->gameObject()->SetActive(false);
    }
}

void BattleManager::ResumeDungeonAfterBattle(const BattleExit& x) {
    Show(UiSOULABI_BUTTON, false);
    // Without a save record the time is unknown and counts as light, so night-only effects stay
    // off.
    const bool dark = x.record && IsDarkTime(x.record->TIMECATEGORY);
    for (const auto* list : {&ROOMOBJs, &ROOMOBJDUMMYs})
        for (const Ref<GameObject>& obj : *list) {
            Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj);
            // Only objects marked EVENTHIDE are brought back; others keep whatever visibility they
            // have.
            if (!o || !o->EVENTHIDE) continue;
            obj->SetActive(true);
            // An effect without FX_NIGHT_FLG plays at any hour, one with it only when dark is
            // true.
            if (o->FX && (!o->FX_NIGHT_FLG || dark))
                if (auto ps = o->FX->GetComponent<ParticleSystem>()) ps->Play();
        }
    if (DTORI) {
        Show(DTORI, true);
        Show(DTORI_SH, true);
        if (auto anim = DTORI->GetComponent<Animator>()) anim->SetTrigger("FLYING");
        if (SOUL) {
            // Copied before the move so that the log can show the old position beside the new one.
            const Vector3 before = SOUL->transform()->localPosition;
            Debug::Log("ソウルの位置補正前:(" + std::to_string(before.x) + ", " + std::to_string(before.y) + ", " +
                       std::to_string(before.z) + ")");
            SOUL->transform()->localPosition = {15, 50, 0};
            Debug::Log("ソウルの位置補正後:(15, 50, 0)");
            if (Ref<SoulManager> orb = ComponentOf<SoulManager>(SOUL))
                if (x.record) orb->Set(x.record->SOUL);
        }
    }
    if (x.gm) x.gm->StartCoroutine(x.gm->ReplayMainBGM());
    if (DCHARA)
        if (auto anim = DCHARA->GetComponent<Animator>()) anim->SetTrigger(ReadyMotion);
    // Set before AwakeDungeon at the end, so that it can be seen there as a return from battle.
    // The clock is updated from TotalTurnCount before that call too.
    DUNGEONFLG_RE = true;
    if (x.city) x.city->UpdateTime(0, 1, 0.5f, TotalTurnCount, true);
    AwakeDungeon(false);
}
