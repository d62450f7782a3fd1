/*
 * Builds a dictionary row's title and story when the list fills it, and hands the finished story
 * to the shared dialog when the row is tapped. Set must run before a tap has anything to show,
 * because Touch passes on the stored Msg and looks nothing up again. The template at the end makes
 * the row and ties its button to Touch.
 */
#include "dialogs/DictionaryConManager.h"

#include "dialogs/ConfirmManager.h"
#include "dialogs/ReferenceRowKit.h"
#include "engine/scene/Template.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

using LongLived::Shell;

void DictionaryConManager::Set(const SoulDataRecord::MissionOrder& order) {
    Ref<GameManager> gm = Shell();
    // Without a game manager the record's own TITLE stands in for the converted one; the story
    // below falls back to STORY in the same way.
    Name = gm ? gm->ConvT_DicTitle(order.ID, order.SUB_ID) : order.TITLE;
    if (UiNAME) UiNAME->text = Name;
    Msg = "<size=\"52\">[" + Name + "]</size>\n\n" + (gm ? gm->ConvT_DicStory(order.ID, order.SUB_ID) : order.STORY);
}

void DictionaryConManager::Touch() {
    Ref<GameManager> gm = Shell();
    Ref<ConfirmManager> dialog = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>{};
    // Past this check gm is known to be set too, since the dialog is looked up through it.
    if (!dialog) {
        Debug::LogError("DictionaryConManager.Touch: no dialog to show the entry");
        return;
    }
    gm->PlaySE(ESE::SELECT, 1, true);
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.msg = Msg;
    c.missionmainflg = MAIN_FLG;
    c.missionwindowflg_dictionary = true;
    dialog->Open(ECONFIRM::DICTIONARY, c);
}

void RegisterDictionaryConTemplate() {
    Templates::Register(DictionaryConManager::kTemplate, [] {
        ObjectBuilder row = ReferenceRowKit::Plate(DictionaryConManager::kTemplate, 90);
        Ref<DictionaryConManager> self = row.Add<DictionaryConManager>();
        self->UiNAME = ReferenceRowKit::Line(row, "UiNAME", {0, 0, 0}, {860, 80}, 34);
        ReferenceRowKit::OnTap(row, [self] {
            if (self) self->Touch();
        });
        return row.object();
    });
}
