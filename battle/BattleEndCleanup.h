#pragma once
// What every battle's end tidies: the enemies' records and a party actor's hand.
#include <memory>
#include <vector>

#include "battle/records/CData.h"
#include "engine/scene/Ref.h"

class GameObject;
class Status;

// Removes the enemies' records (TARGETFLG false) from the character list, from the last to the first.
void RemoveEnemyRecords(std::vector<std::shared_ptr<CData>>& charaDatas);

// Switches the actor's own touches off for each card of its hand (an empty hand keeps them), destroys the cards'
// effects and empties the hand; the card objects stay.
void ClearHandAfterBattle(const Ref<GameObject>& actor, Status& s);
