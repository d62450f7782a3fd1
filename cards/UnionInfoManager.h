#pragma once
// The art chooser beside a party member while its selection satisfies one or more art recipes: it shows
// the current candidate's card name, and a tap steps through the candidates and a final "CANCEL".
#include <memory>
#include <vector>

#include "cards/records/ESPID.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

class Text;
struct SoulPanelObject;

class UnionInfoManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "UnionInfo";

    std::shared_ptr<const SoulPanelObject> SPOBJ;
    Ref<Text> UiNAME;
    std::vector<ESPID> UESPIDs;  // candidate union kinds in search order
    int index = 0;
    bool Cancel = false;  // standing on "CANCEL"
    AudioClipPtr selectse;
    Ref<GameObject> Nexticon;  // shown when there are several candidates
    Ref<GameObject> FX, FXkakera, FXTouch;
    Ref<GameObject> C;  // the party member
    Ref<GameObject> GameManager;

    void Awake() override;

    // Takes the candidates and shows the current one.
    void SetIDs(const std::vector<ESPID>& ids);
    ESPID GetID() const;
    // The chooser's tap: in the opening battle it only vibrates.
    void Touch();
    // One step: the next candidate, "CANCEL" after the last, and round again.
    void Next();

private:
    void ShowCandidate();
    void ShowCancel();
    void SetAlpha(float a);
};

// The chooser template "UnionInfo": a small plate with the name, the "more" mark and its three effects.
Ref<GameObject> MakeUnionInfoManager(Transform* parent = nullptr);
void RegisterUnionInfoTemplate();
