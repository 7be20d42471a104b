// Per-renderer material values from content: what each kind writes, empty ids and lists, and clearing.
#include "framework/scene/MaterialPropertySetter.h"

#include <gtest/gtest.h>

#include "engine/app/Shader.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// Loads a rock whose setter holds a list of typed properties, then reads the renderer's property
// block back to see what was written. The first apply comes with the load, as no test calls it
// before checking. Later calls work on the same block: ApplyProperties writes over what is there,
// and ResetToDefault takes it away. Values are looked up by the number this helper gets for a
// shader property name, the same names the JSON uses.
int Id(const char* name) {
    return engine::Shader::PropertyToID(name);
}

class MaterialPropertySetterTest : public ContentFixture {
protected:
    // The text is the whole JSON array, brackets included, so an empty list is passed as a pair of
    // brackets. Returns null after a recorded failure.
    engine::SceneObject* Load(const std::string& properties) {
        auto op = LoadScene("Props", R"({"objects": [{"id": 1, "name": "Rock", "components": [
            {"type": "MeshRenderer"},
            {"type": "MaterialPropertySetter", "fields": {"_properties": )" +
                                         properties + "}}]}]}");
        EXPECT_FALSE(op->failed()) << op->error();
        return op->failed() ? nullptr : op->scene()->GetRootObjects().at(0);
    }
};

TEST_F(MaterialPropertySetterTest, EachPropertyWritesItsValueOverTheRenderersBlock) {
    // Three kinds of value, then two entries to pass over: one with an empty id and one that is
    // null. Neither may fail the load or keep the others from being written.
    engine::SceneObject* rock = Load(R"([
        {"$type": "MaterialProperties.Float", "propertyId": "_Glow", "_value": 0.5},
        {"$type": "MaterialProperties.Int", "propertyId": "_Stage", "_value": 3},
        {"$type": "MaterialProperties.Color", "propertyId": "_Tint", "_color": {"r": 1, "g": 0, "b": 0, "a": 1}},
        {"$type": "MaterialProperties.Float", "propertyId": "", "_value": 9},
        null])");
    ASSERT_NE(rock, nullptr);
    auto* renderer = rock->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer->HasPropertyBlock());
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat(Id("_Glow")), 0.5f);
    // The integer is read back as a float, 3 as 3.0, because the block takes it as one.
    EXPECT_FLOAT_EQ(block.GetFloat(Id("_Stage")), 3.0f);
    EXPECT_EQ(block.GetColor(Id("_Tint")), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(block.HasFloat(Id(""))) << "an empty id writes nothing";

    // Values set on the renderer by others survive the next apply.
    block.SetFloat(Id("_Other"), 2.0f);
    // The block still holds the values read above, now with _Other added. If the next apply
    // started from an empty block, _Other would be lost, and the check below would show it.
    renderer->SetPropertyBlock(&block);
    rock->GetComponent<MaterialPropertySetter>()->ApplyProperties();
    renderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat(Id("_Other")), 2.0f);
    EXPECT_FLOAT_EQ(block.GetFloat(Id("_Glow")), 0.5f);
}

TEST_F(MaterialPropertySetterTest, AnEmptyListLeavesTheRendererAloneAndResetTakesTheBlockAway) {
    engine::SceneObject* rock = Load("[]");
    ASSERT_NE(rock, nullptr);
    // No block at all is expected, which is different from a block with nothing in it.
    EXPECT_FALSE(rock->GetComponent<engine::MeshRenderer>()->HasPropertyBlock());

    rock = Load(R"([{"$type": "MaterialProperties.Float", "propertyId": "_Glow", "_value": 1}])");
    ASSERT_NE(rock, nullptr);
    auto* setter = rock->GetComponent<MaterialPropertySetter>();
    ASSERT_TRUE(rock->GetComponent<engine::MeshRenderer>()->HasPropertyBlock());
    // Three things go together: the renderer's block, the authored list and the setter's own
    // block. With the list left in place, the next apply would bring the values back.
    setter->ResetToDefault();
    EXPECT_FALSE(rock->GetComponent<engine::MeshRenderer>()->HasPropertyBlock());
    EXPECT_TRUE(setter->_properties.empty());
    EXPECT_TRUE(setter->PropertyBlock().isEmpty());
}

TEST_F(MaterialPropertySetterTest, ATexturePropertyWritesItsTextureAndOneWithoutATextureWritesNothing) {
    // Added under its path before the scene loads, since the JSON refers to it by that path.
    // Assets takes over the texture, so the test keeps only a plain pointer for comparing; the
    // cast goes back to the type created right here.
    auto* dashes = static_cast<engine::Texture2D*>(engine::Assets::Add(
        "assets/textures/dashes.json", std::make_unique<engine::Texture2D>(8, 1, engine::TextureFormat::R8)));
    engine::SceneObject* rock = Load(R"([
        {"$type": "MaterialProperties.Texture", "propertyId": "_MainTex", "_texture": {"asset": "assets/textures/dashes.json"}},
        {"$type": "MaterialProperties.Texture", "propertyId": "_Detail"},
        {"$type": "MaterialProperties.Texture", "propertyId": "", "_texture": {"asset": "assets/textures/dashes.json"}}])");
    ASSERT_NE(rock, nullptr);
    engine::MaterialPropertyBlock block;
    rock->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_EQ(block.GetTexture(Id("_MainTex")), dashes);
    // _Detail has an id but no texture, and the third entry has a texture but no id. Both parts
    // are needed before anything is written.
    EXPECT_FALSE(block.HasTexture(Id("_Detail")));
    EXPECT_FALSE(block.HasTexture(Id("")));
}

}  // namespace
}  // namespace vexa::test
