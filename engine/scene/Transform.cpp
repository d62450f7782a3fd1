/*
 * Computes world placement on demand by walking the parent chain, and keeps the two-way links
 * between parents and children consistent. Nothing is cached, so a change to a local field shows
 * in the next world read of the whole subtree. Hierarchy edits go through Unlink and LinkParent,
 * which change the links and report to the engine if there is one; SetParent adds the checks, the
 * placement conversion and the hooks around them.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {
// An axis scaled to zero can't be inverted; giving 0 keeps infinities and NaN out of the inverse
// transform.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

// Each level applies scale, then rotation, then offset, from this object outward. Example without
// rotation: x = 1 with scale 2 and position 10 gives 12; a parent at 5 with scale 1 makes it 17.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 r = local;
    for (const Transform* t = this; t; t = t->parent_)
        r = t->localRotation * Vector3::Scale(t->localScale, r) + t->localPosition;
    return r;
}

// Undoes TransformPoint in the opposite order: the recursion peels off the outermost ancestor
// first, and each level then removes offset, rotation and scale. With the same numbers, 17 becomes
// 12 in the parent's space, then 12 - 10 = 2, then 2 / 2 = 1.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation) * (p - localPosition);
    return {SafeDiv(p.x, localScale.x), SafeDiv(p.y, localScale.y), SafeDiv(p.z, localScale.z)};
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    // Local rotations may hold raw values, so every link is normalised before it is multiplied in;
    // (0,0,0,0) then counts as identity instead of wiping out the product.
    Quaternion q = localRotation.normalized();
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation.normalized() * q;
    return q;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world.normalized();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(t->localScale, s);
    return s;
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    SetPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Child " + std::to_string(index) + " of '" + owner_->name + "' is out of range (" +
                                std::to_string(childCount()) + " children)");
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    auto it = std::find(v.begin(), v.end(), this);
    if (it == v.end()) return;
    const auto was = it - v.begin();
    v.erase(it);
    // Clamped after the erase, when v is one shorter, so v.size() means the end. Moving A to 2 in
    // [A, B, C]: the erase leaves [B, C], and inserting at 2 gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
    // An unchanged index skips the layout mark, but the parent's hook below still runs.
    if (index != was) LayoutChanged(0);
    parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same child as "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first living match in sibling order wins, and there is no backtracking: if two
        // children are named "a" and only the second holds "b", "a/b" gives nullptr.
        for (const Transform* c : cur->children_)
            if (c->owner_ && c->owner_->alive() && c->owner_->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    // cur has not moved when the path held no names, as with "" or "/"; that counts as not found.
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
}

void Transform::LayoutChanged(uint8_t marks) {
    if (Engine* e = Engine::CurrentOrNull()) e->LayoutChanged(owner_, marks);
}

void Transform::LinkParent(Transform* parent, int index) {
    parent_ = parent;
    if (parent) {
        auto& v = parent->children_;
        // A negative or too large index appends; SetParent passes -1 for this.
        if (index < 0 || index > static_cast<int>(v.size()))
            v.push_back(this);
        else
            v.insert(v.begin() + index, this);
    }
    if (!owner_) return;
    if (Engine* e = Engine::CurrentOrNull()) e->RootChanged(owner_);
    LayoutChanged(LayoutMark::kFollow);
}

void Transform::Unlink() {
    if (!parent_) return;
    // Reported before the link is cut, while parent_ still leads to the old parent.
    LayoutChanged(0);
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the object itself, so this one test covers both cases. A cycle would
    // make the loops that climb parent_ run forever.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent refused: '" + owner_->name + "' can't go under itself or its own child");
        return;
    }
    if (parent && (!parent->owner_ || !parent->alive())) {
        Debug::LogError("SetParent refused: the new parent of '" + owner_->name + "' is destroyed");
        return;
    }
    // World values must be read before Unlink, since they depend on the old parent chain.
    Vector3 wp, ws;
    Quaternion wr;
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    // The scene number is read from the old root before relinking. An object that becomes a root
    // itself takes it over, and so stays in the scene it was in as a child.
    GameObject* oldRoot = root()->owner_;
    int scene = oldRoot ? oldRoot->scene_ : 0;
    Transform* old = parent_;
    Unlink();
    LinkParent(parent, -1);
    if (!parent && owner_) owner_->scene_ = scene;
    if (worldPositionStays) {
        localPosition = parent ? parent->InverseTransformPoint(wp) : wp;
        localRotation = parent ? Quaternion::Inverse(parent->rotation()) * wr : wr;
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // World scale 6 under a parent whose chain scales by 2 gives local scale 3. Where the
        // parent's axis is 0 no local value can restore the world scale, so the old local one is
        // kept.
        localScale = {ps.x == 0 ? localScale.x : ws.x / ps.x, ps.y == 0 ? localScale.y : ws.y / ps.y,
                      ps.z == 0 ? localScale.z : ws.z / ps.z};
    }
    // The hooks run only once links and placement are final: first the moved object, then the old
    // parent, then the new one.
    OnParentChanged();
    if (old) old->OnChildrenChanged();
    if (parent) parent->OnChildrenChanged();
    if (Engine* e = Engine::CurrentOrNull(); e && owner_) e->HierarchyChanged(owner_);
}
