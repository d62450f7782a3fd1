#pragma once
// One enhancement slot ("core") of a gear shown in the storage screen or the equipment wide view: its frame and centre
// tell whether the slot is filled; a tap on a filled core asks to empty it, on an empty one it opens the chooser of
// enhancement items for the first empty slot. The dialog's OK fills or empties it.
#include <string>

#include "engine/scene/Behaviour.h"
#include "items/records/ItemData.h"

class Image;

class EnhanceManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "EnhanceCore";
    enum class EENTYPE { NONE = 0, SB = 1, STATUS = 2, WRELEMENT = 3, WRCRUSH = 4 };

    int Seq = 0;          // the slot number, from 1
    ITEM::ItemData Item;  // a copy of the gear; the owned record is found again by UID
    bool Enhance_Flg = false;
    EENTYPE ENTYPE = EENTYPE::NONE;
    std::string EnhanceDiscription;
    bool StatusWideView_Flg = false;
    Ref<Image> Flame, Core;
    Ref<GameObject> addicon;
    Ref<GameObject> Storage;     // the storage screen that made the slot; empty for the wide view's
    Ref<GameObject> ItemButton;  // the storage list's entry of the gear

    void SetData(int seq, const ITEM::ItemData& item, bool statuswideview_flg);
    void TouchCore();
    // Opens the owning screen's chooser for this slot.
    void Enhance();
    void SetEnhance(ITEM::StatusUP uP);
    void SetEnhance(ITEM::SPItemData sb);
    // Empties the slot and gives the enhance item back when one gives its effect.
    void ClearEnhance();

private:
    // The gear's wearer takes the changed gear into its slot and is rebuilt.
    void RebuildWearer(const ITEM::ItemData& gear);
};

// Registers the core template "EnhanceCore" (idempotent).
void RegisterEnhanceCoreTemplate();
