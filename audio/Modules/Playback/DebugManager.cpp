/*
 * Builds a text object in the scene at the given position and schedules its destruction in the
 * same call, so no pointer to it is kept and callers have nothing to clean up.
 */
#include "audio/Modules/Playback/DebugManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/WorldText.h"

namespace vexa {

void DebugManager::SpawnDebugText(const std::string& soundName, const engine::Vector3& position) {
    engine::SceneObject* object = engine::SceneObject::Create("DebugText");
    object->transform().SetPosition(position);
    auto* text = object->AddComponent<engine::WorldText>();
    text->SetText(soundName);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetFontSize(2.0f);
    text->SetColor(engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f});
    engine::Object::Destroy(object, 2.0f);
}

}  // namespace vexa
