/*
 * Shows one owned item, found by UID in the player's record, as a list entry and acts on taps.
 * SetData writes the texts first and lays out the row second, since the measured count decides how
 * much width the name gets. A first tap hands the item to the storage window; a later one asks to
 * apply an enhancement or, for a battle ability, collects the member's state, checks it for a
 * refusal and then shows the error or starts the ability. Storage supplies the window, its error
 * line and, through SEQ, the party member whose SP and HP are judged.
 */
#include "items/ItemButtonUseManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/EntryNameLayout.h"
#include "items/ItemStorageManager.h"
#include "items/rules/AbilityUseRules.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {

using LongLived::Director;
using LongLived::Shell;

using ABI = ITEM::ESOULABITYPE;

}  // namespace

// A missing director or a place outside BCHARs gives an empty ref instead of a failed access.
// Callers then test the Status they look up on it before using the member.
Ref<GameObject> ItemButtonUseManager::Member(const Ref<BattleManager>& bm, int seq) {
    return bm && seq >= 0 && seq < static_cast<int>(bm->BCHARs.size()) ? bm->BCHARs[seq] : Ref<GameObject>{};
}

// The layout also runs when SetTexts stops early, so a reused entry that has become blank returns
// to the plain row height.
void ItemButtonUseManager::SetData(std::int64_t uid) {
    SetTexts(uid);
    LayOutRow();
}

namespace {
constexpr float kRowHeight = 64;
}

// Reads back the size LayOutRow gave the entry, or the plain row height when the object has no
// rectangle.
float ItemButtonUseManager::EntryHeight() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    return rt ? rt->sizeDelta().y : kRowHeight;
}

// The name beside the count where it fits at full size; otherwise on a line (two at most) of its own across the
// entry, over the count, in 14 px letters: never shrunk or cut.
void ItemButtonUseManager::LayOutRow() {
    constexpr float kLeft = -128, kRight = 140, kGap = 8, kCountRow = 40;
    constexpr int kLetters = 30;
    float count = 0;
    if (Ammount) {
        // The font size has to be set before measuring, because the preferred width depends on it.
        // Rounding up and adding 2 keeps the count from being squeezed by a fraction of a pixel.
        Ammount->fontSize = kLetters;
        if (!Ammount->text.empty()) count = std::ceil(Ammount->preferredWidth()) + 2;
    }
    float height = kRowHeight;
    if (UiNAME) {
        // The usable width is 268. A count 50 wide leaves 268 - 58 = 210 for the name, which spans
        // -128 to 82 and ends 8 before the count at 90. An empty count takes no gap.
        const float beside = kRight - kLeft - (count > 0 ? count + kGap : 0);
        if (const float lines = LayOutEntryName(*UiNAME, beside, kRight - kLeft); lines == 0) {
            SizeRect(UiNAME->gameObject(), {beside, 60});
            UiNAME->gameObject()->transform()->localPosition = {kLeft + beside / 2, 0, 0};
        } else {
            // Room for the name's lines, the count's row and a margin of 6 at top and bottom.
            // Lines of 60 give a height of 112: the name spans 50 down to -10, and the count,
            // centred on -30, continues from -10 to -50.
            height = std::max(kRowHeight, lines + kCountRow + 12);
            SizeRect(UiNAME->gameObject(), {kRight - kLeft, lines});
            UiNAME->gameObject()->transform()->localPosition = {(kLeft + kRight) / 2, height / 2 - 6 - lines / 2, 0};
        }
    }
    if (Ammount) {
        const float y = height > kRowHeight ? -height / 2 + 6 + kCountRow / 2 : 0;
        SizeRect(Ammount->gameObject(), {std::max(count, 1.0f), kCountRow});
        Ammount->gameObject()->transform()->localPosition = {kRight - count / 2, y, 0};
    }
    SizeEntryPlate(gameObject(), ButtonBase.get(), UiLAMP ? UiLAMP->gameObject() : nullptr, UiSELECT.get(), height);
}

void ItemButtonUseManager::SetTexts(std::int64_t uid) {
    UID = uid;
    // Texts, dimming and pictures are reset before the lookups, so the early returns below leave a
    // blank entry and not the previous item's.
    for (const auto& t : {UiNAME, Ammount})
        if (t) t->text.clear();
    LongLived::SetGroupAlpha(gameObject(), 1);
    for (const Ref<Image>& image : {Icon, SubIcon})
        if (image) LongLived::SetGroupAlpha(Ref<GameObject>(image->gameObject()), 0);
    if (uid < 1) return;
    auto gm = Shell();
    SoulData* record = gm ? gm->Record() : nullptr;
    // The record is reached through the shell, so finding an owned item also proves `gm` is set;
    // the lines below use it without a test.
    const ITEM::ItemData* owned = record ? ITEM::FindByUID(record->itemDatas, uid) : nullptr;
    if (!owned) return;
    Item_ = *owned;
    if (UiNAME) UiNAME->text = gm->ConvT_ItemName(Item_.ITEMID);
    ShowPictures(Item_.ITEMID);
    using T = ITEM::EITEMTYPE;
    if ((Item_.TYPE == T::USE || Item_.TYPE == T::USE_BATTLE || Item_.TYPE == T::OTHER || Item_.TYPE == T::ENHANCE) &&
        Ammount)
        Ammount->text = "x" + std::to_string(Item_.AMOUNT);
    if (Item_.TYPE != T::SOULFUL) return;
    const int cost = AbilityCost(Item_);
    if (Ammount) Ammount->text = gm->ConvT_WORD("SP") + " " + std::to_string(cost);
    auto bm = Director();
    auto member = Member(bm, Storage ? Storage->SEQ : 0);
    auto status = ComponentOf<Status>(member);
    if (!status || !status->charaData) return;
    const CData& c = *status->charaData;
    // SP equal to the cost is enough: 10 SP against a cost of 10 stays bright.
    if (ABIFLG && c.SP < cost) LongLived::SetGroupAlpha(gameObject(), 0.7f);
    if (Item_.SOULABILITY.ESOULABITYPE != ABI::ALTANATE) return;
    // The alternation shows its cool-down instead of its cost, and stays dim until HP has fallen low enough.
    if (c.ALT_COOLTIME_MINUTE > 0) {
        LongLived::SetGroupAlpha(gameObject(), 0.7f);
        char left[16];
        // Minutes are split into hours and minutes, so 125 shows as 02:05.
        std::snprintf(left, sizeof left, "%02d:%02d", c.ALT_COOLTIME_MINUTE / 60, c.ALT_COOLTIME_MINUTE % 60);
        if (Ammount) Ammount->text = left;
    } else if (Ammount) {
        Ammount->text.clear();
    }
    auto actor = member->GetComponent<ActionManager>();
    const bool alt = actor && actor->ALT_FLG;
    // The maximum includes HPX, and the floor of 1 prevents a division by zero. 39 of 100 HP gives
    // 0.39 and stays bright, while 40 of 100 gives 0.4 and is dimmed.
    const double x = static_cast<double>(c.HP) / std::max(1, c.MAXHP + c.HPX);
    // Debug mode drops the HP condition; an active ALT_FLG or a running cool-down still dims the
    // entry.
    if (gm->DEBUG_MODE ? (alt || c.ALT_COOLTIME_MINUTE > 0) : (x >= 0.4 || alt))
        LongLived::SetGroupAlpha(gameObject(), 0.7f);
}

void ItemButtonUseManager::TouchItem() {
    // Tested before Storage, because the wide view's enhancement entries take their own path and
    // need no storage window.
    if (ENHANCEFLG_STATUS) {
        TouchEnhanceItem();
        return;
    }
    if (!Storage) return;
    auto gm = Shell();
    if (!Select) {
        if (gm) gm->PlaySE(ESE::SELECT, 1, true);
        if (BFLG) {
            ClearError();
            OpenUiseItem();
        }
        // A blank entry still gives the select sound but has no item to describe.
        if (UID < 1) return;
        // In the enhancement chooser the gear stays in the details; the tap only chooses the item.
        Storage->SetDetails(Item_, ENHANCEFLG, gameObject());
        return;
    }
    // A second tap on the chooser's selected enhance item asks to apply it.
    if (ENHANCEFLG) {
        Storage->TouchEnhanceOK();
        return;
    }
    if (!BFLG || !ABIFLG) return;
    ClearError();
    if (gm) gm->PlaySE(ESE::SELECT, 1, true);
    auto bm = Director();
    auto member = Member(bm, Storage->SEQ);
    auto status = ComponentOf<Status>(member);
    if (!status || !status->charaData) return;
    const CData& c = *status->charaData;
    // A snapshot of what the refusal rules need, so AbilityRefusal can decide without reaching
    // into the battle objects. Flags whose component is missing keep their defaults.
    AbilityUser user;
    user.SP = c.SP;
    user.HP = c.HP;
    user.MAXHP = c.MAXHP + c.HPX;
    if (auto actor = member->GetComponent<ActionManager>()) {
        user.ALT_FLG = actor->ALT_FLG;
        user.ANTI_ALT = actor->ANTI_ALT;
    }
    user.ALT_COOLTIME_MINUTE = c.ALT_COOLTIME_MINUTE;
    user.OVERCLOCK = status->OVERCLOCK;
    user.REINFORCE = status->REINFORCE;
    if (auto card = ComponentOf<BcUiManager>(status->BCUI)) user.SELECT = card->SELECT;
    // Looks for a fallen member other than the user, whose own place in the party is skipped.
    for (int i = 0; i < static_cast<int>(bm->BCHARs.size()); ++i) {
        auto other = ComponentOf<Status>(bm->BCHARs[i]);
        if (i != Storage->SEQ && other && other->charaData && other->charaData->DEATH) user.otherMemberDown = true;
    }
    user.debug = gm && gm->DEBUG_MODE;
    user.alternationStage2 = bm->TR_ALTANATION2_FLG;
    if (auto no = AbilityRefusal(Item_, user, Item_.NAME)) {
        // Compares the untranslated key, so rewording that message in the rules would silently
        // stop this log line. Translation happens in the next step.
        if (no->message == "いまはしようできない！[トリガー:HP<40%]")
            Debug::Log("HP%:" + std::to_string(static_cast<double>(user.HP) / std::max(1, user.MAXHP)));
        ShowError(LongLived::Word(gm, no->message, no->A, no->B));
        return;
    }
    OpenAbi(Storage->SEQ);
}

// The enhance-item choosers draw their entries in blue.
void ItemButtonUseManager::SelectOn() {
    // Either flag makes the entry a chooser entry. SelectOff must test the same pair, or an entry
    // would lose its blue when deselected.
    const bool chooser = ENHANCEFLG || ENHANCEFLG_STATUS;
    const Color on = chooser ? Palette::COLROR_BLUE : Palette::COLROR_Y;
    if (auto image = GetComponent<Image>()) image->color = on;
    if (UiNAME) UiNAME->color = on;
    LongLived::SetGroupAlpha(ButtonBase, 0.9f);
}

void ItemButtonUseManager::SelectOff() {
    const bool chooser = ENHANCEFLG || ENHANCEFLG_STATUS;
    if (auto image = GetComponent<Image>()) image->color = chooser ? Palette::COLROR_BLUEDARK : Palette::COLROR_B;
    if (UiNAME) UiNAME->color = chooser ? Palette::COLROR_BLUE : Palette::COLROR_Y;
    LongLived::SetGroupAlpha(ButtonBase, 0.1f);
}

void ItemButtonUseManager::ShowError(const std::string& s) {
    auto gm = Shell();
    // The sound comes before the check for an error line, so a refusal is heard even in a window
    // without one. Without a shell it plays at volume 1.
    if (auto source = GetComponent<AudioSource>(); source && nocostSE)
        source->PlayOneShot(nocostSE, gm ? gm->GetVolume(1) : 1);
    if (!Storage || !Storage->UiERROR) return;
    Storage->UiERROR->gameObject()->transform()->localPosition = {-339, 283, 0};
    LongLived::SetGroupAlpha(Storage->UiERROR->gameObject(), 1);
    Storage->UiERROR->text = s;
}

void ItemButtonUseManager::ClearError() {
    // Hides the line through its alpha and leaves the object active, so ShowError only has to
    // raise the alpha again.
    if (!Storage || !Storage->UiERROR) return;
    Storage->UiERROR->gameObject()->transform()->localPosition = {-339, 283, 0};
    LongLived::SetGroupAlpha(Storage->UiERROR->gameObject(), 0);
    Storage->UiERROR->text.clear();
}
