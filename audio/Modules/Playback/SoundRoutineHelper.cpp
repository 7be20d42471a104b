/*
 * Keeps one component in a process-wide slot, building its scene object when the slot is empty and
 * clearing the slot on a process reset.
 */
#include "audio/Modules/Playback/SoundRoutineHelper.h"

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"

namespace vexa {

SoundRoutineHelper& SoundRoutineHelper::Instance() {
    if (SoundRoutineHelper* helper = _instance.Get()) return *helper;
    engine::SceneObject* object = engine::SceneObject::Create("SoundRoutineHelper");
    // Without this a scene load would destroy the host along with its routines.
    engine::SceneObject::DontDestroyOnLoad(object);
    SoundRoutineHelper* helper = object->AddComponent<SoundRoutineHelper>();
    _instance.Replace(helper);
    return *helper;
}

void SoundRoutineHelper::ResetForTests() {
    _instance.Reset();
}

namespace {
const engine::ProcessReset reset{[] { SoundRoutineHelper::ResetForTests(); }};
}  // namespace

}  // namespace vexa
