// A dungeon played by taps from a new game: the town's station event plays its scene and enters the first
// dungeon; the first room shows its node, neighbours and objects over the backdrop; a tap on a neighbour
// moves the party there; the floor map shows the rooms visited; a chest pays out; walking on meets a random
// battle that, won, returns to the same room (and, escaped, too); and the exit node leads back to the town.
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/BattlePlayer.h"
#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/TownEvent.h"
#include "world/RoomManager.h"

using LongLived::Director;

namespace {

using DUN::EROOMID;

Ref<RoomManager> Node(const std::string& name) {
    Ref<GameObject> g = GameObject::Find(name);
    return ComponentOf<RoomManager>(g);
}

bool Visited(const SoulData& record, int floor, EROOMID id) {
    return std::ranges::any_of(record.OPEN_DUNGEON_FLOOR_ROOMs, [&](const SoulData::OpenDROOM& r) {
        return r.DUNGEONID == DUN::EDUNGEONID::D001 && r.FLOOR == floor && r.ROOMID == id;
    });
}

class Dungeon : public Scenario {
protected:
    // A play-through past the opening, with the station's map unlocked, arrives in the town.
    void EnterTown() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        record = gm->Record();
        ASSERT_TRUE(record);
        record->ITEM_INIT = true;
        record->CLEAREVENTs.push_back(CUT::ECUTID::OPENING);
        record->CLEAREVENTs.push_back(CUT::ECUTID::RAMP_EXIT);
        ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->SetSoulDatas();
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(2.5f);
    }

    // The station event's scene is read through until the first room is released for taps.
    void EnterDungeon() { ASSERT_TRUE(EnterFirstDungeon(play())); }

    // Taps the neighbour node and waits for the move to end (the next room released).
    void Move(const std::string& node) {
        ASSERT_TRUE(play().Tap(node)) << node;
        play().RunSeconds(2);
    }

    std::string Shot(const std::string& name) {
        const auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / name).string();
        std::string why;
        EXPECT_TRUE(play().Screenshot(file, why)) << why;
        return file;
    }

    int Script(const std::string& text) {
        std::ostringstream out, errs;
        int rc = ScriptRunner::RunText(text, "dungeon.txt", play(), out, errs);
        EXPECT_EQ(rc, 0) << errs.str();
        return rc;
    }

    Ref<GameManager> gm;
    SoulData* record = nullptr;
};

}  // namespace

TEST_F(Dungeon, EnterMoveMapChestBattleAndLeave) {
    EnterTown();
    EnterDungeon();
    Ref<BattleManager> bm = Director();
    ASSERT_TRUE(bm);

    // The first room: its node is current, its ways show their neighbours, its objects their entries.
    Ref<RoomManager> here = Node("ROOM_1_A");
    ASSERT_TRUE(here);
    EXPECT_TRUE(here->Current);
    EXPECT_TRUE(Node("ROOM_1_EXIT"));
    EXPECT_EQ(record->CURRENT_DUNGEON, DUN::EDUNGEONID::D001);
    EXPECT_TRUE(record->DUNGEON_FLG);
    EXPECT_TRUE(Visited(*record, 1, EROOMID::A));
    EXPECT_TRUE(play().IsActive("OBJ_D001_SIGN1"));
    EXPECT_FALSE(GameObject::Find("OBJ_D001_RUBBLE")) << "decorations take no entry";
    // A room's pictures without art show their names, and a name never reads backwards, the left door's too.
    int named = 0;
    for (const auto* list : {&bm->ROOMOBJs, &bm->ROOMOBJDUMMYs})
        for (const Ref<GameObject>& obj : *list) {
            auto picture = obj->GetComponent<Image>();
            if (!picture || !picture->sprite || !picture->sprite->placeholder()) continue;
            ++named;
            // Its axes on the screen, turn and scale alike.
            const Transform* t = obj->transform();
            const Vector3 origin = t->TransformPoint({0, 0, 0});
            EXPECT_GT(t->TransformPoint({1, 0, 0}).x - origin.x, 0) << picture->sprite->name << " reads backwards";
            EXPECT_GT(t->TransformPoint({0, 1, 0}).y - origin.y, 0) << picture->sprite->name << " upside down";
        }
    EXPECT_GT(named, 0);
    Shot("dungeon-first-room.png");

    // A move east: a minute and four steps, the new room recorded and saved to slot 9.
    const int minute = record->MIN;
    Move("ROOM_1_B");
    EXPECT_EQ(bm->CURRENT_ROOMID, EROOMID::B);
    EXPECT_TRUE(Node("ROOM_1_B") && Node("ROOM_1_B")->Current);
    EXPECT_TRUE(Visited(*record, 1, EROOMID::B));
    EXPECT_EQ(bm->STEPCOUNT, 4);
    EXPECT_EQ((record->MIN + 60 - minute) % 60, 1);
    EXPECT_EQ(record->DUNGEON_PREV_ROOMID, EROOMID::A);
    EXPECT_TRUE(std::filesystem::exists(saveDir() / (GameManager::SlotKey(9) + ".json"))) << "the arrival is saved";

    // The floor map: the visited rooms in full, the next ones faint.
    ASSERT_TRUE(play().Tap("UiMAPALLBUTTON"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("MAP_1_A") && play().IsActive("MAP_1_B"));
    Ref<RoomManager> faint = Node("MAP_1_C");
    ASSERT_TRUE(faint);
    EXPECT_FLOAT_EQ(LongLived::GroupOf(faint->uiroom)->alpha, 0.2f);
    EXPECT_TRUE(Node("MAP_1_B")->Ui_HERE->activeSelf());
    Shot("dungeon-floor-map.png");
    ASSERT_TRUE(play().Tap("UiMAPALLBUTTON"));
    play().RunSeconds(0.5f);
    EXPECT_FALSE(play().IsActive("MAP_1_A"));

    // The chest pays out once.
    const int yen = record->YEN;
    ASSERT_TRUE(play().Tap("OBJ_D001_BOX1"));
    play().RunSeconds(1);
    EXPECT_EQ(record->YEN, yen + 500);
    EXPECT_TRUE(std::ranges::any_of(record->OPEN_OBJECTs, [](const auto& o) { return o.OBJID == "D001_BOX1"; }));

    // Far enough from the last battle, the next room meets one; won, the party stands in that room again.
    bm->STEPCOUNT = 25;
    Move("ROOM_1_A");
    ASSERT_TRUE(play().RunUntil([&bm] { return bm && !bm->BCHARENEMYs.empty(); }, 10)) << "no battle";
    play().RunSeconds(3);
    const EROOMID battleRoom = bm->CURRENT_ROOMID;
    Script("hook battle-win\nwait 2.5\nexpect-active ResulButton\ntap ResulButton\nwait 3\n");
    ASSERT_TRUE(bm);
    EXPECT_TRUE(bm->DUNGEONFLG);
    EXPECT_EQ(bm->CURRENT_ROOMID, battleRoom);
    EXPECT_TRUE(play().IsActive("UiDUNGEON"));
    Shot("dungeon-after-battle.png");

    // The exit node asks, and OK leaves for the town.
    if (bm->CURRENT_ROOMID != EROOMID::A) Move("ROOM_1_A");
    ASSERT_TRUE(play().Tap("ROOM_1_EXIT"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(3);
    EXPECT_FALSE(Director());
    EXPECT_FALSE(record->DUNGEON_FLG);
    EXPECT_TRUE(play().IsActive("EventIcon2"));
}

TEST_F(Dungeon, ARecordSavedInsideResumesInTheSameRoom) {
    EnterTown();
    EnterDungeon();
    Move("ROOM_1_B");
    ASSERT_EQ(Director()->CURRENT_ROOMID, EROOMID::B);
    play().RunSeconds(0.5f);
    const auto slot = saveDir() / (GameManager::SlotKey(9) + ".json");
    const auto kept = std::filesystem::temp_directory_path() / ("sv-dungeon-slot9-" + std::to_string(::getpid()));
    ASSERT_TRUE(std::filesystem::exists(slot));
    std::filesystem::copy_file(slot, kept, std::filesystem::copy_options::overwrite_existing);

    // A new run loads the automatic save: the station's scene is read again and the dungeon reopens in room B.
    ShutDown();
    Boot();
    std::filesystem::create_directories(saveDir());
    std::filesystem::copy_file(kept, slot, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(kept);
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    gm = LongLived::Shell();
    ASSERT_TRUE(gm->Load(9, false));
    record = gm->Record();
    ASSERT_TRUE(record && record->DUNGEON_FLG);
    const int saved = record->DAY * 1440 + record->HOUR * 60 + record->MIN;
    ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->SetSoulDatas();
    gm->StartCoroutine(gm->WaitMain());
    ASSERT_TRUE(TapThroughCut(
        play(), [] { return Director() && Director()->DUNGEONFLG && Node("ROOM_1_A"); }, 30));
    play().RunSeconds(1.5f);
    Ref<BattleManager> bm = Director();
    ASSERT_TRUE(bm);
    EXPECT_EQ(bm->CURRENT_ROOMID, EROOMID::B);
    ASSERT_TRUE(Node("ROOM_1_B"));
    EXPECT_TRUE(Node("ROOM_1_B")->Current);
    EXPECT_EQ(bm->PREV_ROOMID, EROOMID::A) << "the way back is the saved one";
    EXPECT_EQ(record->DAY * 1440 + record->HOUR * 60 + record->MIN, saved) << "reopening costs no time";
}

TEST_F(Dungeon, ARandomBattleOffersTheEscapeButtonAndAnEscapeReturnsToTheRoom) {
    EnterTown();
    EnterDungeon();
    Ref<BattleManager> bm = Director();
    ASSERT_TRUE(bm);
    Move("ROOM_1_B");
    bm->STEPCOUNT = 25;  // far enough from the last battle: the next room meets one
    Move("ROOM_1_A");
    ASSERT_TRUE(play().RunUntil([&bm] { return bm && !bm->BCHARENEMYs.empty(); }, 10)) << "no battle";
    const EROOMID battleRoom = bm->CURRENT_ROOMID;
    BattlePlayer player(play());
    ASSERT_TRUE(player.WaitForChoice(60 * 10)) << player.why();
    ASSERT_TRUE(play().IsActive("UiESCAPE")) << "the battle offers its escape";
    Shot("dungeon-battle-escape.png");
    // 71 tries in 100 succeed; a failed one costs the turn.
    bool escaped = false;
    for (int tries = 0; tries < 8 && !escaped; ++tries) {
        ASSERT_TRUE(player.WaitForChoice(60 * 90)) << player.why();
        GameObject* got = game().events().TapObject(*bm->UiESCAPE);
        ASSERT_TRUE(got && got->transform()->IsChildOf(bm->UiESCAPE->transform())) << "the tap missed ESCAPE";
        escaped = play().RunUntil([&bm] { return bm && bm->BCHARENEMYs.empty(); }, 6);
    }
    ASSERT_TRUE(escaped) << "no escape in eight tries";
    play().RunSeconds(2);
    EXPECT_TRUE(bm->DUNGEONFLG);
    EXPECT_EQ(bm->CURRENT_ROOMID, battleRoom) << "the party stands in the same room";
    EXPECT_TRUE(play().IsActive("UiDUNGEON"));
    EXPECT_FALSE(play().IsActive("UiESCAPE")) << "exploration puts the button away";
}
