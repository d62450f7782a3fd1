#include "dialogs/SBVirewMangaer.h"

#include "dialogs/rules/SoulBitGuide.h"
#include "engine/io/EnumTraits.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {
constexpr Vector2 kCardSize{100, 120};
constexpr float kCardPitch = 106;

Ref<Text> TextOf(const Ref<GameObject>& go) { return ComponentOf<Text>(go); }
}  // namespace

void SBVirewMangaer::Awake() {
    if (UiUNIQUE) UiUNIQUE->SetActive(false);
    SetTexts("", "");
    if (Ref<GameObject> gm = GameObject::Find(GameManager::kObjectName))
        GameManager = gm->GetComponent<::GameManager>();
}

void SBVirewMangaer::SetTexts(const std::string& name, const std::string& description) {
    if (Ref<Text> t = TextOf(UiNAME)) t->text = name;
    if (Ref<Text> t = TextOf(UiDESCRIPTION)) t->text = description;
}

void SBVirewMangaer::ClearCards() {
    if (!UiSBPANEL) return;
    for (Transform* child : UiSBPANEL->transform()->children()) {
        child->gameObject()->SetActive(false);  // gone from the layout before the end-of-frame destroy
        Destroy(child->gameObject());
    }
}

std::vector<Ref<GameObject>> SBVirewMangaer::Cards() const {
    std::vector<Ref<GameObject>> out;
    if (!UiSBPANEL) return out;
    for (Transform* child : UiSBPANEL->transform()->children())
        if (child->gameObject()->activeSelf()) out.emplace_back(child->gameObject());
    return out;
}

void SBVirewMangaer::OpenSINGLE(ESPID id) {
    ClearCards();
    SetSB(id);
    CreateSB_SINGLE(id);
}

void SBVirewMangaer::SetSB(ESPID id) {
    auto entry = SoulBitGuide(id);
    if (!entry) {
        SetTexts("[]", "");
        return;
    }
    auto word = [this](std::string_view s) { return LongLived::Word(GameManager, s); };
    SetTexts("[" + word(entry->name) + "]", word(entry->description));
}

void SBVirewMangaer::OpenArts(const std::string& name, const std::string& description,
                              const std::vector<SoulChainInIDs>& spis, bool unique) {
    ClearCards();
    if (unique && UiUNIQUE) UiUNIQUE->SetActive(true);
    SetTexts(name, description);
    for (const auto& c : spis) CreateSB_UNION(c);
}

void SBVirewMangaer::OpenGEAR(const std::string& name, const std::string& description,
                              const std::vector<ITEM::SPItemData>& soulbits) {
    SetTexts(name, description);
    ClearCards();
    for (const auto& d : soulbits) CreateSB_GEAR(d);
}

void SBVirewMangaer::CreateSB_SINGLE(ESPID id) { CreateCard(id); }

void SBVirewMangaer::CreateSB_UNION(const SoulChainInIDs& c) {
    for (int i = 0; i < c.Count; ++i) CreateCard(c.eSPID);
}

void SBVirewMangaer::CreateSB_GEAR(const ITEM::SPItemData& d) {
    for (int i = 0; i < d.COUNT; ++i) {
        Ref<GameObject> card = CreateCard(d.ESPID);
        if (Transform* en = card ? card->transform()->Find("UiEN") : nullptr)
            en->gameObject()->SetActive(d.ENHANCE_SEQ != 0);
    }
}

// The battle hand's card is not built yet: a card picture stands in, named after its kind, with its
// looked-up name; it takes no touches.
Ref<GameObject> SBVirewMangaer::CreateCard(ESPID id) {
    if (!UiSBPANEL) return {};
    std::string kind(EnumName(id));
    if (kind.empty()) kind = std::to_string(static_cast<int>(id));
    const int index = static_cast<int>(Cards().size());
    auto card = ObjectBuilder::With<RectTransform>(kind, UiSBPANEL->transform())
                    .At({-(kCardPitch * 4) + kCardPitch * static_cast<float>(index), 0, 0});
    UiKit::SetSize(card, kCardSize);
    auto image = card.Add<Image>();
    image->sprite = Sprite::Placeholder("Soulbit/" + kind, kCardSize);
    image->raycastTarget = false;
    auto label = card.Child<RectTransform>("Name").At({0, 0, 0});
    UiKit::SetSize(label, {kCardSize.x, kCardSize.y});
    auto t = label.Add<Text>();
    t->color = Color::white();
    t->text = GameManager ? GameManager->ConvT_SBName(id) : std::string();
    if (t->text.empty()) t->text = kind;
    t->fontSize = 22;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    card.Child<RectTransform>("UiEN").Active(false);
    return card.object();
}

void RegisterSBVirewMangaerTemplate() {
    Templates::Register(SBVirewMangaer::kTemplate, [] {
        auto root = ObjectBuilder::With<RectTransform>(SBVirewMangaer::kTemplate);
        UiKit::SetSize(root, {940, 260});
        root.Add<Image>()->color = Palette::COLROR_DBA;
        auto view = root.Add<SBVirewMangaer>();
        auto name = root.Child<RectTransform>("UiNAME").At({-160, 95, 0});
        UiKit::SetSize(name, {560, 50});
        auto nt = name.Add<Text>();
        nt->fontSize = 30;
        nt->alignment = TextAnchor::MiddleLeft;
        nt->color = Palette::COLROR_Y;
        nt->raycastTarget = false;
        view->UiNAME = name.object();
        auto unique = root.Child<RectTransform>("UiUNIQUE").At({380, 95, 0});
        UiKit::SetSize(unique, {140, 40});
        unique.Add<Image>()->color = Palette::COLROR_ALERT;
        auto ut = unique.Child<RectTransform>("Text");
        UiKit::SetSize(ut, {140, 40});
        auto utt = ut.Add<Text>();
        utt->text = "UNIQUE";
        utt->fontSize = 22;
        utt->alignment = TextAnchor::MiddleCenter;
        utt->raycastTarget = false;
        view->UiUNIQUE = unique.object();
        auto desc = root.Child<RectTransform>("UiDESCRIPTION").At({0, 30, 0});
        UiKit::SetSize(desc, {900, 80});
        auto dt = desc.Add<Text>();
        dt->fontSize = 22;
        dt->alignment = TextAnchor::UpperLeft;
        dt->color = Palette::COLROR_Y;
        dt->raycastTarget = false;
        view->UiDESCRIPTION = desc.object();
        auto panel = root.Child<RectTransform>("UiSBPANEL").At({0, -60, 0});
        UiKit::SetSize(panel, {900, 130});
        view->UiSBPANEL = panel.object();
        return root.object();
    });
}
