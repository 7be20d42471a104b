/*
 * Subscribes the component to the scene manager on enable and unsubscribes it on disable; without
 * a live provider or a manager, either call does nothing.
 */
#include "framework/core/CoreBehaviour.h"

#include "framework/core/CoreSceneManager.h"
#include "framework/core/CoreServices.h"

namespace vexa {

void CoreBehaviour::OnEnable() {
    if (CoreSceneManager* m = CoreServices::TryCoreSceneManager()) m->SubscribeForUpdate(this);
}

void CoreBehaviour::OnDisable() {
    if (CoreSceneManager* m = CoreServices::TryCoreSceneManager()) m->UnsubscribeForUpdate(this);
}

}  // namespace vexa
