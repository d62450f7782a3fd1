#pragma once
// The outline each balloon kind is drawn with, so a shout, a thought and a voice in the head read apart from
// a plain line: plain (a rounded box), round (a fuller, softer box), spiky (a burst), wavy (telepathy) and
// cloud (a thought). Marker kinds show an icon instead and have no outline.
#include <optional>

#include "cutscenes/records/ETALKFUKIDASHITYPE.h"

enum class BalloonOutline { Plain, Round, Spiky, Wavy, Cloud };

// The outline of a sized kind; none for the base shapes and the marker kinds.
std::optional<BalloonOutline> OutlineOf(CUT::ETALKFUKIDASHITYPE kind);
// Whether the point (u, v) of the balloon's box, each from -1 (left, bottom) to 1 (right, top), lies inside
// the outline. The box's centre is inside every outline; its edges only where the outline reaches them.
bool InsideOutline(BalloonOutline outline, float u, float v);
