#include "items/ItemButtonManager.h"

#include <cstdio>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonUseManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {
std::string NameOf(const ITEM::ItemMonoRef& im) {
    if (!im) return {};
    Ref<GameManager> gm = LongLived::Shell();
    return gm ? gm->ConvT_ItemName(im->item.ITEMID) : im->item.NAME;
}

void Fill(const ITEM::ItemMonoRef& im, bool over, Ref<Text> name, Ref<Text> mark) {
    if (name) name->text = NameOf(im);
    if (mark) mark->gameObject()->SetActive(over);
}

struct EntryParts {
    Ref<GameObject> root;
    Ref<Image> lamp;
    Ref<Text> name, over;
};

// One entry: a plate with a lamp at its left, the item's name and a limit mark at its right.
EntryParts MakeEntry(const char* name, Color lampColor) {
    auto b = ObjectBuilder::With<RectTransform>(name);
    UiKit::SetSize(b, {300, 64});
    b.Add<Image>()->color = Palette::COLROR_DB;
    b.Add<Button>();
    b.Add<CanvasGroup>();
    EntryParts p;
    p.root = b.object();
    auto lamp = b.Child<RectTransform>("UiLAMP").At({-138, 0, 0});
    UiKit::SetSize(lamp, {12, 52});
    p.lamp = lamp.Add<Image>();
    p.lamp->color = lampColor;
    p.name = UiKit::AddLabel(b, "UiNAME", "", 24, {-4, 0, 0}, {250, 60});
    p.name->color = Palette::COLROR_Y;
    p.name->alignment = TextAnchor::MiddleLeft;
    p.name->resizeTextForBestFit = true;
    p.name->resizeTextMinSize = 14;
    p.name->resizeTextMaxSize = 24;
    p.over = UiKit::AddLabel(b, "UiOVER", "MAX", 20, {118, 16, 0}, {60, 28});
    p.over->color = Palette::COLROR_ALERT;
    p.over->gameObject()->SetActive(false);
    return p;
}
}  // namespace

void ItemButtonManager::SetData(ITEM::ItemMonoRef im, CSO::ESORTKEY, bool, bool over, bool) {
    IM = im;
    Fill(im, over, UiNAME, UiOVER);
}

void ItemButtonUseManager::SetData(ITEM::ItemMonoRef im, bool over, bool) {
    IM = im;
    Fill(im, over, UiNAME, UiOVER);
}

void ItemButtonManager::SetData(std::int64_t uid, MAIN::EquipMenu menu, int, CSO::ESORTKEY, bool, int, int charaid,
                                bool) {
    UID = uid;
    EQUIPMENU = menu;
    CHARAID = charaid;
    if (!UiNAME) return;
    Ref<SoulData> record = LongLived::Record();
    const ITEM::ItemData* item = record && uid != 0 ? ITEM::FindByUID(record->itemDatas, uid) : nullptr;
    if (!item) {
        UiNAME->text = "-";
        return;
    }
    Ref<GameManager> gm = LongLived::Shell();
    std::string name = gm ? gm->ConvT_ItemName(item->ITEMID) : std::string();
    if (name.empty()) name = item->NAME;
    if (menu == MAIN::EquipMenu::AC2 && charaid != 0) {
        Ref<MainManager> mm = LongLived::Menu();
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.2f%%", mm ? static_cast<double>(mm->GetSyncRate(uid, charaid)) : 0.0);
        name += std::string("\n") + rate;
    }
    UiNAME->text = name;
}

void RegisterItemButtonTemplates() {
    Templates::Register(ItemButtonUseManager::kTemplateName, [] {
        EntryParts p = MakeEntry("ItemUseButton", Palette::COLROR_BLUE);
        auto m = p.root->AddComponent<ItemButtonUseManager>();
        m->nocostSE = AudioClip::Load("SE/nocost");
        p.root->AddComponent<AudioSource>();  // the refusal's own voice
        m->UiLAMP = p.lamp;
        m->UiNAME = p.name;
        m->UiOVER = p.over;
        // The plate inside the entry's frame (drawn first, under the texts), the cost at the right and the
        // selection frame around it all.
        ObjectBuilder entry(p.root);
        auto base = UiKit::Box(entry, "ButtonBase", {0, 0, 0}, {292, 56});
        base.Add<Image>()->color = Palette::COLROR_DB;
        base.Add<CanvasGroup>()->alpha = 0.1f;
        base.object()->transform()->SetAsFirstSibling();
        m->ButtonBase = base.object();
        m->Ammount =
            UiKit::Label(entry, "Ammount", "", {96, 0, 0}, {100, 56}, 22, TextAnchor::MiddleRight, Palette::COLROR_Y);
        p.name->rectTransform()->SetSize({180, 60});
        p.name->gameObject()->transform()->localPosition = {-40, 0, 0};
        auto frame = UiKit::Box(entry, "UiSELECT", {-156, 0, 0}, {8, 64}).Active(false);
        frame.Add<Image>()->color = Palette::COLROR_Y;
        m->UiSELECT = frame.object();
        p.root->GetComponent<Button>()->onClick.AddListener([m] {
            if (m) m->TouchItem();
        });
        return p.root;
    });
    Templates::Register(ItemButtonManager::kTemplateName, [] {
        EntryParts p = MakeEntry("ItemEquipButton", Palette::COLROR_Y);
        auto m = p.root->AddComponent<ItemButtonManager>();
        m->UiLAMP = p.lamp;
        m->UiNAME = p.name;
        m->UiOVER = p.over;
        ItemButtonManager::AddStorageParts(p.root, m);
        return p.root;
    });
}
