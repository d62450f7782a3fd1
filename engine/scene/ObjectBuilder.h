#pragma once
// A small builder that keeps template factories readable:
//
//   ObjectBuilder root("Card");
//   auto view = root.Add<CardView>();
//   view->label = root.Child("Label").At({0, 20, 0}).Add<Text>();
//   root.Child("Shine").Active(false);
//   return root.object();
//
// Every step works on a live object; Awake runs when the build ends (inside Instantiate or
// SceneManager builders) or at once outside one.
#include <string>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

class ObjectBuilder {
public:
    explicit ObjectBuilder(std::string name, Transform* parent = nullptr)
        : obj_(GameObject::Create(std::move(name), parent)) {}
    explicit ObjectBuilder(Ref<GameObject> existing) : obj_(std::move(existing)) {}
    template <class TT>
    static ObjectBuilder With(std::string name, Transform* parent = nullptr) {
        return ObjectBuilder(GameObject::Create<TT>(std::move(name), parent));
    }

    ObjectBuilder& Tag(std::string tag) {
        obj_->tag = std::move(tag);
        return *this;
    }
    ObjectBuilder& Layer(int layer) {
        obj_->layer = layer;
        return *this;
    }
    ObjectBuilder& Active(bool on) {
        obj_->SetActive(on);
        return *this;
    }
    ObjectBuilder& At(const Vector3& localPosition) {
        obj_->transform()->localPosition = localPosition;
        return *this;
    }
    ObjectBuilder& Scale(const Vector3& localScale) {
        obj_->transform()->localScale = localScale;
        return *this;
    }
    ObjectBuilder& Rotate(float degreesZ) {
        obj_->transform()->SetLocalEulerAngles({0, 0, degreesZ});
        return *this;
    }

    template <class T, class... A>
    Ref<T> Add(A&&... args) {
        return obj_->AddComponent<T>(std::forward<A>(args)...);
    }

    ObjectBuilder Child(std::string name) { return ObjectBuilder(std::move(name), obj_->transform()); }
    template <class TT>
    ObjectBuilder Child(std::string name) {
        return With<TT>(std::move(name), obj_->transform());
    }

    Ref<GameObject> object() const { return obj_; }
    Transform* transform() const { return obj_->transform(); }
    operator Ref<GameObject>() const { return obj_; }

private:
    Ref<GameObject> obj_;
};
