// Stat-coloured particles, in a small scene.
#include <gtest/gtest.h>

#include "battle/ParticleManager.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/engine/core_fixture.h"

namespace {

using DisplayParts = EngineTest;

TEST_F(DisplayParts, StatColoursFallBackToAttack) {
    auto g = GameObject::Create("Burst");
    auto ps = g->AddComponent<ParticleSystem>();
    auto pm = g->AddComponent<ParticleManager>();
    pm->MaterialATK = "atk";
    pm->MaterialSPD = "spd";
    pm->SetColor(ParticleManager::EPCOLOR::ESPD);
    EXPECT_EQ(ps->renderer.material, "spd");
    // The speed material was set first, so reading "atk" afterwards shows that the unlisted value
    // was mapped to attack and not just ignored.
    pm->SetColor(static_cast<ParticleManager::EPCOLOR>(7));
    EXPECT_EQ(ps->renderer.material, "atk");
    EXPECT_EQ(ps->renderer.trailMaterial, "atk");
}

}  // namespace
