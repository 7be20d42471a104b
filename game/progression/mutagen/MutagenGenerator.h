// The mutagen flower: once its saved opening time has passed it opens and offers one mutagen pickup for free; when
// the player collects it the flower closes and opens again after the remote cooldown, whether the game runs or not.
#pragma once

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/WorldText.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class LootObject;

class MutagenGenerator : public engine::Component {
public:
    // A new game's first flower opens this long after the base wakes.
    static constexpr std::int64_t FirstOpeningDelaySeconds = 10;
    static constexpr float FirstCheckDelay = 0.5f;
    static constexpr float CheckInterval = 1.0f;
    static constexpr const char* LootSource = "mutagen_generator";
    static constexpr int StateStart = 0;
    static constexpr int StateOpen = 1;
    static constexpr int StateClosed = 2;

    // The animator's id of the parameter "state".
    static int StateKey();

    // Places the pickup at the spawn point; called by the flower's opening once it has opened.
    void PopLoot();

    int CurrentState() const { return _state; }
    LootObject* WaitingLoot() const { return _lootObject.Get(); }
    // The saved moment of the next opening (unix seconds).
    static std::int64_t NextOpening();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(engine::TypeBuilder<MutagenGenerator>& t);

private:
    void Check();
    void OpenFlower();
    void OnCollected();
    void RefreshPointer();
    void StartChecks();
    static void SetNextOpening(std::int64_t timestamp);
    static std::int64_t Now();

    engine::Ref<engine::WorldText> _timeLeft;
    engine::Ref<engine::SceneObject> _spawnPoint;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _pointer;

    engine::Ref<LootObject> _lootObject;
    int _state = StateStart;
    engine::Subscription _collected;
    engine::Subscription _huntEntered;
    engine::Subscription _huntExited;
};

}  // namespace vexa
