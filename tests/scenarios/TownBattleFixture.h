#pragma once
// A new game's town battle reached as a player reaches it: the start button, a new game on the slot screen
// (difficulty, the notice), the opening scene skipped to its end in the town, then a town battle event tapped
// on the map (select, second tap, OK in the dialog) until its battle has dealt the first hands.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/AbilityWindow.h"
#include "tests/scenarios/OpeningGuide.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/TownEvent.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"

class TownBattle : public Scenario {
protected:
    // The town battle event of the first district whose enemies suit a new game's party.
    static constexpr int kTownBattleEvent = 4;

    static Ref<EventIconManager> Icon(int id) { return TownEventIcon(id); }

    // Title, slot screen, a new game in slot 1, and the opening played through to the town's map.
    void EnterTownAsNewGame() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        city = LongLived::Town();
        ASSERT_TRUE(gm && city);
        ASSERT_TRUE(play().Tap("UiStartButton"));
        play().RunSeconds(0.6f);
        ASSERT_TRUE(play().Tap("SLOT1"));
        play().RunSeconds(0.2f);
        auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
        for (auto [kind, button] : {std::pair{ECONFIRM::NEW, "UiOK"}, std::pair{ECONFIRM::GAMEMODE, "UiOK"},
                                    std::pair{ECONFIRM::NOAUTOSAVE, "UiCLOSE"}}) {
            ASSERT_EQ(dialog->eCONFIRM, kind);
            ASSERT_TRUE(play().Tap(button)) << button;
            play().RunFrames(1);
        }
        record = gm->Record();
        PassOpening();
    }

    // The opening is not the battle's business: the developers' skip button (shown in the no-encounter debug
    // mode) plays it out to its end, which hands back to the town's map; its guided battle is won at once.
    void PassOpening() {
        gm->NO_ENCOUNT_DEBUG_MODE = true;
        auto town = [this] { return !city->BPrefab && Icon(kTownBattleEvent); };
        std::string guided;
        const bool reached = play().RunUntil(
            [&] {
                if (town()) return true;
                if (auto d = LongLived::Director(); guided.empty() && d && d->OpeningFLG_8 && !d->BCHARs.empty()) {
                    play().RunSeconds(2.5f);  // the battle's set-up and its first page
                    OpeningGuide guide(play());
                    guided = guide.WinAtOnce() ? "won" : guide.why();
                    return guided != "won";
                }
                if (play().IsActive("SkipButton"))
                    play().Tap("SkipButton");
                else if (play().IsActive("UiNEXTCUT"))
                    play().Tap("UiNEXTCUT");
                play().RunSeconds(0.25f);
                return town();
            },
            60);
        gm->NO_ENCOUNT_DEBUG_MODE = false;
        ASSERT_TRUE(guided.empty() || guided == "won") << "the opening battle: " << guided;
        ASSERT_TRUE(reached) << "the opening never handed back to the town";
        play().RunSeconds(1.5f);  // the map's input lock after the hand-over
    }

    // The event's icon tapped to select it, tapped again, and OK in the dialog, until its director is made.
    void AskTownBattle(int event = kTownBattleEvent) {
        ASSERT_TRUE(RunTownEvent(play(), event));
        ASSERT_TRUE(play().RunUntil([] { return bool(LongLived::Director()); }, 3)) << "the event made no director";
        bm = LongLived::Director();
    }

    // The event asked for, then the battle's set-up until the party may choose.
    void StartTownBattle(int event = kTownBattleEvent) {
        AskTownBattle(event);
        if (HasFatalFailure()) return;
        BattlePlayer waiter(play());
        ASSERT_TRUE(waiter.WaitForChoice(60 * 10)) << waiter.why();
        ASSERT_FALSE(bm->BCHARs.empty());
        ASSERT_FALSE(bm->BCHARENEMYs.empty());
        member = bm->BCHARs[0]->GetComponent<Status>();
    }

    // The set-up's last steps, which go on after the first hands: the passives, then the INFO label takes
    // touches.
    void FinishSetUp() {
        ASSERT_TRUE(play().RunUntil([this] { return bm && bm->UiINFO && bm->UiINFO->raycastTarget; }, 5))
            << "the battle's set-up never finished";
    }

    // A member joins the party in its starting equipment, full of HP and SP, as a story scene's join does.
    void JoinParty(int id) {
        auto chara = ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName));
        std::shared_ptr<CData> joined;
        int seq = 0;
        for (const auto& c : record->CDats) {
            if (c && c->ID == id) joined = c;
            if (c && c->PARTYinFLG) seq = std::max(seq, c->PARTYSEQ + 1);
        }
        ASSERT_TRUE(joined) << "no member " << id;
        joined->PARTYinFLG = true;
        joined->PARTYSEQ = seq;
        chara->charaDatas.clear();
        chara->MakeChara();
        LongLived::Factory()->MakeDefaultEquip(chara->charaDatas);
        chara->MakeDeck(*joined, true);
    }

    // A new game's town battle, its first hands dealt and the party free to choose.
    // `joining` joins the lead first; `hardiness` multiplies the party's HP and attack (a party seasoned by play).
    void EnterTownBattle(int joining = 0, int hardiness = 1) {
        EnterTownAsNewGame();
        if (HasFatalFailure()) return;
        if (joining) JoinParty(joining);
        if (HasFatalFailure()) return;
        for (const auto& c : record->CDats)
            if (c && c->PARTYinFLG) {
                c->MAXHP *= hardiness;
                c->HP = c->MAXHP + c->HPX;
                c->ATK *= hardiness;
            }
        StartTownBattle();
    }

    // The member's ability `itemId` used from its ability window by taps (see AbilityWindow.h).
    ::testing::AssertionResult UseAbility(int itemId, int member = 0) {
        if (!bm) return ::testing::AssertionFailure() << "no battle";
        return UseAbilityByTaps(play(), *bm, itemId, member);
    }

    // A picture at 540 x 1000 in the save folder; SV_KEEP_SCREENSHOTS names a folder that keeps a copy.
    void Shot(const std::string& name) {
        std::string why;
        ASSERT_TRUE(play().Screenshot((saveDir() / name).string(), why)) << why;
        if (const char* keep = std::getenv("SV_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(saveDir() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path SlotFile(int slot) const { return saveDir() / (GameManager::SlotKey(slot) + ".json"); }

    Ref<GameManager> gm;
    Ref<CityManager> city;
    Ref<BattleManager> bm;
    Ref<Status> member;
    SoulData* record = nullptr;
};
