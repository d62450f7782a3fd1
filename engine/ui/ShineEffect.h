#pragma once
// A band of light that sweeps across an image. Enabled and played it sweeps once in `duration` seconds (or
// again and again with `loop`, pausing `loopDelay` between sweeps); disabled it shows nothing.
//
//   shine->SetEnabled(true); shine->Play();      // "shine on and played"
//   shine->duration = 0.2f; shine->Play();       // a shine of 0.2 s, played once
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class Graphic;
struct UiDrawContext;

class ShineEffect : public Behaviour {
public:
    float duration = 1;
    bool loop = false;
    float loopDelay = 1;
    float width = 0.25f;  // of the image's width
    float slant = 0.35f;  // horizontal lean per unit of height
    Color color = Color(1, 1, 1, 0.55f);
    bool ignoreTimeScale = true;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Where the band is, 0 (before the left edge) to 1 (past the right edge).
    float location() const { return location_; }

    void Update() override;
    void OnDisable() override { Stop(); }
    void Emit(UiDrawContext& ctx, Graphic& target);

private:
    bool playing_ = false;
    float elapsed_ = 0;
    float location_ = 0;
};
