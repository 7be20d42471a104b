/*
 * Looks up the timeline director at each call, so one added to the object later is found too.
 */
#include "game/core/tweens/PlayTimeline.h"

#include "engine/anim/TimelineDirector.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void PlayTimeline::Play() {
    if (auto* director = sceneObject().GetComponent<engine::TimelineDirector>()) director->Play();
}

void PlayTimeline::Reflect(engine::TypeBuilder<PlayTimeline>& t) {
    // Registers the method under this name, which must stay in step with whatever calls it by
    // name.
    t.Method("Play", &PlayTimeline::Play);
}

namespace {
const engine::TypeRegistrar<PlayTimeline> registrar("PlayTimeline");
}  // namespace

}  // namespace vexa
