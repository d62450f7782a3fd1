#pragma once
// A row of the reference window's mission tab: "M01_" or "S03_02_" and the mission's title, with a main or
// sub icon, checked and dimmed once cleared; a tap opens its story in the dialog.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/records/SoulDataText.h"

class MissionConManager : public Behaviour {
public:
    static constexpr const char* kTemplate = "MICon";

    Ref<Text> UiNAME;
    Ref<Image> UiICON;  // with its own canvas group
    Ref<GameObject> UiCHECK;
    std::shared_ptr<Sprite> img_MAIN, img_SUB, imgon, imgoff, imgcheck;
    std::string Name, Msg;
    bool CLEAR_FLG = false, MAIN_FLG = false;

    void Awake() override;
    void Set(const SoulDataRecord::MissionOrder& order);
    void Touch();
};

// Registers the row template "MICon" (idempotent).
void RegisterMissionConTemplate();
