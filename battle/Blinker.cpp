/*
 * Awake picks one target, an image before a text, and from then on Update writes only that
 * target's alpha.
 */
#include "battle/Blinker.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

float Blinker::AlphaAt(float t) { return std::sin(t) * 0.5f + 0.5f; }

void Blinker::Awake() {
    image = GetComponent<Image>();
    if (image) {
        thisObjType = ObjType::IMAGE;
        return;
    }
    text = GetComponent<Text>();
    thisObjType = ObjType::TEXT;
}

void Blinker::Update() {
    time += Time::deltaTime() * 5 * speed;
    float a = AlphaAt(time);
    if (thisObjType == ObjType::IMAGE && image) image->color.a = a;
    if (thisObjType == ObjType::TEXT && text) text->color.a = a;
}

// Moves the same clock as Update, so each call while the component runs also pushes its own blink
// forward.
Color Blinker::GetAlphaColor(Color color) {
    time += Time::deltaTime() * 5 * speed;
    color.a = AlphaAt(time);
    return color;
}
