// The town battles on NORMAL with a new game's party and its starting gear, run from the town map and played
// through the real loop over several seeds: each of them, the two-wave fight, the pack and the boss, is won with
// care (the party strikes the weakest enemy with its hardest hits together and heals and guards when hurt) and
// lost without it (whatever damages first, at whatever the cursor stands on, HP never minded). The soul limit is
// armed in them: after a soul drive the party has the limit's time to win, and a party that dawdles is consumed.
#include <cstdint>
#include <string>
#include <tuple>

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

using C = BattlePlayer::Cards;
using O = BattlePlayer::Outcome;
constexpr auto kFirst = EV::ADRESS::suzaku_1_1;
constexpr auto kSecond = EV::ADRESS::suzaku_1_2;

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

// A new game past its opening; the story up to the boss cleared and the fight's district on the map.
class TownBattleBalanceBase : public TownBattle {
protected:
    void EnterDistrict(EV::ADRESS district, std::uint64_t seed) {
        options.seed = seed;
        options.seedGiven = true;
        EnterTownAsNewGame();
        if (HasFatalFailure()) return;
        ASSERT_EQ(record->GAMEMODE, EGAMEMODE::NORMAL);
        for (auto id : {CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA}) record->CLEAREVENTs.push_back(id);
        record->aDRESS = district;
        city->MakeEvent(false);
        play().RunSeconds(1.0f);
    }

    // Every turn's choice and the numbers it showed, and where both sides stood at the end.
    std::string Report(const BattlePlayer& player) const {
        std::string turns;
        for (const auto& line : player.log()) turns += line + "\n";
        if (bm)
            for (const auto& side : {bm->BCHARs, bm->BCHARENEMYs})
                for (const auto& actor : side)
                    if (auto s = ComponentOf<Status>(actor); s && s->charaData)
                        turns += s->charaData->NAME + " HP " + std::to_string(s->charaData->HP) + "/" +
                                 std::to_string(s->charaData->MAXHP + s->charaData->HPX) + "\n";
        return turns;
    }
};

class TownBattleBalance : public TownBattleBalanceBase,
                          public ::testing::WithParamInterface<std::tuple<Fight, std::uint64_t>> {};

}  // namespace

TEST_P(TownBattleBalance, EndsAsItIsPlayed) {
    const auto& [f, seed] = GetParam();
    EnterDistrict(f.district, seed);
    if (HasFatalFailure()) return;
    StartTownBattle(f.event);
    if (HasFatalFailure()) return;
    BattlePlayer::Options options;
    options.cards = f.play;
    BattlePlayer player(play(), options);
    const BattlePlayer::Outcome outcome = player.Play();
    EXPECT_EQ(Describe(outcome), Describe(f.expected)) << "event " << f.event << " seed " << seed << " after "
                                                       << player.turnsPlayed() << " turns: " << player.why() << "\n"
                                                       << Report(player);
}

namespace {
std::string NameOf(const ::testing::TestParamInfo<std::tuple<Fight, std::uint64_t>>& info) {
    const Fight& f = std::get<0>(info.param);
    return "Event" + std::to_string(f.event) + (f.play == C::Careful ? "WithCare" : "Carelessly") + "Seed" +
           std::to_string(std::get<1>(info.param));
}
}  // namespace

// Every fight over the same seeds.
INSTANTIATE_TEST_SUITE_P(Events, TownBattleBalance,
                         ::testing::Combine(::testing::Values(Fight{4, kFirst, C::Careful, O::Won},
                                                              Fight{4, kFirst, C::DamagingFirst, O::Lost},
                                                              Fight{11, kSecond, C::Careful, O::Won},
                                                              Fight{11, kSecond, C::DamagingFirst, O::Lost},
                                                              Fight{16, kSecond, C::Careful, O::Won},
                                                              Fight{16, kSecond, C::DamagingFirst, O::Lost}),
                                            ::testing::Values<std::uint64_t>(1, 2, 3, 4, 5)),
                         NameOf);

namespace {

// The pack after a soul drive started at its first choice, as the battle storage starts one.
class TownBattleSoulLimit : public TownBattleBalanceBase {
protected:
    void DriveInThePack() {
        EnterDistrict(kSecond, 1);
        if (HasFatalFailure()) return;
        StartTownBattle(11);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(bm->SLflg) << "a town battle arms the soul limit";
        ASSERT_EQ(bm->SLCOUNT, record->SOULLIMIT);
        ASSERT_TRUE(UseAbility(4600)) << "the lead's soul driver teaches its drive";
        ASSERT_TRUE(play().RunUntil([this] { return bm->SOULDRIVEflg; }, 1)) << "the window's use starts the drive";
    }
};

}  // namespace

TEST_F(TownBattleSoulLimit, ACarefulPartyWinsWithinTheLimitAfterADrive) {
    DriveInThePack();
    if (HasFatalFailure()) return;
    BattlePlayer::Options careful;
    careful.cards = C::Careful;
    BattlePlayer player(play(), careful);
    const BattlePlayer::Outcome outcome = player.Play();
    EXPECT_EQ(Describe(outcome), "won") << player.why() << "\n" << Report(player);
    EXPECT_FALSE(bm->SOULOVERFLG);
    EXPECT_LT(bm->SLCOUNT, record->SOULLIMIT) << "the limit counted after the drive";
    EXPECT_GT(bm->SLCOUNT, record->SOULLIMIT / 4) << "with time to spare";
}

TEST_F(TownBattleSoulLimit, APartyThatStandsIdleAfterADriveIsConsumed) {
    DriveInThePack();
    if (HasFatalFailure()) return;
    // Nothing is chosen: the drive's clock runs out, then the limit's.
    ASSERT_TRUE(play().RunUntil([this] { return !bm->SOULDRIVEflg; }, 15)) << "the drive never ended";
    const int hp = bm->BCHARs[0]->GetComponent<Status>()->charaData->HP;
    EXPECT_GT(hp, 0);
    const float limit = static_cast<float>(record->SOULLIMIT) / 100;
    EXPECT_FALSE(play().RunUntil([this] { return bm->SOULOVERFLG; }, limit - 1)) << "consumed before its time";
    ASSERT_TRUE(play().RunUntil([this] { return bm->SOULOVERFLG; }, 3)) << "the limit never ran out";
    ASSERT_TRUE(play().RunUntil([this] { return bm->LoseFLG; }, 3));
    BattlePlayer player(play());
    ASSERT_TRUE(player.WaitForChoice(60 * 5)) << player.why();
    EXPECT_EQ(Describe(player.Result()), "lost");
}
