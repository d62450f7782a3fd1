/*
 * Saves a small scene, changes it, restores it and checks that the objects with a SnapshotMark
 * return to their saved state while an unmarked one keeps its change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/SceneSnapshot.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

TEST(SceneSnapshotTest, RestorePutsBackActiveFlagsAndPlacementOfMarkedObjects) {
    auto dir = std::filesystem::path(SV_BINARY_DIR) / "io_snapshot";
    std::filesystem::remove_all(dir);
    SaveFile store(dir.string());
    Engine engine;
    auto root = GameObject::Create("Room");
    auto box = GameObject::Create("Box", root->transform());
    // This mark keeps its default key and the door's gets one of its own, so both ways are
    // covered.
    box->AddComponent<SnapshotMark>();
    auto door = GameObject::Create("Door");
    door->AddComponent<SnapshotMark>()->key = "door";
    auto free = GameObject::Create("Free");
    box->transform()->localPosition = {10, 20, 0};
    box->transform()->SetLocalEulerAngles({0, 0, 90});
    door->SetActive(false);

    SceneSnapshot snap(store);
    snap.path = "sc0";
    EXPECT_FALSE(snap.FileExists());
    ASSERT_TRUE(snap.Save());
    EXPECT_TRUE(snap.FileExists());

    // Everything the snapshot should bring back is changed first; otherwise a Restore that did
    // nothing would pass.
    box->transform()->localPosition = {0, 0, 0};
    box->transform()->localScale = {2, 2, 2};
    box->transform()->SetLocalEulerAngles({0, 0, 0});
    door->SetActive(true);
    free->transform()->localPosition = {5, 5, 5};
    ASSERT_TRUE(snap.Restore());

    EXPECT_EQ(box->transform()->localPosition, Vector3(10, 20, 0));
    EXPECT_EQ(box->transform()->localScale, Vector3::one());
    // The angle gets a tolerance, whereas position and scale must come back exactly.
    EXPECT_NEAR(box->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_FALSE(door->activeSelf());
    EXPECT_EQ(free->transform()->localPosition, Vector3(5, 5, 5)) << "unmarked objects are left alone";

    snap.path = "sc1";
    EXPECT_FALSE(snap.Restore()) << "no snapshot file: an error";
}

}  // namespace
