/*
 * Lays out a character's stats as labels. SetData keeps the character, empties the areas, has the
 * SetSDS_ methods collect rows from StatusRows and lets Fill make one label per row. The
 * collecting methods append to the caller's list without clearing it, so one list can gather
 * several groups. Captions pass through Word, which needs the shell found in Awake to translate
 * them.
 */
#include "menu/StatusManager.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "menu/StatusLabelManager.h"
#include "menu/rules/StatusRows.h"
#include "shell/GameManager.h"

void StatusManager::Awake() {
    Ref<GameObject> shell = GameObject::Find(::GameManager::kObjectName);
    GameManager = ComponentOf<::GameManager>(shell);
}

// Hands captions to the shell for translation, and returns them unchanged without one.
std::string StatusManager::Word(const std::string& s) const { return GameManager ? GameManager->ConvT_WORD(s) : s; }

void StatusManager::Fill(const Ref<GameObject>& area, const std::vector<IBUTTON::StatusData>& rows) {
    if (!area) return;
    // Labels are added one after another, so the order of the rows is the order in the area.
    for (const IBUTTON::StatusData& row : rows) {
        Ref<GameObject> label = Instantiate(UiStatusLabelPrefab, area->transform());
        if (Ref<StatusLabelManager> l = ComponentOf<StatusLabelManager>(label)) l->SetData(row);
    }
}

void StatusManager::SetData(std::shared_ptr<CData> C) {
    // Kept first, because the SetSDS_ methods read this field. With null they add nothing and the
    // areas end up empty.
    Chara = std::move(C);
    // Old labels go before new ones come, or a second call would show both sets.
    for (const Ref<GameObject>& area : {StatusLabelPanel, StatusLabelPanel_ELEMENT, StatusLabelPanel_RW,
                                        StatusLabelPanel_OTHER, SkillScrollViewContent})
        ClearChildren(area);
    std::vector<IBUTTON::StatusData> base, element, rw, other;
    SetSDS_BASE(base);
    SetSDS_ELEMENT(element);
    SetSDS_RW(rw);
    SetSDS_OTHER(other);
    Fill(StatusLabelPanel, base);
    Fill(StatusLabelPanel_ELEMENT, element);
    Fill(StatusLabelPanel_RW, rw);
    Fill(StatusLabelPanel_OTHER, other);
    if (UiSOULFOOD) UiSOULFOOD->text.clear();
}

void StatusManager::SetMCUISDS(std::vector<IBUTTON::StatusData>& sds) {
    if (!Chara) return;
    for (const auto& row : StatusRows::Card(*Chara, [this](const std::string& s) { return Word(s); }))
        sds.push_back(row);
}

void StatusManager::SetSD(ITEM::VALUTYPE kind, std::vector<IBUTTON::StatusData>& sds) {
    if (!Chara) return;
    // Row gives an optional: a kind without a row adds nothing.
    if (auto row = StatusRows::Row(kind, *Chara, [this](const std::string& s) { return Word(s); })) sds.push_back(*row);
}

void StatusManager::SetSDS_BASE(std::vector<IBUTTON::StatusData>& sds) {
    if (!Chara) return;
    for (const auto& row : StatusRows::Base(*Chara, [this](const std::string& s) { return Word(s); }))
        sds.push_back(row);
}

void StatusManager::SetSDS_ELEMENT(std::vector<IBUTTON::StatusData>& sds) {
    if (!Chara) return;
    for (const auto& row : StatusRows::Element(*Chara, [this](const std::string& s) { return Word(s); }))
        sds.push_back(row);
}

void StatusManager::SetSDS_RW(std::vector<IBUTTON::StatusData>& sds) {
    // The lists are passed by address, since SetWCWE takes null for a missing one.
    if (Chara) SetWCWE(&Chara->WEAKCRUSHs, &Chara->WEAKELEMENTs, sds);
}

void StatusManager::SetSDS_OTHER(std::vector<IBUTTON::StatusData>&) {}

void StatusManager::SetWCWE(const std::vector<CharaData::WeakCrush>* wcs,
                            const std::vector<CharaData::WeakElement>* wes, std::vector<IBUTTON::StatusData>& sds) {
    // Empty lists for null arguments. SetWCWE does not read Chara, so it also works before
    // SetData.
    static const std::vector<CharaData::WeakCrush> noCrush;
    static const std::vector<CharaData::WeakElement> noElement;
    for (const auto& row : StatusRows::Weakness(wcs ? *wcs : noCrush, wes ? *wes : noElement,
                                                [this](const std::string& s) { return Word(s); }))
        sds.push_back(row);
}

std::string StatusManager::GetCrushString(CharaData::ECRUSH e) const { return Word(StatusRows::CrushCaption(e)); }

std::string StatusManager::GetElementString(CharaData::EELEMNT e) const { return Word(StatusRows::ElementCaption(e)); }

// The marks skip Word, unlike the two captions above.
std::string StatusManager::GetWeakString(CharaData::EWEAK e) const { return StatusRows::WeakMarks(e); }

void StatusManager::SetSkillImage(const Ref<GameObject>& obj, ESKILLTYPE type) const {
    const int n = static_cast<int>(type);
    // Type 1 takes icon 0 and type 23 icon 22. The test is on a signed number, so zero and
    // negative values are turned away before the subtraction.
    if (!obj || n < 1 || n > static_cast<int>(SkillIcons.size())) return;
    if (Ref<Image> image = obj->GetComponent<Image>()) image->sprite = SkillIcons[static_cast<size_t>(n - 1)];
}

Ref<GameObject> MakeStatusSheet(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("PanelStatus", parent);
    UiKit::SetSize(root, {960, 900});
    auto sheet = root.Add<StatusManager>();
    auto area = [&](const char* name, Vector3 at) {
        // Each area is 240 wide, so centres 240 apart fill the 960 of the root edge to edge.
        auto a = root.Child<RectTransform>(name).At(at);
        UiKit::SetSize(a, {240, 400});
        auto column = a.Add<VerticalLayoutGroup>();
        column->spacing = 4;
        column->childAlignment = TextAnchor::UpperCenter;
        return a.object();
    };
    sheet->StatusLabelPanel = area("StatusLabelPanel", {-360, 200, 0});
    sheet->StatusLabelPanel_ELEMENT = area("StatusLabelPanel_ELEMENT", {-120, 200, 0});
    sheet->StatusLabelPanel_RW = area("StatusLabelPanel_RW", {120, 200, 0});
    sheet->StatusLabelPanel_OTHER = area("StatusLabelPanel_OTHER", {360, 200, 0});
    sheet->SkillScrollViewContent = root.Child<RectTransform>("SkillScrollViewContent").At({0, -250, 0}).object();
    sheet->UiSOULFOOD = UiKit::AddLabel(root, "UiSOULFOOD", "", 24, {0, -400, 0}, {900, 40});
    // The order must follow ESKILLTYPE from 1 up, because SetSkillImage finds an icon by type
    // minus one. The loop below runs to the size of SkillIcons, so this table must not be shorter
    // than that array.
    static const char* const kIcons[] = {"PUNCH", "KICK",   "SLASH", "STRIKE", "THRUST", "SHOT", "FLAME",  "ICE",
                                         "VOLT",  "WIND",   "ROCK",  "LIGHT",  "DARK",   "HEAL", "POISON", "CHARGE",
                                         "GURD",  "TARGET", "ACCEL", "OP1",    "OP2",    "OP3",  "BUFF"};
    for (size_t i = 0; i < sheet->SkillIcons.size(); ++i)
        sheet->SkillIcons[i] = Sprite::Placeholder(std::string(kIcons[i]) + "_SKILLICON", {40, 40});
    return root.object();
}
