// The field storage's details pane: the selected item's name, grade and texts, the lock toggle, its soul bits,
// the gear's enhancement slots, and the party cards' tap-to-use panels the item calls for.
#include <algorithm>
#include <cstdio>
#include <string>

#include "cards/SPManager.h"
#include "engine/io/EnumTraits.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "items/LockManager.h"
#include "items/StorageKit.h"
#include "items/records/ItemObjects.h"
#include "items/rules/ConsumableLines.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/SkillManager.h"
#include "menu/StatusManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

using namespace LongLived;
using namespace StorageKit;
using T = ITEM::EITEMTYPE;

namespace {

// The gear types decide which entry component SetDetailsOwned looks for, so a new gear type has to
// be added here as well as to the switches below.
bool GearType(T t) { return t == T::WEAPON || t == T::ARMOR_A || t == T::ARMOR_B || t == T::ACCE; }

void DestroyChildren(const Ref<GameObject>& parent) {
    if (!parent) return;
    for (Transform* child : parent->transform()->children()) Destroy(Ref<GameObject>(child->gameObject()));
}

// Falls back to the enum's own name when there is no shell or no translation, so a card or a line
// does not end up with a blank name.
std::string SBName(ESPID id) {
    Ref<GameManager> gm = Shell();
    std::string name = gm ? gm->ConvT_SBName(id) : std::string();
    return name.empty() ? std::string(EnumName(id)) : name;
}

// Bundles what ConsumableLines needs to word an item. Only the first soul bit is named, and an
// empty list leaves firstSoulBit as it was constructed.
ITEM::ConsumableWords Words(const std::vector<ITEM::SPItemData>& sbs, bool catalogue) {
    ITEM::ConsumableWords w;
    Ref<GameManager> gm = Shell();
    if (gm) w.lang = gm->LANG;
    // The callback asks for the shell on each call instead of capturing gm, so it does not hold on
    // to the shell itself.
    w.word = [](std::string_view t, std::string_view a, std::string_view b, std::string_view c) {
        Ref<GameManager> g = Shell();
        return LongLived::Word(g, t, a, b, c);
    };
    w.stat = [](ITEM::VALUTYPE v) { return ItemStorageManager::ChangeStatusString(v); };
    if (!sbs.empty()) w.firstSoulBit = SBName(sbs.front().ESPID);
    w.catalogue = catalogue;
    return w;
}

// "バトルのみ：" goes in the battle's own list, where every line is a battle line.
std::string WithoutBattleMark(std::string s) {
    const std::string mark = Word("バトルのみ：");
    // Each pass cuts out one mark and searches again from the start, so a text with the mark on
    // three lines takes three passes. The empty test is needed because find("") succeeds at 0 on
    // any string and the loop would not end.
    for (std::size_t at; !mark.empty() && (at = s.find(mark)) != std::string::npos;) s.erase(at, mark.size());
    return s;
}

std::string ItemName(int itemId) {
    Ref<GameManager> gm = Shell();
    return gm ? gm->ConvT_ItemName(itemId) : std::string();
}

// The customise line of an enhance item, with its effect when `effect`.
std::string EnhanceDescription(const std::vector<ITEM::StatusUP>& sts, const std::vector<ITEM::SPItemData>& sbs,
                               bool effect) {
    std::string d = Word("カスタマイズかのうなギアのエンハンススロットをせんたくしてしようする") + "\n";
    if (!effect) return d;
    // A status bonus wins over a soul bit, and only the first of either is shown. A first status
    // with VALUE 5 ends the line in "+5". An item with neither keeps the customise line alone.
    if (!sts.empty())
        d += Word("<color=\"#2E99F2\">ステータス:@A+@B</color>",
                  ItemStorageManager::ChangeStatusString(sts[0].vALUTYPE), std::to_string(sts[0].VALUE));
    else if (!sbs.empty())
        d += Word("<color=\"#2E99F2\">ソウルビット:@A+@B</color>",
                  ItemStorageManager::GetTypeString(sbs[0].ESPTYPE) + SBName(sbs[0].ESPID),
                  std::to_string(sbs[0].COUNT));
    return d;
}

}  // namespace

// Gives the prefix that stands directly before a soul bit's name. Other types yield an empty
// string, so the name then stands by itself.
std::string ItemStorageManager::GetTypeString(ESPTYPE type) {
    switch (type) {
        case ESPTYPE::QUICK:
            return Word("クイック");
        case ESPTYPE::HEAVY:
            return Word("ヘヴィ");
        case ESPTYPE::DIRTY:
            return Word("ダーティ");
        default:
            return "";
    }
}

// Blanks the pane's texts, skill rows and status labels. The soul-bit view is not touched here;
// CloseSBView empties that one.
void ItemStorageManager::SetClear() {
    for (const Ref<Text>& t : {NAME, GRADE, EFFECT, DESCRIPTION}) SetText(t, "");
    DestroyChildren(UiSKILL);
    DestroyChildren(StatusLabelPanel);
}

void ItemStorageManager::CloseSBView() { DestroyChildren(SBVIECONTANT); }

namespace {
// Builds one card from the template and fills its parts by child name, so the names looked up here
// must match the template's. A level of 0 or less leaves the level text blank instead of showing
// "Lv0".
void AddSBCard(const Ref<GameObject>& view, const Template& card, const std::string& name, int lv, bool enhanced) {
    Ref<GameObject> go = Instantiate(card, view->transform());
    if (!go) return;
    go->transform()->localScale = {1, 1, 1};
    auto text = [&go](const char* part) {
        Transform* t = go->transform()->Find(part);
        return t ? t->gameObject()->GetComponent<Text>() : Ref<Text>();
    };
    if (Ref<Text> face = text("UiSBNAME")) SPManager::SetFaceText(*face, name, 2);  // as a hand card's face
    SetText(text("UiLV"), lv > 0 ? "Lv" + std::to_string(lv) : "");
    if (Transform* mark = go->transform()->Find("UiEN")) mark->gameObject()->SetActive(enhanced);
}
}  // namespace

// Lists a soul bit once per copy: COUNT 3 gives three cards, COUNT 0 gives none. The view is
// emptied first, so calling it again replaces the cards instead of adding to them.
void ItemStorageManager::ShowSBView(const std::vector<ITEM::SPItemData>& sbs) {
    CloseSBView();
    if (!SBVIECONTANT) return;
    for (const ITEM::SPItemData& sb : sbs)
        for (int i = 0; i < sb.COUNT; ++i)
            AddSBCard(SBVIECONTANT, SBViewCard, GetTypeString(sb.ESPTYPE) + SBName(sb.ESPID), sb.LV,
                      sb.ENHANCE_SEQ != 0);
}

// The variant for the soul bits a union was made from. These records are shown without a type
// prefix, at level 1 and without the enhanced mark.
void ItemStorageManager::ShowSBView(const std::vector<SoulChainInIDs>& from) {
    CloseSBView();
    if (!SBVIECONTANT) return;
    for (const SoulChainInIDs& in : from)
        for (int i = 0; i < in.Count; ++i) AddSBCard(SBVIECONTANT, SBViewCard, SBName(in.eSPID), 1, false);
}

// Shows the lock and ties it to this item. SetDetailsOwned hides both parts beforehand, so an item
// type that does not come through here shows no lock.
void ItemStorageManager::BindLock(const ITEM::ItemData& I) {
    SetShown(LOCK_BICON, true);
    SetShown(LOCK, true);
    if (Ref<LockManager> lock = ComponentOf<LockManager>(LOCK)) lock->Set(I);
}

// Opens the tap panels on the real party cards; dummy cards are passed over here and in the
// methods that hide the panels. The alpha is set too, because HideTouch leaves it at 0 and showing
// the object alone would keep the label invisible.
void ItemStorageManager::ShowTouch() {
    Ref<MainManager> mm = Menu();
    if (!mm) return;
    for (const Ref<GameObject>& c : mm->McUiPrefabs) {
        Ref<McUiManager> card = ComponentOf<McUiManager>(c);
        if (!card || card->DummyFLG) continue;
        SetShown(card->UiTOUCH, true);
        SetShown(card->UiTOUCHUSEPANEL, true);
        SetGroupAlpha(card->UiTOUCH, 1);
        SetText(card->UiTouchTEXT, Word("TAP\nTO USE"));
    }
}

// Hides the label only. UiTOUCHUSEPANEL stays as it is, so a caller that wants the cards to stop
// offering the item needs HideTouchAndUsePanel.
void ItemStorageManager::HideTouch() {
    Ref<MainManager> mm = Menu();
    if (!mm) return;
    for (const Ref<GameObject>& c : mm->McUiPrefabs) {
        Ref<McUiManager> card = ComponentOf<McUiManager>(c);
        if (!card || card->DummyFLG) continue;
        SetGroupAlpha(card->UiTOUCH, 0);
        SetShown(card->UiTOUCH, false);
    }
}

void ItemStorageManager::HideTouchAndUsePanel() {
    HideTouch();
    Ref<MainManager> mm = Menu();
    if (!mm) return;
    for (const Ref<GameObject>& c : mm->McUiPrefabs) {
        Ref<McUiManager> card = ComponentOf<McUiManager>(c);
        if (card && !card->DummyFLG) SetShown(card->UiTOUCHUSEPANEL, false);
    }
}

// Fills the pane for an item the player holds, in two modes. With EnhanceFlg the item is a
// candidate for a slot, so the gear's texts, labels and soul bits stay on screen and only the
// selection and the entries' highlight change. Without it the whole pane is rebuilt for the item.
void ItemStorageManager::SetDetailsOwned(const ITEM::ItemData& I, bool EnhanceFlg, Ref<GameObject> itemusebutton) {
    SetShown(UiArts, false);
    if (!EnhanceFlg) {
        DestroyChildren(StatusLabelPanel);
        CloseSBView();
    }
    SELECTEDBUTTON = itemusebutton;
    SetShown(LOCK_BICON, false);
    SetShown(LOCK, false);
    // The selection is recorded before the loop below, which finds the selected entry by comparing
    // UIDs with SELECTUID. TouchEnhanceOK later reads the item from SELECTITEM.
    SELECTUID = I.UID;
    SELECTITEM = I;

    // The selected entry lights up; the others show whether their item is set.
    const bool sellTab = SHOP_FLG && !SHOPMODE;
    // Must agree with the entry kinds CoAddItem creates, or the loop finds no component and
    // nothing lights up. A USE item, for instance, has an ItemButtonManager on the sell tab and an
    // ItemButtonUseManager elsewhere.
    const bool equipmentStyle = GearType(I.TYPE) || I.TYPE == T::UNION || (I.TYPE != T::SOULFUL && sellTab);
    for (const Ref<GameObject>& go : Items) {
        if (equipmentStyle) {
            Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(go);
            if (!e) continue;
            const bool selected = e->UID == SELECTUID;
            SetShown(e->UiSELECT, selected);
            e->Select = selected;
            if (selected) {
                e->SelectOn();
                e->PlayFX();
                if (I.TYPE == T::UNION) {
                    SetShown(UiArts, true);
                    // A union shows the soul bits it was made from, while the other items in this
                    // branch show the soul bits they carry.
                    ShowSBView(e->Item.SOULUNION.FromSPIDs);
                } else {
                    ShowSBView(e->Item.SPDATAs);
                }
            } else if (e->Item.UNIONSWITCH && (e->Item.TYPE == T::UNION || e->Item.TYPE == T::SOULFUL)) {
                e->SelectOn();
            } else {
                e->SelectOff();
            }
        } else {
            Ref<ItemButtonUseManager> e = ComponentOf<ItemButtonUseManager>(go);
            if (!e) continue;
            const bool selected = e->UID == SELECTUID;
            SetShown(e->UiSELECT, selected);
            e->Select = selected;
            if (selected)
                e->SelectOn();
            else
                e->SelectOff();
        }
    }
    // The slot chooser ends here. Going on would destroy the slot widgets under UiENHANCE and
    // overwrite the gear's name and texts.
    if (EnhanceFlg) {
        SetShown(LOCK_BICON, false);
        SetShown(LOCK, false);
        SetShown(UiENHANCE, true);
        SetShown(ENHANCE, true);
        return;
    }
    // The slots and texts of the previous item go first, because several cases below fill only
    // some of them. Gear with slots shows the panel again further down.
    SetShown(UiENHANCE, false);
    SetShown(ENHANCE, false);
    DestroyChildren(UiENHANCE);
    SetText(EFFECT, "");
    SetText(DESCRIPTION, "");
    SetText(NAME, ItemName(I.ITEMID));
    SetText(GRADE, std::string(EnumName(I.GRADE)));
    SetShown(UiSKILLNEC, false);
    Ref<GameManager> gm = Shell();
    switch (I.TYPE) {
        case T::USE:
        case T::USE_BATTLE: {
            if (!BFLG) BindLock(I);
            // The lines are worded from the item's own status changes and soul bits; the result
            // also says whether the item can be used from here, which decides about the tap
            // panels.
            const ITEM::ConsumableText s =
                ITEM::ConsumableLines(I.STATUSUPs, I.TYPE, I.USE_RANGE, Words(I.SPDATAs, false));
            // In battle the worded lines take the EFFECT field and the menu's cards are left
            // alone. In the field EFFECT holds the item's description and the lines go to
            // DESCRIPTION.
            if (BFLG) {
                SetText(EFFECT, WithoutBattleMark(s.text));
            } else {
                if (s.usable)
                    ShowTouch();
                else
                    HideTouchAndUsePanel();
                SetText(EFFECT, gm ? gm->ConvT_ItemDescA(I.ITEMID) : std::string());
                SetText(DESCRIPTION, s.text);
            }
            break;
        }
        case T::WEAPON:
        case T::ARMOR_A:
        case T::ARMOR_B:
        case T::ACCE:
            BindLock(I);
            // Kept so that TouchEnhanceOK can name the gear after the selection has moved on to an
            // enhance item.
            ENHANCEGEAR = I;
            // The texts come from the entry itself, so the caller has to pass the gear's own
            // button. With an empty one EFFECT and DESCRIPTION stay blank.
            if (Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(SELECTEDBUTTON))
                e->SetGearDescription(EFFECT, DESCRIPTION, {}, {}, StatusLabelPanel);
            // Gear with ENHANCEMAX 0 has no slots, and its enhancement panel stays hidden.
            if (I.ENHANCEMAX >= 1) {
                SetShown(ENHANCE, true);
                SetShown(UiENHANCE, true);
                ShowEnhanceSlots(I);
            }
            break;
        case T::OTHER: {
            BindLock(I);
            SetShown(UiSKILLNEC, false);
            SetText(EFFECT, gm ? gm->ConvT_ItemDescA(I.ITEMID) : std::string());
            std::string lines;
            for (const ITEM::StatusUP& st : I.STATUSUPs) {
                // Only sync-rate bonuses are worded for this type; other status changes are passed
                // over.
                if (st.vALUTYPE != ITEM::VALUTYPE::SYNCRATE) continue;
                char tenth[32];
                // VALUE counts tenths, and %.7g drops a trailing zero: 25 is shown as 2.5 and 30
                // as 3.
                std::snprintf(tenth, sizeof tenth, "%.7g", static_cast<float>(st.VALUE) / 10.0f);
                lines += Word("みにつけているソウルドライバーのシンクレートを@A%アップする", tenth);
            }
            SetText(DESCRIPTION, lines);
            // The catalogue entry is looked up in the window's own IOBJ first and then in the item
            // factory's. Only an entry with CORE_FLG opens the tap panels; an item found in
            // neither closes them.
            const ITEM::Item* entry = IOBJ ? IOBJ->FindItem(I.ITEMID) : nullptr;
            if (!entry)
                if (Ref<ItemManager> factory = Factory(); factory && factory->IOBJ)
                    entry = factory->IOBJ->FindItem(I.ITEMID);
            if (entry && entry->CORE_FLG)
                ShowTouch();
            else
                HideTouchAndUsePanel();
            break;
        }
        case T::UNION:
            SetShown(LOCK_BICON, true);
            SetShown(LOCK, true);
            // STORAGE_FLG is set before BindLock, which hands the item to the same LockManager.
            if (Ref<LockManager> lock = ComponentOf<LockManager>(LOCK)) lock->STORAGE_FLG = true;
            BindLock(I);
            SetSkillDatas(I);
            SetShown(UiSKILLNEC, false);
            SetText(EFFECT, Word("アーツ[@A]をしゅうとくできるアイテム", ItemName(I.ITEMID)));
            // The hint to tap for details is left out on the shop's sell tab.
            if (!(SHOP_FLG && !SHOPMODE)) SetText(DESCRIPTION, Word("(タップしてしょうさいをひょうじ)"));
            // Comes last because it decides for each card whether the panel opens, depending on
            // who has learned the art.
            CheckSkill(I);
            break;
        case T::SOULFUL:
            SetText(EFFECT, gm ? gm->ConvT_ItemDescB(I.ITEMID) : std::string());
            break;
        case T::ENHANCE:
            HideTouchAndUsePanel();
            if (!BFLG) BindLock(I);
            // This one id gets a single line and no effect text. TouchEnhanceOK turns the same id
            // away, so the two tests have to change together.
            if (I.ITEMID == 6950) {
                SetText(EFFECT, Word("つかいみちはなさそうだ"));
            } else {
                // The wording follows the first decimal digit of the id, not its size: 61 and 6120
                // both read as a device, 7120 as a soul.
                SetText(EFFECT, Word(std::to_string(I.ITEMID).starts_with("6") ? "ギアをカスタマイズするデバイス"
                                                                               : "ギアをカスタマイズするソウル"));
                SetText(DESCRIPTION, EnhanceDescription(I.STATUSUPs, I.SPDATAs, true));
            }
            break;
        default:
            break;
    }
    // Runs after the switch so that it overrides BindLock: in the shop the lock stays hidden for
    // all item types.
    if (SHOP_FLG) {
        SetShown(LOCK_BICON, false);
        SetShown(LOCK, false);
    }
}

// Fills the pane for a catalogue entry instead of a held item. There is no UID to go by, so
// entries are matched by ITEMID, and neither the lock nor the cards' tap panels are offered. An
// empty reference leaves the pane as it was.
void ItemStorageManager::SetDetails(const ITEM::ItemMonoRef& I, Ref<GameObject> itemusebutton) {
    if (!I) return;
    const ITEM::Item& item = I->item;
    DestroyChildren(StatusLabelPanel);
    SELECTEDBUTTON = itemusebutton;
    SetShown(LOCK_BICON, false);
    SetShown(LOCK, false);
    SELECTITEMID = item.ITEMID;
    SELECTITEMOMONO = I;
    for (const Ref<GameObject>& go : Items) {
        Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(go);
        if (!e) continue;
        // Entries without a catalogue reference cannot match and are switched off like the other
        // unselected ones.
        const bool selected = e->IM && e->IM->item.ITEMID == SELECTITEMID;
        SetShown(e->UiSELECT, selected);
        e->Select = selected;
        if (selected) {
            e->SelectOn();
            e->PlayFX();
        } else {
            e->SelectOff();
        }
    }
    DestroyChildren(UiENHANCE);
    SetShown(UiENHANCE, false);
    SetShown(ENHANCE, false);
    SetText(EFFECT, "");
    SetText(DESCRIPTION, "");
    SetText(NAME, ItemName(item.ITEMID));
    SetText(GRADE, std::string(EnumName(item.GRADE)));
    SetShown(UiSKILLNEC, false);
    Ref<GameManager> gm = Shell();
    switch (item.TYPE) {
        case T::USE:
        case T::USE_BATTLE: {
            // The last argument marks the wording as a catalogue one, in contrast to the held
            // item's lines in SetDetailsOwned.
            const ITEM::ConsumableText s =
                ITEM::ConsumableLines(item.STATUSUPs, item.TYPE, item.USE_RANGE, Words(item.SPDATAs, true));
            if (BFLG) {
                SetText(EFFECT, WithoutBattleMark(s.text));
            } else {
                SetText(EFFECT, gm ? gm->ConvT_ItemDescA(item.ITEMID) : std::string());
                SetText(DESCRIPTION, s.text);
            }
            break;
        }
        case T::WEAPON:
        case T::ARMOR_A:
        case T::ARMOR_B:
        case T::ACCE:
            if (Ref<ItemButtonManager> e = ComponentOf<ItemButtonManager>(SELECTEDBUTTON))
                e->SetGearDescription(EFFECT, DESCRIPTION, {}, {}, StatusLabelPanel);
            break;
        case T::UNION:
            SetText(EFFECT, Word("アーツ[@A]をしゅうとくできるアイテム", ItemName(item.ITEMID)));
            break;
        case T::ENHANCE:
            if (item.ITEMID == 6950) {
                SetText(EFFECT, Word("つかいみちはなさそうだ"));
            } else {
                SetText(EFFECT, Word(std::to_string(item.ITEMID).starts_with("6") ? "ギアをカスタマイズするデバイス"
                                                                                  : "ギアをカスタマイズするソウル"));
                // Passes false, so only the customise line appears and the bonus itself is not
                // shown for a catalogue entry.
                SetText(DESCRIPTION, EnhanceDescription(item.STATUSUPs, item.SPDATAs, false));
            }
            break;
        default:
            break;
    }
}

// Lists the skill points an art asks for, one row per requirement in the catalogue entry. The old
// rows go first, so an item without an entry leaves the panel empty.
void ItemStorageManager::SetSkillDatas(const ITEM::ItemData& item) {
    DestroyChildren(UiSKILL);
    DestroyChildren(StatusLabelPanel);
    if (!UiSKILL) return;
    Ref<MainManager> mm = Menu();
    Ref<StatusWideViewManager> view =
        mm ? ComponentOf<StatusWideViewManager>(mm->StatusWideView) : Ref<StatusWideViewManager>();
    Ref<StatusManager> sheet = view ? ComponentOf<StatusManager>(view->PanelStatus) : Ref<StatusManager>();
    const ITEM::Item* entry = IOBJ ? IOBJ->FindItem(item.ITEMID) : nullptr;
    if (!entry)
        if (Ref<ItemManager> factory = Factory(); factory && factory->IOBJ)
            entry = factory->IOBJ->FindItem(item.ITEMID);
    if (!entry) return;
    for (const ITEM::SkillNec& need : entry->SKILLNECs) {
        // The status sheet supplies both the row prefab and the skill images. Without the sheet
        // the row comes from the SkillRow template and gets no image from here.
        Ref<GameObject> go = Instantiate(sheet ? sheet->UiSkillPrefab : Template("SkillRow"), UiSKILL->transform());
        Ref<SkillManager> row = ComponentOf<SkillManager>(go);
        if (!row) continue;
        row->eSKILLTYPE = need.ESKILLTYPE;
        SetShown(row->UiBASE_NEC, false);
        if (row->UiPOINT_NEC) row->UiPOINT_NEC->gameObject()->SetActive(false);
        SetText(row->UiPOINT, std::to_string(need.POINT));
        // The requirement is stored as a number as well as shown as text, so it can be read back
        // without parsing the label.
        row->SkilNecPoint = need.POINT;
        SetText(row->UiRANK, "");
        if (sheet) sheet->SetSkillImage(go, need.ESKILLTYPE);
    }
}

// Opens the tap panel on the cards of members who can still take the art and closes it on the
// others. The menu and the record are both needed; without either the cards stay as they are.
void ItemStorageManager::CheckSkill(const ITEM::ItemData& item) {
    Ref<MainManager> mm = Menu();
    SoulData* record = Record().get();
    if (!mm || !record) return;
    for (const Ref<GameObject>& c : mm->McUiPrefabs) {
        Ref<McUiManager> card = ComponentOf<McUiManager>(c);
        if (!card || card->DummyFLG) continue;
        const int id = card->ID;
        // A member has the art when some held item has this ITEMID and a LEARNINGID equal to the
        // card's ID. With two copies, one learned by member 3, the card with ID 3 closes and the
        // others open.
        const bool learned = std::ranges::any_of(record->itemDatas, [&item, id](const ITEM::ItemData& d) {
            return d.ITEMID == item.ITEMID && d.LEARNINGID == id;
        });
        if (learned) {
            SetShown(card->UiTOUCH, false);
            SetShown(card->UiTOUCHUSEPANEL, false);
            continue;
        }
        SetShown(card->UiTOUCH, true);
        SetGroupAlpha(card->UiTOUCH, 1);
        card->UnionNewOrUpFLG = false;
        SetText(card->UiTouchTEXT, Word("TAP TO\nGET SKILL"));
        SetShown(card->UiTOUCHUSEPANEL, true);
    }
}
