/*
 * Sends three animation event names to one call on the shared footsteps module, so left and right
 * steps are not told apart here.
 */
#include "audio/Components/FootstepEventReceiver.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/DynamicFootsteps/IDynamicFootsteps.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
void PlayFootstep() {
    // Looked up anew for each step; without an audio instance or a footsteps module the step is
    // silent.
    if (Audio* audio = Audio::Instance())
        if (IDynamicFootsteps* footsteps = audio->Footsteps()) footsteps->PlayCurrentFootstep();
}
}  // namespace

void FootstepEventReceiver::FootstepSound() {
    PlayFootstep();
}

void FootstepEventReceiver::FootstepLeft() {
    PlayFootstep();
}

void FootstepEventReceiver::FootstepRight() {
    PlayFootstep();
}

void FootstepEventReceiver::Reflect(engine::TypeBuilder<FootstepEventReceiver>& t) {
    // The strings are the names the events use, so they have to stay in line with the clips.
    t.Method("FootstepSound", &FootstepEventReceiver::FootstepSound)
        .Method("FootstepLeft", &FootstepEventReceiver::FootstepLeft)
        .Method("FootstepRight", &FootstepEventReceiver::FootstepRight);
}

namespace {
const engine::TypeRegistrar<FootstepEventReceiver> registrar("FootstepEventReceiver");
}  // namespace

}  // namespace vexa
