#include "framework/ui/buttons/UIButtonAnimSound.h"

#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/IAudioProvider.h"
#include "framework/ui/UIManager.h"

namespace vexa {
namespace {
IAudioProvider* Audio() {
    UIManager* manager = CoreServices::TryUIManager();
    return manager != nullptr ? manager->AudioProvider() : nullptr;
}
}  // namespace

void UIButtonAnimSound::PlayClickDown() {
    if (IAudioProvider* audio = Audio()) audio->PlayClickDown();
}

void UIButtonAnimSound::PlayClickUp() {
    if (IAudioProvider* audio = Audio()) audio->PlayClickUp();
}

void UIButtonAnimSound::Reflect(engine::TypeBuilder<UIButtonAnimSound>&) {}

namespace {
const engine::TypeRegistrar<UIButtonAnimSound> registrar("UIButtonAnimSound");
}

}  // namespace vexa
