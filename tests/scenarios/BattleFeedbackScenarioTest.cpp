// What a new game's town battle shows and sounds as it is played by taps: the ACTION glow once every action
// point is spent, an art's cut-in raised by its own clip, the weak-hit caption and a guard's shield, each the
// authored effect of its kind (a picture of each, and of a break should one happen); and the sounds of
// selecting, dealing and hitting cards in the null audio backend's record.
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "actions/ActionManager.h"
#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "menu/ButtonEffectManager.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

using BattleFeedback = TownBattle;

// The effects a player should meet, by the name their instances take.
const char* const kSeen[] = {"WeakFX(Clone)", "BreakFX(Clone)", "GuardFX(Clone)"};

class Watch {
public:
    explicit Watch(std::function<void(const std::string&)> shot) : shot_(std::move(shot)) {}

    // Called every frame: a picture the first time each effect, and the art cut-in, is on screen.
    void Look(BattleManager& bm) {
        for (const char* name : kSeen)
            if (!seen_.count(name) && GameObject::Find(name)) Take(name);
        if (!seen_.count("cut-in") && bm.OUGI_UP && bm.OUGI_UP->transform()->localPosition.y < 1100) Take("cut-in");
    }
    bool Saw(const std::string& what) const { return seen_.count(what) > 0; }

private:
    void Take(const std::string& what) {
        seen_.insert(what);
        shot_(what.substr(0, what.find('(')) + ".png");
    }
    std::function<void(const std::string&)> shot_;
    std::set<std::string> seen_;
};

}  // namespace

TEST_F(BattleFeedback, ATownBattleShowsAndSoundsWhatItsCardsDo) {
    EnterTownBattle(3);  // two in the party, so both must spend their points before ACTION glows
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(game().soundRecord().PlaysOf("SE/recivesoulpanel").empty()) << "the hands are dealt with a sound";

    // A hand holding the main character's first art: two slashes and a heat, tapped up to its three points.
    ASSERT_GE(member->SPPREFABs.size(), 4u);
    const ESPID kinds[] = {ESPID::SLASH, ESPID::HEAT, ESPID::SLASH};
    for (int i = 0; i < 3; ++i) {
        auto sp = member->SPPREFABs[i]->GetComponent<SPManager>();
        sp->eSPID = kinds[i];
        sp->SetSoulPanel(true, false, false);
    }
    auto card = member->BCUI->GetComponent<BcUiManager>();
    card->SELECT = 3;
    auto glow = bm->BACTION->GetComponent<ButtonEffectManager>();
    ASSERT_TRUE(glow && glow->FOCUS_FX);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(glow->FOCUS_FX->isPlaying()) << "ACTION glows only once the selection is full";
        game().events().TapObject(*member->SPPREFABs[i]);
        play().RunSeconds(0.2f);
    }
    EXPECT_FALSE(game().soundRecord().PlaysOf("SE/selectsoulpanel").empty()) << "a selected card sounds";
    // The other members' points are spent as well before ACTION may glow.
    for (size_t m = 1; m < bm->BCHARs.size(); ++m) {
        auto other = bm->BCHARs[m]->GetComponent<Status>();
        auto otherCard = other->BCUI->GetComponent<BcUiManager>();
        for (int i = 0; otherCard->SELECTED < otherCard->SELECT && i < static_cast<int>(other->SPPREFABs.size()); ++i) {
            game().events().TapObject(*other->SPPREFABs[static_cast<size_t>(i)]);
            play().RunSeconds(0.2f);
        }
    }
    EXPECT_TRUE(glow->FOCUS_FX->isPlaying()) << "ACTION glows once the selection is full";
    Shot("action-glow.png");

    // The turns played out, the art first; the effects caught as they show.
    Watch watch([this](const std::string& file) { Shot(file); });
    ASSERT_TRUE(play().Tap("BACTION"));
    for (int frame = 0; frame < 30; ++frame) {
        play().RunFrames(1);
        if (bm) watch.Look(*bm);
    }
    auto& queue = member->gameObject()->GetComponent<ActionManager>()->SP;
    ASSERT_FALSE(queue.empty());
    const std::string hitClip = queue.front()->GetComponent<SPManager>()->Data.SE;
    ASSERT_FALSE(hitClip.empty());
    BattlePlayer::Options careful;
    careful.cards = BattlePlayer::Cards::Careful;
    BattlePlayer player(play(), careful);
    for (int turn = 0; turn < 20 && bm; ++turn) {
        for (int frame = 0;
             frame < 60 * 60 && bm && !player.PartyMayChoose() && player.Result() == BattlePlayer::Outcome::Stalled;
             ++frame) {
            play().RunFrames(1);
            if (bm) watch.Look(*bm);
        }
        if (!bm || player.Result() != BattlePlayer::Outcome::Stalled) break;
        if (watch.Saw("WeakFX(Clone)") && watch.Saw("GuardFX(Clone)")) break;
        ASSERT_TRUE(player.ChooseAndCommit()) << player.why();
    }
    EXPECT_TRUE(watch.Saw("cut-in")) << "the art's clip raises its cut-in";
    EXPECT_TRUE(watch.Saw("WeakFX(Clone)")) << "a hit on a weakness shows its caption";
    EXPECT_TRUE(watch.Saw("GuardFX(Clone)")) << "a guard shows its shield";
    EXPECT_FALSE(game().soundRecord().PlaysOf("WeakSE").empty()) << "the weak hit sounds";
    EXPECT_FALSE(game().soundRecord().PlaysOf(hitClip).empty()) << "the art sounds as it hits (" << hitClip << ")";
}
