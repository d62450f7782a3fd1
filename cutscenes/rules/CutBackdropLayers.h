#pragma once
// What a cut step's backdrop record does to each of the ten layers: the sprite (empty clears the layer),
// its scrolling, its lit flag, its hide flag and the layer whose tint it takes. Layer 1 picks a variant by
// the first letter of the current room's name.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "world/records/BackGround.h"

struct CutBackdropLayer {
    int layer = 0;       // 0 back .. 8 static, 9 front
    std::string sprite;  // empty: the layer is cleared
    Color color;         // the layer's own colour
    int tintLayer = 0;   // 0: the own colour as it is; 1..5: the time-of-day tint of that layer
    bool automove = false;
    float speed = 0;
    bool diffuseflg = false;
    bool bgbhideflg = false;
    bool keep = false;  // layer 1 left unchanged (a room name that starts with no letter)
};

// The layers in the order they are set: 9, 0, 1, 2 .. 8.
std::array<CutBackdropLayer, 10> CutBackdropLayers(const DUN::BackGround& bg, std::string_view roomName);
