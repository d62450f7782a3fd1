/*
 * Takes the wording from the text object in Awake, empties it and appends it again piece by piece
 * in a coroutine.
 */
#include "cutscenes/TypeWriter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Utf16.h"
#include "engine/ui/Text.h"

void TypeWriter::Awake() {
    aud = GetComponent<AudioSource>();
    if (text) {
        sentence = text->text;
        text->text.clear();
    }
    if (startOnCreation) StartTyping(delay, span);
}

void TypeWriter::StartTyping(float delay_, float span_) {
    // Never reset, so a second call can't start another routine typing into the same text.
    if (started_) return;
    started_ = true;
    typing_ = StartCoroutine(Typing(delay_, span_));
}

Routine TypeWriter::Typing(float delay_, float span_) {
    co_await Wait(delay_);
    // Copied after the delay: a sentence changed during the delay is still typed, a later change
    // is not.
    const std::string all = sentence;
    for (size_t i = 0; i < all.size();) {
        const size_t n = Utf16::SequenceLength(all, i);
        if (text) text->text += all.substr(i, n);
        i += n;
        if (aud && !mute) aud->Play();
        co_await Wait(span_);
    }
}
