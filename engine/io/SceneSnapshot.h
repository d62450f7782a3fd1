#pragma once
// A minimal snapshot of the scene: the active flag and local placement of every object carrying a
// SnapshotMark, stored in one file of the save folder and put back by key.
//
//   SceneSnapshot snap(store);
//   snap.path = "sc0";
//   if (snap.FileExists()) snap.Restore(); else snap.Save();
//
// Restore leaves objects without a stored entry as they are and ignores entries whose object is gone.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/io/SaveFile.h"
#include "engine/scene/Component.h"

// Marks an object for the snapshot. `key` names it there; empty means the object's path of names.
class SnapshotMark : public Component {
public:
    std::string key;
    std::string Key() const;
};

struct SnapshotEntry {
    std::string key;
    bool active = true;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("active", active);
        v("localPosition", localPosition);
        v("localRotation", localRotation);
        v("localScale", localScale);
    }
};

class SceneSnapshot {
public:
    static constexpr const char* kKey = "Snapshot";

    explicit SceneSnapshot(SaveFile& store) : store_(store) {}

    std::string path = "sc0";  // a file of the save folder

    IoResult Save();
    IoResult Restore();
    bool FileExists() const { return store_.FileExists(path); }

    // The entries the scene would give now (marked objects in creation order, inactive ones too).
    static std::vector<SnapshotEntry> Capture();

private:
    SaveFile& store_;
};
