#pragma once
// How one balloon kind lays a fresh balloon out, relative to the template: offsets added once, widths set.
#include "cutscenes/records/ETALKFUKIDASHITYPE.h"
#include "engine/core/Vector2.h"
#include "shell/records/ELANG.h"

struct BalloonLayout {
    enum class Look { Template, Plain, Telepathy, Marker };
    Look look = Look::Template;  // Template: the template's own sprites and sizes stay
    float balloonDx = 0;         // the whole balloon along x
    float width = 0;             // balloon rect and fill image; 0 keeps the template's
    Vector2 messageSize{0, 0};   // 0 in a component keeps the template's
    Vector2 nameMove{0, 0};
    Vector2 messageMove{0, 0};
    Vector2 nextMove{0, 0};
};

BalloonLayout BalloonLayoutFor(CUT::ETALKFUKIDASHITYPE kind, ELANG lang, bool flip);
