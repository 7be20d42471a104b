#include "engine/app/Shader.h"

#include "tests/support/EngineFixture.h"

namespace {

using engine::Shader;

class ShaderTest : public vexa::test::EngineFixture {};

TEST_F(ShaderTest, GlobalKeywordsAreSwitchedByName) {
    EXPECT_FALSE(Shader::IsKeywordEnabled("_LOWQUALITY"));
    Shader::EnableKeyword("_LOWQUALITY");
    Shader::EnableKeyword("_LOWQUALITY");
    Shader::EnableKeyword("_FOG");
    Shader::EnableKeyword("");
    EXPECT_TRUE(Shader::IsKeywordEnabled("_LOWQUALITY"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("_lowquality"));
    EXPECT_EQ(Shader::enabledGlobalKeywords(), (std::vector<std::string>{"_FOG", "_LOWQUALITY"}));

    // Enabled twice, still one disable turns it off.
    Shader::DisableKeyword("_LOWQUALITY");
    Shader::DisableKeyword("_NEVER_ENABLED");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_LOWQUALITY"));
    EXPECT_EQ(Shader::enabledGlobalKeywords(), std::vector<std::string>{"_FOG"});

    Shader::ResetForTests();
    EXPECT_TRUE(Shader::enabledGlobalKeywords().empty());
}

}  // namespace
