/*
 * Checks which particle systems start when the player's effects are asked for, depending on the
 * break power in the save and on the side given. The fixture builds a player with seven child
 * particle systems, each wired to a field of the component, and none of them plays by itself. A
 * test sets the break power, calls the play methods and reads back the names of the children that
 * are playing. The save is static, so it is reset around each test.
 */
#include "game/core/vfx/PlayerAttachmentsEffects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "framework/save/Save.h"
#include "game/core/save/PlayerSave.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// The order matters twice: entry i becomes the object with id i + 2, which the fields in SetUp
// refer to by number, and it is also the order in which Playing lists the names.
constexpr const char* kNames[] = {"LeftHand", "RightHand", "LeftFoot", "RightFoot", "LeftTail", "RightTail", "Spin"};

class PlayerAttachmentsEffectsTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Save::ResetSave();
        // The player's fields name the ids 2 to 8 before those objects are in the text; the loop
        // below appends them.
        std::string objects = R"({"id": 1, "name": "Player", "components": [{"type": "PlayerAttachmentsEffects",
            "fields": {"_leftHandVfx": {"object": 2, "component": "ParticleSystem"},
                       "_rightHandVfx": {"object": 3, "component": "ParticleSystem"},
                       "_leftFootVfx": {"object": 4, "component": "ParticleSystem"},
                       "_rightFootVfx": {"object": 5, "component": "ParticleSystem"},
                       "_leftTailVfx": {"object": 6, "component": "ParticleSystem"},
                       "_rightTailVfx": {"object": 7, "component": "ParticleSystem"},
                       "_spinVfx": {"object": 8, "component": "ParticleSystem"}}}]})";
        // For i = 0 this adds id 2, "LeftHand", under the player. With playOnAwake off, a system
        // that plays was started by a call in the test.
        for (int i = 0; i < 7; ++i) {
            objects +=
                std::string(R"(, {"id": )") + std::to_string(i + 2) + R"(, "name": ")" + kNames[i] +
                R"(", "parent": 1, "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]})";
        }
        Write("templates/effects.json", "{\"objects\": [" + objects + "]}");
        auto loaded = engine::Assets::LoadTemplate("templates/effects.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        effects = engine::Instantiate(**loaded)->GetComponent<PlayerAttachmentsEffects>();
        ASSERT_NE(effects, nullptr);
    }
    void TearDown() override {
        Save::ResetSave();
        ContentFixture::TearDown();
    }
    // Joins the names of the playing children with spaces in child order, not in the order they
    // were started, so expected strings must follow kNames. Nothing playing gives an empty string.
    std::string Playing() const {
        std::string out;
        for (int i = 0; i < effects->transform().childCount(); ++i) {
            const engine::SceneObject& child = effects->transform().GetChild(i)->sceneObject();
            if (child.GetComponent<engine::ParticleSystem>()->isPlaying())
                out += (out.empty() ? "" : " ") + child.name();
        }
        return out;
    }

    PlayerAttachmentsEffects* effects = nullptr;
};

TEST_F(PlayerAttachmentsEffectsTest, TheParticlesOfAnAttachmentPlayOnlyOnceBreakPowerHasGrownIt) {
    struct Case {
        int breakPower;
        std::string playing;
    };
    // Hands and spin start at break power 2, feet join at 3 and the tail at 4; a lower level
    // silently plays nothing for the parts not grown yet.
    const Case cases[] = {
        {1, ""},
        {2, "LeftHand RightHand Spin"},
        {3, "LeftHand RightHand LeftFoot RightFoot Spin"},
        {4, "LeftHand RightHand LeftFoot RightFoot LeftTail RightTail Spin"},
    };
    for (const Case& c : cases) {
        // Particles from the previous case are stopped and cleared, since a system still running
        // would pass for one started in this case.
        for (int i = 0; i < effects->transform().childCount(); ++i)
            effects->transform().GetChild(i)->sceneObject().GetComponent<engine::ParticleSystem>()->Stop(
                true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        Save::Instance().GetData<PlayerSave>()->SetBreakPower(c.breakPower);
        // Both sides are asked for every part at every level, so only the break power can keep a
        // system from playing.
        for (int side = 0; side < 2; ++side) {
            effects->PlayHandVfx(side);
            effects->PlayFootVfx(side);
            effects->PlayTailVfx(side);
        }
        effects->PlaySpinVfx();
        EXPECT_EQ(Playing(), c.playing) << "break power " << c.breakPower;
    }
}

TEST_F(PlayerAttachmentsEffectsTest, IndexZeroIsTheLeftSideAndAnyOtherTheRight) {
    // At 4 every attachment has grown, so the index alone decides. The tail gets 2 to show that
    // the right side is not tied to the value 1.
    Save::Instance().GetData<PlayerSave>()->SetBreakPower(4);
    effects->PlayHandVfx(0);
    effects->PlayFootVfx(1);
    effects->PlayTailVfx(2);
    EXPECT_EQ(Playing(), "LeftHand RightFoot RightTail");
}

}  // namespace
}  // namespace vexa::test
