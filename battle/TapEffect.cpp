/*
 * Waits for a new press, moves there and plays the particles.
 */
#include "battle/TapEffect.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void TapEffect::Update() {
    if (!Input::GetPointerDown()) return;
    Vector2 p = Input::pointerPosition();  // canvas units around the camera
    // Adding the camera's position gives a world point: a press at (100, 50) with the camera at
    // (10, 0) lands at (110, 50).
    if (Camera* cam = Camera::main()) {
        Vector3 c = cam->transform()->position();
        p = {p.x + c.x, p.y + c.y};
    }
    transform()->SetPosition({p.x, p.y, -100});
    if (auto ps = GetComponent<ParticleSystem>()) ps->Play();
}
