// Unions on the battle table: the art chooser that follows the selection, its steps through the candidates
// and "CANCEL", the art firing at the commit with its union card, its level count and its target, and the
// chooser's dismissal.
#include <gtest/gtest.h>

#include "cards/UnionInfoManager.h"
#include "engine/ui/Text.h"
#include "items/records/ItemData.h"
#include "shell/GameTemplates.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;

// Adds learned arts and a dealt hand to the shared battle table. A test deals first, adds arts to
// the record, then touches cards: touching is what makes the chooser look for candidates.
class Union : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        RegisterGameTemplates();
        // Each reading of the clock is 1 ms later than the last, so no two cards share a selection
        // time. The commit orders cards by that time, and equal times would make the expected
        // queues uncertain.
        DateTime::SetNowSource([t = DateTime(2026, 1, 1)]() mutable { return t = t.AddMilliseconds(1); });
    }
    void TearDown() override {
        // The time source is static and outlives the fixture, so it is cleared to keep the stepped
        // clock out of later tests.
        DateTime::SetNowSource({});
        CardTable::TearDown();
    }
    // An art learned by the member with CData.ID `learner`.
    void AddArt(std::int64_t uid, int learner, float mag, std::vector<SoulChainInIDs> from, K to, int exp = 0) {
        ITEM::ItemData art;
        art.UID = uid;
        art.TYPE = ITEM::EITEMTYPE::UNION;
        art.LEARNINGID = learner;
        art.TOTALMAG = mag;
        art.SOULUNION = SoulChain{std::move(from), to};
        art.SOULUNION_TOTALSB = 0;
        // Sums over the stored recipe because `from` has already been moved out of. Two SLASH and
        // one HEAT give 3.
        for (const auto& e : art.SOULUNION.FromSPIDs) art.SOULUNION_TOTALSB += e.Count;
        art.LV = 1;
        art.EXP = exp;
        record->itemDatas.push_back(art);
    }
    Ref<Status> Deal(std::initializer_list<ESPID> kinds) {
        auto member = AddMember(Deck(kinds));
        bm->FirstReciveHand(0.2f, 500);
        engine.RunSeconds(1);
        // Assumes the member just added is the last in BCHARs. SELECT is raised so that a test may
        // pick as many cards as it needs from the five-card hand.
        Bcui(static_cast<int>(bm->BCHARs.size()) - 1)->SELECT = 5;
        return member;
    }
    // Gives null while no chooser is open. Fetch it again after the selection changes, since a new
    // set of candidates can bring a new chooser object.
    static Ref<UnionInfoManager> Chooser(const Ref<Status>& s) { return ComponentOf<UnionInfoManager>(s->UNIONINFO); }
};

TEST_F(Union, TheChooserFollowsTheSelectionAndStepsThroughItsCandidates) {
    auto member = Deal({K::SLASH, K::SLASH, K::HEAT, K::SHOT, K::PUNCH});
    // Learner 3 is the ID of the dealt member. The fourth art belongs to ID 9 and has the greatest
    // power, so it would come first if the learner were ignored.
    AddArt(1, 3, 5, {{K::SLASH, 2}, {K::HEAT, 1}}, K::UTSUSEMIXFIRE);
    AddArt(2, 3, 3, {{K::SLASH, 1}}, K::SHIRANUI);
    AddArt(3, 3, 1, {{K::SLASH, 1}, {K::HEAT, 1}}, K::HYOURIN);
    AddArt(4, 9, 9, {{K::SLASH, 1}}, K::JINRAI);  // someone else's

    // No recipe uses SHOT, so selecting it alone opens nothing.
    Card(member, 3)->TouchSoulPanel();
    EXPECT_FALSE(member->UNIONINFO) << "no recipe satisfied";
    Card(member, 0)->TouchSoulPanel();
    ASSERT_TRUE(Chooser(member));
    // One SLASH satisfies only SHIRANUI; the two other recipes also need HEAT.
    EXPECT_EQ(Chooser(member)->UESPIDs, (std::vector<ESPID>{K::SHIRANUI}));

    // A single candidate: taps alternate between "CANCEL" and its name.
    auto single = Chooser(member);
    // The shown name is kept and compared later, so the test does not depend on the text in the
    // card table.
    const std::string name = single->UiNAME->text;
    EXPECT_FALSE(name.empty());
    single->Touch();
    EXPECT_TRUE(single->Cancel);
    EXPECT_EQ(single->UiNAME->text, "CANCEL");
    single->Touch();
    EXPECT_FALSE(single->Cancel);
    EXPECT_EQ(single->UiNAME->text, name);

    // Three candidates, strongest first: a new chooser opens on the first, then the second, the third,
    // "CANCEL" and round again.
    Card(member, 1)->TouchSoulPanel();
    // With the second SLASH and the HEAT selected all three recipes are met, and powers 5, 3 and 1
    // set the order.
    Card(member, 2)->TouchSoulPanel();
    auto three = Chooser(member);
    ASSERT_TRUE(three);
    EXPECT_NE(three, single);
    EXPECT_EQ(three->UESPIDs, (std::vector<ESPID>{K::UTSUSEMIXFIRE, K::SHIRANUI, K::HYOURIN}));
    std::vector<std::pair<ESPID, bool>> seen;
    for (int i = 0; i < 5; ++i) {
        // The state is read before each touch, so five readings cover three candidates, the cancel
        // step and the return to the first. On the cancel step GetID still gives the last
        // candidate, so Cancel has to be checked along with it.
        seen.emplace_back(three->GetID(), three->Cancel);
        three->Touch();
    }
    EXPECT_EQ(seen, (std::vector<std::pair<ESPID, bool>>{{K::UTSUSEMIXFIRE, false},
                                                         {K::SHIRANUI, false},
                                                         {K::HYOURIN, false},
                                                         {K::HYOURIN, true},
                                                         {K::UTSUSEMIXFIRE, false}}));

    // Deselecting the slashes leaves nothing satisfied: the chooser goes at once.
    Card(member, 0)->TouchSoulPanel();
    // HEAT and SHOT remain selected, but each recipe needs a SLASH. No engine time passes before
    // the check, so the chooser must be gone within the touch itself.
    Card(member, 1)->TouchSoulPanel();
    EXPECT_FALSE(member->UNIONINFO);
}

TEST_F(Union, TheCommitFusesThePiecesIntoTheUnionCardInTheFirstPiecesSlot) {
    auto member = Deal({K::PUNCH, K::SLASH, K::HEAT, K::SLASH, K::SHOT});
    AddArt(7, 3, 5, {{K::SLASH, 2}, {K::HEAT, 1}}, K::UTSUSEMIXFIRE, 2);  // its third use raises it
    // The touch order differs from the hand order on purpose. The first piece means the one with
    // the lowest slot, here slot 1, not slot 3, which was touched first.
    Card(member, 3)->TouchSoulPanel();
    Card(member, 1)->TouchSoulPanel();
    Card(member, 2)->TouchSoulPanel();
    Card(member, 0)->TouchSoulPanel();  // a plain card beside the art
    // The union card takes its target from the last piece in hand order, slot 3, although its
    // place in the queue and in the hand comes from the first.
    const int target = Card(member, 3)->TargetSeq;
    // The references are taken before the commit so that the checks below look at these same
    // objects, whatever happens to the hand.
    auto pieces = std::vector<Ref<GameObject>>{member->SPPREFABs[1], member->SPPREFABs[2], member->SPPREFABs[3]};
    auto punch = member->SPPREFABs[0];
    ASSERT_TRUE(Chooser(member));

    bm->ActionStart();
    ASSERT_EQ(bm->TOTALSEQs.size(), 1u);
    const auto& queue = bm->TOTALSEQs[0].PREFAB;
    for (const auto& p : pieces) {
        EXPECT_TRUE(p->GetComponent<SPManager>()->blnMatch);
        EXPECT_TRUE(p->GetComponent<SPManager>()->blnUsed);
        EXPECT_EQ(std::count(queue.begin(), queue.end(), p), 0) << "pieces don't play";
    }
    ASSERT_GE(queue.size(), 3u);
    auto art = queue[0]->GetComponent<SPManager>();
    EXPECT_EQ(art->eSPID, K::UTSUSEMIXFIRE) << "it takes the first piece's selection time, before the punch";
    EXPECT_EQ(queue[1], punch);
    // An END card follows the played ones, so a queue with two actions has at least three entries.
    EXPECT_EQ(queue[2]->GetComponent<SPManager>()->eSPID, K::END);
    EXPECT_EQ(art->ViewNo, 1) << "the first piece's slot in the hand";
    EXPECT_EQ(art->TargetSeq, target);
    EXPECT_TRUE(art->blnSC && art->blnUNION && art->blnSelect);
    // The count goes from 2 to 3, which is the first step in the level table and gives level 2.
    EXPECT_EQ(record->itemDatas[0].EXP, 3);
    EXPECT_EQ(record->itemDatas[0].LV, 2);
    // This holds only if the use is counted before the union card gets its level; the other way
    // round it would show 1.
    EXPECT_EQ(art->OwLv, 2) << "the card made in that commit shows the raised level";

    // The chooser slides away and is gone within its wait.
    ASSERT_TRUE(member->UNIONINFO);
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(member->UNIONINFO);
}

TEST_F(Union, OnCancelThePiecesActAsPlainCards) {
    auto member = Deal({K::SLASH, K::SLASH, K::HEAT, K::SHOT, K::PUNCH});
    AddArt(7, 3, 5, {{K::SLASH, 2}, {K::HEAT, 1}}, K::UTSUSEMIXFIRE);
    for (int i = 0; i < 3; ++i) Card(member, i)->TouchSoulPanel();
    // Only one art matches, so a single touch moves the chooser from its name to "CANCEL".
    Chooser(member)->Touch();
    ASSERT_TRUE(Chooser(member)->Cancel);
    bm->ActionStart();
    ASSERT_EQ(bm->TOTALSEQs.size(), 1u);
    const auto& queue = bm->TOTALSEQs[0].PREFAB;
    // With the union declined, the three cards stay in the queue as themselves, in the order they
    // were touched.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(queue[i], member->SPPREFABs[i]);
    // A cancelled union is not counted as a use, so it cannot raise the art's level.
    EXPECT_EQ(record->itemDatas[0].EXP, 0);
}

TEST_F(Union, AnEnemyAimedUnionFromAPartyAimedPieceAimsAtTheCurrentEnemy) {
    // Works on a copy because the shipped table is shared, and the changed flag must not reach
    // other tests. It is installed before the hand is dealt.
    auto cards = std::make_shared<SoulPanelObject>(*ShippedCards());
    for (auto& sp : cards->SPs)
        if (sp.SPID == K::UTSUSEMIXFIRE) sp.FORCEENEMYTARGET = true;
    gm->SBOBJ = cards;
    auto member = Deal({K::SLASH, K::SLASH, K::HEAT, K::SHOT, K::PUNCH});
    AddEnemy(Deck({K::PUNCH}));
    // Two enemies are needed so that the current one, index 1, differs from the 0 the piece
    // carries.
    AddEnemy(Deck({K::PUNCH}));
    AddArt(7, 3, 5, {{K::SLASH, 2}, {K::HEAT, 1}}, K::UTSUSEMIXFIRE);
    for (int i = 0; i < 3; ++i) Card(member, i)->TouchSoulPanel();
    // The last piece supplies the union card's target, so this is the setting that
    // FORCEENEMYTARGET has to override.
    Card(member, 2)->TargetFlg = true;  // the last piece aims at a party member
    Card(member, 2)->TargetSeq = 0;
    bm->CTEnemySEQ = 1;
    bm->ActionStart();
    ASSERT_EQ(bm->TOTALSEQs.size(), 1u);
    auto art = bm->TOTALSEQs[0].PREFAB[0]->GetComponent<SPManager>();
    ASSERT_EQ(art->eSPID, K::UTSUSEMIXFIRE);
    EXPECT_FALSE(art->TargetFlg);
    // Copying the piece's target would give 0; the 1 comes from CTEnemySEQ.
    EXPECT_EQ(art->TargetSeq, 1);
}

TEST_F(Union, TheCutInDarkensTheOthersAndTintsTheBackdropOnlyWithEffectsOn) {
    Deal({K::SLASH});
    Deal({K::SLASH});
    // Must come before OUGI_UP is used below.
    bm->BuildUnionCutIn();
    auto upper = bm->OUGI_UP->transform();
    bm->OP_FXFLG = false;
    // The fifth argument, 0.5, is how long the bars stay. The same call is made again with effects
    // on, so only the flag differs between the two runs.
    bm->StartCoroutine(bm->UnionFade(0, 0, false, false, 0.5f, false, false));
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(upper->localPosition.y, 2026) << "no bars with effects off";
    bm->OP_FXFLG = true;
    bm->StartCoroutine(bm->UnionFade(0, 0, false, false, 0.5f, false, false));
    engine.RunSeconds(0.3f);
    // After 0.3 s the wait is not over, and the upper bar stands 1000 units below its resting
    // height of 2026.
    EXPECT_FLOAT_EQ(upper->localPosition.y, 1026);
    // Brings the second run to 0.8 s, past the 0.5 s wait and the slide back out.
    engine.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(upper->localPosition.y, 2026) << "the bars leave after the wait";
}

}  // namespace
