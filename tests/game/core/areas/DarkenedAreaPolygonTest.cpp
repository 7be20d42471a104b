// The outline an area polygon hands to the world shaders: its mesh's vertices moved by where the object stands (its
// turn and scale left out), following the object as it moves.
#include "game/core/areas/DarkenedAreaPolygon.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Shader.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class DarkenedAreaPolygonTest : public ContentFixture {
protected:
    engine::SceneObject* Load(const char* text) {
        Write("templates/polygon.json", text);
        auto loaded = engine::Assets::LoadTemplate("templates/polygon.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? engine::Instantiate(**loaded) : nullptr;
    }
};

TEST_F(DarkenedAreaPolygonTest, TheOutlineIsTheMeshMovedToTheObjectWithoutItsTurnOrScale) {
    engine::Shader::ResetForTests();
    Write(
        "assets/outline.json",
        R"({"type": "Mesh", "fields": {"vertices": [{"x": 0, "y": 0, "z": 0}, {"x": 2, "y": 0, "z": 0}, {"x": 0, "y": 0, "z": 3}]}})");
    engine::SceneObject* polygon = Load(R"({"objects": [{"id": 1, "name": "Polygon",
        "transform": {"position": [10, 1, -5], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "assets/outline.json"}}},
                       {"type": "DarkenedAreaPolygon"}]}]})");
    ASSERT_NE(polygon, nullptr);
    Tick();
    EXPECT_EQ(engine::Shader::GetGlobalInt("_VertexCount"), 3);
    EXPECT_EQ(engine::Shader::GetGlobalVectorArray("_VertexArray"),
              (std::vector<engine::Vector4>{{10, 1, -5, 0}, {12, 1, -5, 0}, {10, 1, -2, 0}}));

    polygon->transform().SetPosition({0, 0, 0});
    Tick();
    EXPECT_EQ(engine::Shader::GetGlobalVectorArray("_VertexArray"),
              (std::vector<engine::Vector4>{{0, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 3, 0}}));

    // A polygon without a mesh leaves the outline as it is.
    Load(
        R"({"objects": [{"id": 1, "name": "Bare", "components": [{"type": "MeshFilter"}, {"type": "DarkenedAreaPolygon"}]}]})");
    engine::SceneObject::Destroy(polygon);
    Tick();
    EXPECT_EQ(engine::Shader::GetGlobalInt("_VertexCount"), 3);
}

}  // namespace
}  // namespace vexa::test
