// A side-wide hit in a real town battle: every enemy takes its number, and the one it brings down falls with its
// drop flying out and the defeat log counting it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "battle/PDamage.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "items/DropItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

int PopupsNamed(const std::string& name) {
    int n = 0;
    for (const auto& p : GameObject::FindObjectsOfType<PDamage>())
        if (p->gameObject()->name == name) ++n;
    return n;
}

TEST_F(TownBattle, ASideWideHitPopsOnEveryEnemyAndTheOneItFellsDropsItsItem) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(bm->BCHARs.empty());
    ASSERT_FALSE(bm->BCHARENEMYs.empty());

    // The first enemy is one point from falling, with an R drop in its pocket; every drop falls.
    auto fallen = bm->BCHARENEMYs[0];
    auto status = fallen->GetComponent<Status>();
    status->charaData->DROP_ITEM_N = status->charaData->DROP_ITEM_SR = status->charaData->DROP_ITEM_UR = nullptr;
    status->charaData->DROP_ITEM_R = std::make_shared<ITEM::ItemMonoObject>();
    status->charaData->HP = 1;
    gm->DEBUG_DROPMAX = true;
    const size_t drops = bm->DROP_ITEMs_TOTAL.size();

    auto hero = bm->BCHARs[0]->GetComponent<ActionManager>();
    auto card = GameObject::Create("Card")->AddComponent<SPManager>();
    card->Data.SPID = card->eSPID = ESPID::PUNCH;
    card->Data.KIND = KIND::DMG;
    card->Data.Range = true;
    card->Data.TotalHit = 1;
    card->Data.SE = "SE_NO";
    hero->SPact = card->gameObject();
    hero->SetActing(true);  // the member's action has begun
    hero->coshit = hero->hit = 0;
    hero->FxFLG = false;
    hero->FxSEQ = 0;
    hero->FxPOS = EFXPOS::TARGET;
    hero->ChangeEX(card->Data, 0);
    const int living = static_cast<int>(bm->BCHARENEMYs.size());
    hero->Event_Effect();
    EXPECT_EQ(PopupsNamed("PopDamge"), living);
    EXPECT_TRUE(status->charaData->DEATH);
    EXPECT_EQ(status->charaData->HP, 0);
    ASSERT_EQ(bm->DROP_ITEMs_TOTAL.size(), drops + 1);
    EXPECT_FALSE(bm->DROP_ITEMs_TOTAL.back().ForceDrop);
    play().RunSeconds(0.15f);
    std::string why;
    ASSERT_TRUE(play().Screenshot((saveDir() / "side-wide-hit.png").string(), why)) << why;
    play().RunSeconds(0.35f);
    EXPECT_GE(GameObject::FindObjectsOfType<DropItemManager>().size(), 2u);
    ASSERT_TRUE(play().Screenshot((saveDir() / "enemy-falls.png").string(), why)) << why;
    if (const char* keep = std::getenv("SV_KEEP_SHOTS")) {
        for (const char* name : {"side-wide-hit.png", "enemy-falls.png"})
            std::filesystem::copy_file(saveDir() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // The defeat log of the save record counts it.
    auto record = bm->ItemManager->GetComponent<SoulData>();
    ASSERT_TRUE(record);
    bool logged = false;
    for (const auto& c : record->CDats)
        if (c && c->ID == 8)
            for (const auto& line : c->TALK_ITEM_MEDIC)
                if (line.rfind(std::to_string(status->SEQ) + ",", 0) == 0) logged = true;
    EXPECT_TRUE(logged);
}

}  // namespace

namespace {

// A careful town battle from a new game, watched frame by frame: an enemy's HP only falls while a party member
// is away from home playing its card. A member struck at home (its guard's clip has a hit event of its own)
// never strikes again with the card it played last.
TEST_F(TownBattle, NoMemberStandingAtHomeDealsAHit) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    std::map<std::uint64_t, int> last;  // each enemy's HP at the last frame, by its handle
    std::vector<std::string> faults;
    BattlePlayer::Options careful;
    careful.cards = BattlePlayer::Cards::Careful;
    careful.everyFrame = [&] {
        if (!bm) return;
        bool away = false;
        for (const auto& m : bm->BCHARs)
            if (auto a = m->GetComponent<ActionManager>(); a && !a->BACK_FLG) away = true;
        for (const auto& e : bm->BCHARENEMYs) {
            auto s = e->GetComponent<Status>();
            if (!s || !s->charaData) continue;
            const int hp = s->charaData->HP;
            auto [at, fresh] = last.try_emplace(e->id().Packed(), hp);
            if (!fresh && hp < at->second && !away)
                faults.push_back(s->charaData->NAME + " fell from " + std::to_string(at->second) + " to " +
                                 std::to_string(hp) + " at turn " + std::to_string(bm->TotalTurnCount));
            at->second = hp;
        }
    };
    BattlePlayer player(play(), careful);
    EXPECT_EQ(player.Play(), BattlePlayer::Outcome::Won) << player.why();
    EXPECT_TRUE(faults.empty()) << faults.size() << " hits with everybody at home, the first: "
                                << (faults.empty() ? "" : faults.front());
}

}  // namespace
