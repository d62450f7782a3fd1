#pragma once
// The dungeon asset's authoring dumps, appended to "../DUNGEON_<name>_<yyyyMMddHHmmss>.csv" beside the
// working folder: the drops, gates and shops of every room (ALL_ROOMS), and every talk line of every room
// object (ALL_ROOMSTALKMSG), which also rebuilds the shell's room-talk table for translation.
#include <filesystem>
#include <string>
#include <vector>

#include "shell/records/WordTables.h"
#include "world/records/DungeonObject.h"

class DungeonObjectExports {
public:
    const DungeonObject* dungeons = nullptr;
    WordTables* _gameManager = nullptr;  // the shell's tables; ALL_ROOMSTALKMSG rebuilds COBJTALKs
    std::filesystem::path workDir = std::filesystem::current_path();
    std::vector<std::filesystem::path> written;

    // False (logged) when a file can't be written or a reference is unset.
    bool ALL_ROOMS();
    bool ALL_ROOMSTALKMSG();
    bool textSave(const std::string& text, const std::string& name);

    struct RoomTexts {
        std::string drops, gates, shops;
    };
    static RoomTexts RoomsText(const DungeonObject& dungeons);
    // The listing of the talk lines, and the lines themselves in order.
    static std::string TalkText(const DungeonObject& dungeons, std::vector<std::string>* lines);
};
