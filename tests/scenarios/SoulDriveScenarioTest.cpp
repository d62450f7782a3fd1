// A soul drive in a new game's town battle, started as the battle storage starts it: the driver steps to the
// drive slot with five action points and a clock on its card, the bars close in, the backdrop turns violet
// and the enemies hold still; its turns play with the driver alone, and when its time is up the drive ends
// and everything comes back. With the soul limit armed, the count runs from the first drive's end, pauses
// through the next drive, and at zero consumes the party: "SOUL OVER", and the question road to the title.
#include <algorithm>
#include <sstream>
#include <string>

#include "actions/ActionManager.h"
#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/EnemyManager.h"
#include "battle/Status.h"
#include "battle/rules/CountdownText.h"
#include "cards/SPManager.h"
#include "cards/rules/SelectionAllowance.h"
#include "dialogs/ConfirmManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {

class SoulDrive : public TownBattle {
protected:
    static constexpr int kSoulDrive = 4600;  // the first soul driver's drive

    // A new game's first town battle, dealt and open for input.
    void Battle() {
        EnterTownBattle();
        if (HasFatalFailure()) return;
        FinishSetUp();
        if (HasFatalFailure()) return;
        driver = bm->BCHARs[0];
        card = driver->GetComponent<Status>()->BCUI->GetComponent<BcUiManager>();
        backdrop = bm->gameObject()->GetComponentInParent<BcManager>(true);
        ASSERT_TRUE(backdrop && backdrop->BGB);
    }
    Color Backdrop() const { return backdrop->BGB->GetComponent<SpriteRenderer>()->color; }
    static float Speed(const Ref<GameObject>& actor) { return actor->GetComponent<Animator>()->GetFloat("SPEED"); }
    std::string Run(const std::string& script) {
        std::ostringstream out, err;
        const int code = ScriptRunner::RunText(script, "soul.txt", play(), out, err);
        return code == 0 ? std::string() : err.str();
    }
    // The drive's time is nearly up: its card's clock reaches zero on the next steps.
    void TimeUp() { card->SDCOUNT = 5; }

    Ref<GameObject> driver;
    Ref<BcUiManager> card;
    Ref<BcManager> backdrop;
};

TEST_F(SoulDrive, TheDriversAbilityStartsItsClockRunsOutAndTheSoulLimitThenEndsInSoulOver) {
    ASSERT_NO_FATAL_FAILURE(Battle());
    ASSERT_TRUE(bm->SLflg) << "a town battle arms the soul limit";
    // The lead's soul driver teaches its drive: the ability window's entry, tapped twice.
    ASSERT_TRUE(UseAbility(kSoulDrive));
    ASSERT_TRUE(play().RunUntil([&] { return bm->SOULDRIVEflg; }, 2)) << "the window's use starts the drive";
    EXPECT_EQ(bm->SDC, driver);
    auto clock = card->UiSDCOUNTDOWN->GetComponent<Text>();
    ASSERT_TRUE(card->UiSDCOUNTDOWN->activeSelf());
    const std::string first = clock->text;
    play().RunSeconds(2);
    EXPECT_LT(clock->text, first) << "the drive's clock runs down";
    Shot("soul-drive-window.png");
    // Its tag and clock read at the phone's size, clear of the bands and the bottom buttons.
    for (const auto& widget : {card->UiSOULDRIVETEXT, card->UiSDCOUNTDOWN}) EXPECT_TRUE(widget->activeInHierarchy());
    EXPECT_EQ(screen_check::Lines(screen_check::Unexplained(screen_check::Faults(), screen_check::KnownFaults())), "")
        << "with the drive running";

    // Nothing chosen: its time runs out, the drive ends, and the soul limit counts from there.
    ASSERT_TRUE(play().RunUntil([&] { return !bm->SOULDRIVEflg; }, 15)) << "the drive never ended";
    ASSERT_TRUE(bm->UiSLCOUNTDOWN->activeSelf()) << "the soul limit shows its count";
    auto limit = bm->UiSLCOUNTDOWN->GetComponent<Text>();
    const std::string start = limit->text;
    play().RunSeconds(1);
    EXPECT_LT(limit->text, start) << "and counts down";
    Shot("soul-limit.png");
    ASSERT_TRUE(play().RunUntil([&] { return bm->SOULOVERFLG; }, 35)) << "the count never ran out";
    ASSERT_TRUE(play().RunUntil([&] { return bm->LoseFLG; }, 5));
    for (const auto& m : bm->BCHARs) EXPECT_TRUE(m->GetComponent<Status>()->charaData->DEATH);
    ASSERT_EQ(Run("wait 1\nexpect-text UiGAMEOVER SOUL OVER\n"), "");
}

TEST_F(SoulDrive, TakesOverTheScreenPlaysItsTurnsAndEndsWhenItsTimeIsUp) {
    ASSERT_NO_FATAL_FAILURE(Battle());
    bm->SLflg = false;  // a drive without the soul limit
    const Vector3 home = driver->GetComponent<Status>()->charaData->BATTLEPOS;

    ASSERT_TRUE(UseAbility(kSoulDrive));
    ASSERT_TRUE(play().RunUntil([&] { return bm->SOULDRIVEflg; }, 1)) << "the window's use starts the drive";
    EXPECT_EQ(bm->SDC, driver);
    const Vector3 slot = bm->pos.GetPOS(EPOS::PT_SOULDRIVE, false);
    EXPECT_EQ(driver->GetComponent<Status>()->charaData->BATTLEPOS, slot);
    EXPECT_EQ(card->SELECT, 5) << "five action points";
    EXPECT_TRUE(card->UiSDCOUNTDOWN->activeSelf());
    // A level-1 drive lasts 10 s (1000 on its clock); the window's closing tap took a moment of it.
    EXPECT_GT(card->SDCOUNT, 900);
    EXPECT_LE(card->SDCOUNT, 1000);
    const int clock = card->SDCOUNT;
    EXPECT_TRUE(card->UiSOULDRIVETEXT->activeSelf());
    EXPECT_FLOAT_EQ(Speed(driver), 1.05f);
    for (size_t i = 1; i < bm->BCHARs.size(); ++i) EXPECT_FLOAT_EQ(Speed(bm->BCHARs[i]), 0.2f) << "dimmed and slow";
    for (const auto& e : bm->BCHARENEMYs) EXPECT_TRUE(e->GetComponent<EnemyManager>()->SDflg) << "no idle wobble";
    EXPECT_EQ(Backdrop(), Color(0.1f, 0, 0.4f, 1));

    play().RunSeconds(1);
    EXPECT_NEAR(clock - card->SDCOUNT, 100, 10) << "the clock runs 100 a second";
    EXPECT_EQ(card->UiSDCOUNTDOWN->GetComponent<Text>()->text, CountdownText(card->SDCOUNT + 5));
    EXPECT_NEAR(bm->OUGI_UP->transform()->localPosition.y, 1026, 0.5f) << "the bars frame the screen";
    EXPECT_NEAR(bm->OUGI_DOWN->transform()->localPosition.y, -750, 0.5f);
    EXPECT_NEAR(driver->transform()->localPosition.x, slot.x, 0.5f) << "the driver stands at the drive slot";

    // A second drive does not start while one runs, so the driver keeps its home slot.
    game().events().TapObject(*card->UiABI);
    play().RunSeconds(0.3f);
    EXPECT_FALSE(bm->StorageOpenFLG) << "the ability button takes no tap during a drive";
    bm->SDFade(true, 0, 1, 1, false);  // the director refuses it too
    EXPECT_EQ(bm->SDBackUP_BATTLEPOS, home);
    EXPECT_EQ(driver->GetComponent<Status>()->charaData->BATTLEPOS, slot);

    // A turn of the drive: more cards than a normal turn's points, and only the driver acts.
    auto status = driver->GetComponent<Status>();
    int chosen = 0;
    for (const auto& go : std::vector<Ref<GameObject>>(status->SPPREFABs)) {
        auto sp = go->GetComponent<SPManager>();
        if (!IsCountedCard(true, sp->Data.ESPSTATUS, sp->eSPID, sp->PETRO_SUBFLG) || chosen == 3) continue;
        game().events().TapObject(*go);
        play().RunSeconds(0.1f);
        chosen += sp->blnSelect ? 1 : 0;
    }
    ASSERT_EQ(chosen, 3);
    bm->TouchAction(false, false);
    play().RunSeconds(0.5f);
    ASSERT_EQ(bm->TOTALSEQs.size(), 1u) << "the driver alone";
    EXPECT_TRUE(bm->TOTALSEQs[0].FLG);
    ASSERT_TRUE(play().RunUntil([&] { return bm->ActionFin; }, 20)) << "the turn plays to its end";
    EXPECT_TRUE(bm->SOULDRIVEflg) << "time is left";
    EXPECT_EQ(card->SELECT, 5);

    // The time runs out: the drive ends before the next commit, and everything comes back.
    play().RunSeconds(0.5f);
    TimeUp();
    ASSERT_TRUE(play().RunUntil([&] { return !bm->SOULDRIVEflg; }, 2));
    EXPECT_FALSE(bm->SDC);
    EXPECT_EQ(status->charaData->BATTLEPOS, home);
    EXPECT_FALSE(card->UiSDCOUNTDOWN->activeSelf());
    EXPECT_FALSE(card->UiSOULDRIVETEXT->activeSelf());
    EXPECT_FALSE(driver->GetComponent<ActionManager>()->SDFLG);
    EXPECT_FLOAT_EQ(Speed(driver), 1);
    for (const auto& e : bm->BCHARENEMYs) EXPECT_FALSE(e->GetComponent<EnemyManager>()->SDflg);
    EXPECT_EQ(Backdrop(), backdrop->BGBcolor_BK) << "the backdrop's own colours";
    play().RunSeconds(0.3f);
    EXPECT_NEAR(bm->OUGI_UP->transform()->localPosition.y, 2026, 0.5f);
    EXPECT_NEAR(driver->transform()->localPosition.x, home.x, 0.5f) << "home again";
    EXPECT_FALSE(bm->UiSLCOUNTDOWN->activeSelf()) << "the soul limit is not armed";
}

TEST_F(SoulDrive, ItsAutomaticTurnChoosesTheDriversWholeHandAndCommits) {
    ASSERT_NO_FATAL_FAILURE(Battle());
    ASSERT_TRUE(UseAbility(kSoulDrive));
    play().RunSeconds(0.5f);
    bm->StartCoroutine(bm->SDAuto());
    play().RunSeconds(0.55f);
    int counted = 0, selected = 0;
    for (const auto& go : driver->GetComponent<Status>()->SPPREFABs) {
        auto sp = go->GetComponent<SPManager>();
        if (sp->eSPID == ESPID::END || !IsCountedCard(true, sp->Data.ESPSTATUS, sp->eSPID, sp->PETRO_SUBFLG)) continue;
        ++counted;
        selected += sp->blnSelect ? 1 : 0;
    }
    EXPECT_EQ(selected, std::min(counted, 5)) << "as many as the drive's five points take";
    play().RunSeconds(0.2f);
    EXPECT_TRUE(bm->ActionStartFLG);
    ASSERT_EQ(bm->TOTALSEQs.size(), 1u);
    EXPECT_EQ(bm->Action.front(), driver);
}

TEST_F(SoulDrive, ALostBattleTakesOnlyTheDriverOutOfTheDrive) {
    ASSERT_NO_FATAL_FAILURE(Battle());
    ASSERT_TRUE(UseAbility(kSoulDrive));
    ASSERT_EQ(Run("hook battle-lose\nwait 0.5\n"), "");
    EXPECT_FALSE(bm->SOULDRIVEflg);
    EXPECT_FALSE(driver->GetComponent<ActionManager>()->SDFLG);
    EXPECT_EQ(card->SDCOUNT, 0);
    EXPECT_EQ(driver->GetComponent<Status>()->charaData->BATTLEPOS, bm->pos.GetPOS(EPOS::PT_SOULDRIVE, false))
        << "the lost battle keeps its look";
    ASSERT_EQ(Run("expect-text UiGAMEOVER GAME OVER\n"), "");
}

TEST_F(SoulDrive, TheArmedSoulLimitRunsBetweenDrivesAndConsumesThePartyAtZero) {
    ASSERT_NO_FATAL_FAILURE(Battle());
    bm->SLflg = true;
    bm->SLCOUNT = 300;  // 3 s: enough for the ability window's taps between the drives

    ASSERT_TRUE(UseAbility(kSoulDrive));
    play().RunSeconds(0.5f);
    EXPECT_EQ(bm->SLCOUNT, 300) << "nothing counts before the first drive ends";
    // Its time runs out in its first turn with nothing chosen: the commit is refused and the drive ends.
    TimeUp();
    ASSERT_TRUE(play().RunUntil([&] { return !bm->SOULDRIVEflg; }, 2));
    EXPECT_FALSE(bm->ActionStartFLG) << "the refused commit leaves the next one free";
    ASSERT_TRUE(bm->UiSLCOUNTDOWN->activeSelf());
    auto label = bm->UiSLCOUNTDOWN->GetComponent<Text>();
    EXPECT_EQ(label->text, "03:00");
    EXPECT_EQ(Backdrop(), Color(0.8f, 0, 0.4f, 1)) << "red-violet while the limit runs";
    play().RunSeconds(0.5f);
    EXPECT_NEAR(bm->SLCOUNT, 250, 15) << "about 100 a second";

    // A second drive pauses the count; its end resumes it.
    ASSERT_TRUE(UseAbility(kSoulDrive));
    ASSERT_TRUE(play().RunUntil([&] { return bm->SOULDRIVEflg; }, 1));
    const int paused = bm->SLCOUNT;
    play().RunSeconds(1);
    EXPECT_NEAR(bm->SLCOUNT, paused, 5);
    TimeUp();
    ASSERT_TRUE(play().RunUntil([&] { return !bm->SOULDRIVEflg; }, 2));
    ASSERT_TRUE(play().RunUntil([&] { return bm->SOULOVERFLG; }, 3)) << "the count runs out";
    EXPECT_EQ(label->text, "00:00");
    EXPECT_FALSE(bm->SLflg);

    // The party goes one member after the other, 0.4 s apart, and the battle is lost.
    ASSERT_TRUE(play().RunUntil([&] { return bm->LoseFLG; }, 0.4f * static_cast<float>(bm->BCHARs.size()) + 1));
    for (const auto& m : bm->BCHARs) {
        EXPECT_TRUE(m->GetComponent<Status>()->charaData->DEATH);
        EXPECT_EQ(m->GetComponent<Status>()->charaData->HP, 0);
    }
    ASSERT_EQ(Run("wait 1\nexpect-text UiGAMEOVER SOUL OVER\n"), "");

    // The road on: the soul-save question, its "not now" and the end of the run at the title.
    // The panel takes a tap 2.5 s of game time after it opened, the first of them slowed down.
    ASSERT_EQ(Run("wait 4\ntap LosePanel(Clone)\nwait 0.5\n"), "");
    ASSERT_EQ(Run("expect-active UiCONFIRM\n"), "");
    auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SOULOVER);
    EXPECT_NE(dialog->UiCONFIRM_TEXT->text, "") << "the question is asked in words";
    ASSERT_EQ(Run("tap UiCANCEL\nwait 0.5\n"), "");
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SOULOVER_FIN);
    ASSERT_EQ(Run("tap UiOK\nwait 2\nexpect-inactive BattleManager\n"), "");
    EXPECT_TRUE(gm->TITLE_FLG);
    EXPECT_FALSE(GameObject::Find("CityManager")->GetComponent<CityManager>()->BPrefab);
}

}  // namespace
