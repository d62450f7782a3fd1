// The sync-bonus list in the real game: the lead's soul-driver slot opens with the worn driver, whose rate
// shows as a bar and a number over one row per bonus (the one a new game grants reads "CLOSED", the unreached
// ones are dimmed and cannot be bought); a reached bonus is bought with soul fragments through the dialog and
// reads "CLOSED" from then on; short of fragments only the alert opens. The arts level-up button is never
// shown.
#include <string>
#include <vector>

#include "engine/core/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "items/ItemButtonManager.h"
#include "items/records/ItemObjects.h"
#include "menu/McUiManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/SyncBonusManager.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

constexpr int kDriver = 1594;  // the lead's starting driver: bonuses at 5, 20, 50 and 100 %
constexpr int kHpUp = 6006;    // its reward at 20 %: HPMAX +20

class SyncBonus : public TownBattle {
protected:
    void TapObject(const Ref<GameObject>& g) {
        ASSERT_TRUE(g);
        game().events().TapObject(*g);
        play().RunSeconds(0.4f);
    }

    // The lead's card in the equipment view, its soul-driver slot tapped.
    void OpenDriverSlot() {
        for (int i = 0; i < 5 && play().IsActive("UiCONFIRM"); ++i) {
            play().Tap("UiCLOSE");
            play().RunSeconds(0.5f);
        }
        mm = LongLived::Menu();
        ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
        play().RunSeconds(0.6f);
        ASSERT_FALSE(mm->McUiPrefabs.empty());
        auto lead = ComponentOf<McUiManager>(mm->McUiPrefabs[0]);
        ASSERT_TRUE(lead && lead->ID == 8);
        TapObject(lead->B_ACCE_2);
        // The driver's pages come with the slot's first touch.
        for (int i = 0; i < 5 && play().IsActive("UiCONFIRM"); ++i) {
            play().Tap("UiCLOSE");
            play().RunSeconds(0.5f);
        }
        view = ComponentOf<StatusWideViewManager>(mm->StatusWideView);
        ASSERT_TRUE(view);
    }

    std::vector<Ref<SyncBonusManager>> Rows() const {
        std::vector<Ref<SyncBonusManager>> out;
        Transform* content = view->UiSyncRateBonusContent->transform();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto row = content->GetChild(i)->gameObject()->GetComponent<SyncBonusManager>()) out.push_back(row);
        return out;
    }

    // The list scrolled so the row sits in the middle of its view, as a finger's swipe leaves it.
    void ScrollTo(const Ref<SyncBonusManager>& row) {
        Transform* content = view->UiSyncRateBonusContent->transform();
        Transform* list = content->parent();
        Vector3 at = content->position();
        at.y += list->position().y - row->transform()->position().y;
        content->SetPosition(at);
    }

    static bool Interactable(const Ref<GameObject>& g) {
        auto b = ComponentOf<Button>(g);
        return b && b->interactable;
    }

    std::shared_ptr<CData> Lead() const {
        for (const auto& c : record->CDats)
            if (c && c->ID == 8) return c;
        return {};
    }

    ITEM::ItemData* OwnedDriver() {
        for (auto& d : record->itemDatas)
            if (d.ITEMID == kDriver) return &d;
        return nullptr;
    }

    Ref<MainManager> mm;
    Ref<StatusWideViewManager> view;
};

TEST_F(SyncBonus, TheDriverSlotShowsTheRateAndOneRowPerBonus) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    OpenDriverSlot();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(view->SELECTITEM);
    EXPECT_EQ(view->SELECTITEM->ITEMID, kDriver);
    ASSERT_TRUE(view->UiSOULDRIVER->activeInHierarchy());
    // The opening battle has raised the starting 5 % a little.
    const float rate = mm->GetSyncRate(view->SELECTITEM->UID, 8);
    EXPECT_GE(rate, 5);
    EXPECT_LT(rate, 20);
    EXPECT_EQ(view->UiSSRData->text, NumberFormat::Custom(rate, "##0.00") + "%");
    EXPECT_FLOAT_EQ(view->SSRSlider->value(), rate / 100);

    // The driver's bonuses in catalogue order: four at 5 %, then 10, 20, 30, 50 and 100 %.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 9u);
    constexpr size_t kAt20 = 5;
    // The new game's bonuses at 5 % were granted with the driver: they read CLOSED and cannot be bought again.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i]->UiGet->text, gm->ConvT_WORD("CLOSED")) << i;
        EXPECT_FALSE(Interactable(rows[i]->UiGetButton)) << i;
        EXPECT_EQ(rows[i]->UiSF->text, "") << i;
        EXPECT_FLOAT_EQ(rows[i]->UiSFCheck->GetComponent<CanvasGroup>()->alpha, 1) << i;
    }
    // From 20 % on they are not reached: dimmed, with their rate and price, and no purchase.
    for (size_t i = kAt20; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->UiGet->text, gm->ConvT_WORD("GET")) << i;
        EXPECT_FALSE(Interactable(rows[i]->UiGetButton)) << i;
        EXPECT_FLOAT_EQ(rows[i]->GetComponent<CanvasGroup>()->alpha, 0.8f) << i;
    }
    EXPECT_EQ(rows[kAt20]->UiRate->text, "20.00%");
    EXPECT_EQ(rows[kAt20]->UiSF->text, "65");
    EXPECT_EQ(ComponentOf<ItemButtonManager>(
                  rows[kAt20]->transform()->GetChild(rows[kAt20]->transform()->childCount() - 1)->gameObject())
                  ->UiNAME->text,
              gm->ConvT_ItemName(6006));
    EXPECT_FALSE(view->UiLVUP_BUTTON->activeInHierarchy());
    Shot("syncbonus-list.png");

    // The arts slot shows no level-up button either.
    auto lead = ComponentOf<McUiManager>(mm->McUiPrefabs[0]);
    TapObject(lead->B_UNION);
    TapObject(lead->B_UNION);
    EXPECT_FALSE(view->UiLVUP_BUTTON->activeInHierarchy()) << "no operation answers its touch";
}

TEST_F(SyncBonus, AReachedBonusIsBoughtWithFragmentsAndStaysClosed) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    // A play-through that has fought its way to 20 % with the driver and kept 60 fragments.
    ITEM::ItemData* driver = OwnedDriver();
    ASSERT_TRUE(driver);
    for (ITEM::ItemData* copy : {driver, &Lead()->ACCE_2})
        for (auto& r : copy->SOULDRIVER.SYNCRATEs)
            if (r.ID == 8) r.RATE = 20;
    record->SOULFRAGMENT = 60;
    OpenDriverSlot();
    if (HasFatalFailure()) return;
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 9u);
    constexpr size_t kAt20 = 5;  // four bonuses at 5 % and one at 10 % come first
    ASSERT_TRUE(Interactable(rows[kAt20]->UiGetButton)) << "the bonus at 20 % is reached";

    // Short of the 65 fragments: only the alert.
    ScrollTo(rows[kAt20]);
    TapObject(rows[kAt20]->UiGetButton);
    auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::ALERT_CLOSE);
    EXPECT_EQ(record->SOULFRAGMENT, 60);
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    play().RunSeconds(0.4f);

    record->SOULFRAGMENT = 100;
    const int maxhp = Lead()->MAXHP;
    ScrollTo(rows[kAt20]);
    TapObject(rows[kAt20]->UiGetButton);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SYNCBONUS);
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(0.6f);
    EXPECT_EQ(record->SOULFRAGMENT, 35);
    EXPECT_EQ(Lead()->MAXHP, maxhp + 20) << "the status gain is the lead's";
    EXPECT_TRUE(std::ranges::count(Lead()->GETSYNCBONUSs, ITEM::SyncBonusKey(kDriver, 20, kHpUp)) == 1);
    rows = Rows();
    ASSERT_EQ(rows.size(), 9u) << "the list opens again";
    EXPECT_EQ(rows[kAt20]->UiGet->text, gm->ConvT_WORD("CLOSED"));
    EXPECT_FALSE(Interactable(rows[kAt20]->UiGetButton));
}

}  // namespace
