#pragma once
// The exploration screen's parts on the event's battle canvas (the room view's panel, the floor and room
// captions, the room's object list with its arrows, the party's status strip, the forced exit and the
// floor map's button and panel), wired to the director; and the templates exploration instantiates.
class BattleManager;
class ObjectBuilder;

void MakeDungeonScreen(BattleManager& bm, ObjectBuilder& canvas);
// The room node and the object-list entry, registered once.
void RegisterDungeonTemplates();
