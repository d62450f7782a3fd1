#pragma once
// The floor map: where its walk starts and what each node shows. The walk goes depth first from the start
// room along every way (at most 100 rooms waiting), each room expanded once by its id, exits drawn every time
// they are met; a visited room shows in full, a room next to a visited one faintly, any other not at all.
//
//   FloorMapInput in{dungeon, visited, cleared, now, floor, room};
//   auto nodes = FloorMapLayout(in, SerchStartRoom(in, false, {}));
#include <array>
#include <functional>
#include <vector>

#include "cutscenes/records/ECUTID.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/Dungeon.h"
#include "world/records/maproom.h"

struct FloorMapInput {
    const DUN::Dungeon& dungeon;
    std::function<bool(int floor, DUN::EROOMID room)> visited;  // in this dungeon
    std::function<bool(CUT::ECUTID)> cleared;
    ETIMECATEGORY now = ETIMECATEGORY::NO;
    int floor = 0;  // the party's floor and room
    DUN::EROOMID room = DUN::EROOMID::NOTHING;
};

// One node of the drawn map. Lines and lock marks are indexed by side: 0 north, 1 east, 2 west, 3 south.
struct FloorMapNode {
    DUN::EROOMID ID = DUN::EROOMID::NOTHING;
    int FLOOR = 0;
    Vector2 POS{0, 0};
    bool shown = true;
    float alpha = 1;
    bool here = false, exit = false, up = false, down = false;
    std::array<bool, 4> lines{}, locks{};
};

// The room the drawing of `floor` starts from. A pending resume (`resume`) wins; two dungeons start from a
// fixed room until their start room is visited; the start floor starts at the start room; any other floor
// where the stairs from its neighbour toward the start floor arrive, or an empty room (floor 0, NOTHING).
maproom SerchStartRoom(const FloorMapInput& in, int floor, bool resumeflg, const maproom& resume);

std::vector<FloorMapNode> FloorMapLayout(const FloorMapInput& in, const maproom& start);
