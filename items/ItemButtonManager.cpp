/*
 * Builds the two list-entry templates and fills entries with an item's name, captions, numbers and
 * pictures. Binding an equipment entry first blanks its texts and sort values, so a reused entry
 * does not keep them from its previous item, and then writes what applies to the new one. A
 * catalogue item comes in as a reference, while an owned item is looked up by UID in the player's
 * record and copied into the entry; both forms end in ShowPicture. An entry may lack any of its
 * parts, so the writes go through helpers or tests that skip a null one.
 */
#include "items/ItemButtonManager.h"

#include <cstdio>
#include <string>

#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cards/records/SoulPanelObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/ClickUse.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemObjects.h"
#include "items/rules/EntrySortValue.h"
#include "items/rules/EntryTexts.h"
#include "menu/MainManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/records/ECATEGORY.h"

namespace {
// An empty reference gives an empty name. Without the shell there is nothing to convert the name
// with, so the record's own NAME is used.
std::string NameOf(const ITEM::ItemMonoRef& im) {
    if (!im) return {};
    Ref<GameManager> gm = LongLived::Shell();
    return gm ? gm->ConvT_ItemName(im->item.ITEMID) : im->item.NAME;
}

void Fill(const ITEM::ItemMonoRef& im, bool over, Ref<Text> name, Ref<Text> mark) {
    if (name) name->text = NameOf(im);
    if (mark) mark->gameObject()->SetActive(over);
}

struct EntryParts {
    Ref<GameObject> root;
    Ref<Image> lamp;
    Ref<Text> name, over;
};

// One entry: a plate with a lamp at its left, the item's name and a limit mark at its right.
EntryParts MakeEntry(const char* name, Color lampColor) {
    auto b = ObjectBuilder::With<RectTransform>(name);
    UiKit::SetSize(b, {300, 64});
    b.Add<Image>()->color = Palette::COLROR_DB;
    b.Add<Button>();
    b.Add<CanvasGroup>();
    EntryParts p;
    p.root = b.object();
    auto lamp = b.Child<RectTransform>("UiLAMP").At({-138, 0, 0});
    UiKit::SetSize(lamp, {12, 52});
    p.lamp = lamp.Add<Image>();
    p.lamp->color = lampColor;
    p.name = UiKit::AddLabel(b, "UiNAME", "", 30, {-4, 0, 0}, {250, 60});
    p.name->color = Palette::COLROR_Y;
    p.name->alignment = TextAnchor::MiddleLeft;
    // Best fit has only two sizes to choose from here, 29 and 30, so a long name is hardly shrunk.
    // LayOutEntryName switches best fit off when it takes over the name.
    p.name->resizeTextForBestFit = true;
    p.name->resizeTextMinSize = 29;  // 14 pixels on the phone
    p.name->resizeTextMaxSize = 30;
    p.over = UiKit::AddLabel(b, "UiOVER", "MAX", 20, {118, 16, 0}, {60, 28});
    p.over->color = Palette::COLROR_ALERT;
    // The mark starts hidden and is switched on by a binding that is told the item is over the
    // limit.
    p.over->gameObject()->SetActive(false);
    return p;
}
}  // namespace

namespace {
using T = ITEM::EITEMTYPE;
using M = MAIN::EquipMenu;

void Show(const Ref<Image>& image, bool on) {
    if (image) LongLived::SetGroupAlpha(Ref<GameObject>(image->gameObject()), on ? 1.0f : 0.0f);
}

// An empty path clears the sprite and hides the image, so a reused entry does not keep the
// previous item's picture.
void Put(const Ref<Image>& image, const std::string& path) {
    if (!image) return;
    image->sprite = path.empty() ? nullptr : Sprite::Load(path);
    Show(image, !path.empty());
}

void Write(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// The book picture of an arts item in the storage, else the union picture of its card's element.
std::shared_ptr<Sprite> ArtsPicture(const GameManager& gm, ESPID card, bool storage) {
    // The storage flag decides before the card is looked up, so the element plays no part there.
    if (storage) return gm.IMG_BOOK;
    ::CharaData::EELEMNT element = ::CharaData::EELEMNT::NO;
    // Without a card table, or with a card that is not in it, the element stays NO and the switch
    // ends in its default picture.
    if (const SoulPanelObject* cards = gm.SBOBJ.get())
        if (const SoulPanel* p = cards->Find(card)) element = p->UNIONELEMENT;
    using E = ::CharaData::EELEMNT;
    switch (element) {
        case E::FLAME:
            return gm.UNIONICON_HEAT;
        case E::ICE:
            return gm.UNIONICON_ICE;
        case E::VOLT:
            return gm.UNIONICON_VOLT;
        case E::WIND:
            return gm.UNIONICON_GALE;
        case E::GROUND:
            return gm.UNIONICON_ROCK;
        case E::HEAL:
            return gm.UNIONICON_HEAL;
        default:
            return gm.UNIONICON_NO;
    }
}

// The captions are keys that the caller passes through Word. A slot without a caption gives an
// empty string, not null, because the result is turned into a std::string.
const char* SlotCaption(M menu) {
    switch (menu) {
        case M::MW:
            return "MAIN WEAPON";
        case M::SW:
            return "SUB WEAPON";
        case M::AR1:
            return "ARMOR";
        case M::AR2:
            return "ARMOR2";
        case M::AC1:
            return "ACCESSORY";
        case M::AC2:
            return "SOUL DRIVER";
        case M::SB1:
            return "OPTION 1";
        case M::SB2:
            return "OPTION 2";
        case M::SB3:
            return "OPTION 3";
        case M::SB4:
            return "OPTION 4";
        case M::SF:
            return "SOULFUL.A";
        case M::UN:
            return "ARTS";
        case M::UT:
            return "NAME";
        default:
            return "";
    }
}

// Null when there is no factory, no catalogue or no such item. Callers turn null into empty paths,
// which Put takes as "hide the picture".
const ITEM::Item* CatalogueEntry(int itemId) {
    Ref<ItemManager> factory = LongLived::Factory();
    return factory && factory->IOBJ ? factory->IOBJ->FindItem(itemId) : nullptr;
}
}  // namespace

std::shared_ptr<CData> ItemButtonManager::WideViewMember() const {
    Ref<MainManager> mm = LongLived::Menu();
    Ref<StatusWideViewManager> view =
        mm ? ComponentOf<StatusWideViewManager>(mm->StatusWideView) : Ref<StatusWideViewManager>();
    // SEQ is tested on both sides before it is used as an index: with four entries in CHARs, 0 to
    // 3 pass and 4 gives null. The sign test must come before the cast, which would turn a
    // negative number into a huge one.
    if (!view || view->SEQ < 0 || static_cast<size_t>(view->SEQ) >= mm->CHARs.size()) return nullptr;
    Ref<Status> status = ComponentOf<Status>(mm->CHARs[static_cast<size_t>(view->SEQ)]);
    return status ? status->charaData : nullptr;
}

void ItemButtonManager::ShowPicture(const ITEM::ItemData& item, bool storage, bool convertedToo) {
    Ref<GameManager> gm = LongLived::Shell();
    // An ability whose ENHANCECOUNT is above 0 was made from arts, and takes the arts picture only
    // when the caller asks for it. The catalogue binding passes false, and the copy it hands over
    // does not carry that count.
    const bool arts = item.TYPE == T::UNION || (convertedToo && item.TYPE == T::SOULFUL && item.ENHANCECOUNT > 0);
    if (arts) {
        if (Icon && gm) Icon->sprite = ArtsPicture(*gm, item.SOULUNION.ToSPID, storage);
        Show(Icon, true);
        // An arts picture stands alone, so the corner marks of an item shown here earlier have to
        // be hidden before the return.
        Show(SubIcon, false);
        Show(IconRight, false);
        Show(IconLeft, false);
        return;
    }
    const ITEM::Item* entry = CatalogueEntry(item.ITEMID);
    Put(Icon, entry ? entry->SPRITE : std::string());
    Put(SubIcon, entry ? entry->SUBSPRITE : std::string());
    Put(IconRight, entry ? entry->ICONRIGHT : std::string());
    Put(IconLeft, entry ? entry->ICONLEFT : std::string());
}

void ItemButtonManager::ShowAbilityParts(const ITEM::ItemData& item) {
    if (item.TYPE != T::SOULFUL) return;
    // A passive ability gets no SP cost, and Ammount then keeps what the caller wrote there. Its
    // slot row is written all the same.
    if (!ITEM::PassiveAbility(item.SOULABILITY.ESOULABITYPE))
        Write(Ammount, LongLived::Word("SP") + ITEM::AbilityCostText(item));
    Write(Slot, ITEM::SlotRow(item.SOULABILITY.SLOT));
}

// The sort key and the shop flag are not used in this form, and the sort values stay 0. SRBonusFLG
// must be set before the call, because it is read here to choose the captions.
void ItemButtonManager::SetData(ITEM::ItemMonoRef im, CSO::ESORTKEY, bool, bool over, bool storage) {
    IM = im;
    for (const Ref<Text>& t : {Category, SORTKEYtext, Ammountx, Ammount, Slot}) Write(t, "");
    SORTDATA = SORTDATASUB = 0;
    Show(Icon, false);
    Show(SubIcon, false);
    // The warning is hidden before the test for an empty reference, so an entry bound to nothing
    // does not show it.
    if (UiOVER) UiOVER->gameObject()->SetActive(false);
    if (!im) {
        Write(UiNAME, "");
        return;
    }
    Write(UiNAME, NameOf(im));
    const ITEM::Item& i = im->item;
    // The picture and ability helpers take an ItemData, so the catalogue item's fields that they
    // read are copied into a temporary one. Its other fields keep their defaults.
    ITEM::ItemData shown;
    shown.ITEMID = i.ITEMID;
    shown.TYPE = i.TYPE;
    shown.SOULABILITY = i.SOULABILITY;
    shown.SOULUNION = i.SOULUNION;
    // Only a row of the sync-bonus list names the item's kind. Kinds other than ability, status
    // item and arts leave the caption blank.
    if (SRBonusFLG) {
        if (i.TYPE == T::SOULFUL) {
            ShowAbilityParts(shown);
            Write(Category, LongLived::Word("ABI"));
        } else if (i.TYPE == T::USE) {
            Write(Category, LongLived::Word("STATUS"));
        } else if (i.TYPE == T::UNION) {
            Write(Category, LongLived::Word("ARTS"));
        }
    }
    ShowPicture(shown, storage, false);
    // This comes last so that the warning replaces a kind caption written above.
    if (over) {
        // The caption becomes the warning: the party could not carry this one.
        const std::string warning = LongLived::Word("これいじょうもてません");
        if (Category) {
            Category->text = warning;
            Category->color = Palette::COLROR_ALERT;
        }
        if (UiOVER) {
            UiOVER->text = warning;
            // The mark appears only on an entry without a caption; otherwise the same warning
            // would show twice.
            UiOVER->gameObject()->SetActive(!Category);
        }
        if (Ref<Image> plate = GetComponent<Image>()) plate->color = Palette::COLROR_RB;
    }
}

void ItemButtonUseManager::ShowPictures(int itemId, bool book) {
    // The book branch returns without touching this mark, so it is hidden first.
    Show(SubIcon, false);
    if (book) {
        Ref<GameManager> gm = LongLived::Shell();
        if (Icon && gm) Icon->sprite = gm->IMG_BOOK;
        Show(Icon, true);
        return;
    }
    const ITEM::Item* entry = CatalogueEntry(itemId);
    Put(Icon, entry ? entry->SPRITE : std::string());
    Put(SubIcon, entry ? entry->SUBSPRITE : std::string());
    Put(IconRight, entry ? entry->ICONRIGHT : std::string());
    Put(IconLeft, entry ? entry->ICONLEFT : std::string());
}

void ItemButtonUseManager::SetData(ITEM::ItemMonoRef im, bool over, bool result) {
    IM = im;
    Fill(im, over, UiNAME, UiOVER);
    // This replaces the template's "MAX" whether or not the mark is visible; Fill has already
    // decided that from `over`.
    if (UiOVER) UiOVER->text = LongLived::Word("これいじょうもてません");
    // An arts item on the result list shows the book.
    if (im) ShowPictures(im->item.ITEMID, result && im->item.TYPE == T::UNION);
}

// There are three outcomes: -1 gives the remove entry, 0 or a UID that is not in the inventory
// gives an empty entry, and any other gives the item. A nonzero `type` makes it a card's slot
// button, whose caption names the slot and not the wearer.
void ItemButtonManager::SetData(std::int64_t uid, MAIN::EquipMenu menu, int type, CSO::ESORTKEY sortkey, bool,
                                int category, int charaid, bool storage) {
    EQUIPMENU = menu;
    CHARAID = charaid;
    // The sync rate is hidden for every binding, and showSync brings it back where it applies.
    if (SoulSyncRateBar) SoulSyncRateBar->gameObject()->SetActive(false);
    if (SoulSyncRate) SoulSyncRate->gameObject()->SetActive(false);
    for (const Ref<Text>& t : {Category, SORTKEYtext, Ammountx, Ammount, Slot}) Write(t, "");
    SORTDATA = SORTDATASUB = EQUIPID = EQUIPSEQ = 0;
    Show(Icon, false);
    Show(SubIcon, false);
    TYPE = type != 0;
    UID = uid;
    // The remove entry has no item to look up and stops here. UID is already stored by now, and
    // the taps know this entry by its -1.
    if (uid == -1) {
        Write(UiNAME, LongLived::Word("はずす"));
        return;
    }
    Ref<SoulData> record = LongLived::Record();
    Ref<GameManager> gm = LongLived::Shell();
    // This points at the inventory's own record, so the entry keeps a copy in Item and not the
    // pointer.
    const ITEM::ItemData* owned = record && uid > 0 ? ITEM::FindByUID(record->itemDatas, uid) : nullptr;
    // The rate stays 0 when there is no wearer or no menu, but a nonzero UID still shows the bar.
    // A driver with charaid 0 therefore reads "0.00%", and a rate of 87.5 reads "87.50%".
    auto showSync = [&] {
        const bool shown = uid != 0;
        float rate = 0;
        if (shown && charaid != 0)
            if (Ref<MainManager> mm = LongLived::Menu()) rate = mm->GetSyncRate(uid, charaid);
        if (SoulSyncRateBar) {
            SoulSyncRateBar->SetMaxValue(100);
            SoulSyncRateBar->SetValue(rate);
            SoulSyncRateBar->gameObject()->SetActive(shown);
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(rate));
        if (SoulSyncRate) {
            SoulSyncRate->text = text;
            SoulSyncRate->gameObject()->SetActive(shown);
        }
    };
    // The slot's caption is written before the test for a missing item, so an empty slot still
    // says which slot it is.
    if (TYPE) {
        Write(Category, LongLived::Word(SlotCaption(menu)));
        if (menu == M::AC2) showSync();
    } else if (owned) {
        Item = *owned;
        if (Item.TYPE == T::SOULDRIVER) showSync();
        // Worn gear reads "E:" and the wearer's name. The two kinds excluded below, and gear whose
        // wearer is not found, keep the bare "E:".
        if (Item.EQUIPID >= 1) {
            std::string caption = "E:";
            if (Item.TYPE != T::SOULBIT && Item.TYPE != T::SOULABI)
                if (std::shared_ptr<CData> wearer = record->FindChara(Item.EQUIPID))
                    caption += LongLived::Word(wearer->NAME);
            Write(Category, caption);
        }
        // Arts and abilities are switched on rather than worn by EQUIPID, so a bare "E:" marks
        // them and replaces any wearer caption from above.
        if ((Item.TYPE == T::UNION || Item.TYPE == T::SOULFUL) && Item.UNIONSWITCH) Write(Category, "E:");
    }
    if (!owned) {
        Show(Icon, false);
        Write(UiNAME, "");
        return;
    }
    // A slot button skipped the copy made above, so it is taken here for both kinds of entry.
    Item = *owned;
    std::string name = gm ? gm->ConvT_ItemName(Item.ITEMID) : std::string();
    // The item's own NAME steps in when there is no shell or the converted name is empty.
    if (name.empty()) name = Item.NAME;
    Write(UiNAME, name);
    EQUIPID = Item.EQUIPID;
    EQUIPSEQ = Item.EXP;
    // Several steps from here on write Ammount, and the last one that applies wins: the count, the
    // arts level, the SP cost, then the cool-down. Moving one of them changes what the entry
    // shows.
    if (category == static_cast<int>(CSO::ECATEGORY::USE) && SHOPFLG) Write(Ammount, "x" + std::to_string(Item.AMOUNT));
    SORTDATA = ITEM::EntrySortValue(Item, sortkey);
    if (Item.TYPE == T::UNION && !SkillBookFLG) Write(Ammount, LongLived::Word("Lv") + std::to_string(Item.LV));
    ShowAbilityParts(Item);
    if (Item.TYPE == T::SOULFUL && Item.ENHANCECOUNT > 0) {
        Write(UiNAME, LongLived::Word("A.") + name);
        // The level goes into the sort-key text because Ammount may already hold the ability's SP
        // cost.
        Write(SORTKEYtext, LongLived::Word("Lv") + std::to_string(Item.LV));
    }
    // The cool-down belongs to the member and not to the item, so it is read from whoever the wide
    // view shows. Without such a member Ammount stays as it was.
    if (Item.SOULABILITY.ESOULABITYPE == ITEM::ESOULABITYPE::ALTANATE)
        if (std::shared_ptr<CData> c = WideViewMember()) Write(Ammount, ITEM::CoolDownText(c->ALT_COOLTIME_MINUTE));
    ShowPicture(Item, storage, true);
}

void RegisterItemButtonTemplates() {
    Templates::Register(ItemButtonUseManager::kTemplateName, [] {
        EntryParts p = MakeEntry("ItemUseButton", Palette::COLROR_BLUE);
        auto m = p.root->AddComponent<ItemButtonUseManager>();
        m->nocostSE = AudioClip::Load("SE/nocost");
        p.root->AddComponent<AudioSource>();  // the refusal's own voice
        // The component finds its parts only through these references. One left unset stays null,
        // and the binding code passes over it.
        m->UiLAMP = p.lamp;
        m->UiNAME = p.name;
        m->UiOVER = p.over;
        // The plate inside the entry's frame (drawn first, under the texts), the cost at the right and the
        // selection frame around it all.
        ObjectBuilder entry(p.root);
        auto base = UiKit::Box(entry, "ButtonBase", {0, 0, 0}, {292, 56});
        base.Add<Image>()->color = Palette::COLROR_DB;
        base.Add<CanvasGroup>()->alpha = 0.1f;
        // The plate is added after the lamp and the texts from MakeEntry, so without this move it
        // would be drawn over them.
        base.object()->transform()->SetAsFirstSibling();
        m->ButtonBase = base.object();
        m->Ammount =
            UiKit::Label(entry, "Ammount", "", {96, 0, 0}, {100, 56}, 22, TextAnchor::MiddleRight, Palette::COLROR_Y);
        // The name is narrowed from 250 to 180 and moved 36 to the left, which leaves room for the
        // count at the right.
        p.name->rectTransform()->SetSize({180, 60});
        p.name->gameObject()->transform()->localPosition = {-40, 0, 0};
        auto picture = [&entry](const char* name, Vector3 at, Vector2 size) {
            auto pic = UiKit::Box(entry, name, at, size);
            // A picture starts at alpha 0 until a binding shows it. It takes no raycasts, so a
            // finger on it still reaches the entry.
            pic.Add<CanvasGroup>()->alpha = 0;
            Ref<Image> image = pic.Add<Image>();
            image->raycastTarget = false;
            return image;
        };
        m->Icon = picture("Icon", {-110, 0, 0}, {44, 44});
        m->SubIcon = picture("SubIcon", {-96, -14, 0}, {20, 20});
        m->IconLeft = picture("IconLeft", {-126, 18, 0}, {16, 16});
        m->IconRight = picture("IconRight", {-94, 18, 0}, {16, 16});
        // The selection frame starts inactive, so a new entry does not look selected.
        auto frame = UiKit::Box(entry, "UiSELECT", {-156, 0, 0}, {8, 64}).Active(false);
        frame.Add<Image>()->color = Palette::COLROR_Y;
        m->UiSELECT = frame.object();
        // A finger down is the tap (the press handler), so the button itself only shows the press.
        p.root->AddComponent<ClickUse>();
        return p.root;
    });
    Templates::Register(ItemButtonManager::kTemplateName, [] {
        EntryParts p = MakeEntry("ItemEquipButton", Palette::COLROR_Y);
        auto m = p.root->AddComponent<ItemButtonManager>();
        m->UiLAMP = p.lamp;
        m->UiNAME = p.name;
        m->UiOVER = p.over;
        // The storage parts come last because AddStorageParts is handed the component with its
        // lamp, name and mark already set.
        ItemButtonManager::AddStorageParts(p.root, m);
        return p.root;
    });
}
