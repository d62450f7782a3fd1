// The story's last chapters played by taps from a play-through saved at the end of the road so far (the station,
// the park, the ramp, the bridge and the car park behind it, Izuna in the party): Genzo's request (a mission
// starts, he joins, the party is healed, a battle), the parting road (he leaves, Hidume joins, the other form is
// ready at once, a shot passes over the hours of the walk, a battle), a save into slot 2 from the main menu and a
// fresh boot that loads it, and the dawn: Genzo back as the reserve, the ending credits, the ending's save screen
// and the title. The record is held to each chapter's changes, and the cards to the party.
#include <algorithm>
#include <string>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "dialogs/SaveSlotManager.h"
#include "menu/McUiManager.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/LoadedSlot.h"
#include "tests/scenarios/TownEvent.h"

namespace {

using CUT::ECUTID;

class StoryEnding : public LoadedSlot {
protected:
    SoulData& Record() { return *gm->Record(); }
    bool Cleared(ECUTID id) { return std::ranges::find(Record().CLEAREVENTs, id) != Record().CLEAREVENTs.end(); }
    std::shared_ptr<CData> Chara(int id) {
        for (const auto& c : Record().CDats)
            if (c && c->ID == id) return c;
        return {};
    }
    // The ids of the characters whose cards the main menu shows, in card order (dummies left out).
    std::vector<int> CardIds() {
        std::vector<int> out;
        for (const auto& go : mm->McUiPrefabs)
            if (auto card = ComponentOf<McUiManager>(go); card && !card->DummyFLG) out.push_back(card->ID);
        return out;
    }

    // A story event run from its icon and read through: each battle it starts is played by the careful player
    // and won; the scene then goes on to its end.
    void PlayChapter(int event, int battles, float seconds = 120) {
        ASSERT_TRUE(RunTownEvent(play(), event));
        ASSERT_TRUE(play().RunUntil([this] { return bool(city->BPrefab); }, 4))
            << "event " << event << " made no director";
        BattlePlayer probe(play());
        for (int fought = 0; fought < battles; ++fought) {
            ASSERT_TRUE(TapThroughCut(
                play(), [&] { return probe.PartyMayChoose(); }, seconds))
                << "battle " << fought + 1 << " of event " << event << " never came";
            BattlePlayer::Options careful;
            careful.cards = BattlePlayer::Cards::Careful;
            BattlePlayer player(play(), careful);
            ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Won) << "event " << event << ": " << player.why();
            ASSERT_TRUE(play().RunUntilActive("ResulButton", 10)) << "no result panel after the win";
            play().RunSeconds(0.5f);
            ASSERT_TRUE(play().Tap("ResulButton"));
        }
    }
    void FinishChapter(int event) {
        ASSERT_TRUE(TapThroughCut(
            play(), [this] { return !city->BPrefab && InTown(); }, 90))
            << "event " << event << "'s scene never ended";
        play().RunSeconds(1.5f);
    }

    // The pages the town opens on arrival, read and closed.
    void ClosePages() {
        for (int i = 0; i < 5 && play().IsActive("UiCONFIRM"); ++i) {
            play().Tap("UiCLOSE");
            play().RunSeconds(0.5f);
        }
    }

    void SaveIntoSlot(int slot) {
        ASSERT_TRUE(play().Tap("BACTION")) << "the town's SAVE button";
        play().RunSeconds(0.8f);
        ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
        ASSERT_TRUE(play().Tap("SLOT" + std::to_string(slot)));
        play().RunSeconds(0.3f);
        Answer(ECONFIRM::SAVE, "UiOK");
        ASSERT_TRUE(play().RunUntil([this] { return dialog->eCONFIRM == ECONFIRM::SAVEDE; }, 3)) << "never saved";
        Answer(ECONFIRM::SAVEDE, "UiCLOSE");
    }
};

TEST_F(StoryEnding, TheLastChaptersPlayByTapsThroughASavedSlotToTheEndingAndTheTitle) {
    ASSERT_NO_FATAL_FAILURE(BootIntoSlot([](SoulData& r) {
        for (ECUTID cut : {ECUTID::OPENING, ECUTID::SOULCONTACT, ECUTID::RAMP_EXIT, ECUTID::DISCOVER_STATION,
                           ECUTID::IZUNA, ECUTID::HIGHWAYRAMP, ECUTID::C_BRIDGE_01, ECUTID::C5_5_BRIDGE,
                           ECUTID::C_PARKING_06, ECUTID::C3_1_PARKING})
            r.CLEAREVENTs.push_back(cut);
        for (ECONFIRM page : {ECONFIRM::TR_MAIN, ECONFIRM::TR_OPTION}) r.TutorialDatas.push_back({page, true});
        for (const auto& c : r.CDats)
            if (c && c->ID == 9) c->PARTYinFLG = true, c->PARTYSEQ = 1;
        r.aDRESS = EV::ADRESS::suzaku_1_2;  // saved in the second district, where the car park's way came back
    }));
    ASSERT_EQ(CardIds(), (std::vector<int>{8, 9}));
    ASSERT_EQ(Record().aDRESS, EV::ADRESS::suzaku_1_2);
    ClosePages();

    // ---- Genzo's request ----
    ASSERT_NO_FATAL_FAILURE(PlayChapter(21, 1));
    ASSERT_NO_FATAL_FAILURE(FinishChapter(21));
    EXPECT_TRUE(Cleared(ECUTID::C4));
    ASSERT_TRUE(Chara(3));
    EXPECT_TRUE(Chara(3)->PARTYinFLG) << "Genzo joined";
    EXPECT_EQ(CardIds(), (std::vector<int>{8, 9, 3})) << "his card takes the third place";

    // ---- the parting road ----
    const int hourBefore = Record().HOUR, dayBefore = Record().DAY;
    ASSERT_NO_FATAL_FAILURE(PlayChapter(22, 1));
    ASSERT_NO_FATAL_FAILURE(FinishChapter(22));
    EXPECT_TRUE(Cleared(ECUTID::C4_1_HIGHWAY));
    EXPECT_FALSE(Chara(3)->PARTYinFLG) << "Genzo left";
    EXPECT_TRUE(Chara(6)->PARTYinFLG) << "Hidume joined";
    EXPECT_EQ(CardIds(), (std::vector<int>{8, 9, 6})) << "the cards rebuilt without him";
    EXPECT_EQ(Chara(8)->ALT_COOLTIME_MINUTE, 0) << "the other form is ready at once";
    const int hoursPassed = (Record().DAY - dayBefore) * 24 + Record().HOUR - hourBefore;
    EXPECT_LT(hoursPassed, 5) << "the step after the shot is passed over";

    // ---- saved, and loaded again after a fresh boot ----
    ASSERT_NO_FATAL_FAILURE(SaveIntoSlot(2));
    ASSERT_TRUE(play().Tap("UiSAVECLOSE"));
    play().RunSeconds(0.5f);
    const std::filesystem::path file = saveDir() / (GameManager::SlotKey(2) + SaveFile::kExtension);
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_NO_FATAL_FAILURE(BootAgainIntoSlot(2));
    EXPECT_TRUE(Cleared(ECUTID::C4_1_HIGHWAY));
    EXPECT_EQ(CardIds(), (std::vector<int>{8, 9, 6}));
    EXPECT_EQ(Record().aDRESS, EV::ADRESS::suzaku_1_2);
    ClosePages();

    // ---- the dawn: the ending, its save screen and the title ----
    ASSERT_NO_FATAL_FAILURE(PlayChapter(23, 0));
    ASSERT_TRUE(TapThroughCut(
        play(), [this] { return play().IsActive("UiSAVESLOT"); }, 90))
        << "the ending never led to the save screen";
    EXPECT_TRUE(Cleared(ECUTID::C_END_01)) << "the ending for a party that rarely changed form";
    EXPECT_TRUE(Cleared(ECUTID::C_CLEARFLG)) << "the story is recorded as cleared";
    EXPECT_EQ(Chara(3)->OPT, 2) << "Genzo came back as the reserve";
    play().RunSeconds(1.5f);  // the slots come in one after another
    ASSERT_TRUE(play().Tap("SLOT3"));
    play().RunSeconds(0.3f);
    Answer(ECONFIRM::SAVE, "UiOK");
    ASSERT_TRUE(play().RunUntil([this] { return dialog->eCONFIRM == ECONFIRM::SAVEDE; }, 3)) << "never saved";
    Answer(ECONFIRM::SAVEDE, "UiCLOSE");
    ASSERT_TRUE(play().Tap("UiSAVECLOSE"));
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 15)) << "the title never came";
    EXPECT_TRUE(gm->TITLE_FLG);
}

}  // namespace
