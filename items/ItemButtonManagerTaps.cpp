// A tap on an equipment-kind entry of the storage screens: a first tap selects and describes it, a later one
// describes arts, moves gear into or out of the gear box, or asks about a purchase or a sale.
#include <string>

#include "dialogs/ConfirmManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiKit.h"
#include "items/Click.h"
#include "items/EntryNameLayout.h"
#include "items/ItemButtonManager.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "items/StorageKit.h"
#include "items/records/ItemMonoObject.h"
#include "items/rules/ConsumableLines.h"
#include "items/rules/GearBoxMove.h"
#include "items/rules/StorageListing.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

using namespace LongLived;
using namespace StorageKit;
using T = ITEM::EITEMTYPE;

namespace {

// Returns an empty ref, with nothing activated, when the shell is absent or its UiCONFIRM object
// carries no ConfirmManager. Otherwise the object is switched on before the caller fills a Context
// and calls Open, so callers must test the result first.
Ref<ConfirmManager> OpenDialog(const Ref<GameManager>& gm) {
    Ref<ConfirmManager> dialog = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>();
    if (dialog) gm->UiCONFIRM->SetActive(true);
    return dialog;
}

// The alert sound does not depend on the dialog: it plays even when OpenDialog comes back empty.
// The words are a lookup key, translated here, so pass them untranslated.
void Alert(const Ref<GameManager>& gm, const std::string& words) {
    if (gm) gm->PlaySE(GameManager::ESE::ALERT, 1, true);
    if (Ref<ConfirmManager> dialog = OpenDialog(gm)) {
        ConfirmManager::Context c;
        c.msg = Word(words);
        dialog->Open(ECONFIRM::ALERT_CLOSE, c);
    }
}

// Kinds traded by number. TouchShopBuy and TouchShopSell ask "how many" for these through the
// count dialogs and put a plain yes/no question for the rest.
bool Counted(T t) { return t == T::USE || t == T::USE_BATTLE || t == T::ENHANCE; }

// Yields the text plus a line break in languages SpacedLanguage accepts, and nothing at all
// elsewhere. In the other languages, or without a shell, the first description is therefore
// dropped and not merely joined without a break.
std::string Spaced(const Ref<GameManager>& gm, const std::string& first) {
    return gm && ITEM::SpacedLanguage(gm->LANG) ? first + "\n" : std::string();
}

// The banner of a gear-box move over the storage screen, then its lists anew.
void ShowBoxMove(const Ref<ItemStorageManager>& storage, const Ref<GameManager>& gm, const char* words,
                 const ITEM::ItemData& owned) {
    // Callers change the item's EROLL before coming here, so the lists that AddItem rebuilds see
    // the item on its new side.
    if (!storage) return;
    ItemStorageManager::MessageOptions o;
    o.wait = ItemStorageManager::kBannerWait;
    o.ady = 80;
    o.addx = ItemStorageManager::kBannerShift;
    o.info = true;
    storage->ShowMessage(Word(words, gm ? gm->ConvT_ItemName(owned.ITEMID) : owned.NAME), o);
    storage->AddItem();
}

}  // namespace

// Builds the parts on the entry's root and stores their handles in `m`. The positions are starting
// values: LayOutStorageRows places most of the parts again once the texts are known.
void ItemButtonManager::AddStorageParts(const Ref<GameObject>& root, const Ref<ItemButtonManager>& m) {
    ObjectBuilder entry(root);
    auto base = UiKit::Box(entry, "ButtonBase", {0, 0, 0}, {292, 56});
    base.Add<Image>()->color = Palette::COLROR_DB;
    // The same alpha ShowSelected gives an unselected storage entry, so a fresh entry already
    // looks unselected.
    base.Add<CanvasGroup>()->alpha = 0.1f;
    // The root may already hold parts such as the name, so the plate is moved to the front of the
    // child order to be drawn behind them.
    base.object()->transform()->SetAsFirstSibling();
    m->ButtonBase = base.object();
    // The picture at the left with its marks: the sub picture at its lower right, one mark over each top corner.
    auto picture = [&entry](const char* name, Vector3 at, Vector2 size) {
        // Alpha 0 keeps a picture invisible until its group is raised, and raycastTarget off lets
        // a touch on it reach the entry itself.
        auto p = UiKit::Box(entry, name, at, size);
        p.Add<CanvasGroup>()->alpha = 0;
        Ref<Image> image = p.Add<Image>();
        image->raycastTarget = false;
        return image;
    };
    m->Icon = picture("Icon", {-110, 0, 0}, {44, 44});
    m->SubIcon = picture("SubIcon", {-96, -14, 0}, {20, 20});
    m->IconLeft = picture("IconLeft", {-126, 18, 0}, {16, 16});
    m->IconRight = picture("IconRight", {-94, 18, 0}, {16, 16});
    m->Category =
        UiKit::Label(entry, "Category", "", {-22, 20, 0}, {150, 22}, 16, TextAnchor::MiddleLeft, Palette::COLROR_WY);
    // The count sits left of the price: a shop's sell list shows both.
    m->SORTKEYtext =
        UiKit::Label(entry, "SORTKEYtext", "", {108, -2, 0}, {76, 56}, 22, TextAnchor::MiddleRight, Palette::COLROR_Y);
    m->Ammount =
        UiKit::Label(entry, "Ammount", "", {42, -2, 0}, {60, 56}, 20, TextAnchor::MiddleRight, Palette::COLROR_WY);
    m->Ammountx =
        UiKit::Label(entry, "Ammountx", "", {42, 20, 0}, {60, 18}, 14, TextAnchor::MiddleRight, Palette::COLROR_WY);
    m->Slot = UiKit::Label(entry, "Slot", "", {108, 20, 0}, {76, 18}, 12, TextAnchor::MiddleRight, Palette::COLROR_Y);
    // Starts hidden, as does the rate label below. The slider serves as a gauge: it stretches Fill
    // through fillRect and, not being interactable, ignores touches.
    auto bar = UiKit::Box(entry, "SoulSyncRateBar", {4, -24, 0}, {150, 6}).Active(false);
    bar.Add<Image>()->color = Palette::COLROR_DBA;
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    fill.Add<Image>()->color = Palette::COLROR_BLUE;
    m->SoulSyncRateBar = bar.Add<Slider>();
    m->SoulSyncRateBar->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    m->SoulSyncRateBar->interactable = false;
    m->SoulSyncRate = UiKit::Label(entry, "SoulSyncRate", "", {108, -22, 0}, {76, 18}, 14, TextAnchor::MiddleRight,
                                   Palette::COLROR_BLUE);
    m->SoulSyncRate->gameObject()->SetActive(false);
    // The name on one line under the wearer's mark, across to the entry's right edge: a wrap would break a word.
    if (m->UiNAME) {
        // Centred on x = 31 with a width of 230, the name spans -84 to 146: from just right of the
        // 44-wide picture, which ends at -88, to the edge of the 292-wide plate.
        m->UiNAME->rectTransform()->SetSize({230, 40});
        m->UiNAME->gameObject()->transform()->localPosition = {31, -10, 0};
    }
    auto frame = UiKit::Box(entry, "UiSELECT", {-156, 0, 0}, {8, 64}).Active(false);
    frame.Add<Image>()->color = Palette::COLROR_Y;
    m->UiSELECT = frame.object();
    // A finger down is the tap and a long one equips (the press handler); the button only shows the press.
    root->AddComponent<Click>();
}

// Call this after the entry's texts are set: the name's length decides the height, and which
// labels are active and filled decides the width of the caption. It works from constants and not
// from current positions, so it can be repeated when the texts change.
void ItemButtonManager::LayOutStorageRows() {
    constexpr float kHeight = 84, kNameWidth = 230, kWideName = 292;
    // A name too long for its row gets a band of its own under both rows, across the entry's whole width, on
    // at most two lines broken as a card face breaks them.
    const float band = UiNAME ? LayOutEntryName(*UiNAME, kNameWidth, kWideName) : 0;
    // The entry grows around its centre, so the two rows move up by half the band to keep their
    // distance from the top edge. With a band of 40 the height is 124 and `up` is 20: the top edge
    // goes from 42 to 62 and the upper row from 22 to 42, still 20 below it.
    const float height = kHeight + band, up = band / 2;
    // Takes the final position, so callers add `up` themselves, whereas `lift` below adds it for
    // them and leaves size and font alone.
    auto place = [](const Ref<Text>& t, Vector3 at, Vector2 to, int font) {
        if (!t) return;
        SizeRect(t->gameObject(), to);
        t->gameObject()->transform()->localPosition = at;
        t->fontSize = font;
    };
    auto lift = [up](const auto& part, Vector3 at) {
        if (part) part->gameObject()->transform()->localPosition = at + Vector3{0, up, 0};
    };
    SizeEntryPlate(gameObject(), ButtonBase.get(), UiLAMP ? UiLAMP->gameObject() : nullptr, UiSELECT.get(), height);
    lift(Icon, {-110, 0, 0});
    lift(SubIcon, {-96, -14, 0});
    lift(IconLeft, {-126, 18, 0});
    lift(IconRight, {-94, 18, 0});
    lift(UiOVER, {118, 16, 0});
    // The upper row: the mark from the picture's right, across the row unless a driver's sync rate, an ability's
    // slots or a second count stand at its right.
    auto shows = [](const Ref<Text>& t) { return t && t->gameObject()->activeSelf() && !t->text.empty(); };
    // A label counts when it is active and has text. Testing the text alone would let a hidden
    // sync rate narrow the caption.
    const bool right = shows(SoulSyncRate) || shows(Slot) || shows(Ammountx);
    const float mark = right ? 150 : 230;
    // The left edge stays at -84 for both widths: 150 gives a centre of -9, and 230 gives a centre
    // of 31 and reaches the right edge at 146.
    place(Category, {-84 + mark / 2, 22 + up, 0}, {mark, 36}, 30);
    // The sync rate, Slot and Ammountx share one spot at the right of the upper row, so two of
    // them shown together would be drawn over each other.
    place(SoulSyncRate, {100, 22 + up, 0}, {92, 36}, 30);
    place(Slot, {100, 22 + up, 0}, {92, 36}, 30);
    place(Ammountx, {100, 22 + up, 0}, {92, 36}, 30);
    // The lower row: the name across to the right edge (or in its band below), a count and the price (or level)
    // at its end.
    if (UiNAME) {
        if (band > 0) {
            SizeRect(UiNAME->gameObject(), {kWideName, band});
            // The band sits 4 above the bottom edge and its top meets the foot of the lower row.
            // With a band of 40 and a height of 124 the centre is -62 + 4 + 20 = -38, so the name
            // spans -58 to -18, and the 44-high lower row centred on 4 also ends at -18.
            UiNAME->gameObject()->transform()->localPosition = {0, -height / 2 + 4 + band / 2, 0};
        } else {
            // Without a band `up` is 0, so the plain row position needs no shift.
            SizeRect(UiNAME->gameObject(), {kNameWidth, 44});
            UiNAME->gameObject()->transform()->localPosition = {31, -16, 0};
        }
    }
    place(Ammount, {42, -16 + up, 0}, {60, 44}, 30);
    place(SORTKEYtext, {104, -16 + up, 0}, {80, 44}, 30);
    // Without a band the bar lies 4 above the bottom edge. With one it rises with the rows and
    // lies between the lower row and the name's band.
    if (SoulSyncRateBar) SoulSyncRateBar->gameObject()->transform()->localPosition = {4, -38 + up, 0};
}

namespace {
// The wide view's lists mark the selected entry by its name and lamp, the storage's by its plate.
void ShowSelected(ItemButtonManager& e, bool on) {
    // COLROR_B marks the selected plate in the wide view but the unselected one in the storage
    // lists, so the two branches can't share their colours. The wide view returns early and leaves
    // ButtonBase as it was.
    Ref<Image> plate = e.GetComponent<Image>();
    if (e.StatusWideView) {
        if (plate) plate->color = on ? Palette::COLROR_B : Palette::COLROR_DB;
        if (e.UiNAME) e.UiNAME->color = on ? Palette::COLROR_Y : Palette::COLROR_WY;
        if (e.UiLAMP) e.UiLAMP->color = on ? Palette::COLROR_Y : Palette::COLROR_B;
        return;
    }
    if (plate) plate->color = on ? Palette::COLROR_Y : Palette::COLROR_B;
    SetGroupAlpha(e.ButtonBase, on ? 0.9f : 0.1f);
}
}  // namespace

// Changes the look alone. `Select`, which the taps test, is not touched here or in SelectOff.
void ItemButtonManager::SelectOn() { ShowSelected(*this, true); }

void ItemButtonManager::SelectOff() { ShowSelected(*this, false); }

void ItemButtonManager::PlayFX() {
    if (Ref<ParticleSystem> fx = GetComponent<ParticleSystem>()) fx->Play();
}

// The flags are tested in a fixed order, so an entry with several set follows the first: storage,
// then buying, then selling. With none set the tap belongs to the wide view. The particle effect
// plays before any of them can ignore the tap.
void ItemButtonManager::TouchItem() {
    PlayFX();
    Ref<GameManager> gm = Shell();
    if (SkillBookFLG) return TouchStorageEntry(gm);
    if (SHOPBUY) return TouchShopBuy(gm);
    if (SHOPSEL) return TouchShopSell(gm);
    TouchWideViewItem();
}

void ItemButtonManager::TouchStorageEntry(Ref<GameManager> gm) {
    PlaySE(GameManager::ESE::SELECT);
    if (!ItemStorage) return;
    if (!Select) {
        // Selecting registers this entry with the storage under both button fields and sets
        // `Select` here. The two shop taps don't set it themselves, so their second step waits
        // until it has been set elsewhere.
        ItemStorage->SetDetails(Item, false, gameObject());
        ItemStorage->SelectiveButton = ItemStorage->SELECTEDBUTTON = Ref<GameObject>(gameObject());
        Select = true;
        return;
    }
    // An art shows its description and returns, so it never reaches the gear box move below, even
    // with BOX_FLG set.
    if (Item.TYPE == T::UNION) {
        if (Ref<ConfirmManager> dialog = OpenDialog(gm)) {
            ConfirmManager::Context c;
            c.msg = "[" + (gm ? gm->ConvT_ItemName(Item.ITEMID) : Item.NAME) + "]\n" +
                    Spaced(gm, gm ? gm->ConvT_ItemDescA(Item.ITEMID) : std::string()) +
                    (gm ? gm->ConvT_ItemDescB(Item.ITEMID) : std::string());
            dialog->Open(ECONFIRM::ARTS_DISCRIPTION, c);
        }
        return;
    }
    // BOX_OUT gives the direction. Without BOX_FLG a later tap does nothing beyond its effect and
    // sound.
    if (BOX_FLG) BOX_OUT ? OutBox() : InBox();
}

void ItemButtonManager::TouchShopBuy(Ref<GameManager> gm) {
    // Closed on each tap, including the one that opens the purchase question, so the branches that
    // want the view call ShowSBView again. The count dialog's branch leaves it closed.
    if (ItemStorage) ItemStorage->CloseSBView();
    // Setting additem_not_selectse_flg before a tap mutes the select sound for that tap alone. It
    // is cleared before the early return below, so it can't silence a later tap.
    if (!additem_not_selectse_flg) PlaySE(GameManager::ESE::SELECT);
    additem_not_selectse_flg = false;
    if (!IM || !ItemStorage) return;
    const ITEM::Item& im = IM->item;
    if (!Select) {
        // The goods come from IM as a catalogue item, not an owned one, so an ItemData is put
        // together from it. Starting from an empty one keeps values of an earlier item from
        // remaining in fields that aren't copied.
        Item = ITEM::ItemData{};
        Item.NAME = gm ? gm->ConvT_ItemName(im.ITEMID) : im.NAME;
        Item.SPDATAs = im.SPDATAs;
        Item.STATUSUPs = im.STATUSUPs;
        Item.WEAKCRUSHs = im.WEAKCRUSHs;
        Item.WEAKELEMENTs = im.WEAKELEMENTs;
        Item.WEAKSTATEs = im.WEAKSTATEs;
        Item.TOTALMAG = im.TOTALMAG;
        Item.TYPE = im.TYPE;
        Item.ITEMID = im.ITEMID;
        ItemStorage->SetDetails(IM, gameObject());
        // An art's bits are listed in its SOULUNION.FromSPIDs, other goods' in SPDATAs. The
        // purchase question below makes the same distinction.
        if (im.TYPE == T::UNION) {
            SetShown(ItemStorage->UiArts, true);
            ItemStorage->ShowSBView(im.SOULUNION.FromSPIDs);
        } else {
            SetShown(ItemStorage->UiArts, false);
            ItemStorage->ShowSBView(im.SPDATAs);
        }
        return;
    }
    // This is the entry's own TYPE, not the item's kind. When it is set, the entry can still be
    // selected and described, but no purchase is asked.
    if (TYPE) return;
    Ref<ConfirmManager> dialog = OpenDialog(gm);
    if (!dialog) return;
    ConfirmManager::Context c;
    c.syncBonus = IM.get();
    const std::string name = gm ? gm->ConvT_ItemName(im.ITEMID) : im.NAME;
    if (Counted(im.TYPE)) {
        c.msg = Word("[@A]をいくつこうにゅうしますか？", name);
        dialog->Open(ECONFIRM::SHOP_BUY_COUNT, c);
        return;
    }
    if (im.TYPE == T::UNION) {
        ItemStorage->ShowSBView(im.SOULUNION.FromSPIDs);
        const std::string a = gm ? gm->ConvT_ItemDescA(im.ITEMID) : std::string();
        const std::string b = gm ? gm->ConvT_ItemDescB(im.ITEMID) : std::string();
        // Spaced languages get both descriptions on lines of their own. Otherwise a blank line and
        // the second description follow the question.
        c.msg = Word("[@A]をこうにゅうしますか？", name) +
                (gm && ITEM::SpacedLanguage(gm->LANG) ? "\n" + a + "\n" + b : "\n\n" + b);
        c.artsconfirm = true;
    } else {
        ItemStorage->ShowSBView(im.SPDATAs);
        c.msg = Word("[@A]をこうにゅうしますか？", name);
    }
    dialog->Open(ECONFIRM::SHOP_BUY_ONLY, c);
}

void ItemButtonManager::TouchShopSell(Ref<GameManager> gm) {
    PlaySE(GameManager::ESE::SELECT);
    if (!ItemStorage) return;
    if (!Select) {
        ItemStorage->SetDetails(Item, false, gameObject());
        return;
    }
    SoulData* record = Record().get();
    // `Item` is the entry's copy, so the owned record is looked up again by UID. If it is no
    // longer there, the tap ends without a dialog.
    ITEM::ItemData* owned = record ? ITEM::FindByUID(record->itemDatas, Item.UID) : nullptr;
    if (!owned) return;
    Ref<ConfirmManager> dialog = OpenDialog(gm);
    if (!dialog) return;
    ConfirmManager::Context c;
    const std::string name = gm ? gm->ConvT_ItemName(owned->ITEMID) : owned->NAME;
    if (Counted(owned->TYPE)) {
        // The price the list shows is the price paid.
        owned->SELC = Item.SELC = ITEM::StorageSellPrice(*owned);
        // This points at the record's own element, not at a copy, so that element must stay in
        // place until the dialog has finished with it.
        c.item = owned;
        c.msg = Word("[@A]をいくつばいきゃくしますか？", name);
        dialog->Open(ECONFIRM::SHOP_SEL_COUNT, c);
        return;
    }
    c.item = owned;
    c.msg = Word("[@A]をばいきゃくしますか？", name) + (owned->TYPE == T::UNION ? "" : "\n");
    dialog->Open(ECONFIRM::SHOP_SEL_ONLY, c);
}

// Taking gear out moves nothing between lists: the item stays in itemDatas and its EROLL says
// which side it is on. The check runs before any change, so a refusal leaves the role and the
// lists as they were.
void ItemButtonManager::OutBox() {
    SoulData* record = Record().get();
    Ref<ItemManager> factory = Factory();
    ITEM::ItemData* owned = record ? ITEM::FindByUID(record->itemDatas, Item.UID) : nullptr;
    if (!owned || !factory) return;
    Ref<GameManager> gm = Shell();
    const ITEM::BoxMove m = ITEM::CheckOutBox(record->itemDatas, factory->CMAXGEAR);
    if (m != ITEM::BoxMove::Moved) return Alert(gm, ITEM::BoxMoveRefusal(m));
    PlaySE(GameManager::ESE::GET);
    // The role is written to the record and to the entry's copy together, or the two would
    // disagree until the lists are rebuilt.
    owned->EROLL = Item.EROLL = ITEM::EROLL::ATCKER;
    ShowBoxMove(ItemStorage, gm, "@Aをとりだした", *owned);
}

// The counterpart of OutBox. Its check is also given the item itself, so a refusal can depend on
// that item as well as on the list and CMAXGEAR.
void ItemButtonManager::InBox() {
    SoulData* record = Record().get();
    Ref<ItemManager> factory = Factory();
    ITEM::ItemData* owned = record ? ITEM::FindByUID(record->itemDatas, Item.UID) : nullptr;
    if (!owned || !factory) return;
    Ref<GameManager> gm = Shell();
    const ITEM::BoxMove m = ITEM::CheckInBox(*owned, record->itemDatas, factory->CMAXGEAR);
    if (m != ITEM::BoxMove::Moved) return Alert(gm, ITEM::BoxMoveRefusal(m));
    PlaySE(GameManager::ESE::DUST);
    // OTH1 is the role that stands for being in the box; OutBox replaces it with ATCKER. An
    // earlier role is not remembered across the two moves.
    owned->EROLL = Item.EROLL = ITEM::EROLL::OTH1;
    ShowBoxMove(ItemStorage, gm, "@Aをおさめた", *owned);
}
