// A town battle with three members, in English: each member's card shows its name in the player's language,
// and nothing of it (face, name, bars, numbers, action points, ITEM, ABI, the deck strip) lies under another
// member's card or under any dealt hand, so three stacked cards read whole.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BcUiManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ProcessLocale.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box WorldBox(const GameObject& go) {
    Vector3 c[4];
    RectTransform::Of(&go)->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

class BattleCardsLook : public TownBattle {};

TEST_F(BattleCardsLook, ThreeMembersCardsShowEveryPartClearOfTheOtherCardsAndEveryHand) {
    ProcessLocale english("en_US.UTF-8");
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    for (int id : {3, 6}) {
        JoinParty(id);
        if (HasFatalFailure()) return;
    }
    StartTownBattle();
    if (HasFatalFailure()) return;
    ASSERT_EQ(bm->BCHARs.size(), 3u);
    play().RunSeconds(1.0f);  // the bars count up and the hands settle in their slots
    Shot("battle-three-members.png");

    std::vector<Ref<BcUiManager>> cards;
    std::vector<Ref<GameObject>> hands;
    for (const auto& actor : bm->BCHARs) {
        auto s = actor->GetComponent<Status>();
        cards.push_back(s->BCUI->GetComponent<BcUiManager>());
        for (const auto& card : s->SPPREFABs)
            if (card && card->activeInHierarchy()) hands.push_back(card);
    }
    ASSERT_FALSE(hands.empty());

    const std::vector<std::string> names = {"YAKUMO", "GENZO", "HIZUME"};
    for (size_t i = 0; i < cards.size(); ++i) {
        const BcUiManager& ui = *cards[i];
        SCOPED_TRACE(ui.UiNAME->text);
        EXPECT_EQ(ui.UiNAME->text, names[i]) << "the member's name through the word table";
        const std::vector<GameObject*> parts = {
            ui.UiFACE.get(),          ui.UiNAME->gameObject(),     ui.UiLV->gameObject(),
            ui.UiHP->gameObject(),    ui.UiMAXHP->gameObject(),    ui.UiSP->gameObject(),
            ui.UiMAXSP->gameObject(), ui.UiHPSLIDER->gameObject(), ui.UiSPSLIDER->gameObject(),
            ui.UiSELECT.get(),        ui.UiSTORAGE.get(),          ui.UiABI.get(),
            ui.UiDECK.get()};
        for (GameObject* part : parts) {
            const Box box = WorldBox(*part);
            for (size_t j = 0; j < cards.size(); ++j) {
                if (j == i) continue;
                EXPECT_FALSE(box.Meets(WorldBox(*cards[j]->gameObject())))
                    << part->name << " lies under " << cards[j]->UiNAME->text << "'s card";
            }
            for (const auto& hand : hands)
                EXPECT_FALSE(box.Meets(WorldBox(*hand))) << part->name << " lies under a dealt card";
        }
        for (const Ref<Text>& t : {ui.UiNAME, ui.UiLV, ui.UiHP, ui.UiMAXHP, ui.UiSP, ui.UiMAXSP, ui.UiINFO})
            EXPECT_FALSE(t->isTruncated()) << t->gameObject()->name << " \"" << t->text << "\"";
    }
}

}  // namespace
