#pragma once

#include "engine/core/Vector2.h"

class GameObject;
class Text;

// An item entry's name laid out for its list row: in 30-unit letters on one line where it fits `row`; otherwise
// in 29 (14 px on the phone) on at most two lines of `wide`, broken as a card face breaks names, never shrunk
// or cut. Returns the two lines' height, or 0 when the name stayed on its row.
float LayOutEntryName(Text& name, float row, float wide);

// An entry of a list sized to `height`: its root, the plate inside its frame, the lamp at its left and the
// selection frame. Either part may be missing.
void SizeEntryPlate(GameObject* entry, GameObject* base, GameObject* lamp, GameObject* select, float height);

// An entry part's rectangle set to `size`; nothing for a missing part or one without a rectangle.
void SizeRect(GameObject* part, Vector2 size);
