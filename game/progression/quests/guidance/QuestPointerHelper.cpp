/*
 * Switches the marker objects off when a hunt is entered and on again when it is exited, through
 * two HuntState events that the component follows only between OnEnable and OnDisable. A marker
 * spawned in the middle of a hunt has missed the entry event, so the hook for new markers hides it
 * on its own.
 */
#include "game/progression/quests/guidance/QuestPointerHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/level/HuntState.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<QuestPointerHelper> registrar("QuestPointerHelper");
}  // namespace

void QuestPointerHelper::OnEnable() {
    HuntState::HuntEntered.Add(this, &QuestPointerHelper::OnHuntEntered);
    HuntState::HuntExited.Add(this, &QuestPointerHelper::OnHuntExited);
}

void QuestPointerHelper::OnDisable() {
    HuntState::HuntEntered.Remove(this, &QuestPointerHelper::OnHuntEntered);
    HuntState::HuntExited.Remove(this, &QuestPointerHelper::OnHuntExited);
}

void QuestPointerHelper::OnHuntEntered() {
    SetMarkersActive(false);
}

void QuestPointerHelper::OnHuntExited() {
    SetMarkersActive(true);
}

void QuestPointerHelper::OnMarkerShown(engine::Transform& marker) {
    // A disabled helper no longer hears HuntExited, so a marker hidden here would not be switched
    // on again by it.
    if (HuntState::huntActive && isActiveAndEnabled()) marker.sceneObject().SetActive(false);
}

void QuestPointerHelper::SetMarkersActive(bool value) {
    ForEachMarker([value](engine::Transform& marker) { marker.sceneObject().SetActive(value); });
}

void QuestPointerHelper::Reflect(engine::TypeBuilder<QuestPointerHelper>& t) {
    ReflectFields(t);
}

}  // namespace vexa
