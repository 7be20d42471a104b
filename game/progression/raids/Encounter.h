// A fight zone of a raid scene that the player opens on foot: walking into its trigger offers it, starting it heals
// the player and the squad and plays its stages one after the other; the last stage done pays its reward once and
// hides it for good. One that fails on the player's death is put back, with fresh stages, to be tried again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/camera/IRequestCameraOffset.h"
#include "game/core/level/IRaidEncounter.h"

namespace engine {
class Collider;
class SceneObject;
class Text;
}  // namespace engine

namespace vexa {

class EncounterRequirement;
class EncounterReward;
class EncounterStage;

// What the encounter's popover is asked to do; the interface registers one, and with none the trigger offers
// nothing.
class IEncounterScreens {
public:
    virtual ~IEncounterScreens() = default;
    virtual void ShowEncounterPopover(class Encounter& encounter) = 0;
    virtual void HideEncounterPopover(class Encounter& encounter) = 0;
};

class Encounter : public engine::Component, public IRaidEncounter, public IRequestCameraOffset {
public:
    static engine::Event<Encounter&> Started;
    static engine::Event<Encounter&> Completed;
    static engine::Event<Encounter&> Failed;

    static void SetScreens(IEncounterScreens* screens);
    static IEncounterScreens* Screens();

    EncounterType Type() const override { return _type; }
    bool FailOnPlayerDeath() const override { return _failOnPlayerDeath; }
    void Setup() override;
    void FailEncounter() override;
    void Hide() override;

    // Refused (false) while another encounter runs, while this one is not waiting, or while a requirement fails.
    bool StartEncounter();
    bool AreRequirementsMet() const;
    // The remote raid name, a space and the suffix.
    std::string GetRaidName() const;
    // Its position among the stages; 0 for a stage that is not one of them.
    int GetStageIndex(const EncounterStage& stage) const;
    int GetStageCount() const { return static_cast<int>(_stages.size()); }
    EncounterStage* CurrentStage() const;
    bool IsRunning() const { return _running; }

    engine::Transform* RevealTarget() const;
    engine::Vector3 UiPosition() const;
    const EncounterReward* Reward() const { return _encounterReward.get(); }
    const std::vector<std::unique_ptr<EncounterRequirement>>& Requirements() const { return _requirements; }
    const std::string& NameSuffix() const { return _encounterNameSuffix; }
    // What the screens title it with: the raid's name, then the encounter's own name when it has one.
    std::string Title() const { return TitleWith(_encounterNameSuffix); }
    static std::string TitleWith(const std::string& nameSuffix);

    CameraSettingsOffset GetCameraSettings() const override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<Encounter>& t);

private:
    void CollectStages();
    void MakeStageCopies();
    void NextStage();
    void CompleteEncounter();
    void HealPlayerAndSquad();
    void ToggleRequirementAiPowers(bool on);
    void SetWaiting(bool waiting);
    void RemoveCameraRequest();
    void ListenForRespawn(bool listen);
    void OnPlayerRespawned();
    void HidePopover();

    std::string _encounterNameSuffix;
    engine::Ref<engine::Text> _encounterHintText;
    EncounterType _type = EncounterType::Example;
    engine::Vector3 _uiOffset{0.0f};
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::SceneObject> _dashedLine;
    std::vector<std::unique_ptr<EncounterRequirement>> _requirements;
    bool _failOnPlayerDeath = false;
    engine::Ref<engine::Transform> _revealTarget;
    std::unique_ptr<EncounterReward> _encounterReward;

    engine::Ref<EncounterStage> _currentStage;
    engine::Ref<engine::Transform> _stageHolder;
    std::vector<engine::Ref<EncounterStage>> _stages;
    engine::Ref<engine::Transform> _stageCopyHolder;
    std::vector<engine::Ref<EncounterStage>> _stageCopies;
    bool _running = false;
    bool _cameraRequested = false;
    bool _listeningForRespawn = false;
    bool _playerInside = false;
};

}  // namespace vexa
