// A world with a main camera driven by a brain, and helpers that place virtual cameras; frames of 1/8 s so blend
// times fall on whole frames.
#pragma once

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {

class CameraRigFixture : public EngineFixture {
protected:
    static constexpr double kFrame = 0.125;

    void SetUp() override {
        EngineFixture::SetUp();
        auto* main = engine::SceneObject::Create("Main Camera");
        main->SetTag("MainCamera");
        camera_ = main->AddComponent<engine::Camera>();
        brain_ = main->AddComponent<engine::CameraBrain>();
        brain_->blendStyle = engine::CameraBlendStyle::Linear;
        brain_->blendTime = 1.0f;
    }

    engine::VirtualCamera* MakeCamera(const std::string& name, int priority, const engine::Vector3& position,
                                      float fieldOfView = 60.0f) {
        auto* o = engine::SceneObject::Create(name);
        o->transform().SetPosition(position);
        auto* c = o->AddComponent<engine::VirtualCamera>();
        c->priority = priority;
        c->fieldOfView = fieldOfView;
        return c;
    }

    void Step(int frames = 1) { Frames(frames, kFrame); }
    engine::Vector3 shown() const { return camera_->transform().position(); }

    engine::Camera* camera_ = nullptr;
    engine::CameraBrain* brain_ = nullptr;
};

}  // namespace vexa::test
