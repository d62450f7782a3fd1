/*
 * Makes, starts, scales and voices effects so that callers can chain the steps without checks:
 * Make gives an empty ref for an empty template, and Play and Scale do nothing with one.
 */
#include "actions/HitPresentation.h"

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "shell/GameManager.h"

namespace HitPresentation {

Template Usable(const Template& t) { return !t.empty() ? t : Template{}; }

Template CardEffect(const std::string& name) {
    Template t = Usable(Template(name));
    return t.empty() ? Usable(Template(kHitFX)) : t;
}

Ref<GameObject> Make(const Template& t, Transform* parent) {
    Template use = Usable(t);
    if (use.empty()) return {};
    return Instantiate(use, parent);
}

void Play(const Ref<GameObject>& fx) {
    if (!fx) return;
    // An effect without a particle system on its root object is left as it is.
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
}

void Scale(const Ref<GameObject>& fx, float factor) {
    // Multiplies the current scale, so calls add up: 2 and then 0.5 restores the size.
    if (fx) fx->transform()->localScale = fx->transform()->localScale * factor;
}

void Sound(const Ref<GameObject>& gameManager, const Ref<AudioSource>& source, const AudioClipPtr& clip, float factor) {
    if (!source || !clip) return;
    auto gm = ComponentOf<GameManager>(gameManager);
    // Without a GameManager, factor itself is the volume.
    source->PlayOneShot(clip, gm ? gm->GetVolume(factor) : factor);
}

AudioClipPtr Clip(const std::string& name) { return name.empty() ? AudioClipPtr{} : AudioClip::Load(name); }

}  // namespace HitPresentation
