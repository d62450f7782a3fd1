// A two-member battle with cards chosen on both sides and a reload prompt up: the prompt shows and takes its tap,
// whatever the other member's chosen cards do.
#include <string>

#include "app/Game.h"
#include "battle/BcUiManager.h"
#include "cards/SPManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

bool Within(const GameObject* got, const GameObject& aim) {
    for (const Transform* t = got ? got->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &aim) return true;
    return false;
}

class ReloadPromptLook : public TownBattle {};

TEST_F(ReloadPromptLook, EachMembersPromptStandsClearOfTheNextMembersChosenCards) {
    EnterTownBattle(3);
    if (HasFatalFailure()) return;
    ASSERT_EQ(bm->BCHARs.size(), 2u);
    // Each member taps cards from its hand up to its action points, as the player chooses.
    for (const auto& actor : bm->BCHARs) {
        auto s = actor->GetComponent<Status>();
        auto ui = s->BCUI->GetComponent<BcUiManager>();
        for (const auto& card : s->SPPREFABs) {
            if (ui->SELECTED >= ui->SELECT) break;
            auto sp = card->GetComponent<SPManager>();
            if (!sp || sp->eSPID == ESPID::END) continue;
            game().events().TapObject(*card);
            play().RunFrames(3);
        }
        EXPECT_GT(ui->SELECTED, 0) << s->charaData->NAME << " chose no card";
    }
    play().RunSeconds(0.5f);
    for (const auto& actor : bm->BCHARs) {
        auto ui = actor->GetComponent<Status>()->BCUI->GetComponent<BcUiManager>();
        ui->PlayTOUCHRELOAD();
    }
    play().RunSeconds(0.3f);
    Shot("reload-prompt.png");
    for (const auto& actor : bm->BCHARs) {
        auto ui = actor->GetComponent<Status>()->BCUI->GetComponent<BcUiManager>();
        const Vector2 centre = EventSystem::ScreenCenterOf(*ui->TOUCHRELOADFX);
        // Its middle and both ends, just inside its edges: nothing lies over it, and the screen holds it.
        for (float dx : {-120.0f, 0.0f, 120.0f}) {
            GameObject* got = EventSystem::RaycastTop({centre.x + dx, centre.y});
            EXPECT_TRUE(Within(got, *ui->TOUCHRELOADFX))
                << "the prompt at " << dx << " shows " << (got ? got->name : std::string("nothing"));
        }
        EXPECT_LE(centre.x + 130, 540) << "the prompt runs off the screen's right edge";
        EXPECT_FALSE(ui->TOUCHRELOADFX->GetComponentInChildren<Text>()->isTruncated());
    }
}

}  // namespace
