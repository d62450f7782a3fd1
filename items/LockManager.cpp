/*
 * Keeps one item's lock or union switch in step between the toggle, the owned record and the
 * equipment slots. Set or SetUnion binds a copy of the item and draws its state; Change then flips
 * the flag, writes it to every record with the same UID, plays a sound and redraws. Binding has to
 * come first, since Change works on the bound UID.
 */
#include "items/LockManager.h"

#include "battle/records/CData.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "items/StorageKit.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using namespace LongLived;
using namespace StorageKit;

namespace {
// Every record of the item: the list's and, while worn, its slot's.
template <class F>
void ForEachCopy(std::int64_t uid, F&& f) {
    SoulData* record = Record().get();
    if (!record) return;
    for (ITEM::ItemData& d : record->itemDatas)
        if (d.UID == uid) f(d);
    for (const auto& c : record->CDats) {
        if (!c) continue;
        // A worn item's slot holds its own copy, so changing the list alone would leave the slot
        // with the old flag.
        for (ITEM::ItemData* slot : {&c->WEAPON_M, &c->WEAPON_S, &c->ARMOR_A, &c->ARMOR_B, &c->ACCE_1, &c->ACCE_2,
                                     &c->ACCE_3, &c->ACCE_4, &c->SOUL_1, &c->SOUL_2, &c->UNION_1, &c->UNION_2})
            if (slot->UID == uid) f(*slot);
    }
}
}  // namespace

void LockManager::Set(const ITEM::ItemData& item) {
    itemData = item;
    if (Ref<Button> b = GetComponent<Button>()) b->interactable = true;
    Lock(item.LOCK);
}

void LockManager::SetUnion(const ITEM::ItemData& item) {
    itemData = item;
    if (Ref<Button> b = GetComponent<Button>()) b->interactable = true;
    SwitchUnion(item.UNIONSWITCH);
}

void LockManager::Lock(bool flag) {
    // The picture changes only if the one for the new state is set; the alpha below shows the
    // state either way.
    if (Ref<Image> image = GetComponent<Image>(); image && (flag ? LOCKON_IMG : LOCKOFF_IMG))
        image->sprite = flag ? LOCKON_IMG : LOCKOFF_IMG;
    SetGroupAlpha(Panel ? Panel : Ref<GameObject>(gameObject()), flag ? 1.0f : 0.5f);
}

void LockManager::SwitchUnion(bool flag) {
    if (Ref<Image> image = GetComponent<Image>(); image && (flag ? CHECKON_IMG : CHECKOFF_IMG))
        image->sprite = flag ? CHECKON_IMG : CHECKOFF_IMG;
    SetGroupAlpha(Panel ? Panel : Ref<GameObject>(gameObject()), flag ? 1.0f : 0.5f);
}

void LockManager::Change() {
    PlaySE(GameManager::ESE::SELECT);
    // Only a UNION item bound outside the storage screen flips its union switch.
    const bool lock = itemData.TYPE != ITEM::EITEMTYPE::UNION || STORAGE_FLG;
    // The bound copy may be stale (the wide view or a use changed the record since): flip the owned state.
    if (SoulData* record = Record().get())
        if (const ITEM::ItemData* owned = ITEM::FindByUID(record->itemDatas, itemData.UID)) {
            itemData.LOCK = owned->LOCK;
            itemData.UNIONSWITCH = owned->UNIONSWITCH;
        }
    // Refers into the bound copy, so the flip updates it too. If that copy says unlocked but the
    // owned record is locked, the refresh makes it true and the flip false, and every record ends
    // up unlocked.
    bool& flag = lock ? itemData.LOCK : itemData.UNIONSWITCH;
    flag = !flag;
    const bool now = flag;
    ForEachCopy(itemData.UID, [lock, now](ITEM::ItemData& d) { (lock ? d.LOCK : d.UNIONSWITCH) = now; });
    // The clips sound the other way round: unlocking plays the locked sound.
    if (AudioClipPtr clip = now ? UnlockedSE : LockedSE)
        if (Ref<AudioSource> source = GetComponent<AudioSource>()) source->PlayOneShot(clip, 1);
    if (lock)
        Lock(now);
    else
        SwitchUnion(now);
}
