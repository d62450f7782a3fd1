#include "app/BattlePlayer.h"

#include <algorithm>

#include "actions/ActionManager.h"
#include "actions/rules/DamageFormula.h"
#include "actions/rules/SpPaidHeal.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/PDamage.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/records/CardKindGroups.h"
#include "cards/rules/SelectionAllowance.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace {

// The party may choose once the screen has stood open this long with the hands unchanged (the last cards of a
// refill slide in one after another).
constexpr int kSettleFrames = 12;
// Frames after a card's tap (its sound and shine) and after ACTION before the lock is looked at.
constexpr int kTapFrames = 3;
constexpr int kCommitFrames = 20;
constexpr int kPotionBelowPercent = 45;  // the careful player's mark for a potion

bool Living(const Ref<Status>& s) { return s && s->charaData && !s->charaData->DEATH; }

// Whether the object that took a tap is the one aimed at or a part of it.
bool Within(const GameObject* got, const GameObject& aim) {
    for (const Transform* t = got ? got->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &aim) return true;
    return false;
}

// The object that took a tap, as a report names it (a card by its kind and owner as well).
std::string NameOf(const GameObject* g) {
    if (!g) return "nothing";
    std::string out = "\"" + g->name + "\"";
    for (const Transform* t = g->transform(); t; t = t->parent())
        if (auto sp = t->gameObject()->GetComponent<SPManager>()) {
            out += " (the card \"" + sp->Data.NAME + "\" of actor " + std::to_string(sp->BCharaID) +
                   (sp->BcharaFLG ? "" : " (an enemy)") + (sp->blnUsed ? ", used" : "") +
                   (sp->blnSelect ? ", selected" : "") + ")";
            break;
        }
    return out;
}

bool Damaging(const SPManager& sp) { return sp.Data.KIND == KIND::DMG || sp.Data.KIND == KIND::DMG_DEBUFF; }

// A careful member below this share of its HP heals and guards before it strikes.
constexpr float kCarefulHPShare = 0.6f;

float HPShare(const CData& c) {
    const int max = c.MAXHP + c.HPX;
    return max > 0 ? static_cast<float>(c.HP) / static_cast<float>(max) : 1.0f;
}

// What a damaging card of the member would roughly deal to the aimed enemy, as a player reads it off the
// numbers: the card's stat line and power against the enemy's defence, times its weakness or resistance.
float Estimate(const SPManager& sp, const CData& me, const CData* aim) {
    if (!Damaging(sp)) return 0;
    const float def = aim ? static_cast<float>(aim->DEF) : 0, psy = aim ? static_cast<float>(aim->PSY) : 0;
    float base = 0;
    switch (sp.Data.ESPSTATUS) {
        case ESPSTATUS::PSY:
            base = static_cast<float>(me.PSY + me.PSYX + 1) * 0.5f - (0.3f * psy + 0.5f * def) / 3;
            break;
        case ESPSTATUS::TEC:
            base = static_cast<float>(me.TEC + me.TECX) * 0.5f - def / 3;
            break;
        default:
            base = 0.25f * static_cast<float>(me.SPD + me.SPDX) + static_cast<float>(me.ATK + me.ATKX) * 0.5f - def / 3;
            break;
    }
    float suits = 1;
    if (aim)
        suits = DamageFormula::ElmentMath(aim->WEAKELEMENTs, sp.Data.ELEMNT,
                                          DamageFormula::CrushMath(aim->WEAKCRUSHs, sp.Data.CRUSH, 1));
    const float power = sp.Data.TotalMag > 0 ? sp.Data.TotalMag / 10 : 1;
    return std::max(1.0f, base) * power * suits;
}

// Whether a played guard (or dodge) still stands in the member's hand, ready to take the next hit.
bool GuardStands(const Status& s) {
    for (const auto& go : s.SPPREFABs)
        if (auto sp = ComponentOf<SPManager>(go); sp && sp->GURD_FLG && !sp->BREAK_FLG) return true;
    return false;
}

// The order a careful member taps its cards in: a guard first while none stands (a guard that takes a hit
// gives the point back next turn), heals first when low on HP, then the hardest hits on the aimed enemy.
std::vector<Ref<SPManager>> CarefulOrder(std::vector<Ref<SPManager>> cards, const Status& s, const CData* aim) {
    const CData& me = *s.charaData;
    const bool hurt = HPShare(me) < kCarefulHPShare;
    // One guard a turn is enough, a dodge (which takes the whole hit) before a guard.
    const SPManager* guard = nullptr;
    if (!GuardStands(s))
        for (const auto& sp : cards)
            if (CardKindGroups::IsGuard(sp->eSPID) &&
                (!guard || (sp->eSPID == ESPID::DODGE && guard->eSPID != ESPID::DODGE)))
                guard = sp.get();
    auto rank = [hurt, guard](const SPManager& sp) {
        if (sp.Data.KIND == KIND::HEAL) return hurt ? 0 : 3;
        if (CardKindGroups::IsGuard(sp.eSPID)) return &sp == guard ? 1 : 4;
        return Damaging(sp) ? 2 : 5;
    };
    std::stable_sort(cards.begin(), cards.end(), [&](const Ref<SPManager>& a, const Ref<SPManager>& b) {
        const int ra = rank(*a), rb = rank(*b);
        if (ra != rb) return ra < rb;
        return Estimate(*a, me, aim) > Estimate(*b, me, aim);
    });
    return cards;
}

// The hand's cards a member may still tap for its action points, in the order the player taps them; `aim` is
// the enemy a careful member strikes.
std::vector<Ref<SPManager>> Candidates(const Status& s, BattlePlayer::Cards policy, const CData* aim = nullptr,
                                       int keepSoul = 0) {
    std::vector<Ref<SPManager>> out;
    for (const auto& go : s.SPPREFABs) {
        auto sp = ComponentOf<SPManager>(go);
        if (!sp || !go->activeInHierarchy() || sp->blnSelect || sp->blnUsed || sp->eSPID == ESPID::END || sp->BREAK_FLG)
            continue;
        if (sp->DEBUFF_LOCK || sp->PETRO_FLG || sp->TUTORIAL_LOCK_FLG) continue;
        if (!IsCountedCard(true, sp->Data.ESPSTATUS, sp->eSPID, sp->PETRO_SUBFLG)) continue;
        if (policy == BattlePlayer::Cards::NeverDamaging && Damaging(*sp)) continue;
        // A heal paid with soul is left while the soul kept for later would not cover it.
        if (keepSoul > 0 && s.charaData && SpPaidHeal::PaysPerHit(sp->Data.KIND, sp->Data.SPID) &&
            s.charaData->SP - sp->Data.COST < keepSoul)
            continue;
        out.push_back(sp);
    }
    if (policy == BattlePlayer::Cards::DamagingFirst)
        std::stable_partition(out.begin(), out.end(), [](const Ref<SPManager>& sp) { return Damaging(*sp); });
    if (policy == BattlePlayer::Cards::Careful) return CarefulOrder(std::move(out), s, aim);
    return out;
}

size_t HandSizes(const BattleManager& bm) {
    size_t n = 0;
    for (const auto& actor : bm.BCHARs)
        if (auto s = ComponentOf<Status>(actor)) n = n * 31 + s->SPPREFABs.size();
    return n;
}

}  // namespace

BattlePlayer::BattlePlayer(Driver& driver) : BattlePlayer(driver, Options{}) {}

BattlePlayer::BattlePlayer(Driver& driver, Options options) : driver_(driver), options_(options) {}

Ref<BattleManager> BattlePlayer::Director() const {
    // Asked several times a frame: the one found stays while it is what the look-up would find again.
    if (GameObject* g = director_.get(); !g || !g->activeInHierarchy())
        director_ = GameObject::Find(BattleManager::kObjectName);
    return ComponentOf<BattleManager>(director_);
}

void BattlePlayer::Frame() {
    driver_.RunFrames(1);
    ++frames_;
    if (options_.recordNumbers) WatchNumbers();
    if (options_.everyFrame) options_.everyFrame();
}

void BattlePlayer::WatchNumbers() {
    for (const auto& pop : GameObject::FindObjectsOfType<PDamage>()) {
        if (!pop || pop->gameObject()->name != "PopDamge") continue;
        if (!seenNumbers_.insert(pop->id().Packed()).second) continue;
        numbers_.push_back(pop->PopupString);
        log_.push_back("  " + pop->PopupString);
    }
}

BattlePlayer::Outcome BattlePlayer::Result() const {
    auto bm = Director();
    if (!bm) return Outcome::Left;
    if (bm->LOSE) return Outcome::Lost;
    if (bm->ResulButton && bm->ResulButton->activeInHierarchy()) return Outcome::Won;
    return Outcome::Stalled;
}

std::string BattlePlayer::Waiting(bool explain) const {
    auto bm = Director();
    if (!bm) return "no battle director (\"BattleManager\") is up";
    if (bm->WINFLG) return "the battle is won and its result panel (ResulButton) is not up yet";
    if (bm->LoseFLG) return "the battle is lost and its lose panel is not up yet";
    // The order of a turn cut short by the win stays on the director until the next commit replaces it;
    // its actors went with their battle, so only a list with a living actor is a turn being acted out.
    const bool acting = std::ranges::any_of(bm->Action, [](const Ref<GameObject>& a) { return bool(a); });
    if (bm->ActionStartFLG || acting) {
        if (!explain) return "the turn is being acted out";  // asked every frame of a turn: no details
        std::string who = "?";
        if (bm->TurnEndCharCount < static_cast<int>(bm->Action.size())) {
            const Ref<GameObject>& actor = bm->Action[bm->TurnEndCharCount];
            if (auto s = ComponentOf<Status>(actor); s && s->charaData) who = s->charaData->NAME;
            if (auto a = ComponentOf<ActionManager>(actor)) {
                auto card = a->ActionI < static_cast<int>(a->SP.size()) ? ComponentOf<SPManager>(a->SP[a->ActionI])
                                                                        : Ref<SPManager>();
                who += ": card " + std::to_string(a->ActionI) + " of " + std::to_string(a->SP.size()) + " (" +
                       (card ? card->Data.NAME : std::string("none")) + "), target " +
                       (a->PrevFLG ? "party " : "enemy ") + std::to_string(a->PrevSEQ) + ", at home " +
                       std::to_string(a->BACK_FLG);
            }
            if (auto anim = ComponentOf<Animator>(actor))
                who += ", in the animation state \"" + std::string(anim->currentState()) + "\"";
        }
        return "the turn is being acted out (ActionStartFLG " + std::to_string(bm->ActionStartFLG) + ", actor " +
               std::to_string(bm->TurnEndCharCount) + " of " + std::to_string(bm->Action.size()) + " (" + who +
               "), CosCount " + std::to_string(bm->CosCount) + ", AllCharCount " + std::to_string(bm->AllCharCount) +
               ", StartActionFlg " + std::to_string(bm->StartActionFlg) + ", RestartFLG " +
               std::to_string(bm->RestartFLG) + ")";
    }
    if (auto group = ComponentOf<CanvasGroup>(bm->SceneCanvas);
        group && !(group->interactable && group->blocksRaycasts))
        return "the battle canvas (\"SceneCanvas\") is locked";
    if (!bm->BACTION || !bm->BACTION->activeInHierarchy()) return "the ACTION button is not on screen";
    if (auto b = ComponentOf<Button>(bm->BACTION); !b || !b->IsInteractable())
        return "the ACTION button (\"" + bm->BACTION->name + "\") does not take taps";
    if (auto gm = LongLived::Shell(); gm && gm->UiCONFIRM && gm->UiCONFIRM->activeInHierarchy())
        return "the dialog (\"UiCONFIRM\") is open";
    bool anyone = false;
    for (const auto& actor : bm->BCHARs) anyone = anyone || Living(ComponentOf<Status>(actor));
    if (!anyone) return "no party member stands";
    return "";
}

bool BattlePlayer::PartyMayChoose() const { return Waiting(false).empty(); }

bool BattlePlayer::WaitForChoice(int maxFrames) {
    int settled = 0;
    size_t hands = 0;
    for (int f = 0; f <= maxFrames; ++f) {
        if (Result() != Outcome::Stalled) return true;
        auto bm = Director();
        if (PartyMayChoose()) {
            const size_t now = HandSizes(*bm);
            settled = now == hands ? settled + 1 : 0;
            hands = now;
            if (settled >= kSettleFrames) return true;
        } else {
            settled = 0;
        }
        if (f < maxFrames) Frame();
    }
    why_ = "after " + std::to_string(maxFrames) + " frames the party still may not choose: " + Waiting();
    return false;
}

bool BattlePlayer::TapCard(const Ref<GameObject>& card, std::string& line) {
    auto sp = ComponentOf<SPManager>(card);
    GameObject* got = driver_.game().events().TapObject(*card);
    if (!Within(got, *card)) {
        why_ = "the tap on the card \"" + sp->Data.NAME + "\" landed on " + NameOf(got);
        return false;
    }
    for (int i = 0; i < kTapFrames; ++i) Frame();
    line += " " + (sp->Data.NAME.empty() ? std::string("?") : sp->Data.NAME);
    if (!sp->blnSelect) line += "(refused)";
    return true;
}

bool BattlePlayer::AimAtTheWeakest(BattleManager& bm, std::string& line) {
    Ref<GameObject> weakest;
    int least = 0;
    for (const auto& actor : bm.BCHARENEMYs) {
        auto s = ComponentOf<Status>(actor);
        if (!Living(s) || !actor->activeInHierarchy()) continue;
        if (!weakest || s->charaData->HP < least) weakest = actor, least = s->charaData->HP;
    }
    if (!weakest) return true;
    const int seq = ComponentOf<Status>(weakest)->charaData->PARTYSEQ;
    if (!bm.CurrentTargetFlg && bm.CTEnemySEQ == seq) return true;
    GameObject* got = driver_.game().events().TapObject(*weakest);
    if (!Within(got, *weakest)) {
        why_ = "the tap on the enemy \"" + weakest->name + "\" landed on " + NameOf(got);
        return false;
    }
    for (int i = 0; i < kTapFrames; ++i) Frame();
    line += " @" + ComponentOf<Status>(weakest)->charaData->NAME;
    return true;
}

bool BattlePlayer::Reload(BcUiManager& ui, Status& s, std::string& line) {
    if (!ui.TOUCHRELOADFX || !ui.TOUCHRELOADFX->activeInHierarchy()) {
        why_ =
            "the pile of " + s.charaData->NAME + " is empty and its reload prompt (\"TOUCHRELOADFX\") is not on screen";
        return false;
    }
    GameObject* got = driver_.game().events().TapObject(*ui.TOUCHRELOADFX);
    if (!Within(got, *ui.TOUCHRELOADFX)) {
        why_ = "the tap on the reload prompt of " + s.charaData->NAME + " landed on " + NameOf(got);
        return false;
    }
    line += " RELOAD";
    // The first reload of a play-through explains itself in the dialog first; closing it reloads.
    auto gm = LongLived::Shell();
    for (int f = 0; f < kCommitFrames; ++f) {
        Frame();
        if (gm && gm->UiCONFIRM && gm->UiCONFIRM->activeInHierarchy()) {
            Ref<GameObject> close = GameObject::Find("UiCLOSE");
            if (!close) close = GameObject::Find("UiOK");
            if (!close) {
                why_ = "the reload's dialog has no button to close it";
                return false;
            }
            driver_.game().events().TapObject(*close);
            break;
        }
    }
    for (int f = 0; f < 60 * 5 && s.SPPREFABs.empty(); ++f) Frame();
    // The refilled hand slides in card by card.
    return WaitForChoice(options_.maxFramesPerTurn);
}

bool BattlePlayer::DrinkPotion(BattleManager& bm, BcUiManager& ui, Status& s, std::string& line) {
    if (!ui.UiSTORAGE || !ui.UiSTORAGE->activeInHierarchy()) return true;
    GameObject* got = driver_.game().events().TapObject(*ui.UiSTORAGE);
    if (!Within(got, *ui.UiSTORAGE)) return true;  // covered for now: the cards instead
    auto window = [&bm] {
        return bm.ItemStorage ? ComponentOf<ItemStorageManager>(bm.ItemStorage) : Ref<ItemStorageManager>();
    };
    auto open = [&] {
        auto group = bm.ItemStorage ? ComponentOf<CanvasGroup>(bm.ItemStorage) : Ref<CanvasGroup>();
        return bm.StorageOpenFLG && group && group->interactable;
    };
    auto gm = LongLived::Shell();
    for (int f = 0; f < 60 * 3 && !open(); ++f) {
        Frame();
        // The first battle item of a play-through explains itself first.
        if (gm && gm->UiCONFIRM && gm->UiCONFIRM->activeInHierarchy())
            if (Ref<GameObject> close = GameObject::Find("UiCLOSE")) driver_.game().events().TapObject(*close);
    }
    if (!open()) return true;
    for (int f = 0; f < 20; ++f) Frame();
    Ref<ItemButtonUseManager> potion;
    for (const auto& go : window()->Items)
        if (auto e = ComponentOf<ItemButtonUseManager>(go))
            for (const auto& up : e->Item_.STATUSUPs)
                if (up.vALUTYPE == ITEM::VALUTYPE::HP && !potion) potion = e;
    if (!potion || !ui.UITAPTOUSE_TOUCHPANEL) {
        driver_.Back();  // nothing that heals: the window closes again
        // It slides away before it goes: until then it still lies over the cards.
        for (int f = 0; f < 60 * 2 && (bm.StorageOpenFLG || bm.ItemStorage); ++f) Frame();
        return WaitForChoice(options_.maxFramesPerTurn);
    }
    if (!potion->Select) {
        driver_.game().events().TapObject(*potion->gameObject());
        for (int f = 0; f < 10; ++f) Frame();
    }
    if (ui.UITAPTOUSE_TOUCHPANEL->activeInHierarchy()) {
        driver_.game().events().TapObject(*ui.UITAPTOUSE_TOUCHPANEL);
        line += " POTION";
    }
    for (int f = 0; f < 60 && bm.StorageOpenFLG; ++f) Frame();
    if (bm.StorageOpenFLG) driver_.Back();
    for (int f = 0; f < 60 * 2; ++f) Frame();
    (void)s;
    return WaitForChoice(options_.maxFramesPerTurn);
}

bool BattlePlayer::ChooseAndCommit() {
    auto bm = Director();
    if (!bm) {
        why_ = "no battle to choose in";
        return false;
    }
    ++turns_;
    auto chara = ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName));
    std::string line =
        "turn " + std::to_string(bm->TotalTurnCount) + " wave " + std::to_string(chara ? chara->Wave : 0) + ":";
    bool first = true;
    if (options_.cards == Cards::Careful && !AimAtTheWeakest(*bm, line)) return false;
    const CData* aim = nullptr;
    if (options_.cards == Cards::Careful)
        for (const auto& actor : bm->BCHARENEMYs)
            if (auto e = ComponentOf<Status>(actor); Living(e) && e->charaData->PARTYSEQ == bm->CTEnemySEQ)
                aim = e->charaData.get();
    for (const auto& actor : bm->BCHARs) {
        auto s = ComponentOf<Status>(actor);
        if (!Living(s)) continue;
        line += std::string(first ? " " : " | ") + s->charaData->NAME;
        first = false;
        auto ui = ComponentOf<BcUiManager>(s->BCUI);
        // The careful player drinks a battle potion when HP runs low and the pockets still hold one.
        const int full = s->charaData->MAXHP + s->charaData->HPX;
        if (options_.cards == Cards::Careful && ui && s->charaData->BS > 0 && full > 0 &&
            s->charaData->HP * 100 < full * kPotionBelowPercent &&
            (options_.keepSoul == 0 || s->charaData->SP > options_.keepSoul) && !DrinkPotion(*bm, *ui, *s, line))
            return false;
        if (!(bm = Director())) break;
        if (Candidates(*s, options_.cards, nullptr, options_.keepSoul).empty() && ui && ui->RELOADFLG &&
            !Reload(*ui, *s, line))
            return false;
        int tapped = 0;
        for (const auto& sp : Candidates(*s, options_.cards, aim, options_.keepSoul)) {
            if (ui && ui->SELECTED >= ui->SELECT) break;
            if (!ui && s->SELECTED >= s->SELECT) break;
            if (!TapCard(sp->gameObject(), line)) return false;
            ++tapped;
            if (!(bm = Director())) break;
        }
        if (tapped == 0) line += " -";
    }
    log_.push_back(line);
    if (!bm) {
        why_ = "the battle went away while its cards were chosen";
        return false;
    }

    GameObject* got = driver_.game().events().TapObject(*bm->BACTION);
    if (!Within(got, *bm->BACTION)) {
        why_ = "the tap on ACTION (\"" + bm->BACTION->name + "\") landed on " + NameOf(got);
        return false;
    }
    for (int i = 0; i < kCommitFrames; ++i) Frame();
    if (bm && PartyMayChoose()) {
        why_ = "ACTION was tapped and nothing happened: the turn did not start";
        return false;
    }
    return true;
}

bool BattlePlayer::Escape() {
    if (!WaitForChoice(options_.maxFramesPerTurn)) return false;
    if (Result() != Outcome::Stalled) {
        why_ = "the battle has a result: nothing to escape from";
        return false;
    }
    auto bm = Director();
    log_.push_back("turn " + std::to_string(bm->TotalTurnCount) + ": ESCAPE");
    GameObject* got = driver_.game().events().TapObject(*bm->UiESCAPE);
    if (!Within(got, *bm->UiESCAPE)) {
        why_ = "the tap on the escape button landed on " + NameOf(got);
        return false;
    }
    for (int i = 0; i < kCommitFrames; ++i) Frame();
    if (!WaitForChoice(options_.maxFramesPerTurn)) return false;
    if (Result() == Outcome::Left) return true;
    why_ = "the escape failed";
    return false;
}

BattlePlayer::Outcome BattlePlayer::Play() {
    for (;;) {
        if (!WaitForChoice(options_.maxFramesPerTurn)) return Outcome::Stalled;
        if (const Outcome r = Result(); r != Outcome::Stalled) return r;
        if (turns_ >= options_.maxTurns) {
            why_ = "no result after " + std::to_string(turns_) + " turns";
            return Outcome::Stalled;
        }
        if (!ChooseAndCommit()) return Outcome::Stalled;
    }
}
