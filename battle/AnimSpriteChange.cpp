/*
 * Awake loads the replacement frames and builds the family map; each LateUpdate then replaces the
 * sprite on show with the loaded one that bears its swapped name.
 */
#include "battle/AnimSpriteChange.h"

#include "battle/rules/SpriteFrameSwap.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void AnimSpriteChange::prepare() {
    resSprArr = Sprite::LoadAll(spriteResourcePath);
    sr = GetComponent<SpriteRenderer>();
    repDic.clear();
    // emplace keeps the first row for a family, so a later duplicate is logged and ignored.
    for (const auto& row : replaceInfo)
        if (!repDic.emplace(row.fromName, row.toName).second)
            Debug::LogError("AnimSpriteChange: the family " + row.fromName + " is swapped twice");
}

// A frame with no swapped name, or whose swapped name was not loaded, stays as it is.
void AnimSpriteChange::sprChange() {
    if (!sr || !sr->sprite) return;
    auto swapped = SwappedFrameName(sr->sprite->name, repDic);
    if (!swapped) return;
    for (const auto& s : resSprArr)
        if (s && s->name == *swapped) {
            sr->sprite = s;
            return;
        }
}
