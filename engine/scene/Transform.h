#pragma once
// Placement of a scene object and its place in the hierarchy.
// localPosition, localRotation and localScale are plain fields (relative to the parent; a canvas child
// is relative to its parent's pivot). World values are computed on demand through the parents.
// x grows right, y up; angles are degrees, positive counter-clockwise about z.
//
// RectTransform (engine/ui) derives from Transform: create an object with one through
// GameObject::Create<RectTransform>(name, parent), or AddComponent<RectTransform>() on an object, which
// replaces its plain Transform in place (same local values, parent, children and sibling index; Refs
// to the old Transform read empty afterwards). The virtual hooks below let it follow hierarchy changes.
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

class Transform : public Component {
public:
    Vector3 localPosition;
    Quaternion localRotation;  // raw values allowed; (0,0,0,0) is no rotation
    Vector3 localScale = Vector3::one();

    // World placement.
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 lossyScale() const;  // product of the scales up the chain (rotation ignored)

    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Normalises a raw quaternion ((0,0,0,0) becomes identity) and stores it.
    void SetLocalRotation(const Quaternion& q) { localRotation = q.normalized(); }

    Vector3 TransformPoint(const Vector3& local) const;         // this object's space -> world
    Vector3 InverseTransformPoint(const Vector3& world) const;  // world -> this object's space
    Vector3 TransformDirection(const Vector3& local) const;
    void Translate(const Vector3& delta, bool inWorldSpace = false);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world placement (worldPositionStays) or the local values. A null parent makes it a root.
    // Refused (logged) when the parent is this object or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // out of range throws std::out_of_range (the handler is abandoned)
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // A direct child by name, or a path "a/b/c" of names below this one; nullptr when missing.
    // Inactive children are found too.
    Transform* Find(std::string_view nameOrPath) const;
    // Whether this is a RectTransform (asked up the parents on every rectangle read: cheaper than a cast).
    bool isRect() const { return isRect_; }

protected:
    bool isRect_ = false;  // set by RectTransform
    // Tells the layout pass what changed here (GameObject::LayoutMark; see Engine::layoutStamp).
    void LayoutChanged(uint8_t marks);
    // Called after this transform's parent changed (already re-linked).
    virtual void OnParentChanged() {}
    // Called on the parent after its child list changed (added, removed or reordered).
    virtual void OnChildrenChanged() {}
    // Copies placement from the Transform it replaces (AddComponent of a Transform subclass).
    virtual void CopyPlacementFrom(const Transform& other);

private:
    friend class GameObject;
    friend class Engine;
    void LinkParent(Transform* parent, int index);  // no placement change, no checks
    void Unlink();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
