/*
 * Turns the marked objects of a scene into a list of entries and puts a stored list back onto
 * them. Saving and restoring both identify an object through SnapshotMark::Key, so an object
 * without an explicit key is matched only while its path of names stays the same.
 */
#include "engine/io/SceneSnapshot.h"

#include <map>

#include "engine/scene/GameObject.h"

std::string SnapshotMark::Key() const {
    if (!key.empty()) return key;
    std::string out;
    // Walks from the object up to the root, putting each parent in front: "Hand", then "Arm/Hand",
    // then "Player/Arm/Hand".
    for (const Transform* t = transform(); t; t = t->parent())
        out = out.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + out;
    return out;
}

std::vector<SnapshotEntry> SceneSnapshot::Capture() {
    std::vector<SnapshotEntry> out;
    for (const auto& mark : GameObject::FindObjectsOfType<SnapshotMark>(true)) {
        GameObject* go = mark->gameObject();
        if (go->destroyPending()) continue;
        const Transform* t = go->transform();
        out.push_back({mark->Key(), go->activeSelf(), t->localPosition, t->localRotation, t->localScale});
    }
    return out;
}

IoResult SceneSnapshot::Save() { return store_.Save(kKey, Capture(), path); }

IoResult SceneSnapshot::Restore() {
    std::vector<SnapshotEntry> entries;
    if (auto loaded = store_.Load(kKey, entries, path); !loaded) return loaded;
    std::map<std::string, const SnapshotEntry*> byKey;
    // The map points into `entries`, which must stay unchanged while it is used. If two entries
    // share a key, the later one wins.
    for (const auto& e : entries) byKey[e.key] = &e;
    for (const auto& mark : GameObject::FindObjectsOfType<SnapshotMark>(true)) {
        if (!mark) continue;
        auto it = byKey.find(mark->Key());
        if (it == byKey.end()) continue;
        GameObject* go = mark->gameObject();
        Transform* t = go->transform();
        t->localPosition = it->second->localPosition;
        t->SetLocalRotation(it->second->localRotation);
        t->localScale = it->second->localScale;
        // Activation follows the placement, so an object switched on here already stands where it
        // was stored.
        go->SetActive(it->second->active);
    }
    return {};
}
