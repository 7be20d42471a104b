/*
 * Checks that attack behaviour settings come out of JSON with their defaults or with the authored
 * values. The settings are not an asset of their own here: each test writes a small holder asset
 * with the settings inline, loads it, and reads the settings through their getters. Files that the
 * settings refer to are written first, so that the references can be resolved during the load.
 */
#include "game/actors/attacks/AttackBehaviorComponentData.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Assets.h"
#include "engine/core/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// Holds behaviour settings inline by kind, as an agent's parts do.
class BehaviorSettingsHolder : public engine::DataAsset {
public:
    // Held by its base class; the "$type" key in the JSON chooses the class that is created. The
    // holder owns the object.
    std::unique_ptr<AgentBehaviorComponentData> settings;

    static void Reflect(engine::TypeBuilder<BehaviorSettingsHolder>& t) {
        t.Field("settings", &BehaviorSettingsHolder::settings);
    }
};
// The name must equal the "type" that Load writes, or the holder asset can't be created.
const engine::TypeRegistrar<BehaviorSettingsHolder> holderRegistrar("AttackBehaviorTest.Holder");

class AttackBehaviorComponentDataTest : public ContentFixture {
protected:
    // Wraps the settings text in a holder asset, loads it and returns the settings as their
    // concrete class. It gives null after recording a failure, so callers assert on the result
    // before using it. The pointer belongs to the loaded holder asset and must not be deleted.
    const AttackBehaviorComponentData* Load(const std::string& path, const std::string& settings) {
        Write(path, R"({"type": "AttackBehaviorTest.Holder", "fields": {"settings": )" + settings + "}}");
        auto loaded = engine::Assets::Load<BehaviorSettingsHolder>(path);
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return nullptr;
        auto* attack = dynamic_cast<const AttackBehaviorComponentData*>((*loaded)->settings.get());
        EXPECT_NE(attack, nullptr);
        return attack;
    }
};

TEST_F(AttackBehaviorComponentDataTest, DefaultsWhenNothingIsAuthored) {
    const auto* data = Load("assets/behavior/plain.json", R"({"$type": "AttackBehaviorComponentData"})");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->AttackData(), nullptr);
    EXPECT_TRUE(data->Attacks().empty());
    EXPECT_FLOAT_EQ(data->AggroRange(), 5.0f);
    EXPECT_FLOAT_EQ(data->DeAggroRange(), 7.0f);
    EXPECT_FLOAT_EQ(data->TurnSpeed(), 7.0f);
    EXPECT_EQ(data->DetectEnemyAnimation(), nullptr);
}

TEST_F(AttackBehaviorComponentDataTest, AuthoredAttacksAndRangesAreRead) {
    Write("assets/attacks/bite.json", R"({"type": "MeleeAttackData"})");
    Write("assets/attacks/arrow.json", R"({"type": "RangedAttackData"})");
    Write("assets/anim/roar_clip.json", R"({"type": "AnimationClip"})");
    // The animation reaches its clip through a second file, so the last check below covers a
    // reference inside a referenced asset.
    Write("assets/anim/roar.json",
          R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "assets/anim/roar_clip.json"}}}})");
    const auto* data = Load("assets/behavior/archer.json", R"({"$type": "AttackBehaviorComponentData",
        "_attackData": {"asset": "assets/attacks/bite.json"},
        "_attacks": [{"asset": "assets/attacks/arrow.json"}, {"asset": "assets/attacks/bite.json"}],
        "_aggroRange": 9, "_deAggroRange": 12, "_turnSpeed": 3,
        "_detectEnemyAnimation": {"asset": "assets/anim/roar.json"}})");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->AttackData(), nullptr);
    EXPECT_EQ(data->AttackData()->path(), "assets/attacks/bite.json");
    ASSERT_EQ(data->Attacks().size(), 2u);
    EXPECT_EQ(data->Attacks()[0]->path(), "assets/attacks/arrow.json");
    // The same path is authored in two places, and both references must give the one loaded
    // object, not two equal copies.
    EXPECT_EQ(data->Attacks()[1].Get(), data->AttackData());
    EXPECT_FLOAT_EQ(data->AggroRange(), 9.0f);
    EXPECT_FLOAT_EQ(data->DeAggroRange(), 12.0f);
    EXPECT_FLOAT_EQ(data->TurnSpeed(), 3.0f);
    ASSERT_NE(data->DetectEnemyAnimation(), nullptr);
    EXPECT_NE(data->DetectEnemyAnimation()->GetClip(), nullptr);
}

}  // namespace
}  // namespace vexa::test
