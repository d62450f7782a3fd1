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

class BattleManager;
class ItemStorageManager;
class StatusWideViewManager;

class ItemButtonUseManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "ItemUseButton";

    Ref<Image> UiLAMP;
    Ref<Text> UiNAME, UiOVER;
    // The item's picture and its three corner marks; each is shown by the alpha of its canvas group.
    Ref<Image> Icon, SubIcon, IconRight, IconLeft;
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
    // The entry's height after `SetData`: taller when the name needs a line of its own over the count.
    float EntryHeight() const;
    // The catalogue's pictures of the item, or with `book` the shell's arts book alone.
    void ShowPictures(int itemId, bool book = false);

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
    bool ENHANCEFLG = false;  // entry of the enhancement chooser

    // ---- the equipment and status wide view ----
    bool ENHANCEFLG_STATUS = false;  // an entry of the wide view's enhancement list
    Ref<StatusWideViewManager> StatusWideView;
    // A tap on an enhancement entry: the first selects it, a second asks to apply it.
    void TouchEnhanceItem();

    // ---- the battle's card pickers and item list ----
    // The tap-to-use panels of the members the entry's battle item may be used on (nothing for an ability).
    void OpenUiseItem();
    // A tap on member `targetSEQ`'s panel: the panels close and the item is used on that member.
    void TouchItemUI(int targetSEQ);
    // The target cursor on the item's receivers (a whole-party item: every member).
    void TargetToUse();
    // Whether the member is cooling down from its alternation (else the error line says the item does nothing).
    bool CheckAltanate(int member);
    // An item's soul bits on top of the member's draw pile and into its hand (the item use closes the window).
    Routine OpenItemToSB2(int member);
    // The change-of-kind ability on the member's hand: every qualifying card changes at once.
    void ChangeSB(int member);
    // Marks the member's qualifying cards (or those of every living member) for the player to pick one.
    void ChoiceSB(int member);
    void ChoiceSBOther();
    // Whether the cure `antiid` (an item effect kind) finds a card to heal in the member's hand.
    bool CheckAnti(int member, ITEM::VALUTYPE antiid);
    // Heals the cards the cure reaches; true when it found any.
    bool UseAnti(const ITEM::ItemData& item, int member, ITEM::VALUTYPE antiid);

private:
    // Marks the qualifying cards of one member for the ability's kind; the number marked.
    int MarkForChoice(int member, bool other);
    // After the marking: the choice title and its closing panel, or the refusal when nothing was marked.
    void OpenChoice(int count);
    // The "no card to act on" refusal.
    void NoCardError();
    // The item's soul bits on top of the member's pile, with their labels over its deck; the number put.
    int PutItemSoulBits(int member);
    // The director's party member at that place, or empty.
    static Ref<GameObject> Member(const Ref<BattleManager>& bm, int seq);
    // `SetData`'s texts, then the row laid out around them.
    void SetTexts(std::int64_t uid);
    void LayOutRow();
};

// Registers the use-item and gear entry templates (idempotent).
void RegisterItemButtonTemplates();
