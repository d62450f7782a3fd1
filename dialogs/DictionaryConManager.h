#pragma once
// A row of the reference window's dictionary tab: an entry's title; a tap opens its story (with the sub
// entries already shown) in the dialog.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "shell/records/SoulDataText.h"

class DictionaryConManager : public Behaviour {
public:
    static constexpr const char* kTemplate = "DICon";

    Ref<Text> UiNAME;
    std::string Name, Msg;
    bool CLEAR_FLG = false, MAIN_FLG = false;  // never set: the row opens its page as a plain entry

    void Set(const SoulDataRecord::MissionOrder& order);
    void Touch();
};

// Registers the row template "DICon" (idempotent).
void RegisterDictionaryConTemplate();
