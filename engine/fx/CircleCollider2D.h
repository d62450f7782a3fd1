#pragma once
// A 2D circle that particles and other circles touch: centre at `offset` from the object's position,
// `radius` scaled by the object's larger scale. Enable and disable it like any behaviour (SetEnabled).
// Behaviours on its object that derive from Collider2DReceiver hear when another circle starts to touch
// it; ParticleCollisionReceiver hears particles (see ParticleSystem).
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class CircleCollider2D : public Behaviour {
public:
    Vector2 offset;
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;
    bool Overlaps(const CircleCollider2D& other) const;

    // Enabled colliders on active objects, in the order they were enabled.
    static std::vector<Ref<CircleCollider2D>> Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void StepContacts();
};

// Mix into a behaviour beside Behaviour to hear contacts of the circles on its object.
class Collider2DReceiver {
public:
    virtual ~Collider2DReceiver() = default;
    // `other` started to touch a circle of this object (once, until they part).
    virtual void OnTriggerEnter2D(Ref<CircleCollider2D> other) = 0;
};
