#pragma once
// The game's sound output: the backend the sources play through, and the clock their positions follow.
//
//   MixerAudioBackend mixer;                        // the app, with a window
//   if (mixer.ok()) Audio::Install(&mixer);
//   NullAudioBackend record; Audio::Install(&record);   // tests read record.Plays()
//
// Without an installed backend sound goes to a process-wide null backend. An installed backend is not
// owned and must outlive the scene objects (or be uninstalled first).
#include <cstdint>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

class Audio {
public:
    static AudioBackend& Backend();
    static void Install(AudioBackend* backend);
    // The process-wide null backend used when none is installed.
    static NullAudioBackend& Fallback();
    // Changes every time a backend is installed: voices of an older one are forgotten.
    static uint64_t BackendSerial();
    // The engine's unscaled time in seconds (0 without an engine).
    static double Now();
};
