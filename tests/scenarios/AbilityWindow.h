#pragma once
// A member's ability used as a player uses it in battle: the member's ability button (its first-time page closed),
// then two taps on the window's entry for the ability: the first selects it, the second uses it (or shows why not
// on the window's error line).
//
//   ASSERT_TRUE(UseAbilityByTaps(play(), *bm, 4007));
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "app/Game.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"

inline ::testing::AssertionResult UseAbilityByTaps(Driver& play, BattleManager& bm, int itemId, int member = 0) {
    auto s = member < static_cast<int>(bm.BCHARs.size()) ? bm.BCHARs[member]->GetComponent<Status>() : Ref<Status>();
    auto card = s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>();
    if (!card || !card->UiABI) return ::testing::AssertionFailure() << "no member " << member;
    play.game().events().TapObject(*card->UiABI);
    play.RunFrames(1);
    const bool opened = play.RunUntil(
        [&] {
            if (play.IsActive("UiCONFIRM")) play.Tap("UiCLOSE");
            auto window = bm.ItemStorage ? ComponentOf<CanvasGroup>(bm.ItemStorage) : Ref<CanvasGroup>();
            return bm.StorageOpenFLG && window && window->interactable;
        },
        3);
    if (!opened) return ::testing::AssertionFailure() << "the ability window never opened";
    play.RunSeconds(0.3f);
    auto window = bm.ItemStorage->GetComponent<ItemStorageManager>();
    Ref<GameObject> entry;
    for (const auto& go : window->Items)
        if (auto e = ComponentOf<ItemButtonUseManager>(go); e && e->Item_.ITEMID == itemId) entry = go;
    if (!entry) return ::testing::AssertionFailure() << "the window lists no ability " << itemId;
    for (int tap = 0; tap < 2 && bm.StorageOpenFLG; ++tap) {
        play.game().events().TapObject(*entry);
        play.RunSeconds(0.3f);
    }
    if (bm.StorageOpenFLG && window->UiERROR && !window->UiERROR->text.empty())
        return ::testing::AssertionFailure() << "refused: " << window->UiERROR->text;
    return ::testing::AssertionSuccess();
}
