#pragma once
// The soul-fragment counter of the main menu, beside the money counter: the currency of the sync bonuses.
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class SoulFragmentManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "SFManager";
    static constexpr float kCountSeconds = 1.5f;
    static const Vector3 kShownPosition;   // (131, 820, 0)
    static const Vector3 kHiddenPosition;  // (950, 820, 0), off screen

    Ref<Text> SFData;

    void SetCounter();
    void Show();
    void Hide();
    // Counts the shown number to the record's over 1.5 s (downwards too).
    void UpdateCounter();

private:
    int Owned() const;  // the save record's SOULFRAGMENT, 0 (logged) without a record
};

// The counter under `parent`, parked off screen until Show.
Ref<GameObject> MakeSoulFragmentManager(Transform* parent);
