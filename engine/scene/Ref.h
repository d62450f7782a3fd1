#pragma once
// Ref<T>: the checked handle every field uses to hold a scene object or a component.
//
//   Ref<GameObject> UiStartButton;          // empty until set
//   Ref<AudioSource> audioSource = go->GetComponent<AudioSource>();
//   if (UiStartButton) UiStartButton->SetActive(true);
//   UiStartButton->SetActive(true);         // empty: logs, throws RefEmptyError, the handler is abandoned
//
// A Ref reads as empty once its object is destroyed (at the end of the frame Destroy was called in).
// get() never throws (nullptr when empty); -> and * throw RefEmptyError when empty.
// Refs are cheap to copy (a pointer and a 64-bit handle) and compare by identity.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/ObjectTable.h"
#include "engine/scene/RefEmptyError.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), id_(p ? IdOf(p) : ObjectId{}) {}
    Ref(T& r) : Ref(&r) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), id_(ptr_ ? o.id() : ObjectId{}) {}

    // The object, or nullptr when empty.
    T* get() const { return (ptr_ && ObjectTable::IsLive(id_)) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    ObjectId id() const { return id_; }
    void Reset() {
        ptr_ = nullptr;
        id_ = {};
    }

    // Ref of a related type, empty when the object isn't one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Identity: two Refs to the same object are equal, and every empty Ref equals nullptr.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        T* a = get();
        U* b = o.get();
        if (!a || !b) return !a && !b;
        return id_ == o.id();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U>
    friend class Ref;
    static ObjectId IdOf(const T* p);
    T* Checked() const {
        T* p = get();
        if (!p) RefEmptyError::Raise(typeid(T).name());
        return p;
    }
    T* ptr_ = nullptr;
    ObjectId id_;
};

// Needs Object complete: T derives from Object.
#include "engine/scene/Object.h"

template <class T>
ObjectId Ref<T>::IdOf(const T* p) {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> holds scene objects and components");
    return static_cast<const Object*>(p)->id();
}

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.get() ? r.id().Packed() : 0); }
};
