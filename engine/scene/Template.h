#pragma once
// Templates (prefabs): named C++ factory functions that build an object tree and wire its fields.
// The factory returns the root it built; Instantiate names it "<template name>(Clone)", places it, and
// only then runs Awake/OnEnable over the whole tree (so fields wired by the factory are set by then).
//
//   Templates::Register("BattleManager", [] {
//       ObjectBuilder root("BattleManager");
//       auto bm = root.Add<BattleManager>();
//       bm->UiReady = root.Child("UiReady").Active(false).object();
//       return root.object();
//   });
//   Template BattleManagerPrefab{"BattleManager"};                      // a field naming a template
//   Ref<GameObject> d = Instantiate(BattleManagerPrefab, canvas_b);      // "BattleManager(Clone)"
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

class GameObject;
class Transform;

class Template {
public:
    Template() = default;
    Template(std::string name) : name_(std::move(name)) {}
    Template(const char* name) : name_(name) {}
    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    bool registered() const;
    bool operator==(const Template&) const = default;

private:
    std::string name_;
};

class Templates {
public:
    using Factory = std::function<Ref<GameObject>()>;
    static void Register(std::string name, Factory factory);  // process-wide; replaces a same-named one
    static bool Has(std::string_view name);
    static void Unregister(std::string_view name);
};

// An unknown or empty template logs an error and gives an empty Ref.
// With a parent: the template's root values become local values under it, or, with
// instantiateInWorldSpace, its world placement is kept.
Ref<GameObject> Instantiate(const Template& t);
Ref<GameObject> Instantiate(const Template& t, Transform* parent, bool instantiateInWorldSpace = false);
Ref<GameObject> Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
