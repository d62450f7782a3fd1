#pragma once
// The money counter "YenManager" of the main menu: shows the save record's YEN as a plain decimal number,
// on screen or parked off it, and counts from the shown number to the current amount over 1.5 s.
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class YenManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "YenManager";
    static constexpr float kCountSeconds = 1.5f;
    static const Vector3 kShownPosition;   // (391, 820, 0)
    static const Vector3 kHiddenPosition;  // (950, 820, 0), off screen

    Ref<Text> YenData;
    bool YenFlg = false;  // carried, read by nobody

    void Show();
    void Hide();
    void UpdateCounter();
    void SetCounter();

private:
    int Yen() const;  // the save record's YEN, 0 (logged) without a record
};

// The counter under `parent`, parked off screen until Show.
Ref<GameObject> MakeYenManager(Transform* parent);
