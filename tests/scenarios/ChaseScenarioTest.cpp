// The motorbike chase in the real game: the highway ramp's story scene starts it from the town, a simple
// player holds the shot button and steers the bike level with the nearest enemy by the rise and sink buttons,
// both waves fall, the result pays the drops, and its close hands back to the scene, which goes on after the
// chase step and ends in the town.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "chase/BikeShotManager.h"
#include "chase/BikeUIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/TownEvent.h"

namespace {

template <class T>
Ref<T> Hub(const char* name) {
    Ref<GameObject> g = GameObject::Find(name);
    return ComponentOf<T>(g);
}

Ref<BattleManager> Director() { return Hub<BattleManager>(BattleManager::kObjectName); }

std::filesystem::path ShotsDir() {
    auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

// The first living enemy's height in the director, if any.
bool NearestEnemyY(const BattleManager& bm, float& y) {
    for (const auto& e : bm.BCHARENEMYs) {
        auto s = ComponentOf<Status>(e);
        if (s && s->charaData && !s->charaData->DEATH) {
            y = e->transform()->localPosition.y;
            return true;
        }
    }
    return false;
}

class Chase : public Scenario {
protected:
    // A play-through past the park's scene arrives in the first district, its driver tough and sure enough of
    // hand for the chase to end within a few seconds.
    void EnterTown() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = Hub<GameManager>(GameManager::kObjectName);
        ASSERT_TRUE(gm);
        record = gm->Record();
        ASSERT_TRUE(record);
        record->ITEM_INIT = true;
        for (auto id : {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA})
            record->CLEAREVENTs.push_back(id);
        for (auto& c : record->CDats)
            if (c && c->ID == 8) {
                c->HP = 5000;
                c->TEC = 300;
            }
        Hub<CharaManager>(CharaManager::kObjectName)->SetSoulDatas();
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(2.5f);
        // The pages the town opens on arrival are read and closed.
        for (int i = 0; i < 5 && play().IsActive("UiCONFIRM"); ++i) {
            play().Tap("UiCLOSE");
            play().RunSeconds(0.5f);
        }
    }

    // Holds the shot button down (a finger) and keeps the bike level with the nearest enemy by the rise and sink
    // keys (W and S) until `done`.
    bool PlayTheChase(const std::function<bool()>& done, float seconds) {
        bool holding = false;
        std::string steering;
        return play().RunUntil(
            [&] {
                if (done()) return true;
                Ref<BattleManager> bm = Director();
                if (!bm || !bm->DCHARA) return false;
                if (!holding) holding = play().Press("BUTTON_SHOT");
                float y = 0;
                std::string want;
                if (NearestEnemyY(*bm, y)) {
                    const float mine = bm->DCHARA->transform()->localPosition.y;
                    if (y > mine + 15) want = "w";
                    if (y < mine - 15) want = "s";
                }
                if (want != steering) {
                    if (!steering.empty()) play().Key(steering, false);
                    if (!want.empty()) play().Key(want, true);
                    steering = want;
                }
                play().RunFrames(6);
                return done();
            },
            seconds);
    }

    Ref<GameManager> gm;
    Ref<SoulData> record;
};

TEST_F(Chase, TheHighwayRampsChaseIsWonWaveByWaveAndHandsBackToItsScene) {
    EnterTown();
    const int yen = record->YEN;
    ASSERT_TRUE(RunTownEvent(play(), 9));
    // The scene talks, then its chase step brings up the bike panel.
    ASSERT_TRUE(TapThroughCut(
        play(), [&] { return play().IsActive("UiBIKE"); }, 30));
    Ref<BattleManager> bm = Director();
    ASSERT_TRUE(bm && bm->MobileShootingFLG);
    ASSERT_TRUE(play().RunUntil([&] { return !bm->BCHARENEMYs.empty(); }, 3));
    auto chara = Hub<CharaManager>(CharaManager::kObjectName);
    EXPECT_EQ(chara->Wave, 1);
    EXPECT_EQ(chara->WaveALL, 2);
    auto bike = bm->DCHARA->GetComponent<BikeShotManager>();
    ASSERT_TRUE(bike);
    EXPECT_TRUE(bike->HandGun_readyflg);  // the panel chooses the gun

    play().RunSeconds(1.5f);
    std::string why;
    ASSERT_TRUE(play().Screenshot((ShotsDir() / "chase.png").string(), why)) << why;

    // Escape is refused with a word, and the chase goes on.
    ASSERT_TRUE(play().Tap("UiESCAPE"));
    play().RunSeconds(0.5f);
    auto toast = bm->UiSOULABI_ER->GetComponent<Text>();
    EXPECT_EQ(toast->text, gm->ConvT_WORD("シューティングバトルではつかえません"));
    EXPECT_TRUE(bm->MobileShootingFLG);

    // Wave 1, then wave 2 of 2.
    ASSERT_TRUE(PlayTheChase([&] { return chara->Wave == 2; }, 40)) << "the first wave never fell";
    ASSERT_TRUE(PlayTheChase([&] { return bm->WINFLG; }, 60)) << "the second wave never fell";
    EXPECT_FALSE(bm->DCHARA->GetComponent<Status>()->charaData->DEATH);
    ASSERT_TRUE(play().RunUntilActive("ResulButton", 3));
    ASSERT_TRUE(play().Screenshot((ShotsDir() / "chase-result.png").string(), why)) << why;
    EXPECT_GT(record->YEN, yen);  // the enemies' money, paid as it is
    ASSERT_TRUE(play().Tap("ResulButton"));

    // The scene goes on after the chase step: its last line, then the town.
    ASSERT_TRUE(play().RunUntil([&] { return !bm || !bm->MobileShootingFLG; }, 3));
    EXPECT_FALSE(play().IsActive("UiBIKE"));
    ASSERT_TRUE(TapThroughCut(
        play(), [&] { return !GameObject::Find(BattleManager::kObjectName); }, 30));
    EXPECT_TRUE(std::ranges::count(record->CLEAREVENTs, CUT::ECUTID::HIGHWAYRAMP) == 1);
}

}  // namespace
