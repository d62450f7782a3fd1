/*
 * Builds and runs one row of the soul-driver bonus list, showing the rate a bonus asks for, its
 * reward and whether it can be taken. MakeSyncBonusRow makes the parts and stores them in the
 * component, and Awake finds the shared managers and blanks the row. The wide view then hands over
 * the character and card and calls SetBonus, which gives the row one of four looks: over sync,
 * taken, reached or not reached. A touch on the button leads to TouchGet, which opens either an
 * alert or the confirmation; the row itself does not change the save record.
 */
#include "menu/SyncBonusManager.h"

#include <string>

#include "dialogs/ConfirmManager.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {

// Adds the CanvasGroup when the object has none, so a part can be faded without preparing it
// first.
void Alpha(const Ref<GameObject>& g, float a) {
    if (!g) return;
    Ref<CanvasGroup> group = g->GetComponent<CanvasGroup>();
    if (!group) group = g->AddComponent<CanvasGroup>();
    group->alpha = a;
}

void Tint(const Ref<GameObject>& g, Color c) {
    if (Ref<Image> image = ComponentOf<Image>(g)) image->color = c;
}

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

std::string Percent(float rate) { return NumberFormat::Custom(rate, "##0.00") + "%"; }

}  // namespace

// The parts are tested before use, so this may run before they are filled in. The leading :: is
// needed because the member GameManager hides the class of that name.
void SyncBonusManager::Awake() {
    GameManager = GameObject::Find(::GameManager::kObjectName);
    ItemManager = GameObject::Find("ItemManager");
    if (UiRate) UiRate->text.clear();
    if (UiSF) UiSF->text.clear();
    Alpha(UiSFCheck, 0);
    Show(UiOVERSYNCBONUS, false);
}

// Meant for a fresh row, once: no branch takes back what another has set, and each call adds a
// further reward button. The tests run in a fixed order: above 100, taken, reached, not reached.
// The unnamed flag is not used; TouchGet checks the record itself.
void SyncBonusManager::SetBonus(const ITEM::SyncBounus& syb, bool rateflg, bool /*sfflg*/, bool opend,
                                Ref<GameObject> statswide, bool over) {
    // This copy keeps the bonus for TouchGet, which runs long after the caller's reference has
    // ended.
    syncBounus = syb;
    StatusWideView = std::move(statswide);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    auto word = [&gm](const std::string& s) { return LongLived::Word(gm, s); };

    RegisterItemButtonTemplates();
    Ref<GameObject> entry = Instantiate(ItemButtonPrefab, transform());
    Ref<ItemButtonManager> reward = ComponentOf<ItemButtonManager>(entry);
    if (entry) entry->transform()->localPosition = {60, 0, 0};
    if (reward) reward->SetData(syb.ABILITY, CSO::ESORTKEY::GRADE, false, false, false);

    // Exactly 100 is still an ordinary bonus. With a CON_SYNCRATE of 120 the button is hidden, so
    // this row offers no way to TouchGet; at a rate of 99.5 the row's caption is dimmed to half,
    // from 100 on it shows in full.
    if (syb.CON_SYNCRATE > 100) {
        if (UiRate) UiRate->text.clear();
        Show(UiGetButton, false);
        Show(UiSFPanel, false);
        Show(UiRatePanel, false);
        Show(UiOVERSYNCBONUS, true);
        if (UiOVER) UiOVER->text = word("OVER SYNC");
        if (!over) {
            Alpha(UiOVERSYNCBONUS, 0.5f);
            if (reward) reward->SelectOff();
        }
        return;
    }
    if (UiRate) UiRate->text = Percent(syb.CON_SYNCRATE);
    if (UiSF) UiSF->text = std::to_string(syb.SF);
    Ref<Button> button = ComponentOf<Button>(UiGetButton);
    // Asked before rateflg, so a bonus already taken stays closed whatever the rate is now.
    if (opend) {
        for (const Ref<GameObject>& g : {UiRatePanel, UiSFPanel, UiGetButton}) Tint(g, Palette::COLROR_B);
        if (button) button->interactable = false;
        if (UiGet) {
            UiGet->text = word("CLOSED");
            UiGet->color = Palette::COLROR_Y;
        }
        Tint(UiGetMedal, Palette::COLROR_DB);
        if (reward) reward->SelectOff();
        Alpha(UiSFCheck, 1);
        if (UiSF) UiSF->text.clear();
        Alpha(SFIcon, 0);
    } else if (rateflg) {
        if (UiGet) UiGet->text = word("GET");
        // Reverses the template, which has COLROR_Y text on COLROR_B panels. The button is left
        // interactable as built, and this is the only look in which it can be touched.
        Tint(UiRatePanel, Palette::COLROR_Y);
        Tint(UiSFPanel, Palette::COLROR_Y);
        Alpha(UiRatePanel, 1);
        for (const Ref<Text>& t : {UiRate, UiSF})
            if (t) t->color = Palette::COLROR_B;
    } else {
        if (UiGet) UiGet->text = word("GET");
        Alpha(gameObject(), 0.8f);
        Alpha(UiRatePanel, 0.5f);
        Alpha(UiSFPanel, 0.5f);
        if (button) button->interactable = false;
        if (UiGet) UiGet->color = Palette::COLROR_B;
        Tint(UiGetButton, Palette::COLROR_DB);
        if (reward) reward->SelectOff();
    }
}

void SyncBonusManager::TouchGet() {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (!gm) return;
    gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    Ref<ConfirmManager> dialog = ComponentOf<ConfirmManager>(gm->UiCONFIRM);
    if (!dialog) return;
    gm->UiCONFIRM->SetActive(true);
    SoulData* record = gm->Record();
    // A missing record is treated like too few fragments. An equal amount is enough: 50 against an
    // SF of 50 goes on to the confirmation, 49 ends in the alert.
    if (!record || record->SOULFRAGMENT < syncBounus.SF) {
        // Empties the panel of labels left from an earlier opening, which the alert would
        // otherwise still show.
        if (Ref<GameObject> labels = dialog->StatusLabelPanel)
            for (int i = labels->transform()->childCount() - 1; i >= 0; --i)
                Destroy(Ref<GameObject>(labels->transform()->GetChild(i)->gameObject()));
        ConfirmManager::Context c;
        c.msg = gm->ConvT_WORD("ソウルフラグメントがふそくしています");
        dialog->Open(ECONFIRM::ALERT_CLOSE, c);
        return;
    }
    Ref<StatusWideViewManager> view = ComponentOf<StatusWideViewManager>(StatusWideView);
    ConfirmManager::Context c;
    c.c = C;
    // item and syncBonus are plain pointers, to the view's SELECTITEM and to the ABILITY held by
    // this row's copy, so both have to live as long as the dialog uses them.
    c.item = view && view->SELECTITEM ? &*view->SELECTITEM : nullptr;
    c.mcui = MCUI;
    c.syncBonus = syncBounus.ABILITY.get();
    c.sf = syncBounus.SF;
    c.syncrate = syncBounus.CON_SYNCRATE;
    dialog->Open(ECONFIRM::SYNCBONUS, c);
}

Ref<GameObject> MakeSyncBonusRow() {
    auto row = ObjectBuilder::With<RectTransform>(SyncBonusManager::kTemplateName);
    UiKit::SetSize(row, {740, 70});
    row.Add<CanvasGroup>();
    Ref<SyncBonusManager> m = row.Add<SyncBonusManager>();

    auto panel = [&row](const char* name, float x, Ref<Text>& text) {
        auto p = UiKit::Box(row, name, {x, 0, 0}, {130, 56});
        p.Add<Image>()->color = Palette::COLROR_B;
        p.Add<CanvasGroup>();
        text = UiKit::Label(p, std::string(name) == "UiRatePanel" ? "UiRate" : "UiSF", "", {10, 0, 0}, {108, 52}, 22,
                            TextAnchor::MiddleRight, Palette::COLROR_Y);
        text->raycastTarget = false;
        return p.object();
    };
    m->UiRatePanel = panel("UiRatePanel", -300, m->UiRate);
    m->UiSFPanel = panel("UiSFPanel", -160, m->UiSF);
    {
        ObjectBuilder sf(m->UiSFPanel);
        auto icon = UiKit::Box(sf, "SFIcon", {-48, 0, 0}, {26, 26});
        Ref<Image> image = icon.Add<Image>();
        image->sprite = Sprite::Placeholder("SF", {26, 26});
        image->color = Palette::COLROR_SKILLNEC;
        image->raycastTarget = false;
        icon.Add<CanvasGroup>();
        m->SFIcon = icon.object();
        auto check = UiKit::Box(sf, "UiSFCheck", {0, 0, 0}, {48, 48});
        Ref<Image> mark = check.Add<Image>();
        mark->sprite = Sprite::Placeholder("PAID", {48, 48});
        mark->color = Palette::COLROR_Y;
        mark->raycastTarget = false;
        check.Add<CanvasGroup>();
        m->UiSFCheck = check.object();
    }

    auto get = UiKit::Box(row, "UiGetButton", {290, 0, 0}, {140, 56});
    get.Add<Image>()->color = Palette::COLROR_Y;
    Ref<Button> tap = get.Add<Button>();
    tap->onClick.AddListener([m] {
        if (m) m->TouchGet();
    });
    auto medal = UiKit::Box(get, "UiGetMedal", {-48, 0, 0}, {30, 30});
    Ref<Image> medalImage = medal.Add<Image>();
    medalImage->color = Palette::COLROR_B;
    // The medal and the label take no touches, so the whole plate answers as one button.
    medalImage->raycastTarget = false;
    m->UiGetMedal = medal.object();
    m->UiGet =
        UiKit::Label(get, "UiGet", "GET", {14, 0, 0}, {100, 52}, 24, TextAnchor::MiddleCenter, Palette::COLROR_DB);
    m->UiGet->raycastTarget = false;
    m->UiGetButton = get.object();

    // Spans x -365 to -95, exactly the width of the rate and SF panels it stands in for when
    // SetBonus hides them.
    auto over = UiKit::Box(row, "UiOVERSYNCBONUS", {-230, 0, 0}, {270, 56});
    over.Add<CanvasGroup>();
    m->UiOVER = UiKit::Label(over, "UiOVERSYNCBONUS_TEXT", "", {0, 0, 0}, {270, 52}, 26, TextAnchor::MiddleCenter,
                             Palette::COLROR_SKILLNEC);
    m->UiOVER->raycastTarget = false;
    m->UiOVERSYNCBONUS = over.object();
    return row.object();
}
