#include "game/core/areas/AreaFollowEffect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// A swamp volume whose sparks follow the objects of layer 6 that wade through it.
class AreaFollowEffectTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        StartGameServices();
        Write("templates/vfx/Sparks.json", R"({"objects": [
            {"id": 1, "name": "Sparks", "components": [{"type": "ParticleSystem"}]}]})");
        auto op = LoadScene("Swamp", R"({"objects": [
            {"id": 1, "name": "Swamp", "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 10, "y": 2, "z": 10}}},
                {"type": "AreaFollowEffect", "fields": {"_vfxTemplate": {"template": "templates/vfx/Sparks.json"},
                                                        "_includeLayers": 64}}]}]})");
        ASSERT_FALSE(op->failed()) << op->error();
        effect = op->scene()->GetRootObjects()[0]->GetComponent<AreaFollowEffect>();
        ASSERT_NE(effect, nullptr);
    }
    // Out of the volume's reach, so that only the calls of the test count as entering and leaving.
    engine::Collider& Wader(const char* name, int layer = 6) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->SetLayer(layer);
        o->transform().SetPosition({100.0f, 0.0f, 100.0f});
        return *o->AddComponent<engine::SphereCollider>();
    }
    // The sparks now under the volume, following someone.
    std::vector<engine::ParticleSystem*> Following() const {
        std::vector<engine::ParticleSystem*> out;
        for (engine::ParticleSystem* p : effect->sceneObject().GetComponentsInChildren<engine::ParticleSystem>())
            out.push_back(p);
        return out;
    }

    AreaFollowEffect* effect = nullptr;
};

TEST_F(AreaFollowEffectTest, EachWaderHasOneEffectThatFollowsIt) {
    engine::Collider& raptor = Wader("Raptor");
    engine::Collider& bird = Wader("Bird", 0);
    effect->OnTriggerEnter(raptor);
    effect->OnTriggerEnter(raptor);  // again while its effect is recorded
    effect->OnTriggerEnter(bird);
    EXPECT_EQ(effect->currentTriggers(), 2);
    ASSERT_EQ(Following().size(), 1u);
    raptor.transform().SetPosition({3.0f, 0.0f, 1.0f});
    effect->OnTriggerStay(raptor);
    EXPECT_EQ(Following()[0]->transform().position(), engine::Vector3(3.0f, 0.0f, 1.0f));
}

TEST_F(AreaFollowEffectTest, AWadersEffectGoesBackASecondAfterItLeavesWhoeverStaysInside) {
    engine::Collider& raptor = Wader("Raptor");
    engine::Collider& compy = Wader("Compy");
    effect->OnTriggerEnter(raptor);
    effect->OnTriggerEnter(compy);
    ASSERT_EQ(Following().size(), 2u);
    effect->OnTriggerExit(raptor);
    EXPECT_EQ(effect->activeEffects(), 1);
    Frames(10, 0.05);
    EXPECT_EQ(Following().size(), 2u) << "it lingers for a second";
    Frames(12, 0.05);
    EXPECT_EQ(Following().size(), 1u);

    // The compy is eaten while inside: it never leaves, but its effect goes all the same.
    engine::Object::Destroy(&compy.sceneObject());
    Frames(2, 0.05);
    EXPECT_EQ(effect->activeEffects(), 0);
    EXPECT_EQ(effect->currentTriggers(), 0);
    Frames(22, 0.05);
    EXPECT_TRUE(Following().empty());
}

}  // namespace
}  // namespace vexa::test
