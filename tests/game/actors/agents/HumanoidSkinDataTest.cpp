// A humanoid's skin record as content stores it: its two names read under the authored member names, kept through a
// write and a read, and left empty when content leaves them out.
#include "game/actors/agents/HumanoidSkinData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/jsontext/JsonWriter.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WriteContext.h"

namespace vexa {
namespace {

// Looking the type up by its name and by its C++ type must lead to the same record; the reads and
// writes below all go through it.
const engine::TypeInfo& SkinType() {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("HumanoidSkinData");
    EXPECT_NE(type, nullptr);
    EXPECT_EQ(type, engine::TypeRegistry::Find<HumanoidSkinData>());
    return *type;
}

// Reading starts from a fresh skin, so a member that the JSON leaves out keeps its empty default.
// Members with unknown names are passed over without failing the read.
HumanoidSkinData Read(const nlohmann::json& in) {
    HumanoidSkinData skin;
    engine::ReadContext ctx;
    engine::RecordSerializer::Read(SkinType(), &skin, in, ctx);
    EXPECT_FALSE(ctx.failed()) << ctx.ErrorText();
    return skin;
}

TEST(HumanoidSkinDataTest, ReadsTheMeshAndMaterialUnderTheirAuthoredNames) {
    struct Case {
        const char* json;
        const char* mesh;
        const char* material;
    } cases[] = {
        {R"({"_mesh": "Caveman_A", "_material": "Caveman_Skin_02"})", "Caveman_A", "Caveman_Skin_02"},
        {R"({"_material": "Hunter_Skin"})", "", "Hunter_Skin"},
        {R"({})", "", ""},
        // The property names are not the stored names.
        {R"({"Mesh": "Wrong", "Material": "Wrong"})", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const HumanoidSkinData skin = Read(nlohmann::json::parse(c.json));
        EXPECT_EQ(skin.Mesh(), c.mesh);
        EXPECT_EQ(skin.Material(), c.material);
    }
}

TEST(HumanoidSkinDataTest, AWrittenSkinReadsBackTheSame) {
    // The quotes and the slash are there to test escaping: a name written raw with its quotes
    // would break the JSON text.
    const HumanoidSkinData original = Read({{"_mesh", "Elder \"Grey\" mesh"}, {"_material", "Elder/Skin 1"}});
    // The two names must be present in both forms, whatever else sets the forms apart.
    for (engine::JsonForm form : {engine::JsonForm::Stored, engine::JsonForm::Full}) {
        engine::JsonWriter out;
        engine::WriteContext ctx(out, form);
        engine::RecordSerializer::Write(SkinType(), &original, ctx);
        const nlohmann::json written = nlohmann::json::parse(out.text());
        // The text is parsed on its own before the skin is read back, so a wrong key shows up here
        // even if writing and reading agreed on it. A missing key gives the empty default and
        // fails the comparison instead of throwing.
        EXPECT_EQ(written.value("_mesh", ""), "Elder \"Grey\" mesh") << out.text();
        EXPECT_EQ(written.value("_material", ""), "Elder/Skin 1") << out.text();
        const HumanoidSkinData copy = Read(written);
        EXPECT_EQ(copy.Mesh(), original.Mesh());
        EXPECT_EQ(copy.Material(), original.Material());
    }
}

}  // namespace
}  // namespace vexa
