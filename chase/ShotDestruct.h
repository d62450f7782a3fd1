#pragma once
// One shot of the chase (a hand-gun bullet, a psy flame, a slash or an enemy beam or eruption). It leaves
// the scene once it flies out of the shot box; on a slash it hears the enemy shots that touch the slash's
// circle, and a touch of the other side's parryable shot becomes a parry played out in slow motion.
#include "chase/records/ESHOTTYPE.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tweener.h"

class ShotDestruct : public Behaviour, public ParticleCollisionReceiver {
public:
    Ref<GameObject> BattleManager;  // found by name when the shot is made
    ESHOTTYPE type = ESHOTTYPE::HANDGUN;
    bool Shoter = true;  // the party side's shot
    bool Death = false;  // spent: hits nothing more
    Ref<GameObject> C;   // who fired it (the driver's shots and slashes)
    bool Counter = false;
    bool CounterSHOT = false;
    bool NoDeflect = false;
    Tweener tweener;  // its flight, kept so that a parry can stop it

    void Awake() override;
    void Update() override;
    // Another shot's particles touched this one's circle (only the slash has one).
    void OnParticleCollision(Ref<GameObject> other) override;
    // The parry: the window opens on the slasher, the game slows to a tenth for 0.05 s, then the parry ends.
    Routine CoSlow();
};
