/*
 * Keeps a process-wide map from names to factory functions and turns a template name into an
 * object tree. The Instantiate overloads share one shape: open a build on the current Engine, run
 * the factory through Build, place the root, close the build. Parenting and placement stay inside
 * that bracket, so the tree is in its final place before EndBuild.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handler.h"
#include "engine/scene/TemplateNames.h"

namespace {
// The function-local static is constructed on first use, so a Register call made during static
// initialisation elsewhere still finds a live map. std::less<> lets a string_view be looked up
// without building a std::string.
std::map<std::string, Templates::Factory, std::less<>>& Registry() {
    static std::map<std::string, Templates::Factory, std::less<>> r;
    return r;
}

Ref<GameObject> Build(const Template& t) {
    auto it = Registry().find(t.name());
    if (t.empty() || it == Registry().end()) {
        Debug::LogError("Template \"" + t.name() + "\" is not registered");
        return {};
    }
    Ref<GameObject> root;
    std::string label = "template " + t.name();
    bool ok = RunHandler(label, [&] { root = it->second(); });
    if (!ok || !root) {
        // Only a factory that ran through and returned an empty Ref is logged here; when ok is
        // false this message is skipped.
        if (ok) Debug::LogError("Template \"" + t.name() + "\" built no object");
        Destroy(root);
        return {};
    }
    root->name = t.name() + "(Clone)";
    return root;
}
}  // namespace

bool Template::registered() const { return Templates::Has(name_); }

void Templates::Register(std::string name, Factory factory) { Registry()[std::move(name)] = std::move(factory); }
bool Templates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }
void Templates::Unregister(std::string_view name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) Registry().erase(it);
}

std::vector<std::string> RegisteredTemplateNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Registry()) names.push_back(name);
    return names;
}

Ref<GameObject> Instantiate(const Template& t) {
    Engine& e = Engine::Current();
    e.BeginBuild();
    Ref<GameObject> root = Build(t);
    e.EndBuild();
    return root;
}

Ref<GameObject> Instantiate(const Template& t, Transform* parent, bool instantiateInWorldSpace) {
    Engine& e = Engine::Current();
    e.BeginBuild();
    Ref<GameObject> root = Build(t);
    if (root && parent) root->transform()->SetParent(parent, instantiateInWorldSpace);
    e.EndBuild();
    return root;
}

Ref<GameObject> Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    Engine& e = Engine::Current();
    e.BeginBuild();
    Ref<GameObject> root = Build(t);
    if (root) {
        // Parent first: SetPosition and SetRotation take world values and convert them through the
        // current parent. Set before the parenting, they would be kept as local values and the
        // object would land offset by the parent's placement.
        if (parent) root->transform()->SetParent(parent, false);
        root->transform()->SetPosition(position);
        root->transform()->SetRotation(rotation);
    }
    e.EndBuild();
    return root;
}
