/*
 * Flattens a backdrop record into ten layer settings, in the order they are to be applied. Layer
 * packs one entry, RoomVariant chooses the picture of layer 1 from the room's name, and
 * CutBackdropLayers lists the entries and then patches two flags that Layer doesn't take.
 */
#include "cutscenes/rules/CutBackdropLayers.h"

namespace {

// The layer number and the tint are separate arguments because several layers share a tint: 3, 4
// and 5 take tint 3, and 6 and 7 take tint 4.
CutBackdropLayer Layer(int n, const std::string& sprite, const Color& color, int tint, bool automove, float speed,
                       bool diffuse) {
    CutBackdropLayer l;
    l.layer = n;
    l.sprite = sprite;
    l.color = color;
    l.tintLayer = tint;
    l.automove = automove;
    l.speed = speed;
    l.diffuseflg = diffuse;
    return l;
}

// Layer 1's picture for a room: by the letter's place in the alphabet modulo 5.
const std::string* RoomVariant(const DUN::BackGround& bg, std::string_view roomName, bool& keep) {
    keep = false;
    // Without a base picture the variants aren't looked at: the empty name is returned with keep
    // false, so the layer is cleared whatever the room.
    if (bg.DEFAULT_BGB_KABE_01.empty()) return &bg.DEFAULT_BGB_KABE_01;
    char c = roomName.empty() ? '\0' : roomName.front();
    // Just capital A to Z counts. An empty name, a digit or a small letter sets keep, and the
    // picture returned then is the base one.
    if (c < 'A' || c > 'Z') {
        keep = true;
        return &bg.DEFAULT_BGB_KABE_01;
    }
    const std::string* variants[5] = {&bg.DEFAULT_BGB_KABE_01, &bg.DEFAULT_BGB_KABE_01_SUB01,
                                      &bg.DEFAULT_BGB_KABE_01_SUB02, &bg.DEFAULT_BGB_KABE_01_SUB03,
                                      &bg.DEFAULT_BGB_KABE_01_SUB04};
    // A to E give 0 to 4 and F starts again at 0; H is 7, and 7 % 5 = 2 picks SUB02.
    const std::string* v = variants[(c - 'A') % 5];
    // A variant with no picture of its own falls back to the base one, so it never clears the
    // layer.
    return v->empty() ? &bg.DEFAULT_BGB_KABE_01 : v;
}

}  // namespace

std::array<CutBackdropLayer, 10> CutBackdropLayers(const DUN::BackGround& bg, std::string_view roomName) {
    bool keep = false;
    const std::string* first = RoomVariant(bg, roomName, keep);
    std::array<CutBackdropLayer, 10> out = {
        Layer(9, bg.DEFAULT_BGF, bg.DEFAULT_BGF_COLOR, 0, bg.DEFAULT_BGF_AUTOMOVE, bg.DEFAULT_BGF_MOVE, true),
        Layer(0, bg.DEFAULT_BGB_KABE, bg.DEFAULT_BGB_KABE_COLOR, 0, bg.DEFAULT_BGB_KABE_AUTOMOVE,
              bg.DEFAULT_BGB_KABE_MOVE, true),
        Layer(1, *first, bg.DEFAULT_BGB_KABE_01_COLOR, 1, bg.DEFAULT_BGB_KABE_01_AUTOMOVE, bg.DEFAULT_BGB_KABE_01_MOVE,
              bg.DEFAULT_BGB_KABE_01_DIFFUSEFLG),
        Layer(2, bg.DEFAULT_BGB_KABE_02, bg.DEFAULT_BGB_KABE_02_COLOR, 2, bg.DEFAULT_BGB_KABE_02_AUTOMOVE,
              bg.DEFAULT_BGB_KABE_02_MOVE, bg.DEFAULT_BGB_KABE_02_DIFFUSEFLG),
        Layer(3, bg.DEFAULT_BGB_KABE_03_01, bg.DEFAULT_BGB_KABE_03_01_COLOR, 3, bg.DEFAULT_BGB_KABE_03_01_AUTOMOVE,
              bg.DEFAULT_BGB_KABE_03_01_MOVE, bg.DEFAULT_BGB_KABE_03_01_DIFFUSEFLG),
        Layer(4, bg.DEFAULT_BGB_KABE_03_02, bg.DEFAULT_BGB_KABE_03_02_COLOR, 3, bg.DEFAULT_BGB_KABE_03_02_AUTOMOVE,
              bg.DEFAULT_BGB_KABE_03_02_MOVE, bg.DEFAULT_BGB_KABE_03_02_DIFFUSEFLG),
        Layer(5, bg.DEFAULT_BGB_KABE_03_03, bg.DEFAULT_BGB_KABE_03_03_COLOR, 3, bg.DEFAULT_BGB_KABE_03_03_AUTOMOVE,
              bg.DEFAULT_BGB_KABE_03_03_MOVE, bg.DEFAULT_BGB_KABE_03_03_DIFFUSEFLG),
        Layer(6, bg.DEFAULT_BGB_KABE_03_04, bg.DEFAULT_BGB_KABE_03_04_COLOR, 4, bg.DEFAULT_BGB_KABE_03_04_AUTOMOVE,
              bg.DEFAULT_BGB_KABE_03_04_MOVE, bg.DEFAULT_BGB_KABE_03_04_DIFFUSEFLG),
        Layer(7, bg.DEFAULT_BGB_KABE_04, bg.DEFAULT_BGB_KABE_04_COLOR, 4, bg.DEFAULT_BGB_KABE_04_AUTOMOVE,
              bg.DEFAULT_BGB_KABE_04_MOVE, bg.DEFAULT_BGB_KABE_04_DIFFUSEFLG),
        Layer(8, bg.DEFAULT_BGB_KABE_05, bg.DEFAULT_BGB_KABE_05_COLOR, 5, bg.DEFAULT_BGB_KABE_05_AUTOMOVE,
              bg.DEFAULT_BGB_KABE_05_MOVE, bg.DEFAULT_BGB_KABE_05_DIFFUSEFLG),
    };
    // These indexes are places in the list, not layer numbers: layer 9 comes first, so out[1] is
    // layer 0 and out[2] is layer 1. Changing the list's order means changing them too.
    out[1].bgbhideflg = bg.BGBHIDEFLG;
    out[2].keep = keep;
    return out;
}
