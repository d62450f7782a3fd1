// The description an equipment-kind entry writes for its item: the kind caption and the status rows.
#include <string>

#include "battle/records/CData.h"
#include "items/ItemButtonManager.h"
#include "items/ItemManager.h"
#include "items/StorageKit.h"
#include "items/records/ItemObjects.h"
#include "items/rules/ItemDescriptionTexts.h"
#include "menu/MainManager.h"
#include "menu/StatusLabelManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

using namespace LongLived;
using namespace StorageKit;
using T = ITEM::EITEMTYPE;
using ABI = ITEM::ESOULABITYPE;

namespace {

// Wraps the translation as a function to pass along, so the description rules can look words up
// without knowing the shell.
ITEM::WordFn WordLookup() {
    return [](std::string_view t) { return Word(t); };
}

// The shell is fetched at each lookup, not when the function is made. Without a shell the key
// comes back untranslated.
ITEM::WordFn MaterialLookup() {
    return [](std::string_view t) {
        Ref<GameManager> gm = Shell();
        return gm ? gm->ConvT_MATERIAL(t) : std::string(t);
    };
}

// Decides the caption and what the second text holds: an ability of another kind counts as usable
// in battle and shows its own description there. A new always-on kind has to be added here.
bool Passive(ABI k) {
    return k == ABI::PASSIVE || k == ABI::PASSIVE_AWAKE || k == ABI::PASSIVE_AWAKE_STATUS ||
           k == ABI::PASSIVE_AWAKE_AP || k == ABI::PASSIVE_AWAKE_SB_BONUS;
}

// Appends to the panel without clearing it, so labels from an earlier item stay until someone else
// removes them.
void AddRows(const Ref<GameObject>& panel, const std::vector<IBUTTON::StatusData>& rows) {
    for (const IBUTTON::StatusData& row : rows) {
        Ref<GameObject> label = Instantiate(Template("StatusLabel"), panel->transform());
        if (Ref<StatusLabelManager> m = ComponentOf<StatusLabelManager>(label)) m->SetData(row);
    }
}

}  // namespace

void ItemButtonManager::SetGearDescription(Ref<Text> TEXTA, Ref<Text> TEXTB, Ref<Text>, const std::string&,
                                           Ref<GameObject> StatusLabelPanel) {
    // Both texts must start empty: the last step writes the status line into TEXTB only if nothing
    // is there, and a leftover description would keep it out.
    SetText(TEXTA, "");
    SetText(TEXTB, "");
    const ITEM::WordFn word = WordLookup();
    // `entry` below is a plain pointer into the catalogue, so this shared pointer is held to the
    // end of the method to keep it valid.
    std::shared_ptr<const ITEM::ItemObjects> catalogue;
    if (Ref<ItemManager> factory = Factory()) catalogue = factory->IOBJ;
    const ITEM::Item* entry = catalogue ? catalogue->FindItem(Item.ITEMID) : nullptr;
    Ref<GameManager> gm = Shell();
    std::string caption;
    switch (Item.TYPE) {
        case T::SOULDRIVER:
            caption = word("のうりょくをたかめソウルビットをロードするためのデバイス");
            break;
        case T::ENHANCE:
            caption = word("そうびをカスタマイズするそうち");
            break;
        case T::SOULFUL:
            if (Passive(Item.SOULABILITY.ESOULABITYPE)) {
                caption = word("つねにこうかをはつどうするアビリティ");
            } else {
                caption = word("バトルでしようできるアビリティ");
                // Filling TEXTB here means the status line won't be written at the end. A passive
                // ability leaves it empty and gets that line instead.
                SetText(TEXTB, gm ? gm->ConvT_ItemDescB(Item.ITEMID) : std::string());
            }
            break;
        default:
            // An item absent from the catalogue is captioned with material NO. A fixed caption for
            // the ITEMID, where there is one, replaces the composed caption.
            caption = ITEM::GetWeaponSBString(word, MaterialLookup(), Item.TYPE,
                                              entry ? entry->MATERIAL : ITEM::EMATERIALTYPE::NO);
            if (std::string fixed = ITEM::AccessoryCaption(Item.ITEMID); !fixed.empty()) caption = word(fixed);
            break;
    }
    SetText(TEXTA, caption);

    std::vector<IBUTTON::StatusData> rows;
    // PASSIVE_AWAKE_STATUS abilities get no row labels, but their text line is still built. The
    // driver branch doesn't use this flag.
    const bool drawn = StatusLabelPanel && Item.SOULABILITY.ESOULABITYPE != ABI::PASSIVE_AWAKE_STATUS;
    std::string line;
    if (Item.TYPE == T::SOULDRIVER) {
        // A driver keeps its values as DriverData, so they are recast as the StatusUP list
        // GetStatusUPString takes. The cast drops the fraction before the sync rate is handed
        // over: 12.7 becomes 12.
        std::vector<ITEM::StatusUP> base;
        for (const ITEM::DriverData& d : Item.SOULDRIVER.BASEDATAs) {
            ITEM::StatusUP st;
            st.vALUTYPE = d.VALUTYPE;
            st.VALUE = static_cast<int>(d.VALUE);
            base.push_back(st);
        }
        // The rate of the character the wide view shows, whoever wears the driver.
        float sync = 0;
        Ref<MainManager> mm = Menu();
        const std::shared_ptr<CData> shown = WideViewMember();
        // Falls back to CHARAID when the wide view shows nobody. The rate is divided by 100, so 85
        // becomes 0.85; with no menu or an id of 0 it stays 0.
        const int id = shown ? shown->ID : CHARAID;
        if (mm && id != 0) sync = mm->GetSyncRate(Item.UID, id) / 100.0f;
        // WEAKCRUSHs and WEAKELEMENTs go in only when there is a panel; a text-only driver
        // description leaves them out.
        line = ITEM::GetStatusUPString(word,
                                       {.SU = &base,
                                        .WC = StatusLabelPanel ? &Item.WEAKCRUSHs : nullptr,
                                        .WE = StatusLabelPanel ? &Item.WEAKELEMENTs : nullptr,
                                        .sync = sync},
                                       StatusLabelPanel ? &rows : nullptr);
    } else {
        // Other kinds don't depend on a wearer, so they pass a fixed sync of 1 where a driver
        // passes its rate.
        line = ITEM::GetStatusUPString(word,
                                       {.SU = &Item.STATUSUPs,
                                        .WC = &Item.WEAKCRUSHs,
                                        .WE = &Item.WEAKELEMENTs,
                                        .WS = &Item.WEAKSTATEs,
                                        .SP = &Item.SPDATAs,
                                        .sync = 1},
                                       drawn ? &rows : nullptr);
    }
    if (StatusLabelPanel) AddRows(StatusLabelPanel, rows);
    if (TEXTB && TEXTB->text.empty()) TEXTB->text = line;
}
