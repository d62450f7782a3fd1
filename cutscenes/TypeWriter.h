#pragma once
// Types the text of its text object in, one character at a time with a tick of its sound, once in its life:
// from its creation when startOnCreation is set, else from the first StartTyping.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/time/Wait.h"

class AudioSource;
class Text;

class TypeWriter : public Behaviour {
public:
    Ref<Text> text;
    float span = 0.2f;   // seconds per character
    float delay = 0.5f;  // seconds before the first
    bool startOnCreation = true;
    bool mute = false;
    Ref<AudioSource> aud;
    std::string sentence;  // what is typed: the text object's text at creation

    void Awake() override;
    void StartTyping() { StartTyping(delay, span); }
    void StartTyping(float delay_) { StartTyping(delay_, span); }
    void StartTyping(float delay_, float span_);
    Routine Typing(float delay_, float span_);

private:
    RoutineHandle typing_;
    bool started_ = false;
};
