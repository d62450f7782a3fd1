#pragma once
// A sine blink of a text's or an image's alpha (alert bars, the full break gauge, lamps, balloons): the
// alpha is sin(time) x 0.5 + 0.5, time running 5 x speed per second (a period of about 1.26 s at speed 1).
// Disabling the component freezes the alpha where it is.
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class Image;
class Text;

class Blinker : public Behaviour {
public:
    enum class ObjType { TEXT = 0, IMAGE = 1 };

    float speed = 1;
    Ref<Text> text;
    Ref<Image> image;
    float time = 0;
    ObjType thisObjType = ObjType::TEXT;

    static float AlphaAt(float time);

    void Awake() override;
    void Update() override;
    Color GetAlphaColor(Color color);
};
