// A card on the table: its face from the record and the deck entry, its slides, and its name popups.
#include <gtest/gtest.h>

#include "battle/CSBonus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;

// Sets up single cards without dealing them, then checks what they show and where they go. Make
// builds a panel and fills in its basic fields; SetSoulPanel then combines these with the kind's
// record, so a test changes type or flags before that call. Slides and popups need time, so the
// engine has to run before their results are read.
class Card : public CardTable {
protected:
    // Leaves SetSoulPanel to the caller, so that a test can still change the deck entry's fields.
    // With party false the card belongs to an enemy.
    Ref<SPManager> Make(ESPID kind, bool party = true) {
        auto go = Instantiate(Template("SoulPanel"), bm->SceneCanvas->transform());
        auto sp = go->GetComponent<SPManager>();
        sp->eSPID = kind;
        sp->BcharaFLG = party;
        sp->OwLv = 1;
        return sp;
    }
    // Counts by exact text, so a dropped popup shows as 0 and a doubled one as 2.
    static int Popups(const std::string& text) {
        int n = 0;
        for (const auto& bonus : GameObject::FindObjectsOfType<CSBonus>(true))
            if (bonus->PopupString == text) ++n;
        return n;
    }
};

TEST_F(Card, FaceFromTheRecordAndTheEntry) {
    auto quick = Make(K::SLASH);
    quick->OwSPTYPE = ESPTYPE::QUICK;
    quick->OWRange = true;
    quick->OWWise = true;
    quick->SetSoulPanel(false, false, false);
    EXPECT_EQ(quick->Image_TYPE->sprite, quick->spriteQUIC);
    EXPECT_TRUE(quick->Image_TYPE->gameObject()->activeSelf());
    EXPECT_EQ(quick->FOOTER->sprite, quick->spriteWISE) << "wise wins over range";
    // Both flags reach Data although the footer has room for just one of them.
    EXPECT_TRUE(quick->Data.Range && quick->Data.Wise);
    EXPECT_TRUE(quick->CENTER_3->gameObject()->activeSelf());
    EXPECT_EQ(quick->SBTYPEBACK->GetComponent<Image>()->color, Color(0.09f, 0.07f, 0, 1));

    auto heal = Make(K::HEAL);
    heal->SetSoulPanel(false, false, false);
    // Built from the loaded COST, so a change of the card's price in the data does not break the
    // test.
    EXPECT_EQ(heal->txtLvData->text, "SP " + std::to_string(heal->Data.COST));
    EXPECT_FALSE(heal->Image_TYPE->gameObject()->activeSelf());

    auto poison = Make(K::DPOISON);
    poison->SetSoulPanel(false, false, false);
    EXPECT_EQ(poison->Image_TYPE->sprite, poison->spriteOTD);
    EXPECT_EQ(poison->SBTYPEBACK->GetComponent<Image>()->color, Color(0.3f, 0.1f, 1, 0.5f));

    auto guard = Make(K::BGURD);
    guard->SetSoulPanel(false, false, false);
    EXPECT_EQ(guard->Image_TYPE->sprite, guard->spriteBUFu);
}

TEST_F(Card, ArtCardsShowTheirElementIconAndAlternateArtsTheirOwn) {
    gm->UNIONICON_HEAT = Sprite::Placeholder("UNIONICON_HEAT");
    gm->UNIONICON_ALTANATE = Sprite::Placeholder("UNIONICON_ALTANATE");
    auto art = Make(K::UTSUSEMIXFIRE);
    // Taken before the set-up, because the art face raises the icon by 5 from wherever the
    // template puts it.
    const float y = art->CENTER_3->transform()->localPosition.y;
    art->SetSoulPanel(false, false, false);
    EXPECT_TRUE(art->blnUNION);
    EXPECT_EQ(art->CENTER_3->sprite, gm->UNIONICON_HEAT);
    EXPECT_FLOAT_EQ(art->CENTER_3->transform()->localPosition.y, y + 5);

    auto alt = Make(K::ALT_MEGIDFLAME);
    alt->SetSoulPanel(false, false, false);
    EXPECT_TRUE(alt->ALT_FLG);
    EXPECT_FALSE(alt->CENTER_3->gameObject()->activeSelf());
    EXPECT_EQ(alt->TOP_L->sprite, gm->UNIONICON_ALTANATE);

    auto plain = Make(K::UTSUSEMIXFIRE);
    plain->blnUNION = true;
    // The second argument asks for the plain face. It wins even though blnUNION is already set on
    // the card.
    plain->SetSoulPanel(false, true, false);
    EXPECT_NE(plain->CENTER_3->sprite, gm->UNIONICON_HEAT) << "the plain face on request";
}

TEST_F(Card, EnemyCardsAreNeverSeenAndEndMarkersNeverSetUp) {
    auto enemy = Make(K::SLASH, false);
    enemy->SetSoulPanel(false, false, false);
    EXPECT_EQ(enemy->GetComponent<CanvasGroup>()->alpha, 0);
    // Hidden does not mean empty: the enemy's card still gets its record.
    EXPECT_EQ(enemy->Data.SPID, K::SLASH);

    auto end = Make(K::END);
    end->SetSoulPanel(false, false, false);
    EXPECT_TRUE(end->Data.NAME.empty());
    end->AlignmentPanel(3);
    EXPECT_EQ(end->ViewNo, 0) << "an end marker keeps its slot";
}

TEST_F(Card, SlidesMoveToTheSlotExceptBrokenCards) {
    auto card = Make(K::PUNCH);
    card->SetSoulPanel(false, false, false);
    card->AlignmentPanel(4);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(card->ViewNo, 4);
    // Slot 4 of the party row: -200 + 4 x 100 = 200.
    EXPECT_FLOAT_EQ(card->transform()->localPosition.x, 200);

    // A broken card ignores the call entirely, so both its slot number and its position stay as
    // they were.
    card->BREAK_FLG = true;
    card->AlignmentPanel(0);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(card->ViewNo, 4);
    EXPECT_FLOAT_EQ(card->transform()->localPosition.x, 200);

    auto enemy = Make(K::PUNCH, false);
    enemy->AlignmentPanel(4);
    engine.RunSeconds(0.2f);
    // Enemy cards have their own row: the same slot 4 lies at -126 here, not at 200.
    EXPECT_FLOAT_EQ(enemy->transform()->localPosition.x, -126);
}

TEST_F(Card, ASecondNamePopupWithinHalfASecondIsDropped) {
    auto card = Make(K::PUNCH);
    card->SetSoulPanel(false, false, false);
    card->PanelMessagePOPLAP("ONE", Color::white(), 0.0f);
    card->PanelMessagePOPLAP("TWO", Color::white(), 0.0f);
    // Moves past the half second, so THREE is accepted. TWO still counts 0 after this wait, which
    // shows it was dropped and not queued.
    engine.RunSeconds(0.6f);
    card->PanelMessagePOPLAP("THREE", Color::white(), 0.0f);
    engine.RunFrames(2);
    EXPECT_EQ(Popups("ONE"), 1);
    EXPECT_EQ(Popups("TWO"), 0);
    EXPECT_EQ(Popups("THREE"), 1);
}

TEST_F(Card, AFusedCardPopsItsNameAndTheLevelUp) {
    auto card = Make(K::UTSUSEMIXFIRE);
    card->SetSoulPanel(false, false, false);
    card->RecivePanelUnion(2, true);
    engine.RunSeconds(1);
    EXPECT_EQ(Popups(card->Data.NAME), 1);
    // Both texts must appear, although a second name popup within half a second of the first would
    // be dropped.
    EXPECT_EQ(Popups("LVアップ!"), 1);
    // 0 is the place of slot 2, -200 + 2 x 100, which matches the 2 passed to RecivePanelUnion.
    EXPECT_FLOAT_EQ(card->transform()->localPosition.x, 0);
}

}  // namespace
