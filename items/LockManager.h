#pragma once
// The lock toggle of the item details: shows an owned item's LOCK and flips it; for arts shown outside the
// storage screen it shows and flips UNIONSWITCH instead. The item is found again by UID when tapped, so the
// toggle changes the owned record (and the equipment slot's copy of a worn one).
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "items/records/ItemData.h"

class LockManager : public Behaviour {
public:
    Ref<GameObject> Panel;    // shows the state by its canvas group's alpha
    ITEM::ItemData itemData;  // the bound item as it was bound
    AudioClipPtr LockedSE, UnlockedSE;
    std::shared_ptr<Sprite> LOCKON_IMG, LOCKOFF_IMG, CHECKON_IMG, CHECKOFF_IMG;
    bool STORAGE_FLG = false;  // bound by the storage screen

    void Set(const ITEM::ItemData& item);
    void SetUnion(const ITEM::ItemData& item);
    void Lock(bool flag);
    void SwitchUnion(bool flag);
    void Change();
};
