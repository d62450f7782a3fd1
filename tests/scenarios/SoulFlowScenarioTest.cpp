// The soul flow in the real game, from a new game by taps: the soul-ability button under the gauge shows the
// worn ability; its first press shows the soul flow's page and the firing follows when the page closes; a
// firing empties the gauge, and each kind changes the battle (the heal, the cards' power-up, an action point,
// the buffs); a press with the gauge short is refused with its word. The back alley's box gives the other
// soul-flow abilities, worn through the vessel card's soul-flow slot.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BcUiManager.h"
#include "battle/UtsuwaManager.h"
#include "battle/records/BUFFDEBUFF.h"
#include "cards/SPManager.h"
#include "engine/ui/CanvasGroup.h"
#include "items/ItemButtonManager.h"
#include "menu/StatusWideViewManager.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

constexpr int kHeal = 7001, kBoost = 7002, kCharge = 7003, kGuard = 7008, kDouble = 7004, kCare = 7005;
constexpr int kBoxEvent =
    3;  // the back alley's box: a potion and the boost, the charge, the guard, the double, the care

class SoulFlow : public TownBattle {
protected:
    // Closes whatever pages the town shows.
    void ClosePages() {
        for (int i = 0; i < 5 && play().IsActive("UiCONFIRM"); ++i) {
            play().Tap("UiCLOSE");
            play().RunSeconds(0.5f);
        }
    }

    // A town treasure event run by taps, its dialogs read.
    void TakeTreasure(int event) {
        ClosePages();
        ASSERT_TRUE(RunTownEvent(play(), event));
        play().RunSeconds(1.5f);
        ClosePages();
    }

    const ITEM::ItemData* Owned(int itemid) const {
        for (const auto& d : record->itemDatas)
            if (d.ITEMID == itemid) return &d;
        return nullptr;
    }

    // The vessel card's soul-flow slot opened, the ability's entry tapped twice (select, then wear).
    void Wear(int itemid) {
        const ITEM::ItemData* owned = Owned(itemid);
        ASSERT_TRUE(owned) << itemid << " is not owned";
        const std::int64_t uid = owned->UID;
        ClosePages();
        ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
        play().RunSeconds(0.6f);
        ASSERT_TRUE(play().Tap("B_SOULBIT5"));
        play().RunSeconds(0.4f);
        auto view = ComponentOf<StatusWideViewManager>(LongLived::Menu()->StatusWideView);
        ASSERT_TRUE(view);
        Ref<GameObject> entry;
        for (const Ref<GameObject>& g : view->Items)
            if (auto e = ComponentOf<ItemButtonManager>(g); e && e->UID == uid) entry = g;
        ASSERT_TRUE(entry) << "no entry for " << itemid << " in the soul-flow list";
        for (int i = 0; i < 2; ++i) {
            game().events().TapObject(*entry);
            play().RunSeconds(0.3f);
        }
        ASSERT_EQ(record->SOULBIT5.ITEMID, itemid);
        // Back to the town's map: the open list closes, then the bottom bar's toggle.
        if (LongLived::Menu()->EquipOpen) {
            play().Back();
            play().RunSeconds(0.4f);
        }
        ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
        play().RunSeconds(1.0f);
        ASSERT_EQ(LongLived::Menu()->STATE, MENU::ESTATE::STORY);
    }

    // The button pressed; the first time its page shows, and closing the page fires.
    void PressSoulFlow() {
        ASSERT_TRUE(play().IsActive("UiSOULABI_BUTTON"));
        ASSERT_TRUE(play().Tap("UiSOULABI_BUTTON"));
        play().RunFrames(2);
        if (play().IsActive("UiCONFIRM")) {
            auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
            ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::TR_SF);
            ASSERT_TRUE(play().Tap("UiCLOSE"));
        }
        play().RunSeconds(0.5f);
    }

    // A new game's lead takes the back alley's box, wears one of its soul flows and starts the town battle.
    void StartBattleWearing(int itemid) {
        EnterTownAsNewGame();
        if (HasFatalFailure()) return;
        TakeTreasure(kBoxEvent);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Owned(itemid)) << "the box gives " << itemid;
        Wear(itemid);
        if (HasFatalFailure()) return;
        StartTownBattle();
        if (HasFatalFailure()) return;
        FinishSetUp();
        ASSERT_EQ(bm->UiSOULABI_NAME->text, gm->ConvT_ItemName(itemid));
    }

    // The lead has taken a blow down to half its maximum HP; what it holds now.
    static int HalveHP(CData& lead) {
        lead.HP = (lead.MAXHP + lead.HPX) / 2;
        return lead.HP;
    }

    std::string Toast() const {
        auto t = bm->UiSOULABI_ER ? bm->UiSOULABI_ER->GetComponent<Text>() : Ref<Text>();
        return t ? t->text : std::string();
    }

    // Every living member's hand, as card components.
    std::vector<Ref<SPManager>> Hands() const {
        std::vector<Ref<SPManager>> out;
        for (const auto& actor : bm->BCHARs)
            if (auto s = ComponentOf<Status>(actor); s && s->charaData && !s->charaData->DEATH)
                for (const auto& card : s->SPPREFABs)
                    if (auto sp = ComponentOf<SPManager>(card)) out.push_back(sp);
        return out;
    }
};

TEST_F(SoulFlow, TheFirstPressShowsThePageThenTheHealFiresAndEmptiesTheGauge) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    ASSERT_EQ(record->SOUL, 100);
    ASSERT_EQ(record->SOULBIT5.ITEMID, kHeal);
    EXPECT_TRUE(play().IsActive("UiSOULABI_BUTTON"));
    EXPECT_EQ(bm->UiSOULABI_NAME->text, gm->ConvT_ItemName(kHeal));
    Shot("soulflow-button.png");

    // The lead has taken a blow: the heal makes up 30 % of its maximum.
    CData& lead = *member->charaData;
    const int max = lead.MAXHP + lead.HPX;
    const int before = HalveHP(lead);

    ASSERT_TRUE(play().Tap("UiSOULABI_BUTTON"));
    play().RunFrames(2);
    ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "the first press shows the soul flow's page";
    EXPECT_EQ(gm->UiCONFIRM->GetComponent<ConfirmManager>()->eCONFIRM, ECONFIRM::TR_SF);
    EXPECT_TRUE(
        std::ranges::any_of(record->TutorialDatas, [](const auto& t) { return t.TutorialID == ECONFIRM::TR_SF; }));
    EXPECT_EQ(record->SOUL, 100) << "nothing fires before the page closes";
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    play().RunSeconds(0.2f);
    EXPECT_TRUE(bm->SoulabiConFLG);
    play().RunSeconds(2.5f);
    EXPECT_FALSE(play().IsActive("UiCONFIRM")) << "the firing hides the page's dialog";
    EXPECT_FALSE(bm->SoulabiConFLG);
    EXPECT_EQ(lead.HP, std::min(max, before + max * 30 / 100));
    EXPECT_EQ(ComponentOf<UtsuwaManager>(bm->BATTLEUTSUWA)->SOUL, 0);
    EXPECT_EQ(record->SOUL, 0) << "the gauge runs down into the record";
    Shot("soulflow-heal.png");

    // With the gauge empty a press is refused with its word, and the gauge stays as it is.
    ASSERT_TRUE(play().Tap("UiSOULABI_BUTTON"));
    play().RunSeconds(0.3f);
    EXPECT_FALSE(play().IsActive("UiCONFIRM")) << "the page shows only once";
    EXPECT_EQ(Toast(), gm->ConvT_WORD("FLOWゲージがふそくしています"));
    EXPECT_TRUE(bm->SoulabiConFLG);
    play().RunSeconds(3);
    EXPECT_FALSE(bm->SoulabiConFLG);
    EXPECT_EQ(record->SOUL, 0);
}

TEST_F(SoulFlow, TheBoxsBoostRaisesTheLevelOfEveryCardInHand) {
    StartBattleWearing(kBoost);
    if (HasFatalFailure()) return;

    std::vector<std::pair<Ref<SPManager>, int>> levels;
    for (const auto& sp : Hands()) levels.push_back({sp, sp->OwLv});
    ASSERT_FALSE(levels.empty());
    PressSoulFlow();
    if (HasFatalFailure()) return;
    play().RunSeconds(1.5f);
    for (const auto& [sp, lv] : levels)
        if (sp) {
            EXPECT_EQ(sp->OwLv, lv + 1) << EnumName(sp->eSPID);
        }
    EXPECT_EQ(record->SOUL, 0);
    Shot("soulflow-boost.png");
}

TEST_F(SoulFlow, TheBoxsChargeAddsAnActionPointThenHealsTenPercent) {
    StartBattleWearing(kCharge);
    if (HasFatalFailure()) return;
    auto card = ComponentOf<BcUiManager>(member->BCUI);
    ASSERT_TRUE(card);
    const int points = card->SELECT;
    CData& lead = *member->charaData;
    const int max = lead.MAXHP + lead.HPX;
    const int before = HalveHP(lead);
    PressSoulFlow();
    if (HasFatalFailure()) return;
    play().RunSeconds(2);
    EXPECT_EQ(card->SELECT, std::min(points + 1, 5));
    EXPECT_EQ(lead.HP, before + static_cast<int>(std::nearbyint(max * 0.1))) << "the 10 % heal follows";
    EXPECT_EQ(record->SOUL, 0);
}

TEST_F(SoulFlow, TheBoxsGuardBuffsEveryMemberForThreeTurns) {
    StartBattleWearing(kGuard);
    if (HasFatalFailure()) return;
    const size_t before = member->BUFFDEBUFFs.size();
    PressSoulFlow();
    if (HasFatalFailure()) return;
    play().RunSeconds(2);
    ASSERT_EQ(member->BUFFDEBUFFs.size(), before + 2);
    for (size_t i = before; i < member->BUFFDEBUFFs.size(); ++i) {
        const auto& b = member->BUFFDEBUFFs[i];
        EXPECT_EQ(b.CATEGORY, CharaData::EBUFFCATEGORY::BUFF);
        EXPECT_EQ(b.TURN, 3);
        EXPECT_FLOAT_EQ(b.RATE, 50) << "the guard's family has a fixed rate";
    }
    EXPECT_EQ(member->BUFFDEBUFFs[before].vALUTYPE, ITEM::VALUTYPE::DEF);
    EXPECT_EQ(member->BUFFDEBUFFs[before + 1].vALUTYPE, ITEM::VALUTYPE::ATK);
    EXPECT_EQ(record->SOUL, 0);
}

TEST_F(SoulFlow, TheBoxsDoubleDoublesOnlyTheFirstCardOfEachHand) {
    StartBattleWearing(kDouble);
    if (HasFatalFailure()) return;
    struct Held {
        Ref<SPManager> card;
        int level;
        bool first;
    };
    std::vector<Held> held;
    for (const auto& actor : bm->BCHARs)
        if (auto s = ComponentOf<Status>(actor); s && s->charaData && !s->charaData->DEATH)
            for (size_t i = 0; i < s->SPPREFABs.size(); ++i)
                if (auto sp = ComponentOf<SPManager>(s->SPPREFABs[i])) held.push_back({sp, sp->OwLv, i == 0});
    ASSERT_TRUE(std::ranges::any_of(held, [](const Held& h) { return h.first && h.level > 0; }));
    PressSoulFlow();
    if (HasFatalFailure()) return;
    play().RunSeconds(1.5f);
    for (const Held& h : held)
        if (h.card) {
            EXPECT_EQ(h.card->OwLv, h.first ? h.level * 2 : h.level) << EnumName(h.card->eSPID);
        }
    EXPECT_EQ(record->SOUL, 0);
}

TEST_F(SoulFlow, TheBoxsCareHealsTwentyPercentOfTheMaximum) {
    StartBattleWearing(kCare);
    if (HasFatalFailure()) return;
    CData& lead = *member->charaData;
    const int max = lead.MAXHP + lead.HPX;
    const int before = HalveHP(lead);
    PressSoulFlow();
    if (HasFatalFailure()) return;
    play().RunSeconds(2.5f);
    EXPECT_EQ(lead.HP, std::min(max, before + max * 20 / 100));
    EXPECT_EQ(record->SOUL, 0);
}

// A play-through past the park's scene (as a loaded slot holds it) takes the highway ramp's chase.
class SoulFlowInChase : public Scenario {};

TEST_F(SoulFlowInChase, TheChaseRefusesTheSoulFlowWithItsWord) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    Ref<GameManager> gm = LongLived::Shell();
    SoulData* record = gm->Record();
    // The slot's vessel wears the starting soul-flow ability, as a new game leaves it.
    auto factory = LongLived::Factory();
    MakeItemArgs flow;
    flow.DirectEquipPart = MAIN::EquipMenu::SB5;
    factory->MakeItem(factory->SOULABI->item, flow);
    record->ITEM_INIT = true;
    for (auto id : {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA})
        record->CLEAREVENTs.push_back(id);
    ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->SetSoulDatas();
    gm->StartCoroutine(gm->WaitMain());
    play().RunSeconds(2.5f);
    for (int i = 0; i < 5 && play().IsActive("UiCONFIRM"); ++i) {
        play().Tap("UiCLOSE");
        play().RunSeconds(0.5f);
    }
    ASSERT_TRUE(RunTownEvent(play(), 9));
    ASSERT_TRUE(TapThroughCut(
        play(), [&] { return play().IsActive("UiBIKE"); }, 30));
    Ref<BattleManager> bm = LongLived::Director();
    ASSERT_TRUE(bm && bm->MobileShootingFLG);
    play().RunSeconds(1.5f);
    const int soul = record->SOUL;
    ASSERT_TRUE(play().IsActive("UiSOULABI_BUTTON"));
    ASSERT_TRUE(play().Tap("UiSOULABI_BUTTON"));
    play().RunSeconds(0.5f);
    auto toast = bm->UiSOULABI_ER->GetComponent<Text>();
    EXPECT_EQ(toast->text, gm->ConvT_WORD("シューティングバトルではつかえません"));
    EXPECT_FALSE(play().IsActive("UiCONFIRM")) << "no page in the chase";
    EXPECT_TRUE(bm->MobileShootingFLG);
    EXPECT_FALSE(bm->SoulabiConFLG);
    EXPECT_EQ(record->SOUL, soul);
}

}  // namespace
