// A world with one object carrying an AnimationPlayer, and clips made in code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test::anim {

// Takes a clip's authored "Step" events.
class StepReceiver : public engine::Component {
public:
    std::vector<int> steps;
    void Step(int foot) { steps.push_back(foot); }
    static void Reflect(engine::TypeBuilder<StepReceiver>& t) { t.Method("Step", &StepReceiver::Step); }
};

// Inline, so the several test files that include this header share one registrar instead of each
// defining it.
inline const engine::TypeRegistrar<StepReceiver> stepReceiverRegistrar("AnimTest.StepReceiver");

class AnimFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = engine::SceneObject::Create("Body");
        player = object->AddComponent<engine::AnimationPlayer>();
    }

    // The fixture keeps the clip and hands out a plain pointer, valid for the whole test: when the
    // vector grows it moves the owning pointers, not the clips. Without the loop flag the mode is
    // Once, so tests of the Default mode set it themselves.
    engine::AnimationClip* Clip(const std::string& name, float length, bool loop = false) {
        auto clip = std::make_unique<engine::AnimationClip>();
        clip->SetName(name);
        clip->length = length;
        clip->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
        clips_.push_back(std::move(clip));
        return clips_.back().get();
    }

    engine::SceneObject* object = nullptr;
    engine::AnimationPlayer* player = nullptr;

private:
    // Destroyed with the fixture, after TearDown, so the clips outlast the test body.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
};

}  // namespace vexa::test::anim
