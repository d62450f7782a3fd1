/*
 * Turns a mission order into a list row and opens its story in the shared dialog on a tap. Set
 * does the work: it builds the numbered title and the message, then chooses icon, tint and check
 * mark from the order's main and clear flags. Touch only forwards the stored message and main
 * flag, so Set has to come first.
 */
#include "dialogs/MissionConManager.h"

#include <cstdio>

#include "dialogs/ConfirmManager.h"
#include "dialogs/ReferenceRowKit.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

using LongLived::Shell;

namespace {
// Pads to at least two digits: 3 gives "03", while 123 stays "123". The buffer has room for any
// 32-bit int with its sign.
std::string TwoDigits(int v) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d", v);
    return s;
}
}  // namespace

// Keeps the check mark hidden until Set knows whether the mission is cleared.
void MissionConManager::Awake() {
    if (UiCHECK) UiCHECK->SetActive(false);
}

void MissionConManager::Set(const SoulDataRecord::MissionOrder& order) {
    Ref<GameManager> gm = Shell();
    MAIN_FLG = order.MAIN_FLG;
    if (UiICON) UiICON->sprite = MAIN_FLG ? img_MAIN : img_SUB;
    // A main order with ID 12 and SUB_ID 0 starts as "M12_"; a SUB_ID of 0 means no second number.
    // The converted title follows, and without a game manager the name ends at the prefix.
    Name = std::string(MAIN_FLG ? "M" : "S") + TwoDigits(order.ID) + "_";
    if (order.SUB_ID != 0) Name += TwoDigits(order.SUB_ID) + "_";
    if (gm) Name += gm->ConvT_MisTitle(order.ID, order.SUB_ID);
    if (UiNAME) UiNAME->text = Name;
    Msg = "[" + Name + "]\n\n" + (gm ? gm->ConvT_MisStory(order.ID, order.SUB_ID) : std::string());
    CLEAR_FLG = order.CLEAR;
    // Blue marks a cleared mission, yellow an open one. The shell's own colours come first, with
    // the fixed palette as the fallback.
    const Color tint =
        CLEAR_FLG ? (gm ? gm->COLROR_BLUE : Palette::COLROR_BLUE) : (gm ? gm->COLROR_Y : Palette::COLROR_Y);
    if (UiCHECK) UiCHECK->SetActive(CLEAR_FLG);
    if (UiICON) {
        // The opacity goes on the icon's own group, so a cleared row dims its icon only and the
        // title stays readable.
        if (Ref<CanvasGroup> group = UiICON->GetComponent<CanvasGroup>()) group->alpha = CLEAR_FLG ? 0.3f : 0.6f;
        UiICON->color = tint;
    }
    if (UiNAME) UiNAME->color = tint;
}

void MissionConManager::Touch() {
    Ref<GameManager> gm = Shell();
    Ref<ConfirmManager> dialog = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>{};
    if (!dialog) {
        Debug::LogError("MissionConManager.Touch: no dialog to show the mission");
        return;
    }
    gm->PlaySE(ESE::SELECT, 1, true);
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.msg = Msg;
    c.missionwindowflg_order = true;
    c.missionmainflg = MAIN_FLG;
    dialog->Open(ECONFIRM::MISION, c);
}

void RegisterMissionConTemplate() {
    Templates::Register(MissionConManager::kTemplate, [] {
        ObjectBuilder row = ReferenceRowKit::Plate(MissionConManager::kTemplate, 90);
        Ref<MissionConManager> self = row.Add<MissionConManager>();
        auto icon = row.Child<RectTransform>("UiICON").At({-405, 0, 0});
        UiKit::SetSize(icon, {60, 60});
        self->UiICON = icon.Add<Image>();
        self->UiICON->raycastTarget = false;
        // Set changes the icon's opacity through this group and would skip the dimming if it were
        // absent.
        icon.Add<CanvasGroup>();
        self->img_MAIN = Sprite::Placeholder("Mission/img_MAIN", {60, 60});
        self->img_SUB = Sprite::Placeholder("Mission/img_SUB", {60, 60});
        self->UiNAME = ReferenceRowKit::Line(row, "UiNAME", {30, 0, 0}, {740, 80}, 32);
        auto check = row.Child<RectTransform>("UiCHECK").At({410, 0, 0});
        UiKit::SetSize(check, {60, 60});
        // The mark is a child of UiCHECK, so switching that object on or off takes the text with
        // it.
        ReferenceRowKit::Line(check, "Mark", {0, 0, 0}, {60, 60}, 40, TextAnchor::MiddleCenter)->text = "✓";
        self->UiCHECK = check.object();
        ReferenceRowKit::OnTap(row, [self] {
            if (self) self->Touch();
        });
        return row.object();
    });
}
