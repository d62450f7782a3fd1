// Unions: the art chooser that follows a party member's selection, the art firing at the commit with its
// union card and level count, and the art cut-in while a union card plays.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/UnionInfoManager.h"
#include "cards/records/SoulPanelObject.h"
#include "cards/rules/UnionLevel.h"
#include "cards/rules/UnionRecipe.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"

namespace {

Ref<Status> StatusOf(const Ref<GameObject>& go) { return ComponentOf<Status>(go); }
Ref<SPManager> CardOf(const Ref<GameObject>& go) { return ComponentOf<SPManager>(go); }

void PlayFx(const Ref<GameObject>& fx) {
    if (auto ps = ComponentOf<ParticleSystem>(fx)) ps->Play();
}

// The sprite that shows an actor: on it or on its nearest parent that has one.
void Tint(const Ref<GameObject>& actor, Color c) {
    // An empty actor or one without a sprite is ignored, so callers may pass party and enemy slots
    // unchecked.
    if (auto sr = actor ? actor->GetComponentInParent<SpriteRenderer>(true) : Ref<SpriteRenderer>{}) sr->color = c;
}

// An empty slot counts as dead, which keeps UnionFade from tinting it.
bool Dead(const Ref<GameObject>& go) {
    auto s = StatusOf(go);
    return !s || !s->charaData || s->charaData->DEATH;
}

// Gives one piece per hand slot, in hand order. The union rules answer with positions in this list
// and FireUnion uses them to index SPPREFABs, so no slot may be dropped or moved.
std::vector<UnionPiece> PiecesOf(const Status& s) {
    std::vector<UnionPiece> hand;
    for (const auto& go : s.SPPREFABs) {
        auto sp = CardOf(go);
        if (!sp) {
            // The placeholder for a slot without a card: no kind, not selected, all flags off. It
            // only keeps the later positions right.
            hand.push_back(UnionPiece{ESPID::END, false, false, false, false});
            continue;
        }
        hand.push_back(UnionPiece{sp->eSPID, sp->blnSelect, sp->Data.UNIONFLG, sp->DARK_FLG, sp->PETRO_FLG});
    }
    return hand;
}

}  // namespace

namespace {
Ref<SoulData> SaveRecordOf(const BattleManager& bm) { return LongLived::Record(bm.ItemManager); }
// The pointer leads into the shell's catalogue and is not owned by the caller. It is null when the
// shell, the catalogue or the kind is missing, so test it before use.
const SoulPanel* RecordOf(const BattleManager& bm, ESPID kind) {
    auto gm = LongLived::Shell(bm.GameManager);
    return gm && gm->SBOBJ ? gm->SBOBJ->Find(kind) : nullptr;
}
}  // namespace

// Called anew as the selection changes: the old chooser always goes first, and a new one appears
// only if the present hand offers at least one art.
void BattleManager::SerchUnion(Ref<GameObject> C) {
    auto s = StatusOf(C);
    if (!s) return;
    if (s->UNIONINFO) ::Destroy(s->UNIONINFO);
    // Emptied before the early returns, because FireUnion takes a chooser found here as the
    // player's choice. With no candidates, the field has to stay empty.
    s->UNIONINFO = {};
    auto record = SaveRecordOf(*this);
    if (!record || !s->charaData) return;
    auto actor = C->GetComponent<ActionManager>();
    auto kinds = UnionCandidates(record->itemDatas, s->charaData->ID, PiecesOf(*s), actor && actor->ARTSMASETER);
    if (kinds.empty()) return;

    // Built under the actor so that the position below is relative to it, then moved to the
    // canvas.
    auto go = Instantiate(UnionInfoPrefab, C->transform());
    auto chooser = ComponentOf<UnionInfoManager>(go);
    if (!chooser) return;
    s->UNIONINFO = go;
    chooser->C = C;
    chooser->SetIDs(kinds);
    auto tr = go->transform();
    tr->localPosition = {-30, -5, -100};
    if (auto group = LongLived::GroupOf(go)) group->alpha = 0;
    // Passing true keeps the chooser where it stands on screen while its local coordinates change.
    // The slide must therefore read x after this line: a local x of 400 under the canvas slides to
    // 240.
    if (SceneCanvas) tr->SetParent(SceneCanvas->transform(), true);
    Tween::LocalMoveX(tr, tr->localPosition.x - 160, 0.2f);
    LongLived::FadeGroupOf(go, 1, 0.1f).SetEase(Ease::InCirc);
}

// Turns the chooser's current choice into a union card. The hand is checked again here instead of
// trusting the moment the chooser opened, so an art whose pieces are no longer there simply
// doesn't fire.
void BattleManager::FireUnion(Ref<GameObject> C) {
    auto s = StatusOf(C);
    if (!s || !s->charaData) return;
    auto chooser = ComponentOf<UnionInfoManager>(s->UNIONINFO);
    if (!chooser || chooser->UESPIDs.empty() || chooser->Cancel) return;
    auto record = SaveRecordOf(*this);
    if (!record) return;
    const ESPID kind = chooser->GetID();
    auto actor = C->GetComponent<ActionManager>();
    // Wipes the marks of an earlier match first, so that afterwards only the pieces of this art
    // carry blnMatch. They stay wiped when no art fires.
    for (const auto& go : s->SPPREFABs)
        if (auto sp = CardOf(go)) sp->blnMatch = false;
    auto fired = FireUnionArt(record->itemDatas, s->charaData->ID, kind, PiecesOf(*s), actor && actor->ARTSMASETER);
    if (!fired) return;
    // A copy, so that the level and UID handed on below don't depend on later changes to the item
    // list.
    const ITEM::ItemData art = record->itemDatas[fired->item];
    const SoulPanel* unionRecord = RecordOf(*this, kind);

    // A slot of -1 means that no usable piece has been met yet. The first one supplies the slot,
    // the selection time and the starting target.
    int slot = -1;
    DateTime time;
    bool targetFlg = false;
    int targetSeq = 0;
    bool range = false, wise = false, self = false;
    for (int i : fired->pieces) {
        auto sp = CardOf(s->SPPREFABs[i]);
        if (!sp) continue;
        sp->blnMatch = true;
        sp->StartCoroutine(sp->ChainUsePanel());
        if (slot < 0) {
            slot = i;
            time = sp->timeSelectedTime;
            targetFlg = sp->TargetFlg;
            targetSeq = sp->TargetSeq;
        }
        Debug::Log("UNION " + std::string(EnumName(kind)) + " " +
                   std::string(unionRecord ? EnumName(unionRecord->KIND) : "") + " <- " + sp->Data.NAME +
                   (sp->OWRange ? " RANGE" : "") + (sp->OWSelf ? " SELF" : "") + (sp->OWWise ? " WISE" : ""));
        if (!unionRecord) continue;
        // Range, self and wise carry over from the pieces for these three kinds alone. One piece
        // with the flag is enough, as the values are joined with or.
        if (unionRecord->KIND == KIND::HEAL || unionRecord->KIND == KIND::ANTI || unionRecord->KIND == KIND::BUF) {
            range |= sp->OWRange;
            self |= sp->OWSelf;
            wise |= sp->OWWise;
        }
        // A true TargetFlg means the party side. A piece aimed at the party is replaced by the
        // enemy under the cursor; one aimed at an enemy keeps its target. As this runs per piece,
        // the last decides: pieces aimed at enemy 0 and then at member 1, with the cursor on enemy
        // 2, end on enemy 2.
        if (unionRecord->FORCEENEMYTARGET) {
            if (sp->TargetFlg) {
                targetFlg = false;
                targetSeq = CTEnemySEQ;
            } else {
                targetFlg = sp->TargetFlg;
                targetSeq = sp->TargetSeq;
            }
        }
        // The mirror of the block above, falling back to the party cursor. It comes second, so it
        // wins if a record forces both sides.
        if (unionRecord->FORCEPARTYTARGET) {
            if (sp->TargetFlg) {
                targetFlg = sp->TargetFlg;
                targetSeq = sp->TargetSeq;
            } else {
                targetFlg = true;
                targetSeq = CTPartySEQ;
            }
        }
    }
    // No piece had a card, so there is no slot or time to give the union card.
    if (slot < 0) return;
    // Runs after the loop so that it overrides whatever target the pieces left: the art lands on
    // the member that fired it.
    if (unionRecord && unionRecord->FORCEPARTYTARGET && unionRecord->FORCESELFTARGET) {
        targetFlg = true;
        targetSeq = s->charaData->PARTYSEQ;
    }
    UnionPanel p;
    p.flg = true;
    // Used as a position in BCHARs by CreateUnionPanelAndSelect, so PARTYSEQ has to match the
    // member's place in that list.
    p.seq = s->charaData->PARTYSEQ;
    p.PanelNo = slot;
    p.eSPID = kind;
    p.time = time;
    p.elm = 0;
    p.lv = art.LV;
    p.UTflg = targetFlg;
    p.UTseq = targetSeq;
    p.uid = art.UID;
    // One type survives when the pieces gave several: range goes before wise, and wise before
    // self.
    p.eTARGETTYPE = range ? ETARGETTYPE::RANGE : wise ? ETARGETTYPE::WISE : self ? ETARGETTYPE::SELF : ETARGETTYPE::NO;
    CreateUnionPanelAndSelect(p);
}

void BattleManager::CreateUnionPanelAndSelect(const UnionPanel& p) {
    const auto& side = p.flg ? BCHARs : BCHARENEMYs;
    if (p.seq < 0 || p.seq >= static_cast<int>(side.size())) return;
    auto s = StatusOf(side[p.seq]);
    if (!s) return;
    auto go = Instantiate(SpPrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    auto sp = CardOf(go);
    if (!sp) return;
    go->tag = "sb";
    sp->battleManager = gameObject();
    // The first two uses of GameManager are the member object; before :: the same name can only
    // mean the class.
    sp->gameManager = GameManager ? GameManager : GameObject::Find(GameManager::kObjectName);
    const SoulPanel* record = RecordOf(*this, p.eSPID);
    sp->TargetFlg = p.UTflg;
    sp->TargetSeq = p.UTseq;
    // Replaces the target from the panel with the owner itself, on whichever side it stands.
    if (record && record->FORCESELFTARGET) {
        sp->TargetFlg = p.flg;
        sp->TargetSeq = p.seq;
    }
    sp->ViewNo = p.PanelNo;
    sp->eSPID = p.eSPID;
    sp->BCharaID = p.seq;
    sp->blnSelect = true;
    sp->timeSelectedTime = p.time;
    sp->OwLv = p.lv;
    sp->OwSPTYPE = ESPTYPE::NORMAL;
    sp->UID = p.uid;
    if (p.eTARGETTYPE == ETARGETTYPE::SELF) sp->OWSelf = true;
    if (p.eTARGETTYPE == ETARGETTYPE::WISE) sp->OWWise = true;
    if (p.eTARGETTYPE == ETARGETTYPE::RANGE) sp->OWRange = true;
    sp->BcharaFLG = p.flg;
    if (p.flg) {
        if (s->BCUI) go->transform()->SetParent(s->BCUI->transform(), false);
        go->transform()->localPosition = {170, 74, 0};
        sp->SetSoulPanel(false, false, false);
        // Only the party asks for a level-up; an enemy's union card keeps the level in p.lv.
        const bool lvup = CheckUnionLVup(p.uid);
        if (lvup) {
            // Both levels rise together, and before RecivePanelUnion, which is told of it through
            // lvup. An art at level 3 gives a card with OwLv 4 when this use raises it.
            sp->OwLv += 1;
            sp->Data.LV += 1;
        }
        sp->RecivePanelUnion(p.PanelNo, lvup);
    } else {
        const auto& cards = BcUiEnmeyPrefabs;
        if (p.seq < static_cast<int>(cards.size()) && cards[p.seq])
            go->transform()->SetParent(cards[p.seq]->transform(), false);
        sp->RecivePanel(p.PanelNo, false);
        sp->SetSoulPanel(false, false, false);
    }
    sp->blnSC = true;
    sp->blnUNION = true;
    // Appended at the end, so the positions of the pieces already in the hand don't shift. The
    // card's ViewNo is the first piece's slot and therefore not its own index in this list.
    s->SPPREFABs.push_back(go);
    sp->SetTouch(false);

    Tween::PunchScale(go->transform(), {0.3f, 0.3f, 0}, 0.4f, 10, 1).SetEase(Ease::OutCirc);
    sp->SetUnionEffectElement(p.elm);
    if (sp->SBTYPEBACK)
        if (auto shine = sp->SBTYPEBACK->GetComponent<ShineEffect>()) shine->SetEnabled(true);
    // Parented to the card, so the effect moves and goes with it. UNIONFX refers to the latest one
    // only.
    if (!UNIONFXPrefab.empty() && OP_FXFLG) {
        UNIONFX = Instantiate(UNIONFXPrefab, go->transform());
        if (UNIONFX) {
            UNIONFX->transform()->localPosition = {0, 0, 0};
            PlayFx(UNIONFX);
        }
    }
}

// Without a save record there is nothing to raise, so the answer is false. The debug switch is
// passed on only when the shell exists.
bool BattleManager::CheckUnionLVup(long long uid) {
    auto record = SaveRecordOf(*this);
    if (!record) return false;
    auto gm = LongLived::Shell(GameManager);
    return CountUnionUse(record->itemDatas, uid, gm && gm->DEBUG_DROPMAX);
}

// Slide, fade and wait share one duration, so the chooser is removed as both movements end.
Routine BattleManager::DestroyUnionFade(float wait, Ref<GameObject> obj) {
    if (!obj) co_return;
    auto tr = obj->transform();
    if (SceneCanvas) tr->SetParent(SceneCanvas->transform(), true);
    if (auto chooser = obj->GetComponent<UnionInfoManager>()) PlayFx(chooser->FXkakera);
    Tween::LocalMoveX(tr, tr->localPosition.x - 140, wait);
    LongLived::FadeGroupOf(obj, 0, wait).SetEase(Ease::InCirc);
    co_await Wait(wait);
    // Tested again because something else, such as a new SerchUnion, may have destroyed the
    // chooser during the wait.
    if (obj) ::Destroy(obj);
}

// Brings the bars in, dims the actors that take no part, waits, then undoes it all. Nothing
// happens with effects switched off or during a soul drive, so no tint is left to undo.
Routine BattleManager::UnionFade(int SEQ, int ENEMYSEQ, bool ALL, bool ALLENEMY, float wait, bool FORCETARGETPT,
                                 bool alt) {
    if (!OP_FXFLG || SOULDRIVEflg) co_return;
    Ref<GameObject> fx = alt ? SOULDRIVEFX : OUGIFX;
    PlayFx(fx);
    if (OUGI_UP) Tween::LocalMove(OUGI_UP->transform(), {10, 1026, 0}, 0.15f).SetEase(Ease::OutCirc);
    if (OUGI_DOWN) Tween::LocalMove(OUGI_DOWN->transform(), {10, -750, 0}, 0.15f).SetEase(Ease::OutCirc);
    if (!ALL)
        for (const auto& go : BCHARs) {
            auto s = StatusOf(go);
            if (s && s->charaData && s->charaData->PARTYSEQ != SEQ) Tint(go, Color(0.5f, 0.5f, 0.5f, 0.5f));
        }
    // ALLENEMY leaves the enemies bright. Otherwise all living ones but ENEMYSEQ darken: with
    // three alive and ENEMYSEQ 1, enemies 0 and 2. FORCETARGETPT darkens all three, the target
    // included, even when ALLENEMY is set.
    if (!ALLENEMY || FORCETARGETPT)
        for (int i = 0; i < static_cast<int>(BCHARENEMYs.size()); ++i)
            if (!Dead(BCHARENEMYs[i]) && (FORCETARGETPT || i != ENEMYSEQ))
                Tint(BCHARENEMYs[i], Color(0.2f, 0.2f, 0.2f, 1));
    // Started on its own, so the background keeps its own timing and this routine doesn't wait for
    // it.
    StartCoroutine(UnionFadeBG(wait));
    co_await Wait(wait);
    if (auto ps = ComponentOf<ParticleSystem>(fx)) ps->Stop();
    if (OUGI_UP) Tween::LocalMove(OUGI_UP->transform(), {10, 2026, 0}, 0.15f).SetEase(Ease::InCirc);
    if (OUGI_DOWN) Tween::LocalMove(OUGI_DOWN->transform(), {10, -2026, 0}, 0.15f).SetEase(Ease::InCirc);
    for (const auto& go : BCHARs) Tint(go, Color::white());
    // Dead enemies were not darkened above, and their colour is left alone here too.
    for (const auto& go : BCHARENEMYs)
        if (!Dead(go)) Tint(go, Color::white());
}

// Starts 0.1 seconds behind the bars and so ends about as much after them.
Routine BattleManager::UnionFadeBG(float wait) {
    co_await Wait(0.1f);
    auto bc = gameObject()->GetComponentInParent<BcManager>(true);
    auto paint = [bc](Color c) {
        if (!bc) return;
        for (const auto& g : {bc->BGB, bc->BGF, bc->BGB_SUB, bc->BGF_SUB})
            if (auto sr = ComponentOf<SpriteRenderer>(g)) sr->color = c;
    };
    paint(Color(0.4f, 0.3f, 0.7f, 1));
    co_await Wait(wait);
    // Read after the wait, so the colour fits the state at the end of the cut-in. Without SLflg
    // the BcManager restores its own background.
    if (SLflg)
        paint(Color(0.8f, 0, 0.4f, 1));
    else if (bc)
        bc->LordBGColor();
}

// The bars start at the same off-screen places, 2026 and -2026, to which UnionFade sends them
// back. Change these in both methods together.
void BattleManager::BuildUnionCutIn() {
    if (!SceneCanvas) return;
    auto bar = [this](const char* name, Vector3 at) {
        auto b = ObjectBuilder::With<RectTransform>(name, SceneCanvas->transform()).At(at);
        RectTransform::Of(b.object().get())->SetSize({1200, 260});
        auto image = b.Add<Image>();
        image->color = Palette::COLROR_DBA;
        // The bars lie on the scene canvas, so they must not catch touches meant for what is
        // beneath.
        image->raycastTarget = false;
        return b.object();
    };
    OUGI_UP = bar("OUGI_UP", {10, 2026, 0});
    OUGI_DOWN = bar("OUGI_DOWN", {10, -2026, 0});
    for (auto [name, field] :
         {std::pair{"OUGIFX", &BattleManager::OUGIFX}, std::pair{"SOULDRIVEFX", &BattleManager::SOULDRIVEFX}}) {
        // An effect that is already set is kept; only an empty field gets a plain particle system.
        if (this->*field) continue;
        auto fx = ObjectBuilder(name, SceneCanvas->transform());
        fx.Add<ParticleSystem>();
        this->*field = fx.object();
    }
}

// Starts the return of each member that asked for it. The flag drops before the routine starts, so
// a second call can't start it again, and the routine runs on the actor instead of the director.
void BattleManager::ReturnAlternateForms() {
    for (const auto& go : BCHARs) {
        auto actor = ComponentOf<ActionManager>(go);
        if (!actor || !actor->ALT_RETUIRNFLG) continue;
        actor->ALT_RETUIRNFLG = false;
        actor->StartCoroutine(actor->ReturnAltanate());
    }
}
