#pragma once
// The wave counter panel: "wave w / wall", faded in 1.2 s after it is asked for. The director shows and
// hides the whole panel through its own canvas group.
#include "engine/scene/Behaviour.h"

class Text;

class WaveInfoManager : public Behaviour {
public:
    Ref<Text> Wave, WaveAll;
    Ref<GameObject> BG, TextPanel;  // each with a canvas group

    void ShowWaveInfo(int w, int wall);
    Routine FadeWaveInfo();
};
