// A won town battle in the real game: the result panel pays out and shows the drops and the driver's sync row,
// its tap returns to the town with the automatic save written, and the fallen member is back on 1 HP. The
// `battle-win` hook fells the enemies and starts the win as the turn loop does.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/EncounterManager.h"
#include "battle/Status.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/SsrResultManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/CityManager.h"

using LongLived::Record;

namespace {

std::shared_ptr<CData> Member(int id) {
    for (const auto& c : Record()->CDats)
        if (c && c->ID == id) return c;
    return nullptr;
}

int RunScript(Driver& play, const std::string& text, std::string& err) {
    std::ostringstream out, errs;
    int rc = ScriptRunner::RunText(text, "victory.txt", play, out, errs);
    err = errs.str();
    return rc;
}

// Genzo joins the party beside Yakumo, both in their starting equipment, in a new game's town battle whose
// set-up has finished.
class Victory : public TownBattle {
protected:
    void StartBattle() {
        EnterTownBattle(3);
        if (!HasFatalFailure()) FinishSetUp();
    }
};

// What the battle earned before its last enemy fell: money, fragments, EXP, two drops, the sync gains; Genzo
// has fallen.
void EarnRewards(BattleManager& bm) {
    auto factory = GameObject::Find("ItemManager")->GetComponent<ItemManager>();
    for (ITEM::EITEMTYPE kind : {ITEM::EITEMTYPE::USE, ITEM::EITEMTYPE::WEAPON})
        for (const auto& entry : factory->IOBJ->ALLITEMs)
            if (entry->item.TYPE == kind) {
                bm.DROP_ITEMs_TOTAL.push_back({entry, false, 0});
                break;
            }
    bm.DROP_YEN_TOTAL = 120;
    bm.DROP_SF_TOTAL = 8;
    bm.DROP_EXP_TOTAL = 1;
    for (const auto& actor : bm.BCHARs) {
        auto s = actor->GetComponent<Status>();
        s->TmpSyncRate = 1.2f;
        if (s->charaData->ID == 3) {
            s->charaData->HP = 0;
            s->charaData->DEATH = true;
        }
    }
}

TEST_F(Victory, AWonTownBattlePaysOutAndItsResultTapReturnsToTheTownWithTheAutosave) {
    StartBattle();
    if (HasFatalFailure()) return;
    ASSERT_EQ(bm->BCHARs.size(), 2u);
    EarnRewards(*bm);
    const int yen = Record()->YEN, sf = Record()->SOULFRAGMENT;
    const size_t items = Record()->itemDatas.size();
    const std::filesystem::path slot9 = saveDir() / (GameManager::SlotKey(9) + ".json");
    std::filesystem::remove(slot9);

    std::string err;
    ASSERT_EQ(RunScript(play(), "hook battle-win\nwait 2.5\nexpect-active ResulButton\n", err), 0) << err;
    EXPECT_EQ(Record()->YEN, yen + 120);
    EXPECT_EQ(Record()->SOULFRAGMENT, sf + 8);     // one member standing
    EXPECT_GT(Record()->itemDatas.size(), items);  // the drops are owned now
    auto encounter = bm->Encounter->GetComponent<EncounterManager>();
    EXPECT_EQ(encounter->DROP_YEN_Data->text, "120");
    EXPECT_EQ(encounter->DROP_SF_Data->text, "8");
    EXPECT_EQ(encounter->ITEMs.size(), 2u);
    // Yakumo and Genzo wear their starting drivers; Yakumo's row comes first, with his ring.
    ASSERT_EQ(encounter->UiSOULDRIVER->transform()->childCount(), 2);
    auto row = encounter->UiSOULDRIVER->transform()->GetChild(0)->gameObject()->GetComponent<SsrResultManager>();
    EXPECT_TRUE(row->HIGH_FLG);
    EXPECT_TRUE(row->UP_FLG);
    EXPECT_NE(row->UiADDRATE->text.find('+'), std::string::npos);
    // Without its portrait's picture the face is the placeholder named after the member, not after the file.
    ASSERT_TRUE(row->UiFACE->sprite);
    const std::string& shown = row->UiNAME->text;
    EXPECT_EQ(row->UiFACE->sprite->name, shown.substr(0, shown.find(':')));

    std::string shot = (saveDir() / "result.png").string();
    std::string why;
    ASSERT_TRUE(play().Screenshot(shot, why)) << why;
    // Kept beside the build for a look at the panel.
    std::filesystem::copy_file(shot, std::filesystem::path(SV_BINARY_DIR) / "victory-result.png",
                               std::filesystem::copy_options::overwrite_existing);

    ASSERT_EQ(RunScript(play(), "tap ResulButton\nwait 1\nexpect-inactive BattleManager\n", err), 0) << err;
    EXPECT_FALSE(city->BPrefab);
    ASSERT_TRUE(std::filesystem::exists(slot9));
    auto genzo = Member(3);
    EXPECT_FALSE(genzo->DEATH);
    EXPECT_EQ(genzo->HP, 1);
    for (const auto& c : GameObject::Find("CharaManager")->GetComponent<CharaManager>()->charaDatas)
        EXPECT_TRUE(c->TARGETFLG) << c->NAME;  // no enemy record left

    // The autosave holds the rewards and the member standing again.
    std::ifstream in(slot9);
    nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    const nlohmann::json& r = saved.contains(GameManager::SlotKey(9)) ? saved[GameManager::SlotKey(9)] : saved;
    EXPECT_EQ(r["YEN"], yen + 120);
    EXPECT_EQ(r["SOULFRAGMENT"], sf + 8);
    for (const auto& c : r["CDats"]) {
        if (c["ID"] == 3) {
            EXPECT_EQ(c["HP"], 1);
        }
    }
}

TEST_F(Victory, ALostTownBattleGoesBackToTheTitle) {
    StartBattle();
    if (HasFatalFailure()) return;
    const std::filesystem::path slot9 = saveDir() / (GameManager::SlotKey(9) + ".json");
    std::filesystem::remove(slot9);
    bm->TerminateBattle(true, false);
    play().RunSeconds(1);
    EXPECT_FALSE(LongLived::Director());
    EXPECT_FALSE(std::filesystem::exists(slot9));  // a defeat is never saved
    EXPECT_TRUE(gm->TITLE_FLG);
}
}  // namespace
