/*
 * Adds the shipped content and a playable level to the base fixture's setup. The content is copied
 * into the test's root before the resources are loaded, and the results are then handed to the
 * services. The level and player objects outlive scene loads, so a restart keeps them.
 */
#include "tests/game/progression/buildings/ShippedBaseFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "game/core/config/GameResources.h"

namespace vexa::test {

void ShippedBaseFixture::SetUp() {
    BuildingFixture::SetUp();
    std::filesystem::copy(std::filesystem::path(VEXA_SOURCE_DIR) / "content", root_,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    auto loaded = engine::Assets::Load<GameResources>("assets/GameResources.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    resources = *loaded;
    services->resources = resources;
    level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    engine::SceneObject::DontDestroyOnLoad(&level->sceneObject());
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    engine::SceneObject::DontDestroyOnLoad(player);
    // ThePlayer() dereferences this reference, so it has to be set before a test body runs.
    level->player = engine::Ref<Player>(player->AddComponent<Player>());
    services->level = level;
}

}  // namespace vexa::test
