// The pictures the driver's bike carries in the chase: the hand gun and the psy flame held out ahead (toward
// lower x, where the shots fly), hidden until their weapon is chosen, and the four lamps at the bike's tail
// that show how it is steered.
#include "chase/BikeShotManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"

namespace {

// Drawn over the rider's figure.
constexpr int kOverRider = 30;

Ref<GameObject> Held(Transform* driver, const char* name, Vector3 at, Vector2 size, Color color) {
    ObjectBuilder b(name, driver);
    b.At(at);
    auto sr = b.Add<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder(name, size);
    sr->sprite->placeholderColor = color;
    sr->sortingOrder = kOverRider;
    b.Active(false);
    return b.object();
}

// A lamp: a stream of small sparks blown back from the tail (toward higher x), aimed by `heading`.
Ref<GameObject> Lamp(Transform* driver, const char* name, Vector3 at, float heading, Color color) {
    ObjectBuilder b(name, driver);
    b.At(at).Active(false);  // set up before it wakes, so it waits for its steering
    auto ps = b.Add<ParticleSystem>();
    ps->main.loop = true;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 0.3f;
    ps->main.startSpeed = 200;
    ps->main.startSize = 24;
    ps->main.startColor = color;
    ps->main.simulationSpace = ParticleSimulationSpace::World;  // the sparks stay behind as the bike moves
    ps->emission.rateOverTime = 70;
    ps->shape.radius = 6;
    ps->shape.angle = 12;
    ps->shape.rotation = {0, 0, heading};
    ps->renderer.sortingOrder = kOverRider;
    b.Active(true);
    return b.object();
}

}  // namespace

void MakeRiderParts(BikeShotManager& bike) {
    Transform* driver = bike.transform();
    if (!bike.HandGun) bike.HandGun = Held(driver, "HandGun", {-92, 14, 0}, {70, 26}, Color(0.72f, 0.78f, 0.9f, 1));
    if (!bike.PsyFlame) {
        bike.PsyFlame = Held(driver, "PsyFlame", {-96, 14, 0}, {54, 54}, Color(0.72f, 0.42f, 1, 1));
        // The flame flickers in the rider's hand while it is held out.
        ObjectBuilder flame(bike.PsyFlame);
        auto ps = flame.Add<ParticleSystem>();
        ps->main.loop = true;
        ps->main.startLifetime = 0.3f;
        ps->main.startSpeed = 70;
        ps->main.startSize = 16;
        ps->main.startColor = Color(0.85f, 0.6f, 1, 1);
        ps->emission.rateOverTime = 30;
        ps->shape.radius = 10;
        ps->shape.angle = 40;
        ps->shape.rotation = {0, 0, 90};
        ps->renderer.sortingOrder = kOverRider;
    }
    struct LampLook {
        Ref<GameObject> BikeShotManager::*field;
        const char* name;
        Vector3 at;
        float heading;
        Color color;
    };
    const LampLook lamps[] = {
        {&BikeShotManager::Talelamp, "Talelamp", {80, -70, 0}, 0, Color(1, 0.1f, 0.15f, 1)},
        {&BikeShotManager::TalelampBack, "TalelampBack", {80, -70, 0}, 0, Color(1, 0.85f, 0.3f, 1)},
        {&BikeShotManager::Talellampover, "Talellampover", {76, -86, 0}, -35, Color(0.5f, 0.85f, 1, 1)},
        {&BikeShotManager::Talelampdown, "Talelampdown", {76, -54, 0}, 35, Color(0.5f, 0.85f, 1, 1)},
    };
    for (const LampLook& l : lamps)
        if (!(bike.*l.field)) bike.*l.field = Lamp(driver, l.name, l.at, l.heading, l.color);
}
