/*
 * Offers this component to the listener module when it starts. If the audio object or its listener
 * module does not exist by then, nothing happens and there is no second try.
 */
#include "audio/Modules/DynamicListener/DynamicListenerHelper.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/DynamicListener/IDynamicListener.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void DynamicListenerHelper::Start() {
    Audio* audio = Audio::Instance();
    if (audio == nullptr) return;
    if (IDynamicListener* listener = audio->Listener()) listener->SetMainFollowTarget(this);
}

void DynamicListenerHelper::Reflect(engine::TypeBuilder<DynamicListenerHelper>&) {}

namespace {
const engine::TypeRegistrar<DynamicListenerHelper> registrar("DynamicListenerHelper");
}

}  // namespace vexa
