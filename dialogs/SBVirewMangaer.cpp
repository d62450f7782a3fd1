/*
 * Shows a name, a description and a strip of soul bit cards for a single soul bit, an arts or a
 * gear. Each Open method empties the strip, writes the texts and adds cards through CreateCard,
 * then ShowCard sets their final look. A card's place comes from the number of active children in
 * the panel, so clearing has to come before creating. The cards are for display only and take no
 * touches.
 */
#include "dialogs/SBVirewMangaer.h"

#include "cards/SPManager.h"
#include "engine/ui/CanvasGroup.h"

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
// Distance between the centres of neighbouring cards in the strip.
constexpr float kCardPitch = 100;

Ref<Text> TextOf(const Ref<GameObject>& go) { return ComponentOf<Text>(go); }
}  // namespace

void SBVirewMangaer::Awake() {
    // The mark starts hidden; OpenArts shows it for a unique arts.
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
    // Destruction waits for the end of the frame, so the list is not changed while it is walked.
    // Until then the old cards are still children, and being inactive is what tells them apart.
    for (Transform* child : UiSBPANEL->transform()->children()) {
        child->gameObject()->SetActive(false);  // gone from the layout before the end-of-frame destroy
        Destroy(child->gameObject());
    }
}

// Returns only active children, which leaves out cards that ClearCards has just retired. Without
// that test, a strip of three reopened in the same frame would put its first new card in the
// fourth place.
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
    // A soul bit without a guide entry still gets its card; only the texts fall back to empty
    // brackets and no description.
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
    // Each link adds its own run of cards, so the strip follows the order of the chain.
    for (const auto& c : spis) CreateSB_UNION(c);
}

void SBVirewMangaer::OpenGEAR(const std::string& name, const std::string& description,
                              const std::vector<ITEM::SPItemData>& soulbits) {
    SetTexts(name, description);
    ClearCards();
    for (const auto& d : soulbits) CreateSB_GEAR(d);
}

void SBVirewMangaer::CreateSB_SINGLE(ESPID id) {
    Ref<SPManager> card = CreateCard(id);
    if (!card) return;
    // Set for single and arts cards alike, since CreateSB_UNION also comes through here. Gear
    // cards leave it alone and use the overrides instead.
    card->UnionFromIDFLG = true;
    ShowCard(*card, false);
}

void SBVirewMangaer::CreateSB_UNION(const SoulChainInIDs& c) {
    // A link with Count 3 adds three equal cards; a Count of 0 adds none.
    for (int i = 0; i < c.Count; ++i) CreateSB_SINGLE(c.eSPID);
}

// A gear's soul bits carry the item's overrides: level, speed type and reach, and its enhancement mark.
void SBVirewMangaer::CreateSB_GEAR(const ITEM::SPItemData& d) {
    for (int i = 0; i < d.COUNT; ++i) {
        Ref<SPManager> card = CreateCard(d.ESPID);
        if (!card) continue;
        card->OwLv = d.LV;
        card->OwSPTYPE = d.ESPTYPE;
        // One target type becomes three flags, of which at most one is true. Any other type leaves
        // all three false.
        card->OWWise = d.ETARGETTYPE == ETARGETTYPE::WISE;
        card->OWRange = d.ETARGETTYPE == ETARGETTYPE::RANGE;
        card->OWSelf = d.ETARGETTYPE == ETARGETTYPE::SELF;
        // Any enhancement number other than 0 turns the mark on.
        ShowCard(*card, d.ENHANCE_SEQ != 0);
    }
}

// The hand's own card, named after its kind, in the next place of the strip; it takes no touches.
Ref<SPManager> SBVirewMangaer::CreateCard(ESPID id) {
    if (!UiSBPANEL) return {};
    std::string kind(EnumName(id));
    // A value without an enum name is named by its number, so the object never ends up nameless.
    if (kind.empty()) kind = std::to_string(static_cast<int>(id));
    // Counted before the new card joins the panel, or the card would count itself and the first
    // place would stay empty.
    const int index = static_cast<int>(Cards().size());
    Ref<GameObject> go = MakeSPManager(UiSBPANEL->transform());
    go->name = kind;
    // The first card stands at -400 and the fifth at 0; the ninth, at 400, is the last whose
    // centre lies inside the 900 wide panel.
    go->transform()->localPosition = {-(kCardPitch * 4) + kCardPitch * static_cast<float>(index), 0, 0};
    Ref<SPManager> card = go->GetComponent<SPManager>();
    card->eSPID = id;
    card->BcharaFLG = true;
    card->StatusMenuFlg = true;
    card->TouchOKflg = false;
    return card;
}

// The last step for a card, run after its id and overrides are set. It makes the card fully opaque
// and lets touches pass through it.
void SBVirewMangaer::ShowCard(SPManager& card, bool enhanced) {
    card.SetSoulPanel(false, false, false);
    if (Ref<CanvasGroup> group = card.GetComponent<CanvasGroup>()) {
        group->alpha = 1;
        group->blocksRaycasts = false;
    }
    if (card.UiEN) card.UiEN->SetActive(enhanced);
}

void RegisterSBVirewMangaerTemplate() {
    Templates::Register(SBVirewMangaer::kTemplate, [] {
        auto root = ObjectBuilder::With<RectTransform>(SBVirewMangaer::kTemplate);
        // Name, description and the strip of cards, each card whole inside its row.
        UiKit::SetSize(root, {940, 310});
        root.Add<Image>()->color = Palette::COLROR_DBA;
        auto view = root.Add<SBVirewMangaer>();
        auto name = root.Child<RectTransform>("UiNAME").At({-160, 122, 0});
        UiKit::SetSize(name, {560, 50});
        auto nt = name.Add<Text>();
        nt->fontSize = 30;
        nt->alignment = TextAnchor::MiddleLeft;
        nt->color = Palette::COLROR_Y;
        nt->raycastTarget = false;
        // The view keeps the object, not its Text; SetTexts fetches the component each time it
        // writes.
        view->UiNAME = name.object();
        auto unique = root.Child<RectTransform>("UiUNIQUE").At({380, 122, 0});
        UiKit::SetSize(unique, {140, 40});
        unique.Add<Image>()->color = Palette::COLROR_ALERT;
        auto ut = unique.Child<RectTransform>("Text");
        UiKit::SetSize(ut, {140, 40});
        auto utt = ut.Add<Text>();
        utt->text = "UNIQUE";
        utt->fontSize = 29;
        utt->alignment = TextAnchor::MiddleCenter;
        utt->raycastTarget = false;
        view->UiUNIQUE = unique.object();
        auto desc = root.Child<RectTransform>("UiDESCRIPTION").At({0, 50, 0});
        UiKit::SetSize(desc, {900, 90});
        auto dt = desc.Add<Text>();
        dt->fontSize = 30;
        dt->alignment = TextAnchor::UpperLeft;
        dt->color = Palette::COLROR_Y;
        dt->raycastTarget = false;
        view->UiDESCRIPTION = desc.object();
        auto panel = root.Child<RectTransform>("UiSBPANEL").At({0, -70, 0});
        UiKit::SetSize(panel, {900, 160});
        // Cards are made as children of this panel. Without it CreateCard returns nothing and the
        // strip stays empty.
        view->UiSBPANEL = panel.object();
        return root.object();
    });
}
