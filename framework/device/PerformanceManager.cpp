/*
 * Gathers the quality toggles once, then switches them and a global shader keyword together
 * whenever the level changes. Start applies the current level, and the event subscription, held
 * only while the component is enabled, brings later changes to the same ApplyQuality.
 */
#include "framework/device/PerformanceManager.h"

#include "engine/app/Shader.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/device/GameQuality.h"

namespace vexa {

void PerformanceManager::Awake() {
    for (const engine::Ref<engine::Transform>& root : rootObjects) {
        engine::Transform* t = root.Get();
        if (t == nullptr) continue;
        // A toggle under two nested roots is listed twice, which only sets the same active state
        // again.
        for (ToggleOnLowQuality* toggle : t->sceneObject().GetComponentsInChildren<ToggleOnLowQuality>(true))
            _objectsToTogle.emplace_back(toggle);
    }
}

// The event is raised only when an override is saved, so the level already in force has to be
// asked for here.
void PerformanceManager::Start() {
    ApplyQuality(GameQuality::GetUserQualitySettingsIndex());
}

void PerformanceManager::OnEnable() {
    GameQuality::OnQualityIndexChanged.Add(this, &PerformanceManager::ApplyQuality);
}

void PerformanceManager::OnDisable() {
    GameQuality::OnQualityIndexChanged.Remove(this, &PerformanceManager::ApplyQuality);
}

void PerformanceManager::ApplyQuality(int qualityIndex) {
    if (qualityIndex <= 0) {
        engine::Shader::EnableKeyword(LOW_QUALITY_KEYWORD);
    } else {
        engine::Shader::DisableKeyword(LOW_QUALITY_KEYWORD);
    }
    for (const engine::Ref<ToggleOnLowQuality>& ref : _objectsToTogle) {
        // Content destroyed since the gathering is skipped.
        if (ToggleOnLowQuality* toggle = ref.Get())
            toggle->sceneObject().SetActive(
                ToggleOnLowQuality::ShouldBeActive(toggle->enableOnLowQuality, qualityIndex));
    }
}

void PerformanceManager::Reflect(engine::TypeBuilder<PerformanceManager>& t) {
    t.Field("rootObjects", &PerformanceManager::rootObjects);
}

namespace {
const engine::TypeRegistrar<PerformanceManager> registrar("PerformanceManager");
}  // namespace

}  // namespace vexa
