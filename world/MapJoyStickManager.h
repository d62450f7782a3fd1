#pragma once
// The hold buttons' pan of one district map: while a direction is held the map moves 30 units a frame, up to
// 800 units from the centre, and the town keeps the map's place as its resting place.
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class MapJoyStickManager : public Behaviour {
public:
    bool overing = false, undering = false, lefting = false, righting = false;
    Ref<GameObject> overfx, underfx, leftfx, rightfx;  // shown while their direction is held
    Ref<GameObject> CityManager;

    void Awake() override;
    void Update() override;
    void TapOverDown() { Hold(overing, overfx, true); }
    void TapOverUp() { Hold(overing, overfx, false); }
    void TapUnderDown() { Hold(undering, underfx, true); }
    void TapUnderUp() { Hold(undering, underfx, false); }
    void TapLeftDown() { Hold(lefting, leftfx, true); }
    void TapLeftlUp() { Hold(lefting, leftfx, false); }
    void TapRightDown() { Hold(righting, rightfx, true); }
    void TapRightUp() { Hold(righting, rightfx, false); }

private:
    static void Hold(bool& flag, const Ref<GameObject>& fx, bool on) {
        flag = on;
        if (fx) fx->SetActive(on);
    }
};

// The map's place after one frame of the held directions.
Vector3 PannedMapPosition(Vector3 at, bool right, bool left, bool up, bool down);
