#pragma once
// A gear entry of the inventory, shop and storage screens. So far it shows the item's name and the limit
// mark; the rest of the entry comes with the item screens.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/records/ItemMonoRef.h"
#include "shell/records/ESORTKEY.h"

class ItemButtonManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "ItemEquipButton";

    Ref<Image> UiLAMP;
    Ref<Text> UiNAME, UiOVER;
    ITEM::ItemMonoRef IM;

    void SetData(ITEM::ItemMonoRef im, CSO::ESORTKEY sortkey, bool shop, bool over, bool storage);
};
