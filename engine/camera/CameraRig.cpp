/*
 * Keeps the process-wide lists of enabled virtual cameras and brains, and steps both once a frame.
 * Components enter and leave through Add and Remove, and Update, registered as a frame system,
 * poses the cameras before it runs the brains. The lists hold Refs and are read through null
 * checks, so an entry whose object is gone is skipped.
 */
#include "engine/camera/CameraRig.h"

#include <algorithm>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Enabled {
    Ref<VirtualCamera> camera;
    std::uint64_t stamp = 0;  // when it was enabled: ties go to the newest
};

struct State {
    std::vector<Enabled> cameras;
    std::vector<Ref<CameraBrain>> brains;
    std::uint64_t nextStamp = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void CameraRig::Add(VirtualCamera& camera) {
    // Removing first keeps one entry per camera and lets a repeated Add earn a fresh stamp; it
    // also sweeps out entries whose camera is gone.
    Remove(camera);
    state().cameras.push_back({Ref<VirtualCamera>(camera), ++state().nextStamp});
}

void CameraRig::Remove(VirtualCamera& camera) {
    std::erase_if(state().cameras, [&](const Enabled& e) { return e.camera.Get() == &camera || e.camera.IsNull(); });
}

void CameraRig::Add(CameraBrain& brain) {
    Remove(brain);
    state().brains.emplace_back(brain);
}

void CameraRig::Remove(CameraBrain& brain) {
    std::erase_if(state().brains, [&](const Ref<CameraBrain>& b) { return b.Get() == &brain || b.IsNull(); });
}

VirtualCamera* CameraRig::Highest() {
    VirtualCamera* best = nullptr;
    std::uint64_t bestStamp = 0;
    for (const Enabled& e : state().cameras) {
        VirtualCamera* c = e.camera.Get();
        if (c == nullptr) continue;
        // With priorities 10 and 10 and stamps 3 and 5 the second wins; a priority of 11 beats
        // both whatever its stamp.
        if (best == nullptr || c->priority > best->priority || (c->priority == best->priority && e.stamp > bestStamp)) {
            best = c;
            bestStamp = e.stamp;
        }
    }
    return best;
}

void CameraRig::Update() {
    State& s = state();
    // By index: a camera's pose never enables or disables another, but a brain's "became live" handler may.
    for (size_t i = 0; i < s.cameras.size(); ++i) {
        if (VirtualCamera* c = s.cameras[i].camera.Get()) c->UpdatePose();
    }
    // Brains run after the whole camera loop, so they read this frame's poses rather than last
    // frame's.
    for (size_t i = 0; i < s.brains.size(); ++i) {
        if (CameraBrain* b = s.brains[i].Get())
            b->UpdateRig(b->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void CameraRig::ResetForTests() {
    // A fresh State also restarts the stamps.
    state() = State{};
}

namespace {
const ProcessReset reset{[] { CameraRig::ResetForTests(); }};
[[maybe_unused]] const bool registered = [] {
    Systems::Add(FrameSlot::CameraBrains, "Camera brains", &CameraRig::Update);
    return true;
}();
}  // namespace

}  // namespace engine
