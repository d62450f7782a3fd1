#pragma once
// One party member's card in a slot summary: name and soul driver, the driver's sync rate, face and icon.
#include <memory>

#include "battle/records/CData.h"
#include "battle/records/CharaObject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/records/ItemObjects.h"

class SaveSlotFaceAndDriverManager : public Behaviour {
public:
    std::shared_ptr<const ITEM::ItemObjects> IOBJ;
    std::shared_ptr<const CharaObject> COBJ;
    Ref<Text> UiNAME, UiTOTALSYNCRATE;
    Ref<Image> UiICON, UiFACE;
    Ref<GameObject> UiFACE_MASK;

    void SetData(const CData& c);
};

// One card's height: the cards of a party stand one under another.
inline constexpr float kFaceCardHeight = 36;
// A face card under `parent` (a slot entry's character panel).
Ref<GameObject> MakeSaveSlotFaceAndDriverManager(Transform* parent);
