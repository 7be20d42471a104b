/*
 * Shows or hides its own scene object by the quality level, once at Start and again on each
 * quality event.
 */
#include "framework/device/ToggleOnLowQuality.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/device/GameQuality.h"

namespace vexa {

// The subscription lasts until OnDestroy, not just while enabled: Toggle deactivates this very
// object, which must still hear the event that switches it back on.
void ToggleOnLowQuality::Awake() {
    GameQuality::OnQualityIndexChanged.Add(this, &ToggleOnLowQuality::Toggle);
}

void ToggleOnLowQuality::Start() {
    Toggle(GameQuality::GetUserQualitySettingsIndex());
}

void ToggleOnLowQuality::OnDestroy() {
    GameQuality::OnQualityIndexChanged.Remove(this, &ToggleOnLowQuality::Toggle);
}

void ToggleOnLowQuality::Toggle(int qualityIndex) {
    sceneObject().SetActive(ShouldBeActive(enableOnLowQuality, qualityIndex));
}

void ToggleOnLowQuality::Reflect(engine::TypeBuilder<ToggleOnLowQuality>& t) {
    t.Field("enableOnLowQuality", &ToggleOnLowQuality::enableOnLowQuality);
}

namespace {
const engine::TypeRegistrar<ToggleOnLowQuality> registrar("ToggleOnLowQuality");
}  // namespace

}  // namespace vexa
