// Pieces for the area tests: a movement that notes the multiplier it is given, and targets with colliders that the
// physics steps carry into and out of trigger areas.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/animation/IMovementProvider.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {

class RecordingMovement : public engine::Component, public IMovementProvider {
public:
    float multiplier = 1.0f;
    int resets = 0;

    float CurrentSpeed() const override { return 0.0f; }
    float SpeedToAnimationSpeed() const override { return 1.0f; }
    void SetSpeedMultiplier(float m) override { multiplier = m; }
    void ResetSpeedMultiplier() override {
        multiplier = 1.0f;
        ++resets;
    }
};

class AreaFixture : public TargetFixture {
protected:
    static constexpr int kEnemyLayer = 8;

    // A live target of 100 health on `layer` with a sphere collider of radius 0.5 at each of the given centres.
    TestTarget* Body(engine::Vector3 position, std::initializer_list<engine::Vector3> centres = {{0, 0, 0}},
                     int layer = kEnemyLayer) {
        TestTarget* target = MakeTarget(100, position);
        target->sceneObject().SetLayer(layer);
        for (engine::Vector3 centre : centres)
            target->sceneObject().AddComponent<engine::SphereCollider>()->SetCenter(centre);
        target->sceneObject().AddComponent<RecordingMovement>();
        return target;
    }
    static RecordingMovement& Movement(Target& target) { return *target.GetComponent<RecordingMovement>(); }

    // The root component T of a template written at `path`.
    template <class T>
    T* LoadTemplate(const std::string& path, const std::string& text) {
        Write(path, text);
        auto loaded = engine::Assets::LoadTemplate(path);
        EXPECT_TRUE(loaded) << loaded.error().message;
        if (!loaded) return nullptr;
        engine::SceneObject* root = (*loaded)->root();
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }
};

}  // namespace vexa::test
