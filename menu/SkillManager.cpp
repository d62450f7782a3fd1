/*
 * Builds a skill row and blanks it on waking. MakeSkillRow creates the plates and labels and
 * stores them in the row's SkillManager, whose Awake empties the texts and hides the UiBASE_NEC
 * plate.
 */
#include "menu/SkillManager.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

void SkillManager::Awake() {
    for (const Ref<Text>& t : {UiRANK, UiPOINT, UiPOINT_NEC})
        if (t) t->text.clear();
    if (UiBASE_NEC) UiBASE_NEC->SetActive(false);
}

Ref<GameObject> MakeSkillRow() {
    auto root = ObjectBuilder::With<RectTransform>("SkillRow");
    UiKit::SetSize(root, {200, 50});
    root.Add<Image>()->color = Palette::COLROR_WDB;
    auto row = root.Add<SkillManager>();
    auto base = root.Child<RectTransform>("UiBASE").At({40, 0, 0});
    UiKit::SetSize(base, {110, 44});
    base.Add<Image>()->color = Palette::COLROR_DB;
    row->UiBASE = base.object();
    // Has the place and size of UiBASE, so showing it does not shift the row's layout.
    auto nec = root.Child<RectTransform>("UiBASE_NEC").At({40, 0, 0});
    UiKit::SetSize(nec, {110, 44});
    nec.Add<Image>()->color = Palette::COLROR_SKILLNEC;
    row->UiBASE_NEC = nec.object();
    row->UiRANK = UiKit::AddLabel(root, "UiRANK", "", 22, {-70, 0, 0}, {50, 44});
    row->UiPOINT = UiKit::AddLabel(root, "UiPOINT", "", 22, {20, 0, 0}, {60, 44});
    row->UiPOINT_NEC = UiKit::AddLabel(root, "UiPOINT_NEC", "", 22, {70, 0, 0}, {60, 44});
    return root.object();
}
