#pragma once
// What the map view does once it is shown: re-enter the saved dungeon, resume the dungeon a dialog asked to
// resume, write the automatic save (slot 9), or nothing. A new game and a freshly loaded slot never save.
enum class MapReturnStep { ReenterDungeon, ResumeDungeon, Autosave, Nothing };

MapReturnStep ChooseMapReturnStep(bool first, bool loadorcontinue, bool inDungeon, bool resumeDungeon);
