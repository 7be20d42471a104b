// Animates a minion station while any of its minion upgrades has a running timer (until the timer runs out, even
// before the upgrade is claimed).
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class BuildingAction;
class UpgradeMinionAction;

class UpgradeMinionAnimation : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    static void Reflect(engine::TypeBuilder<UpgradeMinionAnimation>& t);

private:
    void OnStateChanged(BuildingAction*);
    bool AnyInProgress() const;

    engine::Ref<engine::Animator> _minionBuildingAnimator;
    std::vector<engine::Ref<UpgradeMinionAction>> _minionUpgradeActions;
    bool _listening = false;
};

}  // namespace vexa
