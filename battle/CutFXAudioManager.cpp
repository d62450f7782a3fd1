/*
 * Reads the volume once, on waking, so this code does not follow a later change of the setting.
 */
#include "battle/CutFXAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "shell/GameManager.h"

void CutFXAudioManager::Awake() {
    Ref<GameObject> shell = GameObject::Find("GameManager");
    Ref<GameManager> gm = ComponentOf<GameManager>(shell);
    if (auto source = GetComponent<AudioSource>(); source && gm) source->volume = gm->GetVolume(1) / 2;
}
