#include "framework/core/CoreBehaviour.h"

#include "framework/core/CoreSceneManager.h"
#include "framework/core/The.h"

namespace vexa {

void CoreBehaviour::OnEnable() {
    if (!The::HasServiceProvider()) return;
    if (CoreSceneManager* m = The::CoreSceneManager()) m->SubscribeForUpdate(this);
}

void CoreBehaviour::OnDisable() {
    if (!The::HasServiceProvider()) return;
    if (CoreSceneManager* m = The::CoreSceneManager()) m->UnsubscribeForUpdate(this);
}

}  // namespace vexa
