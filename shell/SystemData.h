/*
 * A component that fills a text label when it starts.
 */
#pragma once
// The version label.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class SystemData : public Behaviour {
public:
    // Has to be assigned before Start runs, which reads it once.
    Ref<Text> Bno;

    void Start() override;
};
