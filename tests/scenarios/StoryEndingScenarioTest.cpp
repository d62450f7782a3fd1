// The whole story played by taps from a new game: the opening and its guided battle, the station (its lever, its
// stairs, its gates, its boss and the way out the boss leaves), the girl in the park (Izuna joins), the highway
// ramp's chase, the cold bridge and the car park; then Genzo's request (a mission starts, he joins, the party is
// healed, a battle), the parting road (he leaves, Hidume joins, the other form is ready at once, a shot passes over
// the hours of the walk, a battle), a save into slot 2 from the main menu and a fresh boot that loads it, the first
// district's rarer treasures and stray giant and every way between the two districts (ferry, train, slopes, car,
// rooftop helicopter), the overpass (its room's battle guides the lead into the other form; the event ends there and
// the next one takes the dungeon up where the battle was, to its far exit), and the dawn: Genzo back as the reserve,
// the ending credits, the ending's save screen and the title. The record is held to each chapter's changes and the
// cards to the party; two seeds end the same way.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "battle/records/BUFFDEBUFF.h"
#include "dialogs/MissionConManager.h"
#include "dialogs/SaveSlotFaceAndDriverManager.h"
#include "dialogs/SaveSlotManager.h"
#include "items/ItemManager.h"
#include "menu/McUiManager.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/HighwayRamp.h"
#include "tests/scenarios/LoadedSlot.h"
#include "tests/scenarios/OpeningGuide.h"
#include "tests/scenarios/RoadToTheCarPark.h"
#include "tests/scenarios/StoryEvent.h"
#include "tests/scenarios/TownEvent.h"

namespace {

using CUT::ECUTID;

class StoryRoad : public LoadedSlot {
protected:
    SoulData& Record() { return *gm->Record(); }
    bool Cleared(ECUTID id) { return std::ranges::find(Record().CLEAREVENTs, id) != Record().CLEAREVENTs.end(); }
    std::shared_ptr<CData> Chara(int id) {
        for (const auto& c : Record().CDats)
            if (c && c->ID == id) return c;
        return {};
    }
    void MoveBy(int event, EV::ADRESS to) {
        ASSERT_TRUE(RunTownEvent(play(), event));
        play().RunSeconds(2.5f);
        ASSERT_EQ(Record().aDRESS, to) << "event " << event;
    }
    static bool Owns(int itemId) { return road::Owns(itemId); }
    // An ability the character learned, and whether it is set (switched on).
    const ITEM::ItemData* Learned(int itemId, int chara) {
        for (const auto& i : Record().itemDatas)
            if (i.ITEMID == itemId && i.LEARNINGID == chara) return &i;
        return nullptr;
    }
    // A party member's battle state in the running battle.
    Ref<Status> InBattle(int chara) {
        if (auto bm = LongLived::Director())
            for (const auto& member : bm->BCHARs)
                if (auto s = ComponentOf<Status>(member); s && s->charaData && s->charaData->ID == chara) return s;
        return {};
    }
    // The ids of the characters whose cards the main menu shows, in card order (dummies left out).
    std::vector<int> CardIds() {
        std::vector<int> out;
        for (const auto& go : mm->McUiPrefabs)
            if (auto card = ComponentOf<McUiManager>(go); card && !card->DummyFLG) out.push_back(card->ID);
        return out;
    }

    // The play-through as the car park left it.
    // A story event run from its icon and read through: each battle it starts is played by the careful player
    // and won; the scene then goes on to its end.
    void PlayChapter(int event, int battles, float seconds = 120) {
        ASSERT_TRUE(PlayStoryEvent(play(), event, battles, seconds));
    }
    void FinishChapter(int event) {
        ASSERT_TRUE(TapThroughCut(
            play(), [this] { return !city->BPrefab && InTown(); }, 90))
            << "event " << event << "'s scene never ended";
        play().RunSeconds(1.5f);
    }

    // The missions the navi window lists, opened and closed by taps: each row's number ("M01", a sub mission's
    // "S02_01") with "done" or "open", in the window's order.
    std::vector<std::string> Missions() {
        std::vector<std::string> out;
        EXPECT_TRUE(play().Tap("UiMISSION_BUTTON"));
        play().RunSeconds(0.3f);
        EXPECT_TRUE(play().Tap("UiMISSION_BUTON"));
        play().RunSeconds(0.3f);
        std::vector<Ref<MissionConManager>> rows = GameObject::FindObjectsOfType<MissionConManager>();
        std::ranges::sort(rows, std::greater<>(), [](const Ref<MissionConManager>& r) {
            return r->transform()->position().y;  // top first
        });
        for (const auto& row : rows) {
            const bool sub = row->Name.size() > 7 && std::isdigit(static_cast<unsigned char>(row->Name[4]));
            out.push_back(row->Name.substr(0, sub ? 6 : 3) + (row->CLEAR_FLG ? " done" : " open"));
        }
        EXPECT_TRUE(play().Tap("NaviClose"));
        play().RunSeconds(0.3f);
        return out;
    }
    using Rows = std::vector<std::string>;

    // Before the next fight a careful player rests while anyone in the party is hurt: the rest button, the hours
    // it suggests, OK.
    void RestIfHurt() {
        const bool hurt = std::ranges::any_of(Record().CDats, [](const std::shared_ptr<CData>& c) {
            return c && c->PARTYinFLG && c->HP < c->MAXHP + c->HPX;
        });
        if (!hurt) return;
        ASSERT_TRUE(play().Tap("UiREST"));
        play().RunSeconds(0.3f);
        Answer(ECONFIRM::BREAKTIME, "UiOK");
        play().RunSeconds(3.5f);
        ClosePages();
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

class StoryEnding : public StoryRoad, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(StoryEnding, TheWholeStoryPlaysByTapsFromANewGameThroughASavedSlotToTheEndingAndTheTitle) {
    options.seed = GetParam();
    options.seedGiven = true;

    // ---- a new game, the opening and its guided battle ----
    ASSERT_NO_FATAL_FAILURE(BootToTitle());
    ASSERT_NO_FATAL_FAILURE(NewGameInSlot(1));
    ASSERT_TRUE(PlayOpeningByTaps(play()));
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10));
    EXPECT_TRUE(Cleared(ECUTID::OPENING));
    EXPECT_EQ(CardIds(), (std::vector<int>{8})) << "the lead alone";
    EXPECT_EQ(Record().aDRESS, EV::ADRESS::suzaku_1_1);
    EXPECT_EQ(Chara(8)->ACCE_2.ITEMID, 1594) << "the lead wears the soul driver";
    ClosePages();
    EXPECT_EQ(Missions(), (Rows{"M01 open"})) << "the station's mission, open";

    // ---- the station: its rooms, its gates, its boss and the way out ----
    ASSERT_TRUE(EnterFirstDungeon(play()));
    ASSERT_NO_FATAL_FAILURE(road::WalkTheStation(play()));
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10)) << "the station never let go";
    play().RunSeconds(1.5f);
    ClosePages();
    EXPECT_TRUE(Cleared(ECUTID::SOULCONTACT));
    EXPECT_TRUE(Cleared(ECUTID::RAMP_EXIT)) << "the concourse's scene";
    EXPECT_TRUE(Cleared(ECUTID::DISCOVER_STATION));
    EXPECT_EQ(CardIds(), (std::vector<int>{8}));
    EXPECT_EQ(Record().aDRESS, EV::ADRESS::suzaku_1_1);
    EXPECT_TRUE(Owns(6801)) << "the standing gate's drop";
    EXPECT_TRUE(Owns(6802)) << "the boss's drop";
    EXPECT_EQ(Missions(), (Rows{"M01 done", "M02 done"})) << "the station's and the map's missions, done";

    // ---- the girl in the park ----
    ASSERT_NO_FATAL_FAILURE(PlayChapter(8, 0));
    ASSERT_NO_FATAL_FAILURE(FinishChapter(8));
    ClosePages();
    EXPECT_TRUE(Cleared(ECUTID::IZUNA));
    ASSERT_TRUE(Chara(9));
    EXPECT_TRUE(Chara(9)->PARTYinFLG) << "Izuna joined";
    EXPECT_EQ(CardIds(), (std::vector<int>{8, 9}));

    // ---- the highway ramp's chase ----
    const int yenBeforeChase = Record().YEN;
    ASSERT_NO_FATAL_FAILURE(highway_ramp::RideTheRamp(play()));
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10));
    ClosePages();
    EXPECT_TRUE(Cleared(ECUTID::HIGHWAYRAMP));
    EXPECT_GT(Record().YEN, yenBeforeChase) << "the chase paid";

    // ---- the cold bridge and the car park ----
    ASSERT_NO_FATAL_FAILURE(road::CrossTheBridge(play()));
    ClosePages();
    EXPECT_TRUE(Cleared(ECUTID::C5_5_BRIDGE));
    EXPECT_TRUE(Owns(2006)) << "the bridge's coat";
    ASSERT_NO_FATAL_FAILURE(road::ClearTheCarPark(play()));
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10));
    ClosePages();
    EXPECT_TRUE(Cleared(ECUTID::C3_1_PARKING));
    EXPECT_TRUE(Owns(6803)) << "the warped gate's drop";
    EXPECT_EQ(CardIds(), (std::vector<int>{8, 9}));
    EXPECT_EQ(Record().aDRESS, EV::ADRESS::suzaku_1_1) << "the car park is left where its event was";
    ASSERT_NO_FATAL_FAILURE(MoveBy(5, EV::ADRESS::suzaku_1_2));  // Genzo waits in the second district
    ClosePages();

    // ---- Genzo's request ----
    ASSERT_NO_FATAL_FAILURE(PlayChapter(21, 1));
    ASSERT_NO_FATAL_FAILURE(FinishChapter(21));
    EXPECT_TRUE(Cleared(ECUTID::C4));
    ASSERT_TRUE(Chara(3));
    EXPECT_TRUE(Chara(3)->PARTYinFLG) << "Genzo joined";
    EXPECT_EQ(Chara(3)->ACCE_2.ITEMID, 1594) << "wearing his driver";
    EXPECT_EQ(CardIds(), (std::vector<int>{8, 9, 3})) << "his card takes the third place";
    EXPECT_EQ(Missions(), (Rows{"M03 open", "M01 done", "M02 done"})) << "Genzo's mission, open above the done ones";

    // ---- the parting road ----
    ASSERT_NO_FATAL_FAILURE(RestIfHurt());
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
    // She comes fully synchronised with her driver, so every reward on its road comes with her; the passives
    // come first and are set.
    for (int ability : {4009, 4010, 4011, 4012, 4013, 4014, 4015, 4016})
        EXPECT_TRUE(Learned(ability, 6)) << "Hidume's driver reward " << ability;
    for (int passive : {4014, 4015, 4016})
        EXPECT_TRUE(Learned(passive, 6) && Learned(passive, 6)->UNIONSWITCH) << "passive " << passive << " set";

    // ---- saved, and loaded again after a fresh boot ----
    ASSERT_NO_FATAL_FAILURE(SaveIntoSlot(2));
    // Each member's card on the slot screen shows the driver worn: the newcomer came with hers.
    EXPECT_EQ(Chara(6)->ACCE_2.ITEMID, 3501);
    int cards = 0, withoutDriver = 0;
    for (const auto& card : GameObject::FindObjectsOfType<SaveSlotFaceAndDriverManager>()) {
        ++cards;
        if (!card->UiICON || card->UiICON->color != Color::white()) ++withoutDriver;
    }
    EXPECT_GE(cards, 3) << "the saved party of three";
    EXPECT_EQ(withoutDriver, 0);
    EXPECT_FALSE(Debug::CapturedContains("no driver"));
    ASSERT_TRUE(play().Tap("UiSAVECLOSE"));
    play().RunSeconds(0.5f);
    const std::filesystem::path file = saveDir() / (GameManager::SlotKey(2) + SaveFile::kExtension);
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_NO_FATAL_FAILURE(BootAgainIntoSlot(2));
    EXPECT_TRUE(Cleared(ECUTID::C4_1_HIGHWAY));
    EXPECT_EQ(CardIds(), (std::vector<int>{8, 9, 6}));
    EXPECT_EQ(Record().aDRESS, EV::ADRESS::suzaku_1_2);
    ClosePages();

    // ---- the first district's rarer finds and its stray giant, and every way between the districts ----
    ASSERT_NO_FATAL_FAILURE(MoveBy(33, EV::ADRESS::suzaku_1_1));  // the ferry
    for (int treasure : {26, 27}) {
        ASSERT_TRUE(RunTownEvent(play(), treasure));
        play().RunSeconds(3.5f);
    }
    EXPECT_TRUE(Owns(6102)) << "the rubble's drink";
    EXPECT_TRUE(Owns(3087)) << "the shrine's charm";
    ASSERT_NO_FATAL_FAILURE(RestIfHurt());
    ASSERT_NO_FATAL_FAILURE(PlayChapter(28, 1));
    ASSERT_TRUE(play().RunUntil([this] { return !city->BPrefab && InTown(); }, 20)) << "the town never came back";
    play().RunSeconds(1.5f);
    EXPECT_TRUE(Owns(6852)) << "the giant's drop";
    ASSERT_NO_FATAL_FAILURE(MoveBy(29, EV::ADRESS::suzaku_1_2));  // the train
    ASSERT_NO_FATAL_FAILURE(MoveBy(32, EV::ADRESS::suzaku_1_1));  // down the slope
    ASSERT_NO_FATAL_FAILURE(MoveBy(30, EV::ADRESS::suzaku_1_2));  // the car
    ASSERT_NO_FATAL_FAILURE(MoveBy(34, EV::ADRESS::suzaku_1_1));  // the rooftop helicopter
    ASSERT_NO_FATAL_FAILURE(MoveBy(31, EV::ADRESS::suzaku_1_2));  // up the slope

    // ---- the overpass: the other form's guided battle, and the way on from where it was fought ----
    ASSERT_TRUE(RunTownEvent(play(), 24));
    ASSERT_TRUE(TapThroughCut(
        play(), [this] { return InDungeonRoom(play(), DUN::EROOMID::A); }, 60))
        << "the overpass never came";
    play().RunSeconds(1.5f);
    // The vending machine at the way up sells its goods: two taps open the shop over the room, a potion is bought
    // and the close gives the room back.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(play().Tap("OBJ_D42_VENDING"));
        play().RunSeconds(0.3f);
    }
    play().RunSeconds(1);
    ASSERT_EQ(mm->STATE, MENU::ESTATE::DUNGEON_SHOP) << "the machine opens its shop";
    {
        auto carried = [this] {
            int n = 0;
            for (const auto& i : Record().itemDatas)
                if (i.ITEMID == 6001) n += i.AMOUNT;
            return n;
        };
        const int yen = Record().YEN, before = carried();
        ASSERT_TRUE(play().Tap("Goods6001"));
        play().RunSeconds(0.3f);
        ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "the potion asks how many";
        ASSERT_TRUE(play().Tap("UiOK"));
        play().RunSeconds(0.5f);
        EXPECT_EQ(carried(), before + 1);
        EXPECT_LT(Record().YEN, yen);
    }
    ASSERT_TRUE(play().Tap("BSHOPCLOSE"));
    play().RunSeconds(1);
    ASSERT_EQ(mm->STATE, MENU::ESTATE::DUNGEON);
    ASSERT_TRUE(play().IsActive("UiDUNGEON")) << "the room is back";
    ASSERT_TRUE(play().Tap("ROOM_1_B"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "the room ahead holds a battle: the dungeon asks first";
    ASSERT_TRUE(play().Tap("UiOK"));
    BattlePlayer probe(play());
    ASSERT_TRUE(TapThroughCut(
        play(), [&] { return probe.PartyMayChoose(); }, 60))
        << "the overpass's battle never came";
    // Hidume's passives are in force from the first turn: her stance's ATK buff and her soul-bit bonus.
    {
        Ref<Status> hidume = InBattle(6);
        ASSERT_TRUE(hidume);
        // They are announced one after another as the battle opens.
        EXPECT_TRUE(play().RunUntil([&] { return hidume && hidume->SBBONUS_FLG; }, 2)) << "the soul-bit bonus";
        EXPECT_TRUE(std::ranges::any_of(hidume->BUFFDEBUFFs, [](const CharaData::BUFFDEBUFF& b) {
            return b.CATEGORY == CharaData::EBUFFCATEGORY::BUFF && b.vALUTYPE == ITEM::VALUTYPE::ATK && b.RATE == 20;
        })) << "the stance's ATK buff";
    }
    bool guideSeen = false;
    ASSERT_TRUE(PlayOtherFormBattle(play(), guideSeen));
    EXPECT_TRUE(guideSeen) << "the guide never asked for the other form";
    EXPECT_GT(Chara(8)->ALT_COUNT, 0);
    ASSERT_TRUE(TapThroughCut(
        play(), [this] { return InDungeonRoom(play(), DUN::EROOMID::C); }, 90))
        << "the next event never took up the overpass where the battle was";
    EXPECT_TRUE(Cleared(ECUTID::ALTANATION));
    EXPECT_TRUE(Cleared(ECUTID::C4_2_HIGHWAY_2));
    play().RunSeconds(1.5f);
    // The lookout at the far end asks the party to help with his patrol; yes gets his thanks.
    ASSERT_TRUE(play().Tap("OBJ_D42_LOOKOUT"));
    play().RunSeconds(0.5f);
    bool askedToHelp = false;
    ASSERT_TRUE(play().RunUntil(
        [&] {
            auto bm = LongLived::Director();
            if (!bm || !bm->DUNGEONTALK) return true;
            if (play().IsActive("UiCONFIRM")) {
                askedToHelp = askedToHelp || dialog->eCONFIRM == ECONFIRM::Q_SUBMISSION;
                play().Tap("UiOK");
            } else if (play().IsActive("EventButton")) {
                play().Tap("EventButton");
            }
            play().RunSeconds(0.4f);
            return false;
        },
        30))
        << "the lookout's talk never ended";
    EXPECT_TRUE(askedToHelp);
    EXPECT_EQ(LongLived::Director()->bkstorycate, DUN::ESTORYCATEGORY::A_YSE);
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().Tap("ROOM_1_EXIT_DISCOVER"));
    play().RunSeconds(0.3f);
    if (play().IsActive("UiCONFIRM")) {
        ASSERT_TRUE(play().Tap("UiOK"));
    }
    ASSERT_TRUE(TapThroughCut(
        play(), [this] { return !city->BPrefab && InTown(); }, 30))
        << "the overpass never let go";
    play().RunSeconds(1.5f);
    EXPECT_TRUE(Cleared(ECUTID::C4_3));
    ClosePages();
    EXPECT_EQ(Missions(), (Rows{"M01 done", "M02 done", "M03 done"})) << "Genzo's mission, done";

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

INSTANTIATE_TEST_SUITE_P(TwoSeeds, StoryEnding, ::testing::Values(std::uint64_t{11}, std::uint64_t{29}));

// The story's battles, reached as the story reaches them (the chapters before won with care first), are lost when
// played carelessly (whatever damages first, HP never minded); the story's run above wins them with care.
struct StoryFight {
    int event;
    int chaptersBefore;  // of Genzo's request and the parting road, played first with care, in that order
    int wayThere;        // the move taken first to the fight's district (0: fought where the car park left off)
    std::uint64_t seed;
};

class StoryBattleBalance : public StoryRoad, public ::testing::WithParamInterface<StoryFight> {};

TEST_P(StoryBattleBalance, IsLostCarelessly) {
    const StoryFight& f = GetParam();
    options.seed = f.seed;
    options.seedGiven = true;
    ASSERT_NO_FATAL_FAILURE(BootIntoSlot(SavedAtTheCarPark));
    ClosePages();
    const int chapters[] = {21, 22};
    for (int i = 0; i < f.chaptersBefore && i < 2; ++i) {
        ASSERT_NO_FATAL_FAILURE(RestIfHurt());
        ASSERT_NO_FATAL_FAILURE(PlayChapter(chapters[i], 1));
        ASSERT_NO_FATAL_FAILURE(FinishChapter(chapters[i]));
    }
    if (f.wayThere) {
        ASSERT_NO_FATAL_FAILURE(MoveBy(f.wayThere, EV::ADRESS::suzaku_1_1));
        ClosePages();
    }
    ASSERT_NO_FATAL_FAILURE(RestIfHurt());  // even a careless player comes to the fight rested
    ASSERT_TRUE(RunTownEvent(play(), f.event));
    BattlePlayer probe(play());
    ASSERT_TRUE(TapThroughCut(
        play(), [&] { return probe.PartyMayChoose(); }, 120))
        << "the battle never came";
    BattlePlayer::Options careless;
    careless.cards = BattlePlayer::Cards::DamagingFirst;
    BattlePlayer player(play(), careless);
    EXPECT_EQ(player.Play(), BattlePlayer::Outcome::Lost) << player.why() << TurnsOf(player);
}

// Genzo's request, the parting road and the stray giant the parting road lets out, each on two seeds.
INSTANTIATE_TEST_SUITE_P(Fights, StoryBattleBalance,
                         ::testing::Values(StoryFight{21, 0, 0, 3}, StoryFight{21, 0, 0, 8}, StoryFight{22, 1, 0, 3},
                                           StoryFight{22, 1, 0, 8}, StoryFight{28, 2, 33, 3}, StoryFight{28, 2, 33, 8}),
                         [](const ::testing::TestParamInfo<StoryFight>& info) {
                             return "Event" + std::to_string(info.param.event) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
