#include "dialogs/SaveSlotFaceAndDriverManager.h"

#include "battle/CharaFace.h"

#include "engine/core/NumberFormat.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

void SaveSlotFaceAndDriverManager::SetData(const CData& c) {
    Ref<GameManager> gm = LongLived::Shell();
    if (!gm) return;
    // A step that can't be completed ends the card there; what it shows so far stays.
    if (UiNAME) UiNAME->text = gm->ConvT_WORD(c.NAME) + ":" + gm->ConvT_ItemName(c.ACCE_2.ITEMID);
    Ref<MainManager> menu = LongLived::Menu();
    const float rate = menu ? menu->GetSyncRate(c.ACCE_2.UID, c.ID) : 0.0f;
    if (UiTOTALSYNCRATE) UiTOTALSYNCRATE->text = NumberFormat::Custom(rate, "##0.00") + "%";
    const Chara* chara = COBJ ? COBJ->Find(c.ID) : nullptr;
    if (!chara) {
        Debug::LogError("キャラ画像、ドライバー読み込み時エラー: no character " + std::to_string(c.ID));
        return;
    }
    if (UiFACE) UiFACE->sprite = CharaFace(chara, gm->ConvT_WORD(c.NAME), {32, 32});
    const ITEM::Item* driver = IOBJ ? IOBJ->FindItem(c.ACCE_2.ITEMID) : nullptr;
    if (!driver) {
        Debug::LogError("キャラ画像、ドライバー読み込み時エラー: no driver " + std::to_string(c.ACCE_2.ITEMID));
        return;
    }
    if (UiICON) {
        UiICON->sprite = Sprite::Load(driver->SPRITE);
        UiICON->color = Color::white();
    }
}

Ref<GameObject> MakeSaveSlotFaceAndDriverManager(Transform* parent) {
    // One row across the slot's plate: the face, "name:driver" on one 14 px line (a word of a driver's name
    // never wraps), the driver's icon and its rate.
    auto card = ObjectBuilder::With<RectTransform>("FaceCard", parent);
    UiKit::SetSize(card, {960, kFaceCardHeight});
    auto view = card.Add<SaveSlotFaceAndDriverManager>();
    auto mask = card.Child<RectTransform>("UiFACE_MASK").At({-460, 0, 0});
    UiKit::SetSize(mask, {34, 34});
    mask.Add<Image>()->color = Palette::COLROR_BLUEDARK;
    // Each face shows only inside its own mask, so neighbouring cards never show through each other.
    mask.Add<Mask>();
    view->UiFACE_MASK = mask.object();
    auto face = mask.Child<RectTransform>("UiFACE");
    UiKit::SetSize(face, {32, 32});
    view->UiFACE = face.Add<Image>();
    view->UiFACE->raycastTarget = false;
    view->UiNAME = UiKit::AddLabel(card, "UiNAME", "", 30, {-145, 0, 0}, {570, kFaceCardHeight});
    view->UiNAME->color = Palette::COLROR_Y;
    view->UiNAME->alignment = TextAnchor::MiddleLeft;
    view->UiNAME->resizeTextForBestFit = true;
    view->UiNAME->resizeTextMinSize = 29;
    view->UiNAME->resizeTextMaxSize = 30;
    auto icon = card.Child<RectTransform>("UiICON").At({165, 0, 0});
    UiKit::SetSize(icon, {28, 28});
    view->UiICON = icon.Add<Image>();
    view->UiICON->color = Color::clear();  // until a driver gives it a picture
    view->UiICON->raycastTarget = false;
    view->UiTOTALSYNCRATE = UiKit::AddLabel(card, "UiTOTALSYNCRATE", "", 30, {275, 0, 0}, {180, kFaceCardHeight});
    view->UiTOTALSYNCRATE->alignment = TextAnchor::MiddleLeft;
    view->UiTOTALSYNCRATE->color = Palette::COLROR_Y;
    return card.object();
}
