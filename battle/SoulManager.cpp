/*
 * Set switches the animator on at exactly 100; any other value goes to Banish, which switches it
 * off and clears the sprite.
 */
#include "battle/SoulManager.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

void SoulManager::Set(int soul) {
    if (soul == 100) {
        if (auto anim = GetComponent<Animator>()) anim->SetEnabled(true);
        return;
    }
    Banish();
}

void SoulManager::Banish() {
    if (auto anim = GetComponent<Animator>()) anim->SetEnabled(false);
    if (auto sr = GetComponent<SpriteRenderer>()) sr->sprite = nullptr;
}
