#include "battle/CutFXAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

void CutFXAudioManager::Awake() {
    Ref<GameManager> gm = LongLived::Shell();
    if (auto source = GetComponent<AudioSource>(); source && gm) source->volume = gm->GetVolume(1) / 2;
}
