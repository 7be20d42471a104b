// The one scene manager of a scene: the per-frame entry into game code, driving its subscribed updatables and the
// framework clock. Subclasses give the scene's own start sequence in Load.
#pragma once

#include <unordered_set>

#include "engine/core/Component.h"
#include "framework/core/IUpdatable.h"

namespace vexa {

class CoreSceneManager : public engine::Component {
public:
    // Without a scene loader the application did not start in the start-up scene: go there instead of loading.
    void Awake() override;
    void Update() override;

    // Deferred to the start of the next update, so the set never changes while it is walked.
    void SubscribeForUpdate(IUpdatable* updatable);
    void UnsubscribeForUpdate(IUpdatable* updatable);

    virtual void Load() = 0;
    virtual void GameUpdate(float deltaTime, float unscaledDeltaTime);

    const std::unordered_set<IUpdatable*>& subscribedUpdatables() const { return _subscribedUpdatables; }

private:
    std::unordered_set<IUpdatable*> _subscribedUpdatables;
    std::unordered_set<IUpdatable*> _toAdd;
    std::unordered_set<IUpdatable*> _toRemove;
};

}  // namespace vexa
