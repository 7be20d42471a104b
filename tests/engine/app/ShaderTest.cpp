/*
 * Exercises the shader state shared by the whole process: global keywords, property ids, global
 * vectors and declared material properties. A reset clears all of these but the ids, which stay as
 * they were handed out. The last test turns to state held per renderer, where a property block is
 * copied in and read back out.
 */
#include "engine/app/Shader.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Shader;

class ShaderTest : public vexa::test::EngineFixture {};

TEST_F(ShaderTest, GlobalKeywordsAreSwitchedByName) {
    EXPECT_FALSE(Shader::IsKeywordEnabled("_LOWQUALITY"));
    Shader::EnableKeyword("_LOWQUALITY");
    Shader::EnableKeyword("_LOWQUALITY");
    Shader::EnableKeyword("_FOG");
    // An empty name is ignored and does not show up in the list below.
    Shader::EnableKeyword("");
    EXPECT_TRUE(Shader::IsKeywordEnabled("_LOWQUALITY"));
    // Keyword names are case-sensitive.
    EXPECT_FALSE(Shader::IsKeywordEnabled("_lowquality"));
    // The list holds each keyword once, and _FOG comes first although it was enabled last.
    EXPECT_EQ(Shader::enabledGlobalKeywords(), (std::vector<std::string>{"_FOG", "_LOWQUALITY"}));

    // Enabled twice, still one disable turns it off.
    Shader::DisableKeyword("_LOWQUALITY");
    // Disabling a keyword that was never on does nothing.
    Shader::DisableKeyword("_NEVER_ENABLED");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_LOWQUALITY"));
    EXPECT_EQ(Shader::enabledGlobalKeywords(), std::vector<std::string>{"_FOG"});

    Shader::ResetForTests();
    EXPECT_TRUE(Shader::enabledGlobalKeywords().empty());
}

TEST_F(ShaderTest, PropertyIdsStayTheSameForTheWholeProcessAndDifferByName) {
    const int blink = Shader::PropertyToID("_BlinkValue");
    EXPECT_NE(blink, Shader::PropertyToID("_BlinkColor"));
    Shader::ResetForTests();
    // Because ids outlive a reset, code may look one up once and keep it.
    EXPECT_EQ(Shader::PropertyToID("_BlinkValue"), blink);
}

TEST_F(ShaderTest, GlobalVectorsAndMaterialPropertiesAreKeptUntilReset) {
    // A vector that was never set reads as zero, so a reader cannot tell it from one set to zero.
    EXPECT_EQ(Shader::GetGlobalVector("_PlayerPos"), engine::Vector4(0.0f));
    Shader::SetGlobalVector("_PlayerPos", engine::Vector4(1, 2, 3, 0));
    Shader::SetGlobalVector("_PlayerPos", engine::Vector4(4, 5, 6, 0));
    EXPECT_EQ(Shader::GetGlobalVector("_PlayerPos"), engine::Vector4(4, 5, 6, 0));
    Shader::DeclareMaterial("Skin", {"_BlinkValue"});
    EXPECT_TRUE(Shader::MaterialHasProperty("Skin", "_BlinkValue"));
    EXPECT_FALSE(Shader::MaterialHasProperty("Skin", "_BlinkColor"));
    // A material that was never declared has no properties; asking about it is not an error.
    EXPECT_FALSE(Shader::MaterialHasProperty("Rock", "_BlinkValue"));
    Shader::ResetForTests();
    EXPECT_EQ(Shader::GetGlobalVector("_PlayerPos"), engine::Vector4(0.0f));
    EXPECT_FALSE(Shader::MaterialHasProperty("Skin", "_BlinkValue"));
}

TEST_F(ShaderTest, ARendererKeepsACopyOfItsPropertyBlockUntilItIsTakenAway) {
    auto* renderer = engine::SceneObject::Create("Rock")->AddComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock block;
    // Reading from a renderer without a block leaves the caller's block empty and does not give
    // the renderer one.
    renderer->GetPropertyBlock(block);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat(7, 0.5f);
    renderer->SetPropertyBlock(&block);
    block.SetFloat(7, 1.0f);  // the renderer's copy is its own
    engine::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(7), 0.5f);
    // Null takes the block away, which is how a renderer gets back to having none.
    renderer->SetPropertyBlock(nullptr);
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

}  // namespace
