#pragma once
// A row of the reference window's tutorial tab: a page's title, marked "◆" until the page was read; a tap
// opens the page in the dialog.
#include <string>

#include "dialogs/records/ECONFIRM.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class TutorialConManager : public Behaviour {
public:
    static constexpr const char* kTemplate = "TRCon";

    ECONFIRM CON = ECONFIRM::Q_NO;  // the page's dialog kind
    Ref<Text> UiNAME;
    std::string Name, Msg;
    int Id = 0;

    void Set(const std::string& title, const std::string& msg, int id, ECONFIRM con, bool opend);
    void Touch();
};

// Registers the row template "TRCon" (idempotent).
void RegisterTutorialConTemplate();
