#pragma once
// The exploration screen's parts on the event's battle canvas (the room view's panel, the floor and room
// captions, the room's object list with its arrows, the party's status strip, the forced exit and the
// floor map's button and panel), wired to the director; and the templates exploration instantiates.
class BattleManager;
class ObjectBuilder;

void MakeDungeonScreen(BattleManager& bm, ObjectBuilder& canvas);
// The room node, the object-list entry and the room objects' effects, registered once.
void RegisterDungeonTemplates();
inline constexpr const char* kDungeonTargetFX = "DungeonTargetFX";          // the marker on the selected object
inline constexpr const char* kDungeonSelectableFX = "DungeonSelectableFX";  // an unopened chest's sparkle
inline constexpr const char* kDungeonOpenFX = "DungeonOpenFX";              // a chest opening
