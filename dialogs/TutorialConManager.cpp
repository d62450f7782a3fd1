/*
 * Fills one tutorial row and opens its page. Set stores what Touch later passes to the dialog, so
 * it has to run before the first tap; the registered template only builds the plate, the label and
 * the tap handler.
 */
#include "dialogs/TutorialConManager.h"

#include "dialogs/ConfirmManager.h"
#include "dialogs/ReferenceRowKit.h"
#include "engine/scene/Template.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

void TutorialConManager::Set(const std::string& title, const std::string& msg, int id, ECONFIRM con, bool opend) {
    CON = con;
    // The dialog gets the title in dashes and the label gets it after a space: "AP" is stored as
    // "-AP-" and shown as " AP".
    Name = "-" + title + "-";
    Msg = msg;
    Id = id;
    // The fields are stored before this check, so a row without a label can still open its page.
    if (!UiNAME) return;
    UiNAME->text = " " + title;
    if (!opend) UiNAME->text += " <color=\"#E6004C\">◆</color>";
}

void TutorialConManager::Touch() {
    Ref<GameManager> gm = LongLived::Shell();
    Ref<ConfirmManager> dialog = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>{};
    if (!dialog) {
        Debug::LogError("TutorialConManager.Touch: no dialog to show the page");
        return;
    }
    gm->PlaySE(ESE::SELECT, 1, true);
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.msg = Name;
    c.ARTSLERANID = Id;
    c.missionwindowflg = true;
    dialog->Open(CON, c);
}

void RegisterTutorialConTemplate() {
    Templates::Register(TutorialConManager::kTemplate, [] {
        ObjectBuilder row = ReferenceRowKit::Plate(TutorialConManager::kTemplate, 90);
        Ref<TutorialConManager> self = row.Add<TutorialConManager>();
        self->UiNAME = ReferenceRowKit::Line(row, "UiNAME", {0, 0, 0}, {860, 80}, 34);
        ReferenceRowKit::OnTap(row, [self] {
            if (self) self->Touch();
        });
        return row.object();
    });
}
