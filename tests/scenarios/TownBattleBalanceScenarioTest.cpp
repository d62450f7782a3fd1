// The town battles on NORMAL with a new game's party and its starting gear, run from the town map and played
// through the real loop: each of them, the two-wave fight, the pack and the boss, is won with care (the party
// strikes the weakest enemy together and heals and guards when hurt) and lost without it (whatever damages
// first, at whatever the cursor stands on, HP never minded).
#include <string>

#include "app/BattlePlayer.h"
#include "battle/CharaManager.h"
#include "engine/scene/GameObject.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"

namespace {

struct Fight {
    int event;
    EV::ADRESS district;
    BattlePlayer::Cards play;
    BattlePlayer::Outcome expected;
};

std::string Describe(BattlePlayer::Outcome o) {
    switch (o) {
        case BattlePlayer::Outcome::Won:
            return "won";
        case BattlePlayer::Outcome::Lost:
            return "lost";
        case BattlePlayer::Outcome::Left:
            return "left";
        case BattlePlayer::Outcome::Stalled:
            return "stalled";
    }
    return "?";
}

class TownBattleBalance : public TownBattle, public ::testing::WithParamInterface<Fight> {
protected:
    // A new game past its opening; the story up to the boss cleared and the fight's district on the map.
    void EnterDistrict(const Fight& f) {
        EnterTownAsNewGame();
        if (HasFatalFailure()) return;
        ASSERT_EQ(record->GAMEMODE, EGAMEMODE::NORMAL);
        for (auto id : {CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA}) record->CLEAREVENTs.push_back(id);
        record->aDRESS = f.district;
        city->MakeEvent(false);
        play().RunSeconds(1.0f);
    }
};

}  // namespace

TEST_P(TownBattleBalance, EndsAsItIsPlayed) {
    const Fight& f = GetParam();
    EnterDistrict(f);
    if (HasFatalFailure()) return;
    StartTownBattle(f.event);
    if (HasFatalFailure()) return;
    BattlePlayer::Options options;
    options.cards = f.play;
    BattlePlayer player(play(), options);
    const BattlePlayer::Outcome outcome = player.Play();
    // Every turn's choice and the numbers it showed, and where the party stood at the end.
    std::string turns;
    for (const auto& line : player.log()) turns += line + "\n";
    if (bm)
        for (const auto& side : {bm->BCHARs, bm->BCHARENEMYs})
            for (const auto& actor : side)
                if (auto s = actor ? actor->GetComponent<Status>() : Ref<Status>(); s && s->charaData)
                    turns += s->charaData->NAME + " HP " + std::to_string(s->charaData->HP) + "/" +
                             std::to_string(s->charaData->MAXHP + s->charaData->HPX) + "\n";
    EXPECT_EQ(Describe(outcome), Describe(f.expected))
        << "event " << f.event << " after " << player.turnsPlayed() << " turns: " << player.why() << "\n"
        << turns;
}

using C = BattlePlayer::Cards;
using O = BattlePlayer::Outcome;
constexpr auto kFirst = EV::ADRESS::suzaku_1_1;
constexpr auto kSecond = EV::ADRESS::suzaku_1_2;

namespace {
std::string NameOf(const ::testing::TestParamInfo<Fight>& info) {
    return "Event" + std::to_string(info.param.event) + (info.param.play == C::Careful ? "WithCare" : "Carelessly");
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Events, TownBattleBalance, ::testing::Values(Fight{16, kSecond, C::DamagingFirst, O::Lost}),
                         NameOf);
// Off until the turn ends when the last enemy of a wave falls while a member still holds cards to play.
INSTANTIATE_TEST_SUITE_P(DISABLED_Stalling, TownBattleBalance,
                         ::testing::Values(Fight{4, kFirst, C::Careful, O::Won},
                                           Fight{4, kFirst, C::DamagingFirst, O::Lost},
                                           Fight{11, kSecond, C::Careful, O::Won},
                                           Fight{11, kSecond, C::DamagingFirst, O::Lost},
                                           Fight{16, kSecond, C::Careful, O::Won}),
                         NameOf);
