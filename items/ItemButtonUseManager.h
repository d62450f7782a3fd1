#pragma once
// A use-item entry of the inventory screens (usable, battle, other, union and enhancement items). It shows
// the item's name and, when the party can carry no more, the limit mark; in the battle storage window it is
// an ability entry: a first tap selects it, a second one uses the ability (its refusals, then its dispatch),
// and an ability that loads soul bits puts them on the member's pile and into its hand.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoRef.h"

class ItemStorageManager;
class StatusWideViewManager;

class ItemButtonUseManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "ItemUseButton";

    Ref<Image> UiLAMP;
    Ref<Text> UiNAME, UiOVER;
    Ref<Text> Ammount;           // count, or the ability's SP cost
    Ref<GameObject> UiSELECT;    // selection frame, hidden until the entry is selected
    Ref<GameObject> ButtonBase;  // the plate inside the frame (a canvas group)
    AudioClipPtr nocostSE;       // the refusal sound
    ITEM::ItemMonoRef IM;

    std::int64_t UID = 0;             // the owned item shown; below 1 the entry is blank
    ITEM::ItemData Item_;             // the owned item with that UID
    bool Select = false;              // this entry is the selected one
    bool BFLG = false;                // entry of the battle storage window
    bool ABIFLG = false;              // the entry is an ability
    Ref<ItemStorageManager> Storage;  // the window the entry lists in

    // Closes the card choice the button opened; `clearhand`: the hand changed and is tidied up.
    void RetrunChoiceSB(bool clearhand);
    // `over`: the item was not given because the party can carry no more; `result`: shown on the result panel.
    void SetData(ITEM::ItemMonoRef im, bool over, bool result);
    // An owned item: its name, and for an ability its cost (dimmed when the window's member can't pay).
    void SetData(std::int64_t uid);

    // A tap: the first selects the entry, a second one on a battle ability uses it.
    void TouchItem();
    void SelectOn();
    void SelectOff();
    // The window's error line, with the refusal sound.
    void ShowError(const std::string& s);
    void ClearError();

    // ---- battle abilities ----
    // The ability of this entry used by party member `member` (the window's member), by its kind.
    void OpenAbi(int member);
    void StartALTANATE(int member);
    // The ability's soul bits on top of the member's draw pile and into its hand; closes the window with a
    // destruction delay of `wait` seconds.
    Routine OpenItemToSB(int member, float wait);

public:
    // ---- the field storage, shop and gear box ----

    // ---- the equipment and status wide view ----
    bool ENHANCEFLG_STATUS = false;  // an entry of the wide view's enhancement list
    Ref<StatusWideViewManager> StatusWideView;
    // A tap on an enhancement entry: the first selects it, a second asks to apply it.
    void TouchEnhanceItem();

    // ---- the battle's card pickers and item list ----
};

// Registers the use-item and gear entry templates (idempotent).
void RegisterItemButtonTemplates();
