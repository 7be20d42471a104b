/*
 * Counts requests per vignette type and cross-fades to the type with the highest count. Adding or
 * removing a request changes a count and then re-evaluates, which starts fades only if the winner
 * differs from the active type. A shared slot holds the one live controller that callers reach
 * through the static accessor. Each add needs a matching remove, or its count keeps weighing on
 * the choice.
 */
#include "game/core/vfx/VignetteController.h"

#include <algorithm>

#include "engine/core/ComponentSlot.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace vexa {

namespace {

engine::ComponentSlot<VignetteController>& Live() {
    static engine::ComponentSlot<VignetteController> slot;
    return slot;
}

const engine::ProcessReset reset{[] { VignetteController::ResetForTests(); }};

}  // namespace

VignetteController* VignetteController::Instance() {
    return Live().Get();
}

void VignetteController::ResetForTests() {
    Live().Reset();
}

void VignetteController::Awake() {
    // A controller that fails to claim the slot destroys its whole scene object, not just this
    // component.
    if (!Live().Claim(this)) Destroy(&sceneObject());
}

void VignetteController::OnDestroy() {
    Live().Release(this);
}

int VignetteController::RequestCount(VignetteType type) const {
    auto it = std::find_if(_vignetteRequests.begin(), _vignetteRequests.end(),
                           [type](const auto& entry) { return entry.first == type; });
    return it != _vignetteRequests.end() ? it->second : 0;
}

void VignetteController::AddVignetteRequest(VignetteType type) {
    auto it = std::find_if(_vignetteRequests.begin(), _vignetteRequests.end(),
                           [type](const auto& entry) { return entry.first == type; });
    if (it != _vignetteRequests.end()) {
        ++it->second;
    } else {
        _vignetteRequests.emplace_back(type, 1);
    }
    Evaluate();
}

void VignetteController::RemoveVignetteRequest(VignetteType type) {
    auto it = std::find_if(_vignetteRequests.begin(), _vignetteRequests.end(),
                           [type](const auto& entry) { return entry.first == type; });
    // The entry stays in the list at 0, so the type keeps its place for later ties.
    if (it != _vignetteRequests.end()) it->second = std::max(it->second - 1, 0);
    Evaluate();
}

engine::Image* VignetteController::ImageOf(VignetteType type) const {
    auto it = _vignetteMap.find(type);
    return it != _vignetteMap.end() ? it->second.Get() : nullptr;
}

void VignetteController::Evaluate() {
    VignetteType chosen = VignetteType::Default;
    // Starting at 0 with a strict comparison means a type without requests cannot win and the
    // earliest entry wins a tie. With Frost at 1 and then Toxic at 2, Toxic shows; once Toxic
    // drops to 1, Frost wins. With all counts at 0, the result is Default.
    int most = 0;
    for (const auto& [type, count] : _vignetteRequests) {
        if (count > most) {
            most = count;
            chosen = type;
        }
    }
    // Without this return, each further request for the shown type would restart its fade.
    if (chosen == _activeVignette) return;
    // An image's earlier fade goes before its new one starts: a fade-out left running would hide, at its end, a
    // vignette that came back in the meantime.
    if (engine::Image* old = ImageOf(_activeVignette)) {
        const engine::Ref<engine::Image> image(old);
        engine::Tweens::Kill(old);
        // An interrupted fade-in may have left any alpha, so the fade-out is made to start from
        // full.
        old->SetAlpha(1.0f);
        _fadeOut = engine::Tweens::To([image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); },
                                      0.0f, FadeDuration)
                       .SetTarget(old)
                       .OnComplete([image] {
                           // The image may be gone by the time the fade ends, so the reference is
                           // checked again here.
                           if (engine::Image* i = image.Get()) i->sceneObject().SetActive(false);
                       });
    }
    if (engine::Image* next = ImageOf(chosen)) {
        const engine::Ref<engine::Image> image(next);
        engine::Tweens::Kill(next);
        next->sceneObject().SetActive(true);
        // Set before the tween starts, so the image rises from transparent whatever alpha its last
        // fade left.
        next->SetAlpha(0.0f);
        _fadeIn = engine::Tweens::To([image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); }, 1.0f,
                                     FadeDuration)
                      .SetTarget(next);
    }
    _activeVignette = chosen;
}

void VignetteController::Reflect(engine::TypeBuilder<VignetteController>& t) {
    t.Field("_vignetteMap", &VignetteController::_vignetteMap);
}

namespace {
const engine::TypeRegistrar<VignetteController> registrar("VignetteController");
}

}  // namespace vexa
