#pragma once
// A use-item entry of the inventory screens (usable, battle, other, union and enhancement items). So far it
// shows the item's name and, when the party can carry no more, the limit mark; the inventory screens that
// fill the rest of it are not built yet; the battle storage's card choice closes through RetrunChoiceSB.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoRef.h"

class ItemButtonUseManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "ItemUseButton";

    Ref<Image> UiLAMP;
    Ref<Text> UiNAME, UiOVER;
    ITEM::ItemMonoRef IM;

    ITEM::ItemData Item_;  // the item a battle-storage button uses

    // Closes the card choice the button opened; `clearhand`: the hand changed and is tidied up.
    void RetrunChoiceSB(bool clearhand);
    // `over`: the item was not given because the party can carry no more; `result`: shown on the result panel.
    void SetData(ITEM::ItemMonoRef im, bool over, bool result);
};

// Registers the use-item and gear entry templates (idempotent).
void RegisterItemButtonTemplates();
