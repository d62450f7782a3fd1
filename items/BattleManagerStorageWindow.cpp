// The battle storage window: asked for by a member's ability (or storage) button, opened over the battle
// scene with the other buttons locked, closed with the buttons reopened a moment later, and destroyed once
// its closing slide is over; and the cards an ability loads, drawn into the member's hand.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cards/SPManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "items/ItemStorageManager.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using LongLived::FadeGroup;
using LongLived::GroupOf;
using LongLived::Shell;

namespace {

// Looked up by name at each call instead of being kept, so callers must be ready for an empty
// result.
Ref<BackManager> Back() {
    Ref<GameObject> go = GameObject::Find(BackManager::kObjectName);
    return ComponentOf<BackManager>(go);
}

// The sprite is searched for from the actor up through its parents. OpenStorage raises the order
// to 130 and CloseStorage sets it to 3.
void SortingOrder(const Ref<GameObject>& actor, int order) {
    if (auto sprite = actor ? actor->GetComponentInParent<SpriteRenderer>(true) : Ref<SpriteRenderer>{})
        sprite->sortingOrder = order;
}

void Trigger(const Ref<GameObject>& actor, std::string_view name) {
    if (auto animator = ComponentOf<Animator>(actor)) animator->SetTrigger(name);
}

void UnionInfosShown(const std::vector<Ref<GameObject>>& party, bool on) {
    for (const auto& actor : party)
        if (auto s = ComponentOf<Status>(actor); s && s->UNIONINFO) s->UNIONINFO->SetActive(on);
}

}  // namespace

// Decides whether the window may open and whether its tutorial page comes first. Items need a
// living member with a BS of at least 1 and are otherwise refused with a sound; an ability of a
// dead or absent member is ignored silently.
void BattleManager::ShowStorage(int seq, bool abi) {
    storageabiflg = abi;
    auto member = seq >= 0 && seq < static_cast<int>(BCHARs.size()) && BCHARs[seq] ? BCHARs[seq]->GetComponent<Status>()
                                                                                   : Ref<Status>{};
    const bool dead = !member || !member->charaData || member->charaData->DEATH;
    auto gm = Shell();
    // `dead` is tested first because it also covers an absent member or charaData, which the BS
    // test would otherwise dereference.
    if (!abi && (dead || member->charaData->BS < 1)) {
        if (audioSource && NoBS) audioSource->PlayOneShot(NoBS, gm ? gm->GetVolume(1) : 1);
        return;
    }
    if (abi && dead) return;
    // Abilities and items have separate pages, so having seen one does not hold back the other.
    const ECONFIRM page = abi ? ECONFIRM::TR_ABI : ECONFIRM::TR_BATTLEITEM_1;
    SoulData* record = gm ? gm->Record() : nullptr;
    const bool known =
        !record || std::ranges::any_of(record->TutorialDatas, [page](const auto& t) { return t.TutorialID == page; });
    if (known) {
        OpenStorage(seq, abi);
        return;
    }
    AddTutorial(page);
    gm->OK_SE();
    auto confirm = ComponentOf<ConfirmManager>(gm->UiCONFIRM);
    // Without a dialog there is nothing whose closing could open the window, so it is opened right
    // here.
    if (!confirm) {
        OpenStorage(seq, abi);
        return;
    }
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.msg = gm->ConvT_WORD(abi ? "-アビリティ-" : "-アイテム-");
    c.firstabi = abi;
    c.firstitem = !abi;
    // Carries the member through the dialog, so that the window later opens for the one whose
    // button was pressed.
    c.seq = seq;
    confirm->Open(page, c);  // closing the page opens the window
}

// Builds the window invisible and locked, fills it, then slides it in; OkStorage unlocks it at the
// end of the slide. ABI stays set until CloseStorage, which reads it to undo the matching half of
// this set-up.
void BattleManager::OpenStorage(int seq, bool abi) {
    if (abi) ABI = true;
    UnionInfosShown(BCHARs, false);
    LockStorageButton(false, seq, false);
    StorageOpenFLG = true;
    auto gm = Shell();
    ItemStorage = Instantiate(ItemStoragePrefab);
    auto storage = ComponentOf<ItemStorageManager>(ItemStorage);
    if (!storage) return;
    auto group = GroupOf(ItemStorage);
    if (group) {
        group->alpha = 0;
        // Keeps touches out until the slide is over, when OkStorage turns this back on.
        group->interactable = false;
    }
    if (auto title = storage->Title ? storage->Title->GetComponentInChildren<Text>() : Ref<Text>{}) {
        title->text = LongLived::Word(gm, abi ? "ABILITY" : "ITEM");
        title->fontSize = abi ? 54 : 52;
    }
    // The close button sits at the foot of the plate's right half: 100 units lower it would lie over the ACTION
    // button, further left over the list's last entries.
    if (storage->UiTOUCHCLOSE) storage->UiTOUCHCLOSE->transform()->localPosition = {-195, -280, 0};
    if (SceneCanvas) ItemStorage->transform()->SetParent(SceneCanvas->transform(), false);
    // Has to follow SetParent, since the position is meant in the canvas's own coordinates.
    ItemStorage->transform()->localPosition = {500, -480, 0};
    ItemStorage->transform()->SetAsLastSibling();  // drawn over the battle canvas's other parts
    // Set before the window is filled below, and read again by CloseStorage to find whose window
    // it was.
    storage->SEQ = seq;
    if (abi) {
        storage->TouchUSE_ABI();
    } else {
        storage->TouchUSE_BATTLE();
    }
    FadeGroup(group, 1, 0.01f);
    // A short slide of 105 units to the left, from x 500 to 395. The callback holds a Ref, so
    // nothing is called if the director goes first.
    Tween::LocalMove(ItemStorage->transform(), {395, -480, 0}, 0.02f)
        .SetEase(Ease::InCirc)
        .OnComplete([self = Ref<BattleManager>(GetComponent<BattleManager>())] {
            if (self) self->OkStorage();
        });
    // An ability brings just its user to the front, items the whole party; CloseStorage lowers the
    // same actors again.
    if (abi) {
        if (seq >= 0 && seq < static_cast<int>(BCHARs.size())) SortingOrder(BCHARs[seq], 130);
    } else {
        for (const auto& actor : BCHARs) SortingOrder(actor, 130);
    }
    if (seq >= 0 && seq < static_cast<int>(BCHARs.size()) && BCHARs[seq]) {
        Trigger(BCHARs[seq], abi ? "READY_ABI" : "READY_ITEM");
        if (auto actor = BCHARs[seq]->GetComponent<ActionManager>()) actor->ReadyAbiRAP();
    }
}

// Runs when the opening slide ends. The close action is registered with the back manager here, so
// it comes into force with a window that already takes touches.
void BattleManager::OkStorage() {
    if (auto group = GroupOf(ItemStorage)) group->interactable = true;
    StartCoroutine(StorageDescription());
    if (auto back = Back()) back->SetClose(ECLOSE::STORAGE_BATTLE);
}

Routine BattleManager::StorageDescription() {
    co_await Wait(0.1f);
    auto storage = ComponentOf<ItemStorageManager>(ItemStorage);
    // The window may have been closed during the wait, and without a selected button there is
    // nothing to describe.
    if (!storage || !storage->SELECTEDBUTTON || !storage->UiBATTLE_DESCRIPTION) co_return;
    FadeGroup(GroupOf(storage->UiBATTLE_DESCRIPTION), 1, 0.1f);
    // Drawn over the window, where it stands in the window's right half beside the list: at the screen's
    // middle, on this canvas, it would lie on the enemy's panel.
    storage->UiBATTLE_DESCRIPTION->transform()->SetAsLastSibling();
}

// Undoes OpenStorage. `use` tells whether something was used: if not, the member plays NOUSE and
// the scene reopens after 0.3 seconds instead of 0.5.
void BattleManager::CloseStorage(bool use, float wait) {
    if (auto back = Back()) back->TouchClose(ECLOSE::STORAGE_BATTLE);
    // Has to be lowered before the closing slide ends, because DestroyStorage leaves the window
    // alone while this is set.
    StorageOpenFLG = false;
    if (auto menu = ComponentOf<::MainManager>(MainManager))
        for (const auto& card : menu->McUiPrefabs)
            if (auto ui = ComponentOf<McUiManager>(card); ui && ui->UiTOUCH) ui->UiTOUCH->SetActive(false);
    auto storage = ComponentOf<ItemStorageManager>(ItemStorage);
    const int seq = storage ? storage->SEQ : 0;
    const bool validSeq = seq >= 0 && seq < static_cast<int>(BCHARs.size()) && BCHARs[seq];
    auto member = validSeq ? BCHARs[seq]->GetComponent<Status>() : Ref<Status>{};
    // After an ability the member's cards go back under its BCUI, keeping their place on screen.
    // This comes before the window is destroyed, since a card still parented to it would go with
    // it.
    if (ABI && member)
        for (const auto& card : member->SPPREFABs)
            if (card && member->BCUI) card->transform()->SetParent(member->BCUI->transform(), true);
    float delay = 0.5f;
    if (!use) {
        if (validSeq) Trigger(BCHARs[seq], "NOUSE");
        delay = 0.3f;
    }
    StartCoroutine(SceneWaitOpen(delay, true, seq, false, false));
    if (ItemStorage) {
        auto group = GroupOf(ItemStorage);
        if (group) group->interactable = false;
        FadeGroup(group, 0, 0.2f);
        if (ABI) {
            if (validSeq) SortingOrder(BCHARs[seq], 3);
            // Hands `wait` on to DestroyStorage, which runs later from the tween and takes no
            // arguments.
            waitDestroy = wait;
        } else {
            for (const auto& actor : BCHARs) SortingOrder(actor, 3);
        }
        Tween::LocalMove(ItemStorage->transform(), {500, -480, 0}, 0.2f)
            .SetEase(Ease::OutCirc)
            .OnComplete([self = Ref<BattleManager>(GetComponent<BattleManager>())] {
                if (self) self->DestroyStorage();
            });
    }
    if (validSeq)
        if (auto actor = BCHARs[seq]->GetComponent<ActionManager>()) actor->StopAbi();
    // Cleared near the end because the card, sorting and delay steps above still depend on it.
    ABI = false;
    UnionInfosShown(BCHARs, true);
}

void BattleManager::DestroyStorage() {
    // The window that was closed goes; one opened meanwhile stays.
    if (ItemStorage && !StorageOpenFLG) StartCoroutine(DestroyStorageAfter(ItemStorage, waitDestroy));
}

// Takes the window as an argument, because ItemStorage may point to a newer one when the wait is
// over. If window A is closing and B opens during the wait, A is destroyed and ItemStorage keeps
// B.
Routine BattleManager::DestroyStorageAfter(Ref<GameObject> window, float wait) {
    co_await Wait(wait);
    if (!window) co_return;
    if (ItemStorage == window) ItemStorage = {};
    Destroy(window);
}

void BattleManager::UseSPRAP(int seq, int cost, float wait) { StartCoroutine(UseSP(seq, cost, wait)); }

void BattleManager::ReciveHandItem(int seq, int itemcount) { StartCoroutine(InitItemSoulPanelOne(seq, itemcount)); }

// Draws up to itemcount cards from the front of the member's TMPDECKs, 0.1 seconds apart. The
// member is looked up again on each pass, as the party can change during the wait.
Routine BattleManager::InitItemSoulPanelOne(int seq, int itemcount) {
    for (int k = 0; k < itemcount; ++k) {
        auto status = seq >= 0 && seq < static_cast<int>(BCHARs.size()) && BCHARs[seq]
                          ? BCHARs[seq]->GetComponent<Status>()
                          : Ref<Status>{};
        if (!status || !status->charaData) co_return;
        // A full hand, a dead member or an empty deck skips the pass without a wait. With MAXHAND
        // 5, a count of 4 and itemcount 3, one card is drawn and, once the count reads 5, the
        // other two passes do nothing.
        if (GetSBCount(status->SPPREFABs) >= status->charaData->MAXHAND || status->charaData->DEATH ||
            status->TMPDECKs.empty())
            continue;
        // Copied out first, so the card outlives the erase below. The present size of SPPREFABs is
        // passed as the new panel's index, one past the last card.
        const SPOWData top = status->TMPDECKs.front();
        CreatePanel(true, seq, static_cast<int>(status->SPPREFABs.size()), top, false, false);
        status->TMPDECKs.erase(status->TMPDECKs.begin());
        SoulPanelInfo(seq);
        co_await Wait(0.1f);
    }
}
