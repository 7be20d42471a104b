// Raises the nest level once the nest building is built: paid by deposits. The first nest level is free: it is
// granted as soon as the building reaches level 1 (or at load in that situation).
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

class SoundEffect;

class UpgradeNestAction : public BuildingAction {
public:
    ~UpgradeNestAction() override;

    PaymentType Payment() const override { return PaymentType::FromSave; }
    std::string AnalyticsName() const override { return "nest_upgrade"; }
    void Init(Building* owner, ActionSave& save) override;
    int GetActionLevel() const override;
    bool CanInteract() const override;
    int GetMaxLevel() const override;

    void Start() override;
    void OnDestroy() override;
    static void Reflect(engine::TypeBuilder<UpgradeNestAction>& t);

protected:
    void OnComplete() override;

private:
    void CheckSkipToFirstLevel(int level);
    void StopListening();

    engine::Ref<engine::ParticleSystem> _onUpgradeParticle;
    engine::Ref<SoundEffect> _nestBuildSound;
    engine::Ref<Building> _listened;
    bool _started = false;
};

}  // namespace vexa
