#pragma once
// What stands on the stage for an actor while the characters have no art: a box in its side's colours with
// its name, shaped by its role, so a player tells the party, the vessel and each enemy apart at a glance.
// Members stand tall, the vessel sits low and wide under its soul orb, enemies take their body's size.
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

enum class StandInRole { Member, Vessel, Enemy };

// The stand-in's picture: named `name`, its colour from its side's range (steady per name).
std::shared_ptr<Sprite> StandInSprite(StandInRole role, const std::string& name, Vector2 size);
// The size a member or the vessel stands at (an enemy's comes from its body).
Vector2 StandInSize(StandInRole role);
