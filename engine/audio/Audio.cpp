/*
 * Keeps one process-wide backend pointer and a serial that grows with every Install, even of null,
 * so sources can tell that their voice ids belong to an earlier backend.
 */
#include "engine/audio/Audio.h"

#include "engine/scene/Engine.h"

namespace {
AudioBackend* installed = nullptr;
uint64_t serial = 1;
}  // namespace

NullAudioBackend& Audio::Fallback() {
    static NullAudioBackend fallback;
    return fallback;
}

AudioBackend& Audio::Backend() { return installed ? *installed : Fallback(); }

void Audio::Install(AudioBackend* backend) {
    installed = backend;
    ++serial;
}

uint64_t Audio::BackendSerial() { return serial; }

double Audio::Now() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->time.unscaledTime : 0.0;
}
