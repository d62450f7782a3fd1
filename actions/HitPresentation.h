#pragma once
// Small helpers the actor's hit presentation shares: effect instances made from templates, their particles,
// and one-shot sounds at the shell's effect volume.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

class AudioSource;
class GameObject;
class Transform;

namespace HitPresentation {

// The template to make, or an empty one when it names nothing registered.
Template Usable(const Template& t);
// A card's effect by name, falling back to the plain hit effect when the name is empty or unknown.
Template CardEffect(const std::string& name);
// An instance under `parent` (no placement), or empty for an unusable template.
Ref<GameObject> Make(const Template& t, Transform* parent);
void Play(const Ref<GameObject>& fx);
void Scale(const Ref<GameObject>& fx, float factor);
// Plays `clip` once on `source` at the effect volume times `factor`.
void Sound(const Ref<GameObject>& gameManager, const Ref<AudioSource>& source, const AudioClipPtr& clip, float factor);
// A card's sound by name; empty for no name.
AudioClipPtr Clip(const std::string& name);

inline constexpr const char* kHitFX = "HitFX";

}  // namespace HitPresentation
