// The debuffs a card leaves on its target: stat downs, cancelled actions, petrified or darkened hand cards and
// bad-status cards dealt into a member's pile or an enemy's queue; and the enemy buff/debuff panel.
#include <algorithm>
#include <array>
#include <string>

#include "actions/ActionLookups.h"
#include "actions/ActionManager.h"
#include "actions/rules/BuffDebuffList.h"
#include "actions/rules/DamageFormula.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cards/DeckManager.h"
#include "cards/SPManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"

namespace {

using action_lookup::CardOf;
using action_lookup::IsIn;
using action_lookup::Shell;
using action_lookup::Word;

using V = ITEM::VALUTYPE;

// Orders a queue by the moment each card was selected. An entry with no card counts as
// DateTime::MaxValue and so goes to the back, and the stable sort leaves entries with equal times
// in their present order.
void SortBySelection(std::vector<Ref<GameObject>>& queue) {
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        auto sa = CardOf(a), sb = CardOf(b);
        return (sa ? sa->timeSelectedTime : DateTime::MaxValue()) < (sb ? sb->timeSelectedTime : DateTime::MaxValue());
    });
}

// A stat-down row: the stats it lowers and the popup word.
struct StatDown {
    // Each entry gets its own SetBuffDebuff call, so one card can lower several stats under a
    // single popup word.
    std::vector<V> types;
    // Kept untranslated: the log prints it as it is, while the popup passes it through Word first.
    const char* word;
};

// Returns false and leaves `out` untouched for a card that lowers no stat. SetDEBUFF relies on
// that answer to pass the card on to SetBadStatus, so a new stat-down card has to be listed here.
bool StatDownOf(ESPID k, StatDown& out) {
    using enum ESPID;
    if (IsIn(k, {SUBMISSION, OROCHIHOLD, SPOIL, DRAGONBREAKER}))
        out = {{V::ATK}, "ATK"};
    else if (IsIn(k, {HONEKUDAKI, BASH, ACID}))
        out = {{V::DEF}, "DEF"};
    else if (IsIn(k, {TERPSICHORE, HEADWIND, DELAY}))
        out = {{V::SPD}, "SPD"};
    else if (IsIn(k, {FBALL, FSTARW, PRAZMARZ, QIBULLET, NOISE}))
        out = {{V::PSY}, "PSY"};
    else if (k == HAZE)
        out = {{V::TEC}, "TEC"};
    else if (k == PANICWAVE)
        out = {{V::DEF, V::PSY}, "TAF"};
    else if (k == MADSWAMP)
        out = {{V::TEC, V::SPD}, "AGI"};
    else if (IsIn(k, {RAGNAROK, DISORDER}))
        out = {{V::ATK, V::DEF, V::PSY, V::TEC, V::SPD}, "ALL"};
    else
        return false;
    return true;
}

}  // namespace

// Grants the bonus at the played card's position, or at the actor's own when SPact holds no card.
void ActionManager::AddDebuffBonus() {
    auto card = CardOf(SPact);
    GrantBonus(&ActionManager::Add_DebuffFlg, static_cast<int>(ESELECTADD::DEBUFF),
               card ? card->gameObject()->transform()->position() : gameObject()->transform()->position());
}

// Tries the card's kind against each debuff family in turn and returns the popup text for the
// first that fits. An empty string means that nothing landed, so every failed roll or lack of
// eligible cards has to return one.
std::string ActionManager::SetDEBUFF(bool flg, int seq, Ref<GameObject> target) {
    auto card = CardOf(SPact);
    auto ta = ComponentOf<ActionManager>(target);
    auto ts = ComponentOf<Status>(target);
    if (!card || !ta || !ts) return {};
    auto gm = Shell(GameManager);
    const SoulPanel& Data = card->Data;
    const ESPID k = card->eSPID;
    // TURN has a different role in each branch: the most actions to cancel, the most hand cards to
    // alter, or the rounds handed to SetBuffDebuff for a stat down.
    const int rounds = Data.TURN;
    const float rate = static_cast<float>(Data.VALUE);
    const std::string who = ts->charaData ? ts->charaData->NAME : std::string{};
    using enum ESPID;

    if (IsIn(k, {ASHIBARAI, SWING, HARDSWING, BSWING, STANEDGE, STANSWEEP, STANSMASH, STANSHOT})) {
        int cancelled = 0;
        // One roll decides the whole attempt, not one roll per card. At LV 3 the bar is 7, so a 6
        // passes and a 7 fails.
        if (rounds > 0 && Random::Range(0, 16) < Data.LV + 4) {
            for (const auto& go : ta->SP) {
                if (cancelled >= rounds) break;
                auto sp = CardOf(go);
                // Only a card that is chosen but not yet played can be cancelled. Locked cards and
                // END entries are passed over without using up the allowance in `rounds`.
                if (sp && sp->blnSelect && !sp->blnUsed && !sp->DEBUFF_LOCK && sp->eSPID != ESPID::END) {
                    sp->TouchCancel();
                    ++cancelled;
                }
            }
        }
        // Leaves before the bonus and the flags below, so an attempt that cancels nothing has no
        // effect on the target's link or queue order.
        if (cancelled == 0) return {};
        AddDebuffBonus();
        ta->blnCancel = true;
        ta->LINKD = false;
        SortBySelection(ta->SP);
        Debug::Log(who + "の行動をキャンセル");
        return Word(gm, "キャンセル") + "x" + std::to_string(cancelled);
    }
    if (IsIn(k, {RGBLOW, EARTHKICK})) return Word(gm, "HATE") + "+";
    if (IsIn(k, {PETROBITE, PETROBRESS, DARKBITE, DARKBRESS})) {
        const bool petro = k == PETROBITE || k == PETROBRESS;
        int done = 0;
        // Again a single roll for the whole batch. At LV 1 the bar is 5, so a 4 passes and a 5
        // fails.
        if (rounds > 0 && Random::Range(0, 7) < Data.LV + 4) {
            std::vector<int> eligible;
            for (int i = 0; i < static_cast<int>(ts->SPPREFABs.size()); ++i) {
                auto sp = CardOf(ts->SPPREFABs[i]);
                // The reverse of the cancel branch: this one takes cards still waiting in the
                // hand. Cards already dark or petrified are left out, so neither state is laid
                // over the other and no part of the allowance is wasted.
                if (sp && !sp->blnSelect && !sp->blnUsed && !sp->DEBUFF_LOCK && !sp->DARK_FLG && !sp->PETRO_FLG &&
                    sp->Data.ESPSTATUS != ESPSTATUS::OTD && sp->eSPID != ESPID::END)
                    eligible.push_back(i);
            }
            // Sorts the indices from highest to lowest, so the cards at the end of the hand are
            // altered first. With 0, 2 and 5 eligible and rounds at 2, cards 5 and 2 change and
            // card 0 is spared.
            std::sort(eligible.rbegin(), eligible.rend());
            for (int i : eligible) {
                if (done >= rounds) break;
                auto sp = CardOf(ts->SPPREFABs[i]);
                petro ? sp->SetPETRO(true) : sp->SetDARK(true);
                ++done;
            }
        }
        if (done == 0) return {};
        Debug::Log(who + (petro ? "の手札がペトロ" : "の手札がダーク"));
        return Word(gm, petro ? "ペトロ" : "ダーク") + "x" + std::to_string(done);
    }
    StatDown down;
    if (StatDownOf(k, down)) {
        // This card strikes several times but lowers ATK only on the hit whose number equals
        // TotalHit. With TotalHit 3, hits 1 and 2 return no text and hit 3 applies the debuff
        // once.
        if (k == DRAGONBREAKER && hit != Data.TotalHit) return {};
        AddDebuffBonus();
        // Every stat in the row gets the same duration and rate; MADSWAMP, for instance, makes two
        // calls, TEC then SPD, behind the one word AGI.
        for (V t : down.types) SetBuffDebuff(CharaData::EBUFFCATEGORY::DEBUFF, target, t, rounds, rate);
        Debug::Log(who + "の" + down.word + "ダウン");
        return Word(gm, down.word) + "-";
    }
    return SetBadStatus(flg, seq, target);
}

// Deals copies of the card named by SPID_EXCHANGE. With flg set they go into a party member's
// TMPDECKs; otherwise they are laid as panels for the enemy at seq and offered to its queue.
// Returns the card's name and the number dealt, or an empty string when none were.
std::string ActionManager::SetBadStatus(bool flg, int seq, Ref<GameObject> target) {
    auto card = CardOf(SPact);
    auto ts = ComponentOf<Status>(target);
    auto bm = Director();
    if (!card || !ts || !ts->charaData || !bm) return {};
    auto gm = Shell(GameManager);
    const SoulPanel& Data = card->Data;
    const ESPID deal = Data.SPID_EXCHANGE;
    const int n = Data.TURN;
    const std::string name = gm ? gm->ConvT_SBName(deal) : std::string{};
    if (flg) {
        // Poison is withheld from a member for whom ElmentMath gives less than 1 on the OTHER
        // element. The test belongs to the party branch alone.
        if (deal == ESPID::DPOISON &&
            DamageFormula::ElmentMath(ts->charaData->WEAKELEMENTs, CharaData::EELEMNT::OTHER, 1) < 1)
            return {};
        auto ui = ComponentOf<BcUiManager>(ts->BCUI);
        auto deck = ui ? ComponentOf<DeckManager>(ui->UiDECK) : Ref<DeckManager>{};
        // A member receives one card fewer than TURN: with TURN 3 two cards are dealt, their
        // messages are offset by 0 and 20, and the popup ends in x2. The enemy branch below deals
        // the full TURN.
        for (int i = 0; i < n - 1; ++i) {
            ts->TMPDECKs.insert(ts->TMPDECKs.begin(), SPOWData(deal, Data.LV, ESPTYPE::NORMAL));
            bm->SoulPanelInfo(ts->charaData->PARTYSEQ);
            if (ui) ui->StopTOUCHRELOAD();
            if (deck) deck->PanelMessagePOPLAP("+" + name, Color(0.92f, 0.72f, 0, 1), static_cast<float>(i) * 20);
        }
        // With TURN at 1 or less the loop dealt nothing, so RECIVEHANDADD keeps its old value and
        // no item is added to the deck display.
        if (n - 1 <= 0) return {};
        ts->RECIVEHANDADD = n - 1;
        if (ui && ui->UiINFO)
            Tween::PunchScale(ui->UiINFO->gameObject()->transform(), {1.25f, 1.25f, 0}, 0.2f, 1, 1)
                .SetEase(Ease::OutQuart);
        if (deck) deck->AddItem();
        return name + "x" + std::to_string(n - 1);
    }
    // Held by reference because the loop reads its size afresh for each panel, giving CreatePanel
    // the list's current length as the position.
    auto& laid = ts->DEBUFF_SPPREFABs;
    for (int i = 0; i < n; ++i)
        bm->CreatePanel(false, seq, static_cast<int>(laid.size()), SPOWData(deal, Data.LV, ESPTYPE::NORMAL), true,
                        false);
    // Runs before the count is checked, so cards laid earlier can still enter the queue even when
    // this call deals none.
    AddDEBUFF(target);
    if (n <= 0) return {};
    AddDebuffBonus();
    return name + "x" + std::to_string(n);
}

// Moves the laid cards into the enemy's action queue, one of each kind at most, then restores
// selection order.
void ActionManager::AddDEBUFF(Ref<GameObject> enemy) {
    auto ta = ComponentOf<ActionManager>(enemy);
    auto ts = ComponentOf<Status>(enemy);
    if (!ta || !ts) return;
    // A queue that already holds six or more entries takes nothing. The check is made once, before
    // the loop.
    if (ta->SP.size() > 5) return;
    for (const auto& go : ts->DEBUFF_SPPREFABs) {
        auto sp = CardOf(go);
        if (!sp) continue;
        // Looks through the queue as it grows, so a card pushed a moment ago also blocks its
        // twins. Three laid copies of one kind add a single entry.
        const bool queued = std::any_of(ta->SP.begin(), ta->SP.end(), [&](const Ref<GameObject>& q) {
            auto c = CardOf(q);
            return c && c->eSPID == sp->eSPID;
        });
        if (queued) continue;
        // Touched before it is pushed, so the card has been through its selection step by the time
        // the sort below reads its time.
        sp->TouchSoulPanelEnemy();
        ta->SP.push_back(go);
    }
    SortBySelection(ta->SP);
}

// ---- the enemy buff/debuff panel ----

void ActionManager::ShowBUFFDEBUFF() {
    auto status = GetComponent<Status>();
    if (!status || !status->charaData || status->charaData->TARGETFLG || status->charaData->DEATH) return;
    // With no entries the method returns before the panel is activated, so an empty panel is never
    // opened from here.
    if (status->BUFFDEBUFFs.empty() || !UiBUFFDEBUFFPANEL) return;
    UiBUFFDEBUFFPANEL->SetActive(true);
    auto gm = Shell(GameManager);
    // Five stats followed by eight elements. PanelText receives the translated words with no keys,
    // so their position is the only link to a stat or element and the order must not change.
    static const char* const kLabels[13] = {"ATK",    "DEF",   "PSY",    "TEC",    "SPD",  "ほのお", "こおり",
                                            "でんき", "か ぜ", "だいち", "ひかり", "やみ", "いやし"};
    std::array<std::string, 13> labels;
    for (int i = 0; i < 13; ++i) labels[i] = Word(gm, kLabels[i]);
    if (auto text = ComponentOf<Text>(UiBUFFDEBUFFPANEL_TEXT))
        text->text = BuffDebuffList::PanelText(status->BUFFDEBUFFs, labels);
}

void ActionManager::SetBD(float value, const std::string& label) {
    auto text = ComponentOf<Text>(UiBUFFDEBUFFPANEL_TEXT);
    if (!text) return;
    // The result is not assigned back, since the line is added in place to the string the text
    // component holds.
    BuffDebuffList::AppendPanelLine(text->text, value, label);
}

void ActionManager::CloseBUFFDEBUFF() {
    // Only hides the panel. Its text stays until ShowBUFFDEBUFF writes a new one.
    if (UiBUFFDEBUFFPANEL) UiBUFFDEBUFFPANEL->SetActive(false);
}
