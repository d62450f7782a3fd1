// A member joining in a cut scene, played by taps on a loaded play-through: the park's scene ends with Izuna in
// the party, and the main menu shows her card in the second place instead of a dummy, the lead's card as it was.
#include <filesystem>
#include <string>

#include "battle/BattleManager.h"
#include "cutscenes/FukidashiManager.h"
#include "engine/render/SpriteRenderer.h"
#include "menu/McUiManager.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/LoadedSlot.h"
#include "tests/scenarios/TownEvent.h"

namespace {

class PartyJoin : public LoadedSlot {};

Ref<McUiManager> Card(MainManager& mm, size_t i) {
    return i < mm.McUiPrefabs.size() ? ComponentOf<McUiManager>(mm.McUiPrefabs[i]) : Ref<McUiManager>{};
}

TEST_F(PartyJoin, IzunaJoinsInTheParkAndTheMenuRebuildsHerCard) {
    ASSERT_NO_FATAL_FAILURE(BootIntoSlot([](SoulData& r) {
        for (CUT::ECUTID cut : {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT}) r.CLEAREVENTs.push_back(cut);
        for (ECONFIRM page : {ECONFIRM::TR_MAIN, ECONFIRM::TR_OPTION}) r.TutorialDatas.push_back({page, true});
    }));
    ASSERT_EQ(mm->McUiPrefabs.size(), 3u);
    ASSERT_TRUE(Card(*mm, 1)->DummyFLG) << "alone, the second card is a dummy";
    const Ref<GameObject> lead = mm->McUiPrefabs[0];
    const size_t menuCharas = mm->CHARs.size();

    ASSERT_TRUE(RunTownEvent(play(), 8));
    ASSERT_TRUE(play().RunUntil([this] { return bool(city->BPrefab); }, 3)) << "the park's scene made no director";
    // Read to the lead's last line: by then Izuna has faded from the stage, having joined.
    const std::string last = gm->ConvT_CUTTALK("……大きな影、か。");
    auto lastLine = [&last] {
        Ref<BattleManager> bm = LongLived::Director();
        Ref<FukidashiManager> balloon = ComponentOf<FukidashiManager>(bm ? bm->ActiveFukidashi : Ref<GameObject>());
        return balloon && balloon->Message && balloon->Message->text == last;
    };
    ASSERT_TRUE(TapThroughCut(play(), lastLine, 90)) << "the lead's last line never came";
    play().RunSeconds(2);
    Ref<GameObject> figure;
    for (const CUT::ObjList& e : LongLived::Director()->OBJLISTs)
        if (e.OBJID == 9) figure = e.OBJ;
    ASSERT_TRUE(figure);
    EXPECT_LT(figure->GetComponent<SpriteRenderer>()->color.a, 0.05f) << "Izuna's figure has left the stage";
    std::string why;
    ASSERT_TRUE(
        play().Screenshot((std::filesystem::path(SV_BINARY_DIR) / "scenario-shots" / "cut-park.png").string(), why))
        << why;
    ASSERT_TRUE(TapThroughCut(
        play(), [this] { return !city->BPrefab; }, 90))
        << "the park's scene never ended";
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10));
    play().RunSeconds(1.5f);
    for (int i = 0; i < 5 && play().IsActive("UiCONFIRM"); ++i) {  // the rest page the town opens now
        play().Tap("UiCLOSE");
        play().RunSeconds(0.5f);
    }

    ASSERT_EQ(mm->McUiPrefabs.size(), 3u) << "still three cards";
    EXPECT_EQ(mm->McUiPrefabs[0], lead) << "the lead's card stays";
    Ref<McUiManager> izuna = Card(*mm, 1);
    ASSERT_TRUE(izuna);
    EXPECT_FALSE(izuna->DummyFLG);
    ASSERT_TRUE(izuna->C);
    EXPECT_EQ(izuna->C->ID, 9);
    EXPECT_EQ(izuna->SEQ, 1);
    EXPECT_EQ(izuna->UiNAME->text, gm->ConvT_WORD(izuna->C->NAME));
    EXPECT_TRUE(Card(*mm, 2)->DummyFLG);
    EXPECT_EQ(mm->CHARs.size(), menuCharas + 1) << "a menu character for the newcomer";
    EXPECT_FLOAT_EQ(mm->McUiPrefabs[1]->transform()->localPosition.x, 129) << "in the second place on the map";
}

}  // namespace
