// The tutorial's scene references as a scene authors them: the first human's spawn point is read from the scene, an
// object that is no spawn point is refused with the field named, and the reference empties once the point is gone.
#include "game/core/world/TutorialReferences.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class TutorialReferencesTest : public ContentFixture {
protected:
    // A scene with a spawn point (object 2), a plain object (object 3) and the references pointing at `target`.
    TutorialReferences* Load(const std::string& target) {
        auto op = LoadScene("Tutorial", R"({"objects": [
            {"id": 1, "name": "Tutorial", "components": [
                {"type": "TutorialReferences", "fields": {"firstHumanSpawnPoint": )" +
                                            target + R"(}}]},
            {"id": 2, "name": "HumanSpawn", "transform": {"position": [4, 0, -2]},
             "components": [{"type": "SpawnPoint"}]},
            {"id": 3, "name": "Rock"}
        ]})");
        if (op->failed()) {
            error_ = op->error();
            return nullptr;
        }
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            if (auto* references = root->GetComponent<TutorialReferences>()) return references;
        return nullptr;
    }
    std::string error_;
};

TEST_F(TutorialReferencesTest, TheFirstHumanSpawnPointIsTheOneTheSceneNames) {
    TutorialReferences* references = Load(R"({"object": 2, "component": "SpawnPoint"})");
    ASSERT_NE(references, nullptr);
    SpawnPoint* point = references->firstHumanSpawnPoint.Get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->sceneObject().name(), "HumanSpawn");
    EXPECT_EQ(point->transform().position(), engine::Vector3(4.0f, 0.0f, -2.0f));
    references->Init();
    EXPECT_EQ(references->firstHumanSpawnPoint.Get(), point) << "Init leaves the reference alone";

    engine::Object::Destroy(&point->sceneObject());
    Tick();
    EXPECT_EQ(references->firstHumanSpawnPoint.Get(), nullptr);
}

TEST_F(TutorialReferencesTest, NoSpawnPointLeavesTheReferenceEmptyAndAWrongObjectIsRefused) {
    TutorialReferences* references = Load("null");
    ASSERT_NE(references, nullptr);
    EXPECT_EQ(references->firstHumanSpawnPoint.Get(), nullptr);

    // An object without a spawn point is an authoring error the load reports, not a reference to something else.
    EXPECT_EQ(Load(R"({"object": 3, "component": "SpawnPoint"})"), nullptr);
    EXPECT_NE(error_.find("firstHumanSpawnPoint: object 3 (Rock) has no SpawnPoint component"), std::string::npos)
        << error_;
}

}  // namespace
}  // namespace vexa::test
