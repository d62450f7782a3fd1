/*
 * Keeps the list of enabled volumes that PostProcessing::Evaluate reads through Applying. Volumes
 * enter and leave it in OnEnable and OnDisable.
 */
#include "engine/post/PostProcessVolume.h"

#include <algorithm>

namespace {
std::vector<Ref<PostProcessVolume>>& List() {
    static std::vector<Ref<PostProcessVolume>> list;
    return list;
}
}  // namespace

std::vector<Ref<PostProcessVolume>> PostProcessVolume::Applying() {
    // Emptied Refs go first, because the loop below dereferences each entry without a check.
    std::erase_if(List(), [](const Ref<PostProcessVolume>& r) { return !r; });
    std::vector<Ref<PostProcessVolume>> out;
    for (const auto& r : List())
        if (r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

void PostProcessVolume::OnEnable() { List().push_back(Ref<PostProcessVolume>(this)); }

void PostProcessVolume::OnDisable() {
    Ref<PostProcessVolume> self(this);
    // Removing the entry here means a volume enabled again moves to the end of the order.
    std::erase_if(List(), [&](const Ref<PostProcessVolume>& r) { return !r || r == self; });
}
