/*
 * Leaves fading copies of a sprite behind a moving object. Update first ages the live copies, then
 * emits a new one when enough time and distance have passed since the last. Emit takes copies from
 * a pool that grows up to poolSize, and a faded copy is switched off and kept for reuse until
 * OnDestroy.
 */
#include "engine/render/AfterImageTrail.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handler.h"
#include "engine/time/Time.h"

int AfterImageTrail::liveCopies() const {
    int n = 0;
    for (const Copy& c : pool_) n += c.live && c.go ? 1 : 0;
    return n;
}

std::vector<Ref<GameObject>> AfterImageTrail::copies() const {
    std::vector<Ref<GameObject>> out;
    for (const Copy& c : pool_) out.push_back(c.go);
    return out;
}

void AfterImageTrail::Update() {
    float dt = Time::deltaTime();
    for (Copy& c : pool_) {
        if (!c.live || !c.sr) continue;
        c.age += dt;
        // `k` falls from 1 to 0 over the lifetime: at age 0.2 of 0.5 it is 0.6, so a startAlpha of
        // 0.5 with an opaque tint gives alpha 0.3. A lifetime of 0 or less ends the copy on its
        // next update.
        float k = lifetime > 0 ? 1 - c.age / lifetime : 0;
        if (k <= 0) {
            c.live = false;
            c.go->SetActive(false);
            continue;
        }
        c.sr->color.a = startAlpha * tint.a * k;
    }
    auto source = GetComponent<SpriteRenderer>();
    // This check comes after the fading loop, so copies already out still fade when the source is
    // hidden. The emit timer stands still meanwhile.
    if (!source || !source->enabled() || !source->sprite) return;
    sinceEmit_ += dt;
    Vector3 p = transform()->position();
    // The first update only records where the distance is measured from, so the way from the
    // origin isn't taken for movement.
    if (!hasLast_) {
        lastPos_ = p;
        hasLast_ = true;
    }
    // The timer keeps running while the object rests, so after a long stop the copy appears as
    // soon as minDistance is reached.
    if (sinceEmit_ >= interval && Vector3::Distance(p, lastPos_) >= minDistance) {
        sinceEmit_ = 0;
        lastPos_ = p;
        Emit(*source);
    }
}

void AfterImageTrail::Emit(SpriteRenderer& source) {
    Copy* slot = nullptr;
    for (Copy& c : pool_)
        if (!c.live && c.go) {
            slot = &c;
            break;
        }
    if (!slot) {
        if (int(pool_.size()) < poolSize) {
            Copy c;
            c.go = GameObject::Create(gameObject()->name + "_AfterImage");
            c.sr = c.go->AddComponent<SpriteRenderer>();
            pool_.push_back(c);
            slot = &pool_.back();
        } else {  // all in use: the oldest goes first
            slot = &pool_.front();
            // The comparison is strict, so among copies of equal age the one earliest in the pool
            // is reused.
            for (Copy& c : pool_)
                if (c.age > slot->age) slot = &c;
        }
    }
    if (!slot->go || !slot->sr) return;
    GameObject& copy = *slot->go;
    copy.SetActive(true);
    SpriteRenderer& sr = *slot->sr;
    sr.sprite = source.sprite;
    sr.flipX = source.flipX;
    sr.flipY = source.flipY;
    sr.size = source.drawSize();
    sr.material = source.material;
    MaterialPropertyBlock block;
    source.GetPropertyBlock(block);
    sr.SetPropertyBlock(block);
    sr.sortingOrder = source.sortingOrder - 1;
    // The tint multiplies the source's colour, but the source's own alpha plays no part.
    sr.color = Color(source.color.r * tint.r, source.color.g * tint.g, source.color.b * tint.b, startAlpha * tint.a);
    if (onEmit) RunHandler("AfterImageTrail.onEmit on '" + gameObject()->name + "'", [&] { onEmit(copy); });
    // Placement is written after onEmit, so a position, rotation or scale set by the handler is
    // overwritten.
    Transform* t = copy.transform();
    t->SetPosition(transform()->position());
    t->SetRotation(transform()->rotation());
    // The copy isn't parented to the source here, so it takes the source's world scale as its
    // local one.
    t->localScale = transform()->lossyScale();
    slot->age = 0;
    slot->live = true;
}

void AfterImageTrail::OnDisable() {
    for (Copy& c : pool_) {
        c.live = false;
        if (c.go) c.go->SetActive(false);
    }
    // Forgetting the last position keeps a move made while disabled from counting as distance
    // travelled.
    hasLast_ = false;
}

// The copies are objects of their own, so they are destroyed explicitly along with the trail.
void AfterImageTrail::OnDestroy() {
    for (Copy& c : pool_)
        if (c.go) Destroy(c.go);
    pool_.clear();
}
