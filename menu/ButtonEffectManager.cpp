/*
 * Plays a button's touch burst and focus loop, building a default particle system on Awake for
 * each one that was not assigned.
 */
#include "menu/ButtonEffectManager.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "shell/Palette.h"

namespace {
Ref<ParticleSystem> Effect(GameObject* button, const char* name, bool loop) {
    ObjectBuilder fx(name, button->transform());
    Ref<ParticleSystem> ps = fx.Add<ParticleSystem>();
    ps->main.loop = loop;
    // Keeps a new effect silent until Touch or FOCUS plays it.
    ps->main.playOnAwake = false;
    ps->main.duration = loop ? 1.0f : 0.2f;
    ps->main.startColor = Palette::COLROR_Y;
    ps->main.startLifetime = 0.4f;
    ps->main.startSpeed = 90;
    ps->main.startSize = 8;
    // A burst emits for 0.2 seconds at 80 per second, about 16 particles; the loop runs at a
    // gentler 20 per second.
    ps->emission.rateOverTime = loop ? 20 : 80;
    ps->shape.radius = 40;
    return ps;
}
}  // namespace

void ButtonEffectManager::Awake() {
    if (!FX) FX = Effect(gameObject(), "FX", false);
    if (!FOCUS_FX) FOCUS_FX = Effect(gameObject(), "FOCUS_FX", true);
}

void ButtonEffectManager::Touch() {
    if (FX) FX->Play();
}

void ButtonEffectManager::FOCUS(bool flg) {
    if (!FOCUS_FX) return;
    if (flg)
        FOCUS_FX->Play();
    else
        FOCUS_FX->Stop();
}
